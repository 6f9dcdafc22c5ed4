/*
 * Checks how a printed protocol is laid out. protocolLines turns a ProtocolSource (header texts
 * plus one ProtocolSubject per subject) into ProtocolLine entries, each a text placed at a
 * numbered slot, where skipped slots print as blank lines. sequenceLines breaks one subject's
 * history into lines under a fit test the caller supplies, protocolPages splits slotted lines into
 * pages, and printMomentText formats the print time. The helpers build sources from fixed texts
 * and render lines as "slot: [text]" strings, so each data-driven test compares whole layouts as
 * string lists.
 */
#include "app/ui_texts.h"
#include "print/protocol_layout.h"

#include <QTest>

using namespace kvz;

namespace {

// Expected verbatim at slot 7 of the header, or slot 6 without a saved-at stamp; only header_data
// checks this wording.
const QString kLegendNewCycle =
    QStringLiteral("--- začiatok nového cyklu (použité všetky otázky rozsahu, prepnuté opakovanie)");
// subjectLines and subjects() find the subject section by searching for this exact text, so the
// wording must match the layout code character for character.
const QString kLegendInactive = QStringLiteral("- generovanie bolo neaktívne");

// The caption comes from the same text::subjectPanelCaption the layout is fed, so expected name
// lines must agree with that function for k. The layout prints the name line as caption, ": ",
// name, and the range line as label, one blank, from, " - ", to, e.g. "[ otázky  1 - 10]".
ProtocolSubject subject(int k, const QStringList &history, const QString &name = QStringLiteral("Matematika"))
{
    return {text::subjectPanelCaption(k), name, QStringLiteral(" otázky "),
            QStringLiteral("1"), QStringLiteral("10"), history};
}

// The header is filled with fixed texts: file title, optional saved-at stamp, print moment,
// settings label and value, count label, and the count taken from subjects.size(). An empty
// savedAt drops the stamp line and moves every later slot up by one, which header_data and
// subjects() both rely on.
ProtocolSource source(const QList<ProtocolSubject> &subjects, const QString &savedAt = QString())
{
    return {QStringLiteral("Zelmaro KVZ - skúška.kvz"),
            savedAt,
            QStringLiteral("13. 12. 2026 19:49:03"),
            QStringLiteral(" Nastavenie "),
            QStringLiteral("Zakázať opakovanie otázok"),
            QStringLiteral(" Počet predmetov "),
            QString::number(subjects.size()),
            subjects};
}

// "slot: [text]" per line, so that a failed comparison shows where the layout went wrong.
QStringList rendered(const QList<ProtocolLine> &lines)
{
    QStringList result;
    for (const ProtocolLine &line : lines)
        result << QStringLiteral("%1: [%2]").arg(line.slot).arg(line.text);
    return result;
}

// Lines after the legend, with slots counted from the first subject's name line.
QList<ProtocolLine> subjectLines(const QList<ProtocolLine> &lines)
{
    // If the legend is absent, first ends at lines.size() + 1 and the copy loop never runs, so the
    // result is empty and the comparison fails instead of indexing past the end. The same happens
    // when the legend is the last line.
    qsizetype first = 0;
    while (first < lines.size() && lines.at(first).text != kLegendInactive)
        ++first;
    // Steps past the legend to the first subject's name line, whose slot becomes 0.
    ++first;
    QList<ProtocolLine> result;
    for (qsizetype i = first; i < lines.size(); ++i)
        result.append({lines.at(i).slot - lines.at(first).slot, lines.at(i).text});
    return result;
}

// "100,101,...": `count` three-digit entries, four bytes each with their commas.
QStringList threeDigitEntries(int count)
{
    // Numbers start at 100, so up to 900 entries stay three digits; the 60 used below run from 100
    // to 159.
    QStringList entries;
    for (int i = 0; i < count; ++i)
        entries << QString::number(100 + i);
    return entries;
}

} // namespace

// Registers the nested list type so QTest::addColumn and QFETCH can carry the per-page slot lists
// of pages_data.
Q_DECLARE_METATYPE(QList<QList<int>>)

