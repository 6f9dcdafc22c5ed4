/*
 * Keeps the draw journal of the window's generator in step with the window. Most handlers pass
 * their event and the current time to a JournalKeeper and hand the keeper's result to written().
 * written() shows any notice from the keeper and updates the waiting state. On failure it emits
 * entriesWaiting() and warns only once, until a new, restored or opened generator or a new journal
 * path. While entries wait, a timer retries every kRetryMs and waitingChanged() carries a warning
 * text. A file of SHA-256 hashes of files saved with a journal lets opened() tell the keeper
 * whether the opened bytes were saved that way.
 */
#include "journal/draw_journal.h"

#include "app/generator.h"
#include "app/prompts.h"
#include "app/window_view.h"
#include "app/bounded_file.h"
#include "files/generator_file.h"
#include "journal/generator_stop.h"
#include "journal/journal_texts.h"
#include "recovery/recovery_copy.h"
#include "results/question_texts.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace kvz {

namespace {

// The files saved with a journal, by the SHA-256 of their bytes, one a line.
QString savedListPath(const QString &folder)
{
    return QDir(folder).filePath(QStringLiteral("ulozene-s-dennikom.txt"));
}

QByteArray bytesHash(QByteArrayView bytes)
{
    // The hash is hex text, so it compares directly with a trimmed line of the list.
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

} // namespace

DrawJournal::DrawJournal(WindowView &window, const QString &folder, QObject *parent)
    : QObject(parent)
    , m_window(window)
    , m_folder(folder)
    , m_keeper(folder)
{
    // Old pending journals are cleared once, when the journal object is made.
    m_keeper.removeOldPending(QDateTime::currentDateTime());
    m_retry.setInterval(kRetryMs);
    connect(&m_retry, &QTimer::timeout, this, &DrawJournal::retry);
}

QString DrawJournal::defaultFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(QStringLiteral("dennik"));
}

HistoryLists DrawJournal::windowLists() const
{
    return historyListsOf(m_window.generator());
}

void DrawJournal::written(bool ok)
{
    // The notice is taken, so each one is shown only once.
    const QString notice = m_keeper.takeNotice();
    if (!notice.isEmpty())
        m_window.prompts().warning(&m_window.widget(), notice);
    // The waiting state is updated after every write, successful or not.
    showWaiting();
    if (ok)
        return;
    emit entriesWaiting();
    // m_failureShown is cleared by newGenerator(), restored(), opened(), and by saved() when the
    // journal moves.
    if (m_failureShown)
        return;
    m_failureShown = true;
    m_window.prompts().warning(&m_window.widget(),
                               journal_text::kNotWritten.arg(QDir::toNativeSeparators(m_keeper.path())));
}

void DrawJournal::showWaiting()
{
    const int waiting = m_keeper.waitingCount();
    // The timer runs only while entries wait.
    if (waiting > 0)
        m_retry.start();
    else
        m_retry.stop();
    // With nothing waiting, a signal goes out only when a warning was shown before. For example,
    // waiting 2 sends the text; then 0 sends an empty text once, and a further 0 sends nothing.
    if (waiting == 0 && !m_waitingShown)
        return;
    m_waitingShown = waiting > 0;
    emit waitingChanged(waiting > 0 ? journal_text::kEntriesWaiting.arg(QDir::toNativeSeparators(m_keeper.path()))
                                          .arg(waiting)
                                    : QString());
}

void DrawJournal::retry()
{
    m_keeper.writeWaiting();
    showWaiting();
}

void DrawJournal::newGenerator()
{
    m_failureShown = false;
    // The switch's state is remembered, so repetitionClicked() records only a real change.
    m_repetitionAllowed = m_window.generator().repetitionAllowed();
    written(m_keeper.startNew(QDateTime::currentDateTime()));
}

void DrawJournal::restored(const RecoveryCopy &copy, bool afterCrash, bool readOnly)
{
    m_failureShown = false;
    m_repetitionAllowed = m_window.generator().repetitionAllowed();
    const RestoredCopy restored{afterCrash, copy.written, copy.fileName, copy.journal, copy.drawCounts(), readOnly};
    written(m_keeper.startRestored(restored, windowLists(), QDateTime::currentDateTime()));
}

