#include "files/history_packing.h"

#include "app/utf8_cut.h"
#include "files/record_layout.h"

#include <utility>

namespace kvz {

namespace {

constexpr qsizetype kSlot = record_layout::kHistoryItemCapacity;

// Splits a long item 0 into slot-sized pieces of whole entries and hands each
// piece to `take`. An entry is the text up to and including a comma; the text
// behind the last comma, if any, is a final entry of its own.
template<typename Take>
void splitFirstItem(QByteArrayView item, Take take)
{
    QByteArray piece;
    qsizetype start = 0;
    while (start < item.size()) {
        const qsizetype comma = item.indexOf(',', start);
        const bool terminated = comma >= 0;
        const qsizetype end = terminated ? comma + 1 : item.size();
        QByteArrayView entry = item.sliced(start, end - start);
        start = end;

        if (!terminated) {
            // Text after the last comma can never be joined back; it keeps a slot of its own.
            if (!piece.isEmpty())
                take(std::exchange(piece, {}));
            take(entry.first(utf8PrefixLength(entry, kSlot)).toByteArray());
            break;
        }
        QByteArray fitted;
        if (entry.size() > kSlot) {
            const QByteArrayView body = entry.chopped(1);
            fitted = body.first(utf8PrefixLength(body, kSlot - 1)).toByteArray() + ',';
        }
        const QByteArrayView whole = fitted.isEmpty() ? entry : QByteArrayView(fitted);
        if (piece.size() + whole.size() > kSlot)
            take(std::exchange(piece, {}));
        piece += whole;
    }
    if (!piece.isEmpty())
        take(piece);
}

} // namespace

QList<QByteArray> packHistory(const QList<QByteArray> &items)
{
    if (items.isEmpty() || items.first().size() <= kSlot)
        return items;
    QList<QByteArray> packed;
    packed.reserve(items.size() + items.first().size() / 2);
    splitFirstItem(items.first(), [&packed](QByteArray piece) { packed.append(std::move(piece)); });
    packed.append(items.sliced(1));
    return packed;
}

qsizetype packedHistorySize(const QList<QByteArray> &items)
{
    if (items.isEmpty() || items.first().size() <= kSlot)
        return items.size();
    qsizetype pieces = 0;
    splitFirstItem(items.first(), [&pieces](const QByteArray &) { ++pieces; });
    return pieces + items.size() - 1;
}

void unpackHistory(QList<QByteArray> &stored)
{
    qsizetype leading = 0;
    while (leading < stored.size() && stored.at(leading).endsWith(','))
        ++leading;
    if (leading < 2)
        return;
    QByteArray first;
    first.reserve(leading * kSlot);
    for (qsizetype i = 0; i < leading; ++i)
        first += stored.at(i);
    stored.remove(1, leading - 1);
    stored.first() = std::move(first);
}

} // namespace kvz
