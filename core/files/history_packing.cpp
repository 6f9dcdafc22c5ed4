#include "files/history_packing.h"

#include "app/utf8_cut.h"
#include "files/record_layout.h"

#include <utility>

namespace kvz {

namespace {

constexpr qsizetype kSlot = record_layout::kHistoryItemCapacity;

// Splits a long item into slot-sized pieces of whole entries and hands each
// piece to `take`. An entry is the text up to and including a comma; the text
// behind the last comma, if any, is a final entry of its own.
template<typename Take>
void splitItem(QByteArrayView item, Take take)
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
    QList<QByteArray> packed;
    packed.reserve(items.size());
    for (const QByteArray &item : items) {
        if (item.size() <= kSlot)
            packed.append(item);
        else
            splitItem(item, [&packed](QByteArray piece) { packed.append(std::move(piece)); });
    }
    return packed;
}

qsizetype packedHistorySize(const QList<QByteArray> &items)
{
    qsizetype count = 0;
    for (const QByteArray &item : items) {
        if (item.size() <= kSlot)
            ++count;
        else
            splitItem(item, [&count](const QByteArray &) { ++count; });
    }
    return count;
}

void unpackHistory(QList<QByteArray> &stored)
{
    qsizetype to = 0;
    for (qsizetype from = 0; from < stored.size(); ++to) {
        qsizetype end = from + 1;
        if (stored.at(from).endsWith(',')) {
            while (end < stored.size() && stored.at(end).endsWith(','))
                ++end;
        }
        QByteArray item = std::move(stored[from]);
        for (qsizetype i = from + 1; i < end; ++i)
            item += stored.at(i);
        stored[to] = std::move(item);
        from = end;
    }
    stored.resize(to);
}

} // namespace kvz
