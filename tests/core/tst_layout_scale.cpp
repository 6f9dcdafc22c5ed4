/*
 * Drives layout_scale's functions through table-driven Qt tests: scale turns an available size,
 * the design size and a zoom percentage into a factor, zoomIn and zoomOut step the zoom, and
 * validZoom screens a stored zoom. The rows show the zoom as a percentage of the fitting scale,
 * which is the smaller of the width and height ratios, and the result is never under 1.
 */
#include "app/layout_scale.h"

#include <QTest>

using namespace kvz;

// The scale at which the main window draws its layout of 1110 x 604 design
// pixels, from the area the window offers and the user's zoom.
class LayoutScaleTest : public QObject
{
    Q_OBJECT

private slots:
    void scale_data()
    {
        QTest::addColumn<QSize>("available");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<double>("expected");

        QTest::newRow("the designed size") << QSize(1110, 604) << 100 << 1.0;
        // 800/1110 and 500/604 are both below 1, so the floor of 1 applies.
        QTest::newRow("smaller than designed: never below 1") << QSize(800, 500) << 100 << 1.0;
        // 1366/1110 ≈ 1.231 but 740/604 ≈ 1.225, so height decides; QCOMPARE compares doubles
        // fuzzily, so the quotient need not match bit for bit.
        QTest::newRow("1366x768: the height limits") << QSize(1366, 740) << 100 << 740.0 / 604;
        QTest::newRow("1920x1080: the width limits") << QSize(1920, 1050) << 100 << 1920.0 / 1110;
        QTest::newRow("a tall window: the width limits") << QSize(1110 * 2, 604 * 3) << 100 << 2.0;
        QTest::newRow("a wide window: the height limits") << QSize(1110 * 3, 604 * 2) << 100 << 2.0;
        QTest::newRow("a remembered zoom past the window: fits it") << QSize(2220, 1208) << 150 << 2.0;
        QTest::newRow("zoomed out") << QSize(2220, 1208) << 80 << 1.6;
        // The fit here is 1.2 (1332/1110), and half of it, 0.6, is lifted to 1.
        QTest::newRow("zoomed out below the design: 1") << QSize(1332, 725) << 50 << 1.0;
        QTest::newRow("a zoom that is no step: fits the window") << QSize(2220, 1208) << 133 << 2.0;
        QTest::newRow("an empty window") << QSize(0, 0) << 100 << 1.0;
    }

    void scale()
    {
        QFETCH(QSize, available);
        QFETCH(int, zoom);
        QFETCH(double, expected);
        QCOMPARE(layout_scale::scale(available, QSize(1110, 604), zoom), expected);
    }

    void zoomSteps_data()
    {
        QTest::addColumn<int>("zoom");
        QTest::addColumn<double>("fitting");
        QTest::addColumn<int>("in");
        QTest::addColumn<int>("out");

        // The fit is 1.5, so zoom 100 already fills the window: in stays at 100 and out drops one
        // step of 10.
        QTest::newRow("in stops where the layout fills the window") << 100 << 1.5 << 100 << 90;
        QTest::newRow("in up to filling the window") << 90 << 1.5 << 100 << 80;
        QTest::newRow("at the smallest step") << 50 << 3.0 << 60 << 50;
        QTest::newRow("out stops where the layout is at its designed size") << 100 << 1.0 << 100 << 100;
        // At 70 the layout is 0.98 of its design size (0.7 × 1.4), already under 1, so out stays
        // put; at 80 it is 1.12, so the next row still steps down.
        QTest::newRow("out stops below the design too") << 70 << 1.4 << 80 << 70;
        QTest::newRow("out goes on while the layout is larger than designed") << 80 << 1.4 << 90 << 70;
    }

    void zoomSteps()
    {
        QFETCH(int, zoom);
        QFETCH(double, fitting);
        QFETCH(int, in);
        QFETCH(int, out);
        QCOMPARE(layout_scale::zoomIn(zoom), in);
        QCOMPARE(layout_scale::zoomOut(zoom, fitting), out);
    }

    void rememberedZoomIsCheckedAgainstTheSteps_data()
    {
        QTest::addColumn<int>("remembered");
        QTest::addColumn<int>("used");
        QTest::newRow("a step") << 80 << 80;
        // The rows accept only the steps from 50 to 100 in tens; 125, 127, zero, negatives and
        // huge values all fall back to 100.
        QTest::newRow("above the fitting zoom, from an earlier version") << 125 << 100;
        QTest::newRow("no step") << 127 << 100;
        QTest::newRow("zero") << 0 << 100;
        QTest::newRow("negative") << -50 << 100;
        QTest::newRow("huge") << 100000 << 100;
    }

    void rememberedZoomIsCheckedAgainstTheSteps()
    {
        QFETCH(int, remembered);
        QFETCH(int, used);
        QCOMPARE(layout_scale::validZoom(remembered), used);
    }
};

QTEST_GUILESS_MAIN(LayoutScaleTest)
#include "tst_layout_scale.moc"
