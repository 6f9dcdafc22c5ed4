#include "files/record_from_window.h"

#include "app/tform1.h"
#include "app/style_table.h"
#include "files/ole_date_time.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>

using namespace kvz;

TGeneratorRecord TForm1::generatorRecord() const
{
    TGeneratorRecord record;
    record.RADIOB1 = repetitionAllowed();
    record.RADIOB2 = QByteArray::number(subjectCount());
    for (int k = 1; k <= kSubjects; ++k) {
        const SubjectControls &s = subject(k);
        TGeneratorSubject &stored = record.subject(k);
        stored.from = s.fromEdit->text().toUtf8();
        stored.to = s.toEdit->text().toUtf8();
        stored.name = s.nameEdit->text().toUtf8();
        stored.active = s.activeBox->isChecked();
        const int items = s.historyList->count();
        stored.history.reserve(items);
        for (int i = 0; i < items; ++i)
            stored.history.append(s.historyList->item(i)->text().toUtf8());
    }
    record.RADIOB65 = RecordQuestionTexts::fromTable(m_state.OTAZKYX);
    record.RADIOB66 = m_state.KON;
    record.RADIOB67 = CheckBox11->isChecked();
    return record;
}

namespace kvz {

void stampSaveMoment(TGeneratorRecord &record, const QDateTime &moment)
{
    const OleSaveMoment ole = oleSaveMoment(moment);
    record.RADIOB63 = ole.date;
    record.RADIOB64 = ole.time;
}

namespace {

// A stored text shows from its beginning, also when it is wider than the edit.
void setStoredText(QLineEdit *edit, const QByteArray &stored)
{
    edit->setText(QString::fromUtf8(stored));
    edit->setCursorPosition(0);
}

} // namespace

void applyStoredSubject(const SubjectControls &controls, const TGeneratorSubject &stored)
{
    setStoredText(controls.fromEdit, stored.from);
    setStoredText(controls.toEdit, stored.to);
    // The typing limit would cut a stored name (up to 205 bytes) that is longer:
    // it is raised to the stored name's length, so typing adds nothing beyond either.
    const QString name = QString::fromUtf8(stored.name);
    controls.nameEdit->setMaxLength(qMax(style::kNameMaxLength, int(name.size())));
    setStoredText(controls.nameEdit, stored.name);
    controls.activeBox->setChecked(stored.active);

    QListWidget *list = controls.historyList;
    list->clear();
    QStringList items;
    items.reserve(stored.history.size());
    for (const QByteArray &item : stored.history)
        items.append(QString::fromUtf8(item));
    list->addItems(items);
    if (list->count() > 0)
        list->scrollToItem(list->item(list->count() - 1), QAbstractItemView::PositionAtTop);
}

} // namespace kvz
