/*
 * Lets tests check an encoded generator record byte by byte and draw records to encode.
 * valueBytes() marks the bytes a value may occupy, and firstStrayByte() finds a nonzero byte
 * outside them. firstDifference() locates where two encodings part. RandomRecords draws
 * TGeneratorRecord values from a seeded mt19937, so a given seed always yields the same records.
 */
#pragma once

// Fixtures shared by the generator-file tests: the file layout written out by hand
// (independent of files/record_layout.h), a map of the bytes that carry values, and
// random generator states.

#include "files/generator_record.h"
#include "files/history_packing.h"

#include <QBitArray>
#include <QByteArray>
#include <QList>
#include <array>
#include <cstring>
#include <random>

namespace fixtures {

inline constexpr qsizetype kRecordSize = 5'152'352;

struct SubjectAt
{
    qsizetype from, to, name, active, count, history;
};

// Absolute offsets of every subject's six fields.
inline constexpr std::array<SubjectAt, 10> kSubjectAt{{
    {5, 11, 17, 223, 224, 232},
    {3232, 3238, 3244, 3450, 3452, 3456},
    {6456, 6462, 6468, 6674, 6676, 6680},
    {9680, 9686, 9692, 9898, 9900, 9904},
    {12904, 12910, 12916, 13122, 13124, 13128},
    {16128, 16134, 16140, 16346, 16348, 16352},
    {19352, 19358, 19364, 19570, 19572, 19576},
    {22576, 22582, 22588, 22794, 22796, 22800},
    {25800, 25806, 25812, 26018, 26020, 26024},
    {29024, 29030, 29036, 29242, 29244, 29248},
}};

inline constexpr qsizetype kSaveDateAt = 32248;
inline constexpr qsizetype kSaveTimeAt = 32256;
inline constexpr qsizetype kQuestionTextsAt = 32288;
inline constexpr qsizetype kQuestionCountsAt = 5'152'288;
inline constexpr qsizetype kShowQuestionTextsAt = 5'152'328;

inline qsizetype questionAt(int row, int n)
{
    // Row and n count from 1. Rows lie 128,000 bytes apart and slots 256 bytes apart, so
    // questionAt(2, 3) is 32,288 + 128,000 + 512 = 160,800.
    return kQuestionTextsAt + qsizetype(row - 1) * 128'000 + qsizetype(n - 1) * 256;
}

inline unsigned byteAt(const QByteArray &bytes, qsizetype offset)
{
    // Read through unsigned char, so a byte like 0xF4 reads as 244 instead of a negative value.
    return static_cast<unsigned char>(bytes.at(offset));
}

inline unsigned u16At(const QByteArray &bytes, qsizetype offset)
{
    // Little-endian: the bytes 0xF4 0x01 give 244 | 1 << 8 = 500.
    return byteAt(bytes, offset) | byteAt(bytes, offset + 1) << 8;
}

// The bytes of an encoded record that hold a value: Booleans, numbers, and each
// string's length byte with the text it announces. Everything else must be zero.
inline QBitArray valueBytes(const QByteArray &bytes)
{
    QBitArray covered(kRecordSize);
    // fill() takes an exclusive end, so exactly size bytes starting at from are marked.
    auto cover = [&covered](qsizetype from, qsizetype size) { covered.fill(true, from, from + size); };
    // A string covers its length byte and as many bytes as that byte announces. The rest of its
    // slot stays uncovered and must therefore be zero.
    auto coverString = [&](qsizetype at) { cover(at, 1 + byteAt(bytes, at)); };

    cover(0, 1);
    coverString(1);
    for (const SubjectAt &at : kSubjectAt) {
        coverString(at.from);
        coverString(at.to);
        coverString(at.name);
        cover(at.active, 1);
        cover(at.count, 2);
        // Capped at 500, so a count read from the record cannot mark bytes past the 500 six-byte
        // history slots.
        const unsigned count = qMin(u16At(bytes, at.count), 500u);
        for (unsigned i = 0; i < count; ++i)
            coverString(at.history + i * 6);
    }
    cover(kSaveDateAt, 8);
    cover(kSaveTimeAt, 8);
    // All 5,000 question slots are covered, whether set or not.
    for (int row = 1; row <= 10; ++row)
        for (int n = 1; n <= 500; ++n)
            coverString(questionAt(row, n));
    cover(kQuestionCountsAt, 40);
    cover(kShowQuestionTextsAt, 1);
    return covered;
}

// Offset of the first byte that should be zero but is not, or -1.
inline qsizetype firstStrayByte(const QByteArray &bytes)
{
    const QBitArray covered = valueBytes(bytes);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        if (!covered.testBit(i) && bytes.at(i) != 0)
            return i;
    return -1;
}

inline qsizetype firstDifference(const QByteArray &a, const QByteArray &b)
{
    // When one array is a prefix of the other, the result is the shorter one's size: "ab" against
    // "abc" gives 2.
    const qsizetype common = qMin(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i)
        if (a.at(i) != b.at(i))
            return i;
    return a.size() == b.size() ? -1 : common;
}

// Random generator states whose every value fits the file, so that a round trip
// must give them back unchanged.
class RandomRecords
{
public:
    explicit RandomRecords(unsigned seed) : m_random(seed) {}