class ProtocolLayoutTest : public QObject
{
    Q_OBJECT

private slots:
    void header_data();
    void header();
    void subjects_data();
    void subjects();
    void printMoment();
    void widthBreaks_data();
    void widthBreaks();
    void pages_data();
    void pages();
};

// Each row gives a saved-at stamp and the leading rendered lines it expects. Slot 3 (2 without a
// stamp) stays blank between the print moment and the settings, and slot 9 (8) stays blank between
// the legend and the first subject.
void ProtocolLayoutTest::header_data()
{
    QTest::addColumn<QString>("savedAt");
    QTest::addColumn<QStringList>("expected");

    const QStringList settings = {
        QStringLiteral("4: [ Nastavenie :]"),
        QStringLiteral("5: [Zakázať opakovanie otázok]"),
        QStringLiteral("6: [ Počet predmetov : 4]"),
        QStringLiteral("7: [") + kLegendNewCycle + u']',
        QStringLiteral("8: [") + kLegendInactive + u']',
        QStringLiteral("10: [ Predmet I. : Matematika]"),
    };
    QTest::newRow("saved-at stamp in the second slot")
        << QStringLiteral("Uložené: 13. 12. 2026  -  19:40:00")
        << QStringList{QStringLiteral("0: [Zelmaro KVZ - skúška.kvz]"),
                       QStringLiteral("1: [Uložené: 13. 12. 2026  -  19:40:00]"),
                       QStringLiteral("2: [Vytlačené: 13. 12. 2026 19:49:03]")}
               + settings;

    // Derives the stampless expectation by lowering each settings slot by one. indexOf finds the
    // first colon, which in these strings ends the slot number even when the text holds colons of
    // its own: "10: [ Predmet I. : Matematika]" becomes "9: [ Predmet I. : Matematika]".
    QStringList shifted;
    for (const QString &line : settings) {
        const qsizetype colon = line.indexOf(u':');
        shifted << QString::number(line.left(colon).toInt() - 1) + line.mid(colon);
    }
    QTest::newRow("no stamp moves everything up one slot")
        << QString()
        << QStringList{QStringLiteral("0: [Zelmaro KVZ - skúška.kvz]"),
                       QStringLiteral("1: [Vytlačené: 13. 12. 2026 19:49:03]")}
               + shifted;
}

// Four subjects without history make the count "4". Only as many leading lines as expected lists
// are compared, so the subject lines from slot 10 on are not checked here.
void ProtocolLayoutTest::header()
{
    QFETCH(QString, savedAt);
    QFETCH(QStringList, expected);

    QList<ProtocolSubject> four;
    for (int k = 1; k <= 4; ++k)
        four << subject(k, {});
    const QStringList lines = rendered(protocolLines(source(four, savedAt)));
    QCOMPARE(lines.mid(0, expected.size()), expected);
}

