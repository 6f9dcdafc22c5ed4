/*
 * Turns a ProtocolSource into slot-numbered print lines. protocolLines() appends each text at a
 * running slot, advancing one slot for the next line or two to leave an empty line, and passes
 * each subject's history to sequenceLines(), which breaks it by UTF-8 byte count.
 */
#include "print/protocol_layout.h"

#include "app/date_time_text.h"
#include "print/print_texts.h"

namespace kvz {

QStringList sequenceLines(const QStringList &history)
{
    QStringList lines;
    QString line = text::kSequencePrefix;
    qsizetype bytes = line.toUtf8().size();
    for (qsizetype i = 0; i < history.size(); ++i) {
        const QString &entry = history.at(i);
        line += entry;
        bytes += entry.toUtf8().size();
        if (i + 1 < history.size()) {
            line += u',';
            ++bytes;
        }
        // Checked after the entry and its comma, so a line may pass the bound by one entry: at 118
        // bytes, adding "12," makes 121 and the line ends with that comma.
        if (bytes >= kSequenceLineBytes) {
            lines << line;
            line = QStringLiteral(" ");
            bytes = 1;   // the blank
        }
    }
    // Always appended, so an empty history still gives the prefix line.
    lines << line;
    return lines;
}

QList<ProtocolLine> protocolLines(const ProtocolSource &source)
{
    QList<ProtocolLine> lines;
    int slot = 0;
    auto print = [&](const QString &text) { lines.append({slot, text}); };
    auto advance = [&](int n) { slot += n; };

    print(source.title);
    // An empty savedAt takes no slot, so the printed line moves up to slot 1.
    if (!source.savedAt.isEmpty()) {
        advance(1);
        print(source.savedAt);
    }
    advance(1);
    print(text::kPrintedPrefix + source.printedAt);
    advance(2);
    print(source.settingsCaption + u':');
    advance(1);
    print(source.repetitionCaption);
    advance(1);
    print(source.countCaption + QStringLiteral(": ") + source.countDigit);
    advance(1);
    print(text::kLegendNewCycle);
    advance(1);
    print(text::kLegendInactive);

    advance(2);
    for (qsizetype k = 0; k < source.subjects.size(); ++k) {
        const ProtocolSubject &subject = source.subjects.at(k);
        // Every subject after the first gets one empty slot before it.
        if (k > 0)
            advance(2);
        print(subject.panelCaption + QStringLiteral(": ") + subject.name);
        advance(1);
        print(subject.rangeCaption + u' ' + subject.from + QStringLiteral(" - ") + subject.to);
        if (subject.history.isEmpty())
            continue;
        advance(1);
        const QStringList sequence = sequenceLines(subject.history);
        for (qsizetype i = 0; i < sequence.size(); ++i) {
            if (i > 0)
                advance(1);
            print(sequence.at(i));
        }
    }
    return lines;
}

QString printMomentText(const QDateTime &moment, const QLocale &locale)
{
    return shortDateText(moment.date(), locale) + u' ' + longTimeText(moment.time(), locale);
}

} // namespace kvz
