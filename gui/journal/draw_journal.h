#pragma once

#include "files/save_outcome.h"
#include "journal/exam_protocol.h"
#include "journal/journal_keeper.h"

#include <QByteArrayView>
#include <QObject>
#include <QString>
#include <QTimer>

namespace kvz {

class WindowView;
struct RecoveryCopy;

// The draw journal of the main window's generator: after every command that
// changes the draws, an entry goes to the disk before the window goes on (see
// JournalKeeper). A journal that cannot be written is reported once, and a
// lasting warning stays while entries wait for the disk; the draws go on.
// Sees the window through its view, and reads only the subjects' controls,
// the switches and the question texts.
class DrawJournal : public QObject
{
    Q_OBJECT

public:
    // `folder` keeps the journals of generators not saved yet, and the list of
    // files the program saved with a journal.
    DrawJournal(WindowView &window, const QString &folder, QObject *parent = nullptr);

    // The folder below the user's application data folder.
    static QString defaultFolder();

    void newGenerator();
    // Open read `path`: its journal is checked and continued. The window's
    // status bar warns when the file and its journal disagree. A file held
    // only for reading gets nothing appended: see JournalKeeper::startOpened().
    void opened(const QString &path, bool readOnly = false);
    // A copy became the generator: the one for a restart after an unexpected
    // end (`afterCrash`), or one kept for 14 days. The journal it names goes on.
    // `readOnly`: another window holds the restored generator's file.
    void restored(const kvz::RecoveryCopy &copy, bool afterCrash, bool readOnly);
    // The generator ended with the outcome of its save question.
    void closed(kvz::SaveOutcome outcome);

    // STOP recorded the draw; `candidate` is the name in the Študent field.
    void stopped(const QString &candidate, qint64 passes);
    void cleared();
    void reset();
    // The user clicked one of the repetition switch's buttons.
    void repetitionClicked();
    void questionsConfirmed(int subject);
    // Save wrote `bytes` to `path`.
    void saved(const QString &path, QByteArrayView bytes);

    // Entries that wait for the disk are tried again this often.
    static constexpr int kRetryMs = 3000;

    ProtocolHeader header() const { return m_keeper.header(); }
    void setHeader(const ProtocolHeader &header);
    // The class list was set.
    void classListSet(const QStringList &names);
    // The protocol of the journal as it stands, with the warning of its Open.
    ExamProtocol protocol() const;
    QString warning() const { return m_keeper.warning(); }
    const JournalKeeper &keeper() const { return m_keeper; }
    // What the copy for a restart keeps of the journal.
    JournalCarry carry() const { return m_keeper.carry(); }

signals:
    // Entries wait for the disk (a text), or no longer (an empty text).
    void waitingChanged(const QString &warning);
    // An entry could not be written: the copy for a restart should take it now.
    void entriesWaiting();

private:
    HistoryLists windowLists() const;
    void written(bool ok);
    bool savedWithJournal(QByteArrayView bytes) const;

    WindowView &m_window;
    QString m_folder;
    JournalKeeper m_keeper;
    void showWaiting();
    void retry();

    bool m_failureShown = false;
    bool m_waitingShown = false;
    QTimer m_retry;   // entries that wait are tried again while they wait
    bool m_repetitionAllowed = false;
};

} // namespace kvz
