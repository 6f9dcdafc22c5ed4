/*
 * Gathers what the text protocol prints from the generator and the fixed captions: the settings,
 * the subject count, and subjects 1 to that count with their texts and histories.
 */
#include "print/protocol_source.h"

#include "app/date_time_text.h"
#include "app/generator.h"
#include "app/ui_texts.h"

#include <QDateTime>

namespace kvz {

ProtocolSource protocolSourceOf(const Generator &generator, const QString &title, const QDateTime &printedAt)
{
    ProtocolSource source;
    source.title = title;
    // With no valid save moment the saved line stays empty, and protocolLines then skips it.
    if (generator.saveMoment().isValid())
        source.savedAt = text::kSavedPrefix + dateDashTimeText(generator.saveMoment());
    source.printedAt = printMomentText(printedAt);
    source.settingsCaption = text::kSettingsPanel;
    source.repetitionCaption = generator.repetitionAllowed() ? text::kRepetitionAllowed : text::kRepetitionForbidden;
    source.countCaption = text::kCountPanel;
    source.countDigit = QString::number(generator.subjectCount());
    for (int k = 1; k <= generator.subjectCount(); ++k) {
        const GeneratorSubject &s = generator.subject(k);
        source.subjects << ProtocolSubject{text::subjectPanelCaption(k), s.name, text::kRangePanel, s.from, s.to,
                                           s.history};
    }
    return source;
}

} // namespace kvz
