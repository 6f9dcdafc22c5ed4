#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

class QPrinter;
class QWidget;

namespace kvz {

// A table of rows to choose one from, with a text above it and two buttons.
struct RowChoice
{
    QString title;
    QString text;
    QStringList headers;
    QList<QStringList> rows;   // the first is preselected
    QString acceptText;
    QString cancelText;
};

// Everything modal the main window asks the user, and the desktop services it
// calls out to, behind one seam so that tests can answer in place of a person.
class Prompts
{
public:
    virtual ~Prompts() = default;

    enum class Answer { Yes, No };

    // Caption "Question", warning icon, Yes and No; true only for Yes.
    // `preselected` is the button Enter presses.
    virtual bool question(QWidget *parent, const QString &text, Answer preselected) = 0;
    bool question(QWidget *parent, const QString &text) { return question(parent, text, Answer::Yes); }
    // Warning icon, one OK button. An empty `title` gives the usual caption;
    // a warning about one subject names it there.
    virtual void warning(QWidget *parent, const QString &text, const QString &title) = 0;
    void warning(QWidget *parent, const QString &text) { warning(parent, text, QString()); }
    // A failed file or print operation; `text` names what failed and why.
    virtual void error(QWidget *parent, const QString &text) = 0;
    // Save dialog pre-set to `proposed`; asks before replacing. Empty when cancelled.
    virtual QString saveFileName(QWidget *parent, const QString &proposed) = 0;
    // Open dialog; the chosen file need not exist. Empty when cancelled.
    virtual QString openFileName(QWidget *parent) = 0;
    // The index of the chosen row; -1 when cancelled.
    virtual int chooseRow(QWidget *parent, const RowChoice &choice) = 0;
    // Printer set-up; false when cancelled.
    virtual bool setUpPrinter(QWidget *parent, QPrinter &printer) = 0;
    // Opens a document or link in the desktop's application for it.
    virtual bool openUrl(const QUrl &url) = 0;
};

} // namespace kvz
