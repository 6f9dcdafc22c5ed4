#pragma once

#include "app/prompts.h"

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
    QQueue<QString> saveNames;        // "" = cancel
    QQueue<QString> openNames;        // "" = cancel
    QQueue<std::function<bool(QPrinter &)>> printerSetups;   // configure the printer; false = cancel
    QQueue<QString> readNames;        // files to read in; "" = cancel
    QQueue<std::function<int(QDialog &)>> dialogAnswers;   // looks at the dialog, returns its end code

    QStringList questions;            // every question asked, in order
    QList<DefaultAnswer> questionDefaults;   // the button each of them preselected
    QStringList warnings;
    QStringList warningTitles;        // "" where the usual caption was asked for
    QStringList errors;
    QStringList proposedSaveNames;
    int openDialogs = 0;
    QStringList readFilters;          // the filter of every read-in dialog
    QStringList dialogs;              // objectName of every own dialog run
    int printerDialogs = 0;
    QList<QUrl> openedUrls;
    bool openUrlResult = true;

    using Prompts::question;
    bool question(QWidget *parent, const QString &text, DefaultAnswer preselected) override;
    using Prompts::warning;
    void warning(QWidget *parent, const QString &text, const QString &title) override;
    void error(QWidget *parent, const QString &text) override;
    QString saveFileName(QWidget *parent, const QString &proposed) override;
    QString openFileName(QWidget *parent) override;
    QString readFileName(QWidget *parent, const QString &barSeparatedFilter) override;
    int runDialog(QDialog &dialog) override;
    bool setUpPrinter(QWidget *parent, QPrinter &printer) override;
    bool openUrl(const QUrl &url) override;
};

} // namespace kvz::testing
