#include "support/recovery_snapshot.h"
#include "support/window_controls.h"

#include "window/tform1.h"

#include <QCheckBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QListWidget>

namespace kvz::testing {

QByteArray controlSnapshot(const TForm1 &form)
{
    QJsonArray subjects;
    for (int k = 1; k <= kSubjects; ++k) {
        const SubjectControls &s = subjectControls(form, k);
        QJsonArray history;
        for (int i = 0; i < s.historyList->count(); ++i)
            history.append(s.historyList->item(i)->text());
        subjects.append(QJsonObject{{QStringLiteral("name"), s.nameEdit->text()},
                                    {QStringLiteral("from"), s.fromEdit->text()},
                                    {QStringLiteral("to"), s.toEdit->text()},
                                    {QStringLiteral("active"), s.activeBox->isChecked()},
                                    {QStringLiteral("history"), history}});
    }
    const QJsonObject all{{QStringLiteral("repetition"), form.repetitionAllowed()},
                          {QStringLiteral("count"), form.subjectCount()},
                          {QStringLiteral("showTexts"), control<QCheckBox>(form, "CheckBox11")->isChecked()},
                          {QStringLiteral("subjects"), subjects}};
    return QJsonDocument(all).toJson(QJsonDocument::Compact);
}

} // namespace kvz::testing
