#pragma once

#include "app/generator_constants.h"
#include "app/generator_state.h"
#include "app/journal_carry.h"
#include "files/generator_record.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>

namespace kvz {

// What one subject's controls showed, whole: texts longer than the generator
// file's fields and history lists longer than its 500 slots included.
struct SubjectView
{
    QString name;
    QString from;
    QString to;
    QString number;        // the number label
    QStringList history;

    bool operator==(const SubjectView &) const = default;
};

// What the window holds beside the generator, which no generator file keeps:
// the class list, the candidates drawn from it, the "Študent" field, the
// protocol's header, and whether CLEAR and RESET were on after the last command.
struct WindowExtras
{
    QStringList classList;
    QStringList drawnCandidates;
    QString candidate;
    QByteArray header;   // the header's JSON; empty when none was filled in
    // Bits of kClearButtonOn and the others; -1 when not known (a copy made
    // before copies kept it).
    qint8 commands = -1;

    static constexpr qint8 kClearButtonOn = 1;
    static constexpr qint8 kResetButtonOn = 2;
    static constexpr qint8 kClearItemOn = 4;
    static constexpr qint8 kResetItemOn = 8;

    bool operator==(const WindowExtras &) const = default;
};

// A copy of the main window's generator, complete enough to bring back exactly
// what the window showed and how the draws would go on.
struct RecoveryCopy
{
    // Options, Active boxes, question texts and counts, as a generator file
    // keeps them. Its texts and histories may be cut; `shown` holds them whole.
    TGeneratorRecord record;
    std::array<SubjectView, kSubjects> shown;
    // The live no-repeat cycle: every counter and table entry, stale ones too.
    std::array<SubjectDraw, kSubjects> draws{};
    QString fileName;      // the remembered file name; empty before the first Save or Open
    bool saved = false;    // nothing changed since the last Save or Open
    QDateTime savedAt;     // the moment of that Save (or of the opened file); invalid when none
    QDateTime written;     // when the copy was made
    WindowExtras extras;
    // The draw journal the generator was writing, with its entries that wait
    // for the disk; a restore continues it.
    JournalCarry journal;

    // Drawn numbers per subject in use (1..count): numbers in the history,
    // "-" and "---" not counted.
    QList<int> drawCounts() const;
    // The subject count the record names, 4 when it names none.
    int subjectCount() const;
};

// One file of bytes: a header, the copy, and a checksum of everything before it,
// so that a copy cut short or changed afterwards is never taken for a generator.
QByteArray copyBytes(const RecoveryCopy &copy);

struct CopyReadResult
{
    bool ok = false;
    QString reason;       // why the bytes cannot be used, for the user
    RecoveryCopy copy;    // when ok
};

CopyReadResult parseCopy(QByteArrayView bytes);

// Whether the bytes begin like a copy (a file that is a copy of some kind,
// though maybe damaged).
bool looksLikeCopy(QByteArrayView bytes);

} // namespace kvz
