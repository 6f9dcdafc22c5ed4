/*
 * Builds the one-line JSON that the recovery host prints before STOPPED. For each subject it takes
 * the texts of its controls and history list and, from the generator's state, its no-repeat
 * counter and table. It then adds the window-wide switches, the subject count, the title, the file
 * name, the status panel, the class list, the candidate edit and whether Button3 and Button4 are
 * enabled.
 */
#include "support/recovery_snapshot.h"
#include "support/window_controls.h"

#include "window/tform1.h"

#include <QCheckBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace kvz::testing {

QByteArray controlSnapshot(const TForm1 &form)
{
    QJsonArray subjects;
    // Subjects are numbered from 1 to kSubjects, the same index that subjectControls and draw
    // take.
    for (int k = 1; k <= kSubjects; ++k) {
        const SubjectControls &s = subjectControls(form, k);
        QJsonArray history;
        // History items keep the list's order, so two snapshots compare equal only when the items
        // appear in the same order.
        for (int i = 0; i < s.historyList->count(); ++i)
            history.append(s.historyList->item(i)->text());
        // The table is read from the generator's state rather than from any control, so the
        // snapshot also records how the next draws would go.
        const SubjectDraw &draw = form.generator().state().draw(k);
        QJsonArray table;
        // Entries are read with indices 1 through kQuestions.
        for (int i = 1; i <= kQuestions; ++i)
            table.append(draw.entry(i));
        subjects.append(QJsonObject{{QStringLiteral("name"), s.nameEdit->text()},
                                    {QStringLiteral("number"), s.numberLabel->text()},
                                    {QStringLiteral("counter"), draw.counter},
                                    {QStringLiteral("table"), table},
                                    {QStringLiteral("from"), s.fromEdit->text()},
                                    {QStringLiteral("to"), s.toEdit->text()},
                                    {QStringLiteral("active"), s.activeBox->isChecked()},
                                    {QStringLiteral("history"), history}});
    }
    // QJsonObject keeps its keys sorted, so the output order does not follow the order written
    // here.
    const QJsonObject all{{QStringLiteral("repetition"), form.repetitionAllowed()},
                          {QStringLiteral("count"), form.subjectCount()},
                          {QStringLiteral("showTexts"), control<QCheckBox>(form, "CheckBox11")->isChecked()},
                          {QStringLiteral("subjects"), subjects},
                          {QStringLiteral("title"), form.windowTitle()},
                          {QStringLiteral("file"), form.generator().fileName()},
                          {QStringLiteral("saved"), form.statusText(1)},
                          {QStringLiteral("classList"), QJsonArray::fromStringList(form.classList())},
                          {QStringLiteral("candidate"), control<QLineEdit>(form, "StudentEdit")->text()},
                          {QStringLiteral("clear"), control<QPushButton>(form, "Button3")->isEnabled()},
                          {QStringLiteral("reset"), control<QPushButton>(form, "Button4")->isEnabled()}};
    // Compact output keeps the whole snapshot on one line, which the host follows with STOPPED and
    // a reader takes as a single line.
    return QJsonDocument(all).toJson(QJsonDocument::Compact);
}

} // namespace kvz::testing
