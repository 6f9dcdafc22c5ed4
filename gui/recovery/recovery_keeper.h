#pragma once

#include "files/save_outcome.h"
#include "recovery/recovery_store.h"
#include "recovery/recovery_writer.h"

#include <QObject>
#include <QString>
#include <QTimer>

namespace kvz {

class GeneratorFiles;
class WindowView;

// Keeps a copy of the main window's generator in the recovery store while it is
// open, and offers the copy of an instance that ended without removing it.
class RecoveryKeeper : public QObject
{
    Q_OBJECT

public:
    // Writes nothing until start() has claimed a file. The window calls
    // keepSoon() on every edit by the user. `files` makes the record of what
    // the window holds and applies a restored one.
    RecoveryKeeper(WindowView &window, GeneratorFiles &files, const QString &folder);
    ~RecoveryKeeper() override;

    // Claims this instance's file, then offers the orphans one after another,
    // the newest first. True when one of them became the window's generator.
    bool start();
    // Writes the generator now (off the window's thread).
    void keepNow();
    // Writes the generator a little after the last of a series of edits.
    void keepSoon();
    // The generator was closed: its copy goes, except when the user cancelled
    // saving it; then it stays for the next start.
    void end(SaveOutcome outcome);

    RecoveryStore &store() { return m_store; }
    RecoveryWriter &writer() { return m_writer; }

    static constexpr int kEditPauseMs = 2000;

private:
    bool offer(const QString &id);
    void restore(const RecoveryReadResult &read);
    QString generatorFileName() const;
    void reportFailure(const QString &reason);

    WindowView &m_window;
    GeneratorFiles &m_files;
    RecoveryStore m_store;
    RecoveryWriter m_writer;
    QTimer m_editPause;
    bool m_failureShown = false;
};

} // namespace kvz
