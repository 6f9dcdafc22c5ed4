/*
 * Keeps recovery copies of the open generator in a store folder and offers them back after an
 * unexpected end. start claims the store, removes expired copies, offers interrupted file rewrites
 * and then orphaned copies. While the window runs, edits restart a pause timer and saves write at
 * once; each write hands a snapshot to the writer, which answers through its written and failed
 * signals. A failed write shows a lasting warning and is retried after a delay. end stops the
 * writing, keeps an unsaved generator aside and removes the store; openKeptCopy reopens a kept
 * copy the user picks.
 */
#include "recovery/recovery_keeper.h"

#include "app/date_time_text.h"
#include "app/generator.h"
#include "app/prompts.h"
#include "app/ui_texts.h"
#include "app/window_title.h"
#include "app/window_view.h"
#include "files/generator_files.h"
#include "recovery/generator_copy.h"
#include "recovery/recovery_texts.h"

#include <QDir>
#include <QFileInfo>
#include <QWidget>

namespace kvz {

namespace {

// One "numeral: count" part per entry of the copy's draw counts, numbered from 1 through
// text::romanNumeral and joined by commas.
QString drawCountsText(const RecoveryCopy &copy)
{
    QStringList parts;
    const QList<int> counts = copy.drawCounts();
    for (qsizetype i = 0; i < counts.size(); ++i)
        parts << QStringLiteral("%1: %2").arg(text::romanNumeral(int(i) + 1)).arg(counts[i]);
    return parts.join(QStringLiteral(", "));
}

QString fileText(const QString &fileName)
{
    // A copy of a generator never saved shows a fixed text in place of a file name.
    return fileName.isEmpty() ? text::kBackupNeverSaved : QDir::toNativeSeparators(fileName);
}

} // namespace

RecoveryKeeper::RecoveryKeeper(WindowView &window, GeneratorFiles &files, const QString &folder)
    : m_window(window)
    , m_files(files)
    , m_store(folder)
    , m_rewrites(folder)
    , m_writer(m_store)
{
    // Both timers are single-shot and both lead to writeCopy: one waits for a pause in editing,
    // the other retries after a failed write.
    m_editPause.setSingleShot(true);
    m_editPause.setInterval(kEditPauseMs);
    connect(&m_editPause, &QTimer::timeout, this, &RecoveryKeeper::writeCopy);
    m_retry.setSingleShot(true);
    m_retry.setInterval(kRetryMs);
    connect(&m_retry, &QTimer::timeout, this, &RecoveryKeeper::writeCopy);
    connect(&m_writer, &RecoveryWriter::written, this, &RecoveryKeeper::reportWritten);
    connect(&m_writer, &RecoveryWriter::failed, this, &RecoveryKeeper::copyFailed);
}

RecoveryKeeper::~RecoveryKeeper()
{
    // The writer finishes on its own; a copy that waits for an edit pause is written now.
    if (m_editPause.isActive())
        writeCopy();
}

bool RecoveryKeeper::start()
{
    // A failed claim is reported, but start goes on; writeCopy writes nothing while the store is
    // not claimed.
    if (!m_store.claim())
        reportFailure(m_store.errorString());
    m_store.removeExpired(QDateTime::currentDateTime());
    offerInterruptedRewrites();
    const QStringList orphans = m_store.claimOrphans();
    bool restored = false;
    // Only the first copy the user accepts is restored, and every orphan after it is kept for
    // later. Orphans refused, dropped or unreadable before that do not stop the next one from
    // being offered.
    for (const QString &id : orphans) {
        if (restored)
            m_store.keepOrphan(id);   // listed under "Obnoviť zo zálohy…"
        else
            restored = offer(id);
    }
    return restored;
}

void RecoveryKeeper::offerInterruptedRewrites()
{
    QWidget *parent = &m_window.widget();
    for (const RewriteBackups::Interrupted &rewrite : m_rewrites.claimInterrupted()) {
        const QString file = QDir::toNativeSeparators(rewrite.target);
        // Yes puts the old content back; if that fails, it is set aside and the error names the
        // reason and where it went. No sets it aside, with a warning only when a path comes back.
        if (m_window.prompts().question(parent, text::kAskPutBackOldContent.arg(file, text::backupMomentText(rewrite.kept)))) {
            const FileWriteResult put = m_rewrites.putBack(rewrite);
            if (put.ok)
                continue;
            const QString aside = m_rewrites.setAside(rewrite);
            m_window.prompts().error(parent, text::kOldContentNotPutBack.arg(file, put.reason,
                                                                           QDir::toNativeSeparators(aside)));
            continue;
        }
        const QString aside = m_rewrites.setAside(rewrite);
        if (!aside.isEmpty())
            m_window.prompts().warning(parent, text::kOldContentKept.arg(file, QDir::toNativeSeparators(aside)));
    }
}

QString RecoveryKeeper::restoreQuestion(const RecoveryCopy &copy) const
{
    const QString when = text::backupMomentText(copy.written);
    // Three wordings: never saved, saved, and saved once but changed since.
    if (!copy.savedAt.isValid())
        return text::kAskRestoreNeverSaved.arg(when);
    return (copy.saved ? text::kAskRestoreSaved : text::kAskRestoreUnsaved).arg(when, fileText(copy.fileName));
}

QString RecoveryKeeper::dropQuestion(const RecoveryCopy &copy) const
{
    // The same three cases as restoreQuestion.
    if (!copy.savedAt.isValid())
        return text::kAskDropNeverSaved;
    return (copy.saved ? text::kAskDropSaved : text::kAskDropUnsaved).arg(fileText(copy.fileName));
}

bool RecoveryKeeper::offer(const QString &id)
{
    QWidget *parent = &m_window.widget();
    const CopyReadResult read = m_store.read(id);
    // An unreadable copy is moved aside, and the error gives its old path, the reason and its new
    // place; nothing is restored.
    if (!read.ok) {
        const QString path = m_store.copyPathOf(id);
        const QString aside = m_store.putAside(id);
        m_window.prompts().error(parent, text::kRecoveryRefused.arg(QDir::toNativeSeparators(path), read.reason,
                                                                  QDir::toNativeSeparators(aside)));
        return false;
    }
    if (m_window.prompts().question(parent, restoreQuestion(read.copy))) {
        // Adopting makes the orphan this instance's copy; the restore goes ahead either way.
        const bool adopted = m_store.adopt(id);
        restore(read.copy);
        // true marks a restore after an unexpected end; openKeptCopy emits false.
        emit restored(read.copy, true, m_files.isReadOnly());
        m_window.setStatusText(2, read.copy.saved ? text::kStatusRestoredSaved : text::kStatusRestoredUnsaved);
        if (!adopted)
            writeCopy();   // the orphan stays where it is; this instance keeps its own copy
        return true;
    }
    // The second question defaults to No, so the default answer keeps the orphan rather than
    // dropping it.
    if (m_window.prompts().question(parent, dropQuestion(read.copy), DefaultAnswer::No))
        m_store.drop(id);
    else
        m_store.keepOrphan(id);
    return false;
}

void RecoveryKeeper::restore(const RecoveryCopy &copy)
{
    // The file name is set before the record is applied, and the saved or modified mark is set
    // last, after every other step.
    m_window.generator().setFileName(copy.fileName);
    m_files.applyRecord(copy.record);   // as Open applies a file

    // Then what the file cannot hold: whole texts, the number labels, the cycle.
    restoreBeyondRecord(copy, m_window.generator());
    m_window.generator().setSaveMoment(copy.savedAt);
    // The title shows a file only when the copy has a file name and a save moment; otherwise it
    // shows the default name.
    showFileInTitle(m_window.widget(), copy.fileName.isEmpty() || !copy.savedAt.isValid() ? text::kDefaultFileName
                                                                                          : copy.fileName);
    // Status field 1 shows when the copy was last saved, or is cleared for a copy never saved.
    m_window.setStatusText(1, copy.savedAt.isValid() ? text::kSavedPrefix + dateDashTimeText(copy.savedAt) : QString());
    if (!copy.fileName.isEmpty() && copy.savedAt.isValid())
        m_files.holdFile(copy.fileName);   // the restored generator's file is this window's again
    m_window.restoreExtras(copy.extras);
    // Kept so that later snapshots carry the same save moment.
    m_savedAt = copy.savedAt;
    if (copy.saved)
        m_window.generator().markSaved();
    else
        m_window.generator().markModified();
}

RecoveryCopy RecoveryKeeper::snapshot() const
{
    // The save moment comes from m_savedAt, not from the generator; the journal is included only
    // when a journal source was set.
    RecoveryCopy copy = recoveryCopyOf(m_window.generator());
    copy.savedAt = m_savedAt;
    copy.written = QDateTime::currentDateTime();
    copy.extras = m_window.extras();
    if (m_journalSource)
        copy.journal = m_journalSource();
    return copy;
}

void RecoveryKeeper::writeCopy()
{
    // Stops both timers so that a pending write does not follow this one. Nothing is submitted
    // while the store is unclaimed or no generator is open.
    m_editPause.stop();
    m_retry.stop();
    if (m_store.isClaimed() && m_window.generator().isOpen())
        m_writer.submit(snapshot());
}

void RecoveryKeeper::keepNow()
{
    writeCopy();
}

void RecoveryKeeper::keepSoon()
{
    if (!m_window.generator().isOpen())
        return;
    // QTimer::start restarts the single-shot timer on each edit, so a run of edits less than
    // kEditPauseMs apart ends in one write after the last.
    if (m_store.isClaimed())
        m_editPause.start();
}

void RecoveryKeeper::markSaved(const QDateTime &moment)
{
    m_savedAt = moment;
    writeCopy();   // the copy names the file from now on
}

void RecoveryKeeper::markNew()
{
    // A new generator has no save moment; the copy written now says so.
    m_savedAt = QDateTime();
    writeCopy();
}

void RecoveryKeeper::keepAside()
{
    // Written straight into the store rather than through the writer, so it is done before the
    // caller goes on.
    const FileWriteResult kept = m_store.keep(copyBytes(snapshot()));
    if (!kept.ok)
        reportFailure(kept.reason);
}

void RecoveryKeeper::end(SaveOutcome outcome)
{
    m_editPause.stop();
    m_retry.stop();
    // The writer is stopped before the copy is kept aside and the store removed.
    m_writer.cancelAndWait();
    // Declined and Cancelled save outcomes count as unsaved; a modified open generator is then
    // kept aside before the store is removed.
    const bool unsaved = outcome == SaveOutcome::Declined || outcome == SaveOutcome::Cancelled;
    if (unsaved && m_window.generator().isOpen() && m_window.generator().isModified())
        keepAside();
    m_store.remove();
}

void RecoveryKeeper::keepBeforeClear()
{
    // Only a modified generator is kept aside before it is cleared.
    if (m_window.generator().isModified())
        keepAside();
}

bool RecoveryKeeper::openKeptCopy(const std::function<bool()> &closeGenerator)
{
    QWidget *parent = &m_window.widget();
    QList<KeptCopy> copies = m_store.keptCopies();
    // Unreadable copies are left out of the list; when none remain, a warning says there are no
    // backups.
    copies.removeIf([](const KeptCopy &c) { return !c.read.ok; });
    if (copies.isEmpty()) {
        m_window.prompts().warning(parent, text::kNoBackups, text::kBackupListTitle);
        return false;
    }
    RowChoice choice{text::kBackupListTitle, text::kBackupListText,
                     {text::kBackupColumnMoment, text::kBackupColumnFile, text::kBackupColumnDraws},
                     {}, text::kBackupOpen, text::kBackupCancel};
    for (const KeptCopy &c : copies)
        choice.rows.append({text::backupMomentText(c.read.copy.written), fileText(c.read.copy.fileName),
                            drawCountsText(c.read.copy)});
    const int chosen = m_window.prompts().chooseRow(parent, choice);
    // A negative index means the choice was cancelled.
    if (chosen < 0 || chosen >= copies.size())
        return false;
    // Read again: the list may have waited long.
    const KeptCopy &picked = copies[chosen];
    const CopyReadResult read = readCopyFile(picked.path);
    if (!read.ok) {
        m_window.prompts().error(parent, text::kBackupUnreadable.arg(QDir::toNativeSeparators(picked.path), read.reason));
        return false;
    }
    // The current generator is closed through the caller first; if closing refuses, nothing is
    // opened.
    if (m_window.generator().isOpen() && !closeGenerator())
        return false;

    RecoveryCopy copy = read.copy;
    copy.saved = false;       // opened as a generator not saved yet
    copy.savedAt = QDateTime();
    restore(copy);
    // The title names the file the generator was last saved to, as the list
    // did, and the window holds that file: it continues the file's journal,
    // so a second window opens the file read-only.
    if (read.copy.savedAt.isValid() && !copy.fileName.isEmpty()) {
        showFileInTitle(m_window.widget(), copy.fileName);
        // The file is held only when it still exists.
        if (QFileInfo::exists(copy.fileName))
            m_files.holdFile(copy.fileName);
    }
    // Emitted with the copy as read, so its saved state and save moment are kept.
    emit restored(read.copy, false, m_files.isReadOnly());
    m_window.setStatusText(2, text::kStatusBackupOpened.arg(text::backupMomentText(copy.written)));
    // A recovery copy of the opened content is written at once.
    keepNow();
    return true;
}

void RecoveryKeeper::reportFailure(const QString &reason)
{
    // The reason stands in parentheses inside a sentence: without its own full stop.
    QString inParentheses = reason;
    // "disk full." becomes "disk full".
    while (inParentheses.endsWith(u'.'))
        inParentheses.chop(1);
    m_window.setLastingWarning(text::kRecoveryFailing.arg(inParentheses));
}

void RecoveryKeeper::copyFailed(const QString &reason)
{
    reportFailure(reason);
    // The retry timer calls writeCopy after kRetryMs; a later edit or save writes as well.
    m_retry.start();
}

void RecoveryKeeper::reportWritten()
{
    // A successful write clears the warning a failure left.
    m_window.setLastingWarning(QString());
}

} // namespace kvz
