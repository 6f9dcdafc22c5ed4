/*
 * Checks planResultsBands, which decides for each of the ten bands whether it shows and in which
 * colour, and what height and number size the results use. Each row gives the number of subjects
 * in use and ten active flags. activeFrom turns the flags into an array, and bandPattern reduces
 * the plan to ten characters so a whole plan is checked with one comparison. The rows show that
 * visible bands alternate green and white in visible order, skipping hidden bands. The size
 * depends on how many bands are visible, and there is no size when none are.
 */
#include "results/results_bands.h"

#include <QTest>

using namespace kvz;

namespace {

// "1101..." -> active flags of subjects I..X (missing characters are '0').
std::array<bool, kSubjects> activeFrom(const QString &flags)
{
    std::array<bool, kSubjects> active{};
    for (int i = 0; i < flags.size() && i < kSubjects; ++i)
        active[static_cast<size_t>(i)] = flags[i] == u'1';
    return active;
}

// Band j as one character: '.' hidden, 'G' green, 'W' white.
QString bandPattern(const ResultsBands &plan)
{
    QString pattern;
    // Bands are numbered from 1, so band(j) covers subjects I..X for j = 1..kSubjects.
    for (int j = 1; j <= kSubjects; ++j) {
        const ResultsBands::Band &b = plan.band(j);
        pattern += !b.visible ? u'.' : b.colour == ResultsBands::Colour::Green ? u'G' : u'W';
    }
    return pattern;
}

} // namespace

class ResultsBandsTest : public QObject
{
    Q_OBJECT

private slots:
    void bandsOfADraw_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("active");
        QTest::addColumn<QString>("bands");
        // Rows with no visible band pass 0 here and expect plan.size to be empty, so height and
        // points are only compared when a size exists.
        QTest::addColumn<int>("height");   // 0: sizes as laid out
        QTest::addColumn<int>("points");

        QTest::newRow("1 of 1") << 1 << "1111111111" << "G........." << 150 << 50;
        QTest::newRow("2 of 2") << 2 << "1111111111" << "GW........" << 150 << 50;
        QTest::newRow("3 of 3") << 3 << "1111111111" << "GWG......." << 150 << 50;
        QTest::newRow("4 of 4") << 4 << "1111111111" << "GWGW......" << 150 << 50;
        // From five visible bands on, the height shrinks (120, 100, 85, 75, 66, 60). The number
        // size stays at 50 through seven bands and drops only from eight.
        QTest::newRow("5 of 5") << 5 << "1111111111" << "GWGWG....." << 120 << 50;
        QTest::newRow("6 of 6") << 6 << "1111111111" << "GWGWGW...." << 100 << 50;
        QTest::newRow("7 of 7") << 7 << "1111111111" << "GWGWGWG..." << 85 << 50;
        QTest::newRow("8 of 8") << 8 << "1111111111" << "GWGWGWGW.." << 75 << 43;
        QTest::newRow("9 of 9") << 9 << "1111111111" << "GWGWGWGWG." << 66 << 36;
        QTest::newRow("10 of 10") << 10 << "1111111111" << "GWGWGWGWGW" << 60 << 30;
        QTest::newRow("4 in use, II and IV inactive") << 4 << "1010111111" << "G.W......." << 150 << 50;
        // Five bands show, so the size matches "5 of 5" at 120 and 50: the size depends on the
        // visible count, not on the count in use.
        QTest::newRow("8 in use, 5 active") << 8 << "1101010111" << "GW.G.W.G.." << 120 << 50;
        QTest::newRow("only X active, 10 in use") << 10 << "0000000001" << ".........G" << 150 << 50;
        // Subjects III..X are active but only two are in use, so nothing shows and there is no
        // size.
        QTest::newRow("active above the count") << 2 << "0011111111" << ".........." << 0 << 0;
        QTest::newRow("none active") << 10 << "0000000000" << ".........." << 0 << 0;
    }

    void bandsOfADraw()
    {
        QFETCH(int, count);
        QFETCH(QString, active);
        QFETCH(QString, bands);
        QFETCH(int, height);
        QFETCH(int, points);

        const ResultsBands plan = planResultsBands(count, activeFrom(active));
        QCOMPARE(bandPattern(plan), bands);
        // The visible count must equal the number of G and W characters, tying plan.visible to the
        // per-band flags.
        QCOMPARE(plan.visible, static_cast<int>(bands.count(u'G') + bands.count(u'W')));
        QCOMPARE(plan.size.has_value(), height != 0);
        if (plan.size) {
            QCOMPARE(plan.size->height, height);
            QCOMPARE(plan.size->numberPoints, points);
        }
    }
};

QTEST_APPLESS_MAIN(ResultsBandsTest)
#include "tst_results_bands.moc"
