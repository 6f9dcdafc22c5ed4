#pragma once

#include "files/save_outcome.h"
#include "recovery/recovery_copy.h"
#include "recovery/recovery_store.h"
#include "recovery/recovery_writer.h"
#include "recovery/rewrite_backups.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

namespace kvz {

class GeneratorFiles;
class WindowView;

// Keeps copies of the main window's generator ("zálohy"):
// - while a generator is open, a copy for a restart after an unexpected end,
//   written after every command and edit, and offered at the next start;
// - when a generator ends without being saved (a save question answered No, a
//   save dialog cancelled, CLEAR, New, Close or Open over it), a copy kept for
//   14 days that "Obnoviť zo zálohy…" opens again;
// - before Save rewrites a file in place, the file's old content, offered back
//   at the next start when the rewrite was cut off.
class RecoveryKeeper : public QObject
{
    Q_OBJECT

public:
    // Writes nothing until start() has claimed a file. The window calls
    // keepSoon() on every edit by the user. `files` makes the record of what
    // the window holds and applies a restored one.
    RecoveryKeeper(WindowView &window, GeneratorFiles &files, const QString &folder);
    ~RecoveryKeeper() override;

    // Claims this instance's copy, removes kept copies past their time, offers
    // the old content of a rewrite that was cut off, then the copies that
    // instances left behind, the newest first. True when one of them became the
    // window's generator.
    bool start();

    // The generator changed: its copy is written now (off the window's thread).
    void keepNow();
    // An edit: the copy is written a little after the last of a series of edits.
    void keepSoon();
    // Save wrote the generator, or Open applied a file saved at `moment`.
    void markSaved(const QDateTime &moment);
    // New: a fresh generator, nothing in it to keep yet.
    void markNew();
    // The generator ends; unless it was saved or nothing changed, it is kept
    // for 14 days. Its copy for a restart goes.
    void end(SaveOutcome outcome);
    // CLEAR answered Yes: the draws about to be cleared are kept for 14 days
    // unless a file holds them.
    void keepBeforeClear();

    // "Obnoviť zo zálohy…": lists the kept copies, and the chosen one is
    // opened as an unsaved generator after the open one was closed (with its
    // questions). False when nothing was opened.
    bool openKeptCopy(const std::function<bool()> &closeGenerator);

    // What the copy keeps of the draw journal: where it is and its entries that wait for the disk.
    void setJournalSource(std::function<JournalCarry()> journal) { m_journalSource = std::move(journal); }

    RecoveryStore &store() { return m_store; }
    RecoveryWriter &writer() { return m_writer; }
    InPlaceGuard &rewriteGuard() { return m_rewrites; }

    // What the window holds, as a copy.
    RecoveryCopy snapshot() const;

    static constexpr int kEditPauseMs = 2000;
    // A copy that could not be written is tried again after this long, for as
    // long as it fails: the last draws reach the disk once it takes them.
    static constexpr int kRetryMs = 3000;

signals:
    // A copy became the window's generator: the copy for a restart after an
    // unexpected end (`afterCrash`), or one kept for 14 days, as it was kept.
    // `readOnly`: another window holds the generator's file.
    void restored(const kvz::RecoveryCopy &copy, bool afterCrash, bool readOnly);

private:
    void writeCopy();
    void offerInterruptedRewrites();
    bool offer(const QString &id);
    void restore(const RecoveryCopy &copy);
    QString restoreQuestion(const RecoveryCopy &copy) const;
    QString dropQuestion(const RecoveryCopy &copy) const;
    void keepAside();
    void reportFailure(const QString &reason);
    void copyFailed(const QString &reason);
    void reportWritten();

    WindowView &m_window;
    GeneratorFiles &m_files;
    RecoveryStore m_store;
    RewriteBackups m_rewrites;
    RecoveryWriter m_writer;
    QTimer m_editPause;
    QTimer m_retry;
    QDateTime m_savedAt;
    std::function<JournalCarry()> m_journalSource;
};

} // namespace kvz
