#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <cstdint>

class QDialog;
class QPrinter;
class QWidget;

namespace kvz {

// The button a question preselects, which Enter and Space press.
enum class DefaultAnswer : std::uint8_t { Yes, No };
struct ProtocolHeader;

// Where the exam protocol goes, as the header form was left.
enum class ProtocolOutput { Cancel, Printer, Pdf };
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

    // Caption "Question", warning icon, Yes and No; true only for Yes. A
    // question whose Yes destroys something preselects No.
    virtual bool question(QWidget *parent, const QString &text, DefaultAnswer preselected) = 0;
    bool question(QWidget *parent, const QString &text) { return question(parent, text, DefaultAnswer::Yes); }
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
    // Open dialog for a file to read in, with a filter "Name|*.ext|Name|*.*".
    // Empty when cancelled.
    virtual QString readFileName(QWidget *parent, const QString &barSeparatedFilter) = 0;
    // Runs one of the program's own dialogs modally; returns the code it ended
    // with (QDialog::done).
    virtual int runDialog(QDialog &dialog) = 0;
    // The index of the chosen row; -1 when cancelled.
    virtual int chooseRow(QWidget *parent, const RowChoice &choice) = 0;
    // Printer set-up; false when cancelled.
    virtual bool setUpPrinter(QWidget *parent, QPrinter &printer) = 0;
    // Opens a document or link in the desktop's application for it.
    virtual bool openUrl(const QUrl &url) = 0;
    // The exam protocol's header form, filled with `header`, which receives what
    // the user entered unless the form was cancelled.
    virtual ProtocolOutput protocolHeader(QWidget *parent, ProtocolHeader &header) = 0;
    // Save dialog for a PDF file, pre-set to `proposed`. Empty when cancelled.
    virtual QString pdfFileName(QWidget *parent, const QString &proposed) = 0;
    // The class list form (pasted, or read from a text file), filled with
    // `names`; false when cancelled.
    virtual bool classList(QWidget *parent, QStringList &names) = 0;
};

} // namespace kvz
