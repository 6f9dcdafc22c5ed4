/*
 * Answers each prompt of the main window from a queue. Each override records what it was asked
 * and, where an answer is needed, dequeues the next scripted one. Answers that are callables
 * receive the dialog, printer, header or name list itself, so that the test can inspect or fill it
 * in. An empty queue ends the process through qFatal with a message naming the prompt, so an
 * unscripted prompt fails at once instead of hanging.
 */
#include "support/scripted_prompts.h"

#include <QDialog>
#include <QtGlobal>

namespace kvz::testing {

namespace {
// Takes the front of `queue`; `what` and `detail` only feed the fatal message, e.g. "Unscripted
// save dialog: " followed by the proposed name.
template<typename T>
T take(QQueue<T> &queue, const char *what, const QString &detail)
{
    if (queue.isEmpty())
        qFatal("Unscripted %s: %s", what, qPrintable(detail));
    return queue.dequeue();
}
} // namespace

bool ScriptedPrompts::question(QWidget *, const QString &text, DefaultAnswer preselected)
{
    questions << text;
    questionDefaults << preselected;
    return take(answers, "question", text);
}

void ScriptedPrompts::warning(QWidget *, const QString &text, const QString &title)
{
    // Warnings and errors need no answer and never consume a queue.
    warnings << text;
    warningTitles << title;
}

void ScriptedPrompts::error(QWidget *, const QString &text)
{
    errors << text;
}

QString ScriptedPrompts::saveFileName(QWidget *, const QString &proposed)
{
    proposedSaveNames << proposed;
    // beforeFileDialog runs after the request is recorded and before an answer is taken, at the
    // point where a modal dialog would open.
    if (beforeFileDialog)
        beforeFileDialog();
    return take(saveNames, "save dialog", proposed);
}

QString ScriptedPrompts::openFileName(QWidget *)
{
    ++openDialogs;
    if (beforeFileDialog)
        beforeFileDialog();
    return take(openNames, "open dialog", QString());
}

QString ScriptedPrompts::readFileName(QWidget *, const QString &barSeparatedFilter)
{
    readFilters << barSeparatedFilter;
    return take(readNames, "read-in dialog", barSeparatedFilter);
}

int ScriptedPrompts::runDialog(QDialog &dialog)
{
    dialogs << dialog.objectName();
    // The callable receives the dialog itself, and the end code it returns becomes the dialog's
    // result.
    return take(dialogAnswers, "dialog", dialog.objectName())(dialog);
}

int ScriptedPrompts::chooseRow(QWidget *, const RowChoice &choice)
{
    rowChoices << choice;
    return take(chosenRows, "row choice", choice.title);
}

bool ScriptedPrompts::setUpPrinter(QWidget *, QPrinter &printer)
{
    ++printerDialogs;
    return take(printerSetups, "printer dialog", QString())(printer);
}

bool ScriptedPrompts::openUrl(const QUrl &url)
{
    openedUrls << url;
    // No queue is used here: every call returns the current openUrlResult.
    return openUrlResult;
}

ProtocolOutput ScriptedPrompts::protocolHeader(QWidget *, ProtocolHeader &header)
{
    shownHeaders << header;
    return take(protocolHeaders, "protocol header form", QString())(header);
}

QString ScriptedPrompts::pdfFileName(QWidget *, const QString &proposed)
{
    return take(pdfNames, "PDF save dialog", proposed);
}

bool ScriptedPrompts::classList(QWidget *, QStringList &names)
{
    // The current names, joined by slashes, appear in the fatal message, and the callable edits
    // them in place.
    return take(classLists, "class list form", names.join(u'/'))(names);
}

} // namespace kvz::testing