    int number(int from, int to) { return std::uniform_int_distribution<int>(from, to)(m_random); }
    // chance(20) holds for 20 of the 100 equally likely draws.
    bool chance(int percent) { return number(1, 100) <= percent; }
    std::mt19937 &engine() { return m_random; }

    // Random UTF-8 text of whole characters, at most `capacity` bytes.
    QByteArray text(qsizetype capacity)
    {
        static const QList<QByteArray> letters = {
            "a", "b", "k", "z", " ", "0", "7", ",", ":", "á", "ä", "č", "ď", "é", "í", "ľ", "ĺ",
            "ň", "ó", "ô", "ŕ", "š", "ť", "ú", "ý", "ž", "Ž", "€", "😀"};
        QByteArray result;
        // The loop stops at the first letter that would pass wanted, so the result may fall short
        // of it and never splits a multi-byte letter.
        const int wanted = number(0, int(capacity));
        while (true) {
            const QByteArray &letter = letters.at(number(0, int(letters.size()) - 1));
            if (result.size() + letter.size() > wanted)
                return result;
            result += letter;
        }
    }

    QByteArray drawnItem()
    {
        // Values 2 to 5 give a number, so four draws in six are numbers.
        switch (number(0, 5)) {
        case 0: return "-";
        case 1: return "---";
        default: return QByteArray::number(number(1, 500));
        }
    }

    // Item 0 of the one-subject layout: comma-terminated entries.
    QByteArray layoutAItem(int entries)
    {
        QByteArray item;
        for (int i = 0; i < entries; ++i)
            item += chance(20) ? QByteArray("-,") : QByteArray::number(number(1, 500)) + ',';
        return item;
    }

    QList<QByteArray> history()
    {
        QList<QByteArray> items;
        // 15 in 100 histories are empty.
        if (chance(15))
            return items;
        const bool layoutA = chance(40);
        if (layoutA)
            items.append(layoutAItem(number(1, 300)));
        // Now and then 500 items are drawn, so the loop below is exercised when their packed size
        // passes 500.
        const int more = chance(10) ? 500 : number(0, 200);
        for (int i = 0; i < more; ++i)
            items.append(drawnItem());
        // Items leave from the end, last drawn first, until packedHistorySize() is at most 500.
        while (kvz::packedHistorySize(items) > 500)
            items.removeLast();
        return items;
    }

    kvz::TGeneratorRecord record()
    {
        kvz::TGeneratorRecord r;
        r.RADIOB1 = chance(50);
        r.RADIOB2 = chance(80) ? QByteArray::number(number(1, 10)) : text(3);
        for (int k = 1; k <= 10; ++k) {
            kvz::TGeneratorSubject &s = r.subject(k);
            s.from = chance(70) ? QByteArray::number(number(1, 500)) : text(5);
            s.to = chance(70) ? QByteArray::number(number(1, 500)) : text(5);
            s.name = text(205);
            s.active = chance(70);
            s.history = history();
            // One record in five gets a kon value from the whole int range.
            r.kon(k) = chance(80) ? number(0, 500) : number(INT_MIN, INT_MAX);
            const int texts = number(0, 40);
            for (int i = 0; i < texts; ++i)
                r.RADIOB65.setText(k, number(1, 500), text(255));
        }
        r.RADIOB63 = number(0, 80'000);
        // A whole number of milliseconds within a day, divided by a day's milliseconds, so the
        // value lies in [0, 1).
        r.RADIOB64 = number(0, 86'399'999) / 86'400'000.0;
        r.RADIOB67 = chance(50);
        return r;
    }

private:
    std::mt19937 m_random;
};

} // namespace fixtures
