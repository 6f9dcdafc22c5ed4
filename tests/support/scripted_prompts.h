#pragma once

#include "app/prompts.h"
#include "journal/exam_protocol.h"

#include <QQueue>
#include <QStringList>
#include <QUrl>
#include <functional>

namespace kvz::testing {

// Answers the main window's questions and dialogs from queues and records what
// was asked. A question or dialog nobody scripted fails the test at once.
class ScriptedPrompts final : public Prompts
{
public:
    QQueue<bool> answers;             // Yes = true
    QQueue<int> chosenRows;           // -1 = cancel
    QQueue<QString> saveNames;        // "" = cancel
    QQueue<QString> openNames;        // "" = cancel
    QQueue<std::function<bool(QPrinter &)>> printerSetups;   // configure the printer; false = cancel
    QQueue<QString> readNames;        // files to read in; "" = cancel
    QQueue<std::function<int(QDialog &)>> dialogAnswers;   // looks at the dialog, returns its end code
    QQueue<std::function<ProtocolOutput(ProtocolHeader &)>> protocolHeaders;   // fill in the header form
    QQueue<QString> pdfNames;         // "" = cancel
    QQueue<std::function<bool(QStringList &)>> classLists;   // edit the class list; false = cancel

    QStringList questions;            // every question asked, in order
    QList<DefaultAnswer> questionDefaults;   // the button each of them preselected
    QList<RowChoice> rowChoices;      // every table offered to choose from
    QStringList warnings;
    QStringList warningTitles;        // "" where the usual caption was asked for
    QStringList errors;
    QStringList proposedSaveNames;
    int openDialogs = 0;
    QStringList readFilters;          // the filter of every read-in dialog
    QStringList dialogs;              // objectName of every own dialog run
    int printerDialogs = 0;
    QList<QUrl> openedUrls;
    QList<ProtocolHeader> shownHeaders;   // the header each protocol form showed
    bool openUrlResult = true;
    // Runs where the save and open dialogs would be shown (say, a window that
    // takes the keys the way the dialog does).
    std::function<void()> beforeFileDialog;

    using Prompts::question;
    bool question(QWidget *parent, const QString &text, DefaultAnswer preselected) override;
    using Prompts::warning;
    void warning(QWidget *parent, const QString &text, const QString &title) override;
    void error(QWidget *parent, const QString &text) override;
    QString saveFileName(QWidget *parent, const QString &proposed) override;
    QString openFileName(QWidget *parent) override;
    QString readFileName(QWidget *parent, const QString &barSeparatedFilter) override;
    int runDialog(QDialog &dialog) override;
    int chooseRow(QWidget *parent, const RowChoice &choice) override;
    bool setUpPrinter(QWidget *parent, QPrinter &printer) override;
    bool openUrl(const QUrl &url) override;
    ProtocolOutput protocolHeader(QWidget *parent, ProtocolHeader &header) override;
    QString pdfFileName(QWidget *parent, const QString &proposed) override;
    bool classList(QWidget *parent, QStringList &names) override;
};

} // namespace kvz::testing
