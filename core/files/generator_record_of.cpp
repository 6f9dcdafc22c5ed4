/*
 * Copies the generator's state into a file record and back again. recordOf turns each text into
 * UTF-8 bytes and copies the options, subjects, history lists, question texts and counts.
 * stampSaveMoment fills the two OLE fields on their own, so a record can be built first and
 * stamped later. applyRecord pushes a read record into the generator through its setters.
 */
#include "files/generator_record_of.h"

#include "app/generator.h"
#include "files/ole_date_time.h"

#include <QDateTime>

namespace kvz {

TGeneratorRecord recordOf(const Generator &generator)
{
    TGeneratorRecord stored;
    stored.RADIOB1 = generator.repetitionAllowed();
    // The count is written as decimal text, e.g. 3 becomes "3", which subjectCountFromText reads
    // back.
    stored.RADIOB2 = QByteArray::number(generator.subjectCount());
    for (int k = 1; k <= kSubjects; ++k) {
        const GeneratorSubject &s = generator.subject(k);
        TGeneratorSubject &subject = stored.subject(k);
        subject.from = s.from.toUtf8();
        subject.to = s.to.toUtf8();
        subject.name = s.name.toUtf8();
        subject.active = s.active;
        subject.history.reserve(s.history.size());
        // Items are copied whole and in list order; splitting long items into slots is left to the
        // record codec.
        for (const QString &item : s.history)
            subject.history.append(item.toUtf8());
    }
    stored.RADIOB65 = RecordQuestionTexts::fromTable(generator.state().OTAZKYX);
    stored.RADIOB66 = generator.state().KON;
    stored.RADIOB67 = generator.showTexts();
    return stored;
}

void stampSaveMoment(TGeneratorRecord &record, const QDateTime &moment)
{
    const OleSaveMoment ole = oleSaveMoment(moment);
    record.RADIOB63 = ole.date;
    record.RADIOB64 = ole.time;
}

void applyRecord(const TGeneratorRecord &stored, Generator &generator)
{
    generator.setRepetitionAllowed(stored.RADIOB1);
    generator.setShowTexts(stored.RADIOB67);
    for (int k = 1; k <= kSubjects; ++k) {
        const TGeneratorSubject &s = stored.subject(k);
        generator.setFrom(k, QString::fromUtf8(s.from));
        generator.setTo(k, QString::fromUtf8(s.to));
        generator.setName(k, QString::fromUtf8(s.name));
        generator.setActive(k, s.active);
        QStringList history;
        history.reserve(s.history.size());
        for (const QByteArray &item : s.history)
            history.append(QString::fromUtf8(item));
        generator.setHistory(k, history);
    }
    if (const auto count = subjectCountFromText(stored.RADIOB2))
        generator.setSubjectCount(*count);
    // KON and the question texts are written straight into the state rather than through setters.
    // questionTextsStored then runs for each subject only after both are in place.
    generator.state().KON = stored.RADIOB66;
    stored.RADIOB65.copyTo(generator.state().OTAZKYX);
    for (int k = 1; k <= kSubjects; ++k)
        generator.questionTextsStored(k);
    // A date or time the file cannot name yields an invalid QDateTime, which is passed on as it
    // is.
    generator.setSaveMoment(saveMomentFromOle(stored.RADIOB63, stored.RADIOB64));
}

} // namespace kvz
