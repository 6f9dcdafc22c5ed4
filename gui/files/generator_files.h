#pragma once

#include "files/generator_file_lock.h"
#include "files/generator_record.h"
#include "files/save_outcome.h"

#include <QByteArrayView>
#include <QObject>
#include <QString>

namespace kvz {

class InPlaceGuard;
class WindowView;

// Save and Open: the main window's generator to and from generator files.
// Owns the flag that says Save or Open is waiting with the event loop running,
// while the user's commands are held back.
class GeneratorFiles : public QObject
{
    Q_OBJECT

public:
    explicit GeneratorFiles(WindowView &window);

    // Save under the name the dialog proposes from the generator's file name;
    // the generator's file name becomes the name written to.
    SaveOutcome save();
    // The Save command: under the remembered name.
    void saveCommand();
    // The Open command after its dialog chose a file: reads it whole, then
    // applies it as the open generator.
    void open(const QString &chosen);
    // A file named outside the window (the command line), opened as Open
    // opens a chosen one; only while no generator is open.
    void openGiven(const QString &fileName);

    // Open's second half: the record becomes the open generator, every control
    // and the status bar as Open leaves them. Holds commands back meanwhile.
    void applyRecord(const TGeneratorRecord &stored);
    // The record of what the window holds: options, all ten subjects (hidden
    // ones too), question texts and counts. The save moment is left at zero.
    TGeneratorRecord record() const;

    bool isBusy() const { return m_busy; }

    // Each subject's no-repeat cycle goes on from its history list (the file
    // keeps no counters): what Open does once the lists are filled.
    void continueCyclesFromHistory();
    // Keeps the old content of a file that Save must rewrite in place.
    void setInPlaceGuard(InPlaceGuard *guard) { m_guard = guard; }
    // The generator's file is no longer held (Close, New, Exit).
    void releaseFile();
    // Takes the lock of `path`, the generator's file: where another window
    // holds it or its lock cannot be made, the file is held only for reading,
    // and the title, the status bar and a warning say so.
    void holdFile(const QString &path);
    // The generator's file is open only for reading: Save writes only under
    // another name, and nothing goes to the file's journal.
    bool isReadOnly() const { return !m_readOnlyFile.isEmpty(); }

signals:
    // Save has just written a file: its path and the bytes written.
    void saved(const QString &path, QByteArrayView bytes);

private:
    WindowView &m_window;
    bool m_busy = false;
    InPlaceGuard *m_guard = nullptr;
    GeneratorFileLock m_fileLock;   // the file saved or opened last
    QString m_readOnlyFile;         // the file held only for reading; empty when none
};

} // namespace kvz
