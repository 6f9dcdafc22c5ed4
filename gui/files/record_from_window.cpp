#include "files/record_from_window.h"

#include "app/style_table.h"
#include "files/ole_date_time.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>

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
