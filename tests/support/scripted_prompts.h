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
    QQueue<int> chosenRows;           // -1 = cancel
    QQueue<QString> saveNames;        // "" = cancel
    QQueue<QString> openNames;        // "" = cancel
    QQueue<std::function<bool(QPrinter &)>> printerSetups;   // configure the printer; false = cancel

    QStringList questions;            // every question asked, in order
    QList<Answer> preselected;        // the preselected answer of each question
    QList<RowChoice> rowChoices;      // every table offered to choose from
    QStringList warnings;
    QStringList warningTitles;        // "" where the usual caption was asked for
    QStringList errors;
    QStringList proposedSaveNames;
    int openDialogs = 0;
    int printerDialogs = 0;
    QList<QUrl> openedUrls;
    bool openUrlResult = true;

    using Prompts::question;
    bool question(QWidget *parent, const QString &text, Answer preselectedAnswer) override;
    using Prompts::warning;
    void warning(QWidget *parent, const QString &text, const QString &title) override;
    void error(QWidget *parent, const QString &text) override;
    QString saveFileName(QWidget *parent, const QString &proposed) override;
    QString openFileName(QWidget *parent) override;
    int chooseRow(QWidget *parent, const RowChoice &choice) override;
    bool setUpPrinter(QWidget *parent, QPrinter &printer) override;
    bool openUrl(const QUrl &url) override;
};

} // namespace kvz::testing