void DrawJournal::opened(const QString &path, bool readOnly)
{
    m_failureShown = false;
    m_repetitionAllowed = m_window.generator().repetitionAllowed();
    const FileReadResult read = readGeneratorFile(path);
    // When the file cannot be read, no journal is started and nothing is reported.
    if (!read.ok)
        return;
    // The raw bytes are read separately from the decoded record, to be hashed against the saved
    // list.
    const QByteArray bytes = readFileOfKind(path, FileKind::GeneratorFile).bytes;
    written(m_keeper.startOpened(path, read.record, bytes, savedWithJournal(bytes), QDateTime::currentDateTime(),
                                 readOnly));
    if (!m_keeper.warning().isEmpty()) {
        // The status bar tells a missing journal apart from one that does not match the file.
        m_window.setStatusText(2, m_keeper.journalMissing() ? journal_text::kStatusJournalMissing
                                                            : journal_text::kStatusNotMatching);
    }
}

void DrawJournal::closed(SaveOutcome outcome)
{
    // Unchanged and Written count as saved; Declined and Cancelled as kept; any other outcome is
    // neither.
    const bool saved = outcome == SaveOutcome::Unchanged || outcome == SaveOutcome::Written;
    const bool kept = outcome == SaveOutcome::Declined || outcome == SaveOutcome::Cancelled;
    written(m_keeper.close(saved, kept, QDateTime::currentDateTime()));
}

void DrawJournal::stopped(const QString &candidate, qint64 passes)
{
    const StopRecord stop = stopRecordOf(m_window.generator(), candidate, passes);
    written(m_keeper.recordStop(stop, windowLists(), QDateTime::currentDateTime()));
}

void DrawJournal::cleared()
{
    written(m_keeper.recordClear(QDateTime::currentDateTime()));
}

void DrawJournal::reset()
{
    written(m_keeper.recordReset(QDateTime::currentDateTime()));
}

void DrawJournal::repetitionClicked()
{
    const bool allowed = m_window.generator().repetitionAllowed();
    if (allowed == m_repetitionAllowed)
        return;
    m_repetitionAllowed = allowed;
    written(m_keeper.recordCycleEnd(allowed, QDateTime::currentDateTime()));
}

void DrawJournal::questionsConfirmed(int subject)
{
    written(m_keeper.recordQuestions(subject, questionEditorLines(m_window.generator().state(), subject),
                                     QDateTime::currentDateTime()));
}

void DrawJournal::saved(const QString &path, QByteArrayView bytes)
{
    const QString before = m_keeper.path();
    const bool ok = m_keeper.saved(path, bytes, windowLists(), QDateTime::currentDateTime());
    // A different keeper path after saving means the journal moved with the file.
    if (m_keeper.path() != before)
        m_failureShown = false;   // a journal in a new place may fail anew
    written(ok);
    // A file is added to the list only after its journal entry was written.
    if (!ok)
        return;
    // Hash lines are only appended, never removed, so one file may be listed many times.
    QDir().mkpath(m_folder);
    QFile list(savedListPath(m_folder));
    const QFileInfo info(list.fileName());
    // Opening a pipe to write waits for a reader.
    if ((!info.exists() || info.isFile()) && list.open(QIODevice::WriteOnly | QIODevice::Append))
        list.write(bytesHash(bytes) + '\n');
}

bool DrawJournal::savedWithJournal(QByteArrayView bytes) const
{
    // A list that is no plain file, or has grown past all sense, names no file.
    const FileContent list = readFileOfKind(savedListPath(m_folder), FileKind::ProgramList);
    const QByteArray hash = bytesHash(bytes);
    QByteArrayView rest(list.bytes);
    // Each line is checked, including a last one with no newline. For "ab\ncd": "ab" is checked
    // first, then "cd" with end -1, and then the view is empty.
    while (!rest.isEmpty()) {
        const qsizetype end = rest.indexOf('\n');
        if ((end < 0 ? rest : rest.first(end)).trimmed() == hash)
            return true;
        rest = end < 0 ? QByteArrayView() : rest.sliced(end + 1);
    }
    return false;
}

void DrawJournal::setHeader(const ProtocolHeader &header)
{
    written(m_keeper.recordHeader(header, QDateTime::currentDateTime()));
}

void DrawJournal::classListSet(const QStringList &names)
{
    written(m_keeper.recordClassList(names, QDateTime::currentDateTime()));
}

ExamProtocol DrawJournal::protocol() const
{
    // The protocol is built from the keeper's entries as they stand, and the warning from the
    // journal's Open is added to it.
    ExamProtocol protocol = examProtocolOf(m_keeper.entries());
    protocol.warning = m_keeper.warning();
    return protocol;
}

} // namespace kvz
