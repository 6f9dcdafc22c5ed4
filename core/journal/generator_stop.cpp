/*
 * Copies what the generator holds after STOP into the journal's records: a StopRecord with each
 * subject's name, range, state, shown number and question text, and the ten history lists. Subject
 * k always goes to index k-1.
 */
#include "journal/generator_stop.h"

#include "app/generator.h"

namespace kvz {

StopRecord stopRecordOf(const Generator &generator, const QString &candidate, qint64 passes)
{
    StopRecord stop;
    stop.repetitionAllowed = generator.repetitionAllowed();
    stop.count = generator.subjectCount();
    stop.passes = passes;
    // Surrounding spaces do not become part of the recorded candidate.
    stop.candidate = candidate.trimmed();
    const QuestionTable &texts = generator.state().OTAZKYX;
    for (int k = 1; k <= kSubjects; ++k) {
        const GeneratorSubject &s = generator.subject(k);
        StopSubject &subject = stop.subjects[static_cast<size_t>(k - 1)];
        subject.name = s.name;
        subject.from = s.from;
        subject.to = s.to;
        subject.active = s.active;
        subject.number = s.shownNumber;
        bool converted = false;
        const int n = subject.number.toInt(&converted);
        // Question text is added only for a shown number that parses as an integer inside the
        // question range and has a text. A blank or non-numeric display leaves the question empty.
        if (converted && n >= kMinQuestionNumber && n <= kMaxQuestionNumber && texts.hasText(k, n))
            subject.question = QString::fromUtf8(texts.text(k, n));
    }
    return stop;
}

HistoryLists historyListsOf(const Generator &generator)
{
    HistoryLists lists;
    for (int k = 1; k <= kSubjects; ++k)
        lists[static_cast<size_t>(k - 1)] = generator.subject(k).history;
    return lists;
}

} // namespace kvz
