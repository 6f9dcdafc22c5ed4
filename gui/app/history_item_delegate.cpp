/*
 * Remembers size hints by display text and forgets them all when the option's font changes, since
 * sizes measured in another font no longer fit.
 */
#include "app/history_item_delegate.h"

namespace kvz {

namespace {
constexpr qsizetype kMaxRememberedTexts = 4096;
} // namespace

QSize HistoryItemDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (option.font != m_font) {
        m_sizes.clear();
        m_font = option.font;
    }
    const QString text = index.data(Qt::DisplayRole).toString();
    if (const auto known = m_sizes.constFind(text); known != m_sizes.cend())
        return *known;
    const QSize size = QStyledItemDelegate::sizeHint(option, index);
    // Once 4096 texts are remembered, new sizes are still computed but not kept.
    if (m_sizes.size() < kMaxRememberedTexts)
        m_sizes.insert(text, size);
    return size;
}

} // namespace kvz
