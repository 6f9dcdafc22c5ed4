#pragma once

#include "app/generator_constants.h"
#include "files/record_question_texts.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <array>
#include <cstdint>
#include <optional>

namespace kvz {

// One subject's part of the generator file. Texts are UTF-8 bytes as the controls
// hold them; the file keeps what fits its fields (see record_codec.h).
struct TGeneratorSubject
{
    QByteArray from;               // from edit (OD), 5 bytes in the file
    QByteArray to;                 // to edit (DO), 5 bytes in the file
    QByteArray name;               // name edit, 205 bytes in the file
    bool active = false;           // "Aktívny" check box
    QList<QByteArray> history;     // the history list's items in list order

    bool operator==(const TGeneratorSubject &) const = default;
};

// The generator file's record `TGeneratorRecord` as values. The fields keep the
// record's names; the per-subject fields are gathered in `subjects`:
//
//   RADIOB1            repetition allowed (RadioButton1 selected)
//   RADIOB2            subject count text "1".."10" (RadioButton3..RadioButton12)
//   RADIOB(6k - 3)     subject k: from text           subject(k).from
//   RADIOB(6k - 2)     subject k: to text             subject(k).to
//   RADIOB(6k - 1)     subject k: name                subject(k).name
//   RADIOB(6k)         subject k: active switch       subject(k).active
//   RADIOB(6k + 1)     subject k: history count       subject(k).history.size(), as stored
//   RADIOB(6k + 2)     subject k: history items       subject(k).history
//                      (k = 1..10, so RADIOB3..RADIOB62)
//   RADIOB63           date of saving, OLE Automation date (whole days since 1899-12-30)
//   RADIOB64           time of saving, fraction of a day
//   RADIOB65           question texts, rows 1..10 (`OTAZKYX`); rows 11..40 of the file stay zero
//   RADIOB66           question counts `KON` of subjects I..X
//   RADIOB67           show-question-texts option (CheckBox11)
struct TGeneratorRecord
{
    bool RADIOB1 = false;
    QByteArray RADIOB2;
    std::array<TGeneratorSubject, kSubjects> subjects;
    double RADIOB63 = 0.0;
    double RADIOB64 = 0.0;
    RecordQuestionTexts RADIOB65;
    std::array<std::int32_t, kSubjects> RADIOB66{};
    bool RADIOB67 = false;

    TGeneratorSubject &subject(int k) { return subjects[static_cast<size_t>(k - 1)]; }
    const TGeneratorSubject &subject(int k) const { return subjects[static_cast<size_t>(k - 1)]; }
    std::int32_t &kon(int k) { return RADIOB66[static_cast<size_t>(k - 1)]; }
    std::int32_t kon(int k) const { return RADIOB66[static_cast<size_t>(k - 1)]; }

    bool operator==(const TGeneratorRecord &) const = default;
};

// The subject count that RADIOB2 names: 1..10 for exactly the texts "1".."10",
// nothing for any other text.
std::optional<int> subjectCountFromText(QByteArrayView text);

} // namespace kvz
