#pragma once

#include "journal/exam_protocol.h"
#include "journal/journal_keeper.h"

#include <QByteArrayView>
#include <QObject>
#include <QString>

namespace kvz {

class WindowView;

// The draw journal of the main window's generator: after every command that
// changes the draws, an entry goes to the disk before the window goes on (see
// JournalKeeper). A journal that cannot be written is reported once; the draws
// go on. Sees the window through its view, and reads only the subjects'
// controls, the switches and the question texts.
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
    // A kept copy became the generator.
    void restored();
    void closed();

    // STOP recorded the draw; `candidate` is the name in the Študent field.
    void stopped(const QString &candidate, qint64 passes);
    void cleared();
    void reset();
    // The user clicked one of the repetition switch's buttons.
    void repetitionClicked();
    void questionsConfirmed(int subject);
    // Save wrote `bytes` to `path`.
    void saved(const QString &path, QByteArrayView bytes);

    ProtocolHeader header() const { return m_keeper.header(); }
    void setHeader(const ProtocolHeader &header);
    // The class list was set.
    void classListSet(const QStringList &names);
    // The protocol of the journal as it stands, with the warning of its Open.
    ExamProtocol protocol() const;
    QString warning() const { return m_keeper.warning(); }
    const JournalKeeper &keeper() const { return m_keeper; }

private:
    HistoryLists windowLists() const;
    void written(bool ok);
    bool savedWithJournal(QByteArrayView bytes) const;

    WindowView &m_window;
    QString m_folder;
    JournalKeeper m_keeper;
    bool m_failureShown = false;
    bool m_repetitionAllowed = false;
};

} // namespace kvz