// Rows cover how protocolLines joins and wraps history entries. The wrap rule counts UTF-8 bytes:
// "Sled otázok: " is 13 characters but 14 bytes. A line is broken right after the entry that
// brings it to 120 bytes or more, so that entry stays on the longer line.
void ProtocolLayoutTest::subjects_data()
{
    QTest::addColumn<QList<ProtocolSubject>>("subjects");
    QTest::addColumn<QStringList>("expected");   // from the first name line, slots counted from it

    QTest::newRow("single entry, no trailing comma")
        << QList<ProtocolSubject>{subject(1, {QStringLiteral("7")})}
        << QStringList{QStringLiteral("0: [ Predmet I. : Matematika]"), QStringLiteral("1: [ otázky  1 - 10]"),
                       QStringLiteral("2: [Sled otázok: 7]")};

    QTest::newRow("entries joined with commas, no blanks")
        << QList<ProtocolSubject>{subject(1, {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")})}
        << QStringList{QStringLiteral("0: [ Predmet I. : Matematika]"), QStringLiteral("1: [ otázky  1 - 10]"),
                       QStringLiteral("2: [Sled otázok: 1,2,3]")};

    QTest::newRow("markers printed as they stand")
        << QList<ProtocolSubject>{subject(1, {QStringLiteral("2"), QStringLiteral("-"), QStringLiteral("---"),
                                              QStringLiteral("3")})}
        << QStringList{QStringLiteral("0: [ Predmet I. : Matematika]"), QStringLiteral("1: [ otázky  1 - 10]"),
                       QStringLiteral("2: [Sled otázok: 2,-,---,3]")};

    // An item that already holds several comma-joined entries is printed as it stands, trailing
    // comma included, when it fits on one line.
    QTest::newRow("layout A item unchanged, last comma included")
        << QList<ProtocolSubject>{subject(1, {QStringLiteral("12,5,-,7,")})}
        << QStringList{QStringLiteral("0: [ Predmet I. : Matematika]"), QStringLiteral("1: [ otázky  1 - 10]"),
                       QStringLiteral("2: [Sled otázok: 12,5,-,7,]")};

    // With an empty name, the line still ends in the caption's colon and blank. With no history,
    // no sequence line follows.
    QTest::newRow("empty name")
        << QList<ProtocolSubject>{subject(1, {}, QString())}
        << QStringList{QStringLiteral("0: [ Predmet I. : ]"), QStringLiteral("1: [ otázky  1 - 10]")};

    // The layout puts one blank after the label, so " 05" shows as three blanks after "otázky".
    // The non-digit "x" is printed unchanged.
    ProtocolSubject typedRange = subject(1, {});
    typedRange.from = QStringLiteral(" 05");
    typedRange.to = QStringLiteral("x");
    QTest::newRow("range edits printed as typed")
        << QList<ProtocolSubject>{typedRange}
        << QStringList{QStringLiteral("0: [ Predmet I. : Matematika]"), QStringLiteral("1: [ otázky   05 - x]")};

    // A subject with empty history has no sequence line. The next name sits two slots below its
    // range line: slots 0 and 1, then 3.
    QTest::newRow("empty history: next name two slots below the range line")
        << QList<ProtocolSubject>{subject(1, {}), subject(2, {QStringLiteral("4")}, QStringLiteral("Fyzika"))}
        << QStringList{QStringLiteral("0: [ Predmet I. : Matematika]"), QStringLiteral("1: [ otázky  1 - 10]"),
                       QStringLiteral("3: [ Predmet II. : Fyzika]"), QStringLiteral("4: [ otázky  1 - 10]"),
                       QStringLiteral("5: [Sled otázok: 4]")};

    // "Sled otázok: " is 14 bytes, every "NNN," 4: 26 of them make 118 bytes.
    const QStringList entries26 = threeDigitEntries(26);
    const QString line26 = QStringLiteral("Sled otázok: ") + entries26.join(u',') + u',';

    // The last entry "5" has no comma, giving 118 + 1 = 119 bytes, under 120, so there is no
    // break.
    QTest::newRow("119 bytes stay on one line")
        << QList<ProtocolSubject>{subject(1, entries26 + QStringList{QStringLiteral("5")})}
        << QStringList{QStringLiteral("0: [ Predmet I. : Matematika]"), QStringLiteral("1: [ otázky  1 - 10]"),
                       QStringLiteral("2: [") + line26 + QStringLiteral("5]")};

    // 120 bytes but 119 characters: the limit counts bytes.
    QTest::newRow("break after the entry that reaches 120 bytes")
        << QList<ProtocolSubject>{subject(1, entries26 + QStringList{QStringLiteral("5"), QStringLiteral("7"),
                                                                      QStringLiteral("8")})}
        << QStringList{QStringLiteral("0: [ Predmet I. : Matematika]"), QStringLiteral("1: [ otázky  1 - 10]"),
                       QStringLiteral("2: [") + line26 + QStringLiteral("5,]"), QStringLiteral("3: [ 7,8]")};

    // "55" brings the line to exactly 118 + 2 = 120 bytes, so a break still follows the last
    // entry. The continued line holds only its leading blank, and the next subject starts two
    // slots below that blank line.
    QTest::newRow("break after the last entry leaves a single blank")
        << QList<ProtocolSubject>{subject(1, entries26 + QStringList{QStringLiteral("55")}),
                                  subject(2, {}, QStringLiteral("Fyzika"))}
        << QStringList{QStringLiteral("0: [ Predmet I. : Matematika]"), QStringLiteral("1: [ otázky  1 - 10]"),
                       QStringLiteral("2: [") + line26 + QStringLiteral("55]"), QStringLiteral("3: [ ]"),
                       QStringLiteral("5: [ Predmet II. : Fyzika]"), QStringLiteral("6: [ otázky  1 - 10]")};

    // 60 entries: 14 + 27 × 4 = 122 bytes break the first line; a continued
    // line starts at 1 byte, so 30 entries (121 bytes) break the second.
    const QStringList entries60 = threeDigitEntries(60);
    // The last three entries, 157 to 159, end the history on slot 4 without a trailing comma.
    QTest::newRow("continued lines start with one blank")
        << QList<ProtocolSubject>{subject(1, entries60)}
        << QStringList{QStringLiteral("0: [ Predmet I. : Matematika]"), QStringLiteral("1: [ otázky  1 - 10]"),
                       QStringLiteral("2: [Sled otázok: ") + entries60.mid(0, 27).join(u',') + QStringLiteral(",]"),
                       QStringLiteral("3: [ ") + entries60.mid(27, 30).join(u',') + QStringLiteral(",]"),
                       QStringLiteral("4: [ ") + entries60.mid(57).join(u',') + u']'};

    // 150 digits exceed the room of any line. The entry is kept whole after "1," and, having
    // passed 120 bytes, is followed by a break, so "2" starts the next line.
    const QString longEntry(150, u'9');
    QTest::newRow("an entry longer than the room is not split")
        << QList<ProtocolSubject>{subject(1, {QStringLiteral("1"), longEntry, QStringLiteral("2")})}
        << QStringList{QStringLiteral("0: [ Predmet I. : Matematika]"), QStringLiteral("1: [ otázky  1 - 10]"),
                       QStringLiteral("2: [Sled otázok: 1,") + longEntry + QStringLiteral(",]"),
                       QStringLiteral("3: [ 2]")};

    // A layout-A item is broken between its own entries, as separate items are.
    const QStringList entries40 = threeDigitEntries(40);
    // One item of 40 comma-joined entries with a trailing comma breaks after its 27th entry,
    // exactly where 27 separate entries would. The remaining 13 keep the item's own trailing
    // comma.
    QTest::newRow("long layout A item: broken between its entries")
        << QList<ProtocolSubject>{subject(1, {entries40.join(u',') + u','})}
        << QStringList{QStringLiteral("0: [ Predmet I. : Matematika]"), QStringLiteral("1: [ otázky  1 - 10]"),
                       QStringLiteral("2: [Sled otázok: ") + entries40.mid(0, 27).join(u',') + QStringLiteral(",]"),
                       QStringLiteral("3: [ ") + entries40.mid(27).join(u',') + QStringLiteral(",]")};

    // Ten subjects named P1 to P10 test several in a row. The missing history of the last one
    // checks that nothing trails after a subject that ends on its range line.
    QList<ProtocolSubject> ten;
    QStringList tenExpected;
    for (int k = 1; k <= 10; ++k) {
        // Subjects III and X have no history; X is left out exactly like III.
        const bool withHistory = k != 3 && k != 10;
        ten << subject(k, withHistory ? QStringList{QString::number(k)} : QStringList{}, QStringLiteral("P%1").arg(k));
    }
    // Each later name line is two slots below the previous subject's last line: subject 1 uses 0
    // to 2, subject 2 uses 4 to 6, subject 3 (no history) uses 8 and 9, and subject 4 starts at
    // 11.
    int slot = 0;
    for (int k = 1; k <= 10; ++k) {
        if (k > 1)
            slot += 2;
        // The caption is read back from the built subject, so this row does not fix the caption
        // text itself.
        tenExpected << QStringLiteral("%1: [%2: P%3]").arg(slot).arg(ten.at(k - 1).panelCaption).arg(k);
        tenExpected << QStringLiteral("%1: [ otázky  1 - 10]").arg(++slot);
        if (!ten.at(k - 1).history.isEmpty())
            tenExpected << QStringLiteral("%1: [Sled otázok: %2]").arg(++slot).arg(k);
    }
    QTest::newRow("ten subjects") << ten << tenExpected;
}

// Each row runs twice, without and with the saved-at stamp, so the subject layout must not depend
// on the header's length.
void ProtocolLayoutTest::subjects()
{
    QFETCH(QList<ProtocolSubject>, subjects);
    QFETCH(QStringList, expected);

    for (const QString &savedAt : {QString(), QStringLiteral("Uložené: 13. 12. 2026  -  19:40:00")}) {
        const QList<ProtocolLine> lines = protocolLines(source(subjects, savedAt));
        // The first subject begins two slots below the legend's last line.
        const qsizetype legend = rendered(lines).indexOf(QStringLiteral("%1: [%2]").arg(savedAt.isEmpty() ? 7 : 8)
                                                             .arg(kLegendInactive));
        // indexOf gives -1 when the inactive legend is not at slot 7 (without stamp) or 8 (with
        // stamp).
        QVERIFY(legend > 0);
        QCOMPARE(lines.at(legend + 1).slot, lines.at(legend).slot + 2);
        QCOMPARE(rendered(subjectLines(lines)), expected);
    }
}

// The expected time "9:05:07" has an unpadded hour while minutes and seconds keep two digits. The
// date part is taken from QLocale itself, so the check follows the locale data of the Qt in use.
void ProtocolLayoutTest::printMoment()
{
    // Short date, one blank, long time without the zone name.
    const QLocale slovak(QLocale::Slovak, QLocale::Slovakia);
    const QDateTime moment(QDate(2026, 12, 13), QTime(9, 5, 7));
    QCOMPARE(printMomentText(moment, slovak),
             slovak.toString(moment.date(), QLocale::ShortFormat) + QStringLiteral(" 9:05:07"));
}

// Here the fit test is supplied by the caller and counts characters, and a break falls before the
// entry whose text and comma would cross the width. This is unlike the byte rule of protocolLines,
// which breaks after the entry reaching the limit. E.g. width 24: "Sled otázok: 488,489," is 21
// characters, and adding "490," would make 25, so 490 starts the next line.
void ProtocolLayoutTest::widthBreaks_data()
{
    QTest::addColumn<QStringList>("history");
    QTest::addColumn<int>("width");   // characters that fit on a line
    QTest::addColumn<QStringList>("expected");

    // "Sled otázok: " is 13 characters.
    QTest::newRow("everything fits") << QStringList{"1", "2", "3"} << 30 << QStringList{"Sled otázok: 1,2,3"};
    QTest::newRow("break before the entry that would cross the edge")
        << QStringList{"488", "489", "490", "491"} << 24
        << QStringList{"Sled otázok: 488,489,", " 490,491"};
    // At width 20, "489" alone would end at 20 characters, but with its comma it needs 21, so it
    // moves down.
    QTest::newRow("the comma after an entry counts")
        << QStringList{"488", "489", "490"} << 20 << QStringList{"Sled otázok: 488,", " 489,490"};
    // 13 + 4 + 4 = 21 characters fits width 21 exactly, so "489," stays on the first line.
    QTest::newRow("exactly at the edge stays")
        << QStringList{"488", "489", "490"} << 21 << QStringList{"Sled otázok: 488,489,", " 490"};
    // "Sled otázok: 1," already exceeds width 9 but still takes its first entry. " 2,3,4,5," then
    // fills 9 characters exactly, and "6," would need 11.
    QTest::newRow("several continued lines")
        << QStringList{"1", "2", "3", "4", "5", "6", "7", "8"} << 9
        << QStringList{"Sled otázok: 1,", " 2,3,4,5,", " 6,7,8"};
    // At width 18, "12," and "5," bring the line to 18, and "-," would make 20. The item splits
    // there, and its tail keeps the trailing comma.
    QTest::newRow("layout A item broken between its entries")
        << QStringList{"12,5,-,7,"} << 18 << QStringList{"Sled otázok: 12,5,", " -,7,"};
    // "8,7," ends in its own comma and the join adds another, giving ",," at 18 characters. "4,"
    // would reach 20, over width 19, and "1," keeps its comma as the last entry.
    QTest::newRow("layout A item among other items")
        << QStringList{"8,7,", "4", "1,"} << 19 << QStringList{"Sled otázok: 8,7,,", " 4,1,"};
    // The first line is never left empty: "123," is placed even though 17 characters exceed width
    // 10.
    QTest::newRow("a first entry wider than the paper still prints")
        << QStringList{"123", "4"} << 10 << QStringList{"Sled otázok: 123,", " 4"};
}

void ProtocolLayoutTest::widthBreaks()
{
    QFETCH(QStringList, history);
    QFETCH(int, width);
    QFETCH(QStringList, expected);
    // QString::size counts UTF-16 code units, so here width counts characters, not UTF-8 bytes.
    const LineFits fits = [width](const QString &line) { return line.size() <= width; };
    QCOMPARE(sequenceLines(history, fits), expected);
}

// A page holds slotsPerPage slots. A line past the page goes to the next page with slots
// renumbered from 0, and blank slots that would open a page are dropped, while gaps within a page
// stay.
void ProtocolLayoutTest::pages_data()
{
    QTest::addColumn<QList<int>>("lineSlots");
    QTest::addColumn<int>("slotsPerPage");
    QTest::addColumn<QList<QList<int>>>("expected");   // slots on each page

    QTest::newRow("one page stays one page") << QList<int>{0, 1, 3, 4} << 5 << QList<QList<int>>{{0, 1, 3, 4}};
    QTest::newRow("full page") << QList<int>{0, 1, 2} << 3 << QList<QList<int>>{{0, 1, 2}};
    QTest::newRow("next line on a second page") << QList<int>{0, 1, 2, 3} << 3
                                                << QList<QList<int>>{{0, 1, 2}, {0}};
    // Slot 3 would open page two but is blank, so it is dropped: slot 4 becomes 0 and slot 5
    // becomes 1.
    QTest::newRow("empty slots at a page top are dropped") << QList<int>{0, 1, 2, 4, 5} << 3
                                                           << QList<QList<int>>{{0, 1, 2}, {0, 1}};
    // Page one holds slots 0 to 3 and keeps blank slot 1. Slot 4 is blank at the top of page two
    // and is dropped, so 5, 6 and 7 become 0, 1 and 2.
    QTest::newRow("gap inside a page kept") << QList<int>{0, 2, 3, 5, 6, 7} << 4
                                            << QList<QList<int>>{{0, 2, 3}, {0, 1, 2}};
    QTest::newRow("three pages") << QList<int>{0, 1, 2, 3, 4} << 2 << QList<QList<int>>{{0, 1}, {0, 1}, {0}};
    // With zero slots a page, each line still gets a page of its own at slot 0 rather than none at
    // all.
    QTest::newRow("no room: one line a page") << QList<int>{0, 1} << 0 << QList<QList<int>>{{0}, {0}};
    // No lines give no pages, not one empty page.
    QTest::newRow("nothing to print") << QList<int>{} << 5 << QList<QList<int>>{};
}

void ProtocolLayoutTest::pages()
{
    QFETCH(QList<int>, lineSlots);
    QFETCH(int, slotsPerPage);
    QFETCH(QList<QList<int>>, expected);

    QList<ProtocolLine> lines;
    for (int slot : lineSlots)
        lines.append({slot, QStringLiteral("line %1").arg(lines.size())});
    const QList<QList<ProtocolLine>> pages = protocolPages(lines, slotsPerPage);
    QList<QList<int>> found;
    QStringList texts;
    for (const QList<ProtocolLine> &page : pages) {
        found.append(QList<int>());
        for (const ProtocolLine &line : page) {
            found.last() << line.slot;
            texts << line.text;
        }
    }
    QCOMPARE(found, expected);
    // Every line once, in order.
    QStringList all;
    for (const ProtocolLine &line : lines)
        all << line.text;
    QCOMPARE(texts, all);
}

QTEST_GUILESS_MAIN(ProtocolLayoutTest)
#include "tst_protocol_layout.moc"
