// The packing of history lists into the file's 5-byte item slots.
//
// The input is a list of items separated by '\n'. When its first byte is even,
// the items are made into a history the draws could have recorded (numbers,
// "-", "---", a first item of comma-terminated entries); otherwise they are
// taken as they are, however odd.
//
// Checked for every list: the slots made from a long first item hold at most 5
// bytes; packedHistorySize() counts the slots packHistory() gives; what a file
// holds (the slots cut to 5 bytes, as the writer cuts them) reads back as a list
// that is saved and read again unchanged. For a recorded history also:
// unpacking the slots gives back exactly the list.

#include "app/utf8_cut.h"
#include "files/history_packing.h"

#include <QByteArray>
#include <QList>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace kvz;

namespace {

constexpr qsizetype kSlot = 5;

[[noreturn]] void fail(const char *what)
{
    fprintf(stderr, "property broken: %s\n", what);
    abort();
}

// One entry the draws write: a number 1..500 or "-".
QByteArray entry(uint8_t a, uint8_t b)
{
    const int value = (a << 8 | b) % 501;
    return value == 0 ? QByteArray("-") : QByteArray::number(value);
}

QList<QByteArray> recordedHistory(const QList<QByteArray> &raw)
{
    QList<QByteArray> items;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const QByteArray &r = raw.at(i);
        if (i == 0 && r.size() > 0 && (r.at(0) & 1)) {
            QByteArray run;   // layout A: a run of comma-terminated entries
            for (qsizetype j = 1; j + 1 < r.size(); j += 2)
                run += entry(uint8_t(r.at(j)), uint8_t(r.at(j + 1))) + ',';
            items.append(run);
        } else if (r.size() >= 2) {
            items.append(entry(uint8_t(r.at(0)), uint8_t(r.at(1))));
        } else {
            items.append(r.isEmpty() ? QByteArray("---") : QByteArray("-"));
        }
    }
    return items;
}

void checkSlots(const QList<QByteArray> &items, const QList<QByteArray> &packed)
{
    if (packedHistorySize(items) != packed.size())
        fail("packedHistorySize differs from the packed of packHistory");
    // Items after a long first item are written cut to a slot by the writer;
    // what packing itself makes from the first item fits a slot.
    const qsizetype made = packed.size() - (items.size() - 1);
    for (qsizetype i = 0; i < made && !items.isEmpty() && items.first().size() > kSlot; ++i)
        if (packed.at(i).size() > kSlot)
            fail("a slot made from the first item holds more than 5 bytes");
}

// The slots as the file keeps them: each cut to 5 bytes of whole characters.
QList<QByteArray> asStored(QList<QByteArray> packed)
{
    for (QByteArray &slot : packed)
        slot.truncate(utf8PrefixLength(slot, kSlot));
    return packed;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0 || size > 4096)
        return 0;
    const QList<QByteArray> raw = QByteArray(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1)).split('\n');
    const bool recorded = (data[0] & 1) == 0;
    const QList<QByteArray> items = recorded ? recordedHistory(raw) : raw;

    const QList<QByteArray> packed = packHistory(items);
    checkSlots(items, packed);

    QList<QByteArray> unpacked = asStored(packed);
    unpackHistory(unpacked);
    if (recorded && unpacked != items)
        fail("a recorded history does not come back from its slots");

    // What a file gives back is saved and read again the same way.
    const QList<QByteArray> again = packHistory(unpacked);
    checkSlots(unpacked, again);
    QList<QByteArray> unpackedAgain = asStored(again);
    unpackHistory(unpackedAgain);
    if (unpackedAgain != unpacked)
        fail("a list read from a file does not survive saving and reading again");
    return 0;
}
