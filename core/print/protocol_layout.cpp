/*
 * Turns the window's texts into slot-numbered print lines and shares them out on pages.
 * protocolLines lays out the heading lines and each subject's caption, range and history, using
 * sequenceLines to wrap a history by UTF-8 length and by the optional width test. breakablePieces
 * supplies the points where an item may be broken. protocolPages then regroups lines that arrive
 * in the rising slot order protocolLines gives.
 */
#include "print/protocol_layout.h"

#include "app/date_time_text.h"
#include "print/print_texts.h"

#include <algorithm>

namespace kvz {

namespace {

// The pieces of one history item that a line may be broken between: the
// comma-terminated entries of a layout-A item and the text behind its last
// comma, or the whole item when it holds no comma.
QStringList breakablePieces(const QString &item)
{
    // For "12,5,-,7," the pieces are "12,", "5,", "-," and "7,"; for "12,5" they are "12," and
    // "5", the tail keeping no comma.
    QStringList pieces;
    qsizetype start = 0;
    while (start < item.size()) {
        const qsizetype comma = item.indexOf(u',', start);
        const qsizetype end = comma < 0 ? item.size() : comma + 1;
        pieces << item.mid(start, end - start);
        start = end;
    }
    if (pieces.isEmpty())
        pieces << item;   // an empty item still takes its place between commas
    return pieces;
}

} // namespace

QStringList sequenceLines(const QStringList &history, const LineFits &fits)
{
    QStringList lines;
    QString line = text::kSequencePrefix;
    qsizetype bytes = line.toUtf8().size();
    bool lineHasEntries = false;
    for (qsizetype i = 0; i < history.size(); ++i) {
        const QStringList pieces = breakablePieces(history.at(i));
        for (qsizetype p = 0; p < pieces.size(); ++p) {
            QString piece = pieces.at(p);
            // Only an item's last piece gets the joining comma, and never in the last item, so the
            // sequence ends without one.
            if (p + 1 == pieces.size() && i + 1 < history.size())
                piece += u',';
            // The width test is skipped while the line holds no entry, so the first piece after
            // the prefix or after a break by length is always placed, even if it alone is too
            // wide.
            if (lineHasEntries && fits && !fits(line + piece)) {
                lines << line;
                line = QStringLiteral(" ");
                bytes = 1;   // the blank
            }
            line += piece;
            bytes += piece.toUtf8().size();
            lineHasEntries = true;
            // Checked after the piece is added, so a line may pass the limit by its last piece.
            if (bytes >= kSequenceLineBytes) {
                lines << line;
                line = QStringLiteral(" ");
                bytes = 1;
                lineHasEntries = false;
            }
        }
    }
    lines << line;
    return lines;
}

QList<QList<ProtocolLine>> protocolPages(const QList<ProtocolLine> &lines, int slotsPerPage)
{
    slotsPerPage = std::max(slotsPerPage, 1);
    QList<QList<ProtocolLine>> pages;
    int pageTop = 0;   // the slot at the top of the current page
    for (const ProtocolLine &line : lines) {
        // The first line opens a page and keeps its slot, as pageTop stays 0. With 50 slots, a
        // line at slot 52 that follows slot 49 starts page two at slot 0, and slots 50 and 51 are
        // dropped.
        if (pages.isEmpty() || line.slot - pageTop >= slotsPerPage) {
            if (!pages.isEmpty())
                pageTop = line.slot;
            pages.append(QList<ProtocolLine>());
        }
        pages.last().append(ProtocolLine{line.slot - pageTop, line.text});
    }
    return pages;
}

QList<ProtocolLine> protocolLines(const ProtocolSource &source, const LineFits &fits)
{
    QList<ProtocolLine> lines;
    int slot = 0;
    // advance(2) leaves one empty line. With a saved moment, the title, saved moment and print
    // moment take slots 0 to 2, the settings caption takes slot 4 and the first subject's caption
    // slot 10.
    auto print = [&](const QString &text) { lines.append({slot, text}); };
    auto advance = [&](int n) { slot += n; };

    print(source.title);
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
        if (k > 0)
            advance(2);
        print(subject.panelCaption + QStringLiteral(": ") + subject.name);
        advance(1);
        print(subject.rangeCaption + u' ' + subject.from + QStringLiteral(" - ") + subject.to);
        // An empty history prints no sequence line at all, not even the prefix.
        if (subject.history.isEmpty())
            continue;
        advance(1);
        const QStringList sequence = sequenceLines(subject.history, fits);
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
