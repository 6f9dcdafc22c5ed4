#pragma once

#include <QFont>
#include <QHash>
#include <QStyledItemDelegate>

namespace kvz {

// Draws history items like the standard delegate and remembers the size of each
// distinct text. A history holds few distinct texts ("-", "---", 1..500), so the
// list's layout after every STOP costs about the same for 100 or 10,000 items.
class HistoryItemDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    mutable QHash<QString, QSize> m_sizes;
    mutable QFont m_font;   // the font the sizes were measured with
};

} // namespace kvz
