/*
 * Checks the pure functions that place the results window. screenOf finds the screen of the main
 * window, and resultsScreen then picks the screen for the results from the screen list, that index
 * and the user's ResultsScreenChoice. ResultsScreenChoice is stored as text and read back, with
 * unknown text falling back to another screen. presentedSize scales the designed size by the main
 * window's zoom within the available area. presentedGeometry also fits the window's frame onto the
 * screen around a requested centre. Each check works on plain rectangles and names, so it runs
 * with no real screens.
 */
#include "results/results_screen.h"

#include <QTest>

using namespace kvz;

namespace {

// Screens by name and geometry: the projectors sit right of, left of (negative x) and above
// (negative y) the laptop, and the monitor sits right of the right-hand projector.
const ScreenPlace kLaptop{QStringLiteral("eDP-1"), QRect(0, 0, 1366, 768)};
const ScreenPlace kProjectorRight{QStringLiteral("HDMI-1"), QRect(1366, 0, 1920, 1080)};
const ScreenPlace kProjectorLeft{QStringLiteral("HDMI-1"), QRect(-1024, 0, 1024, 768)};
const ScreenPlace kProjectorAbove{QStringLiteral("VGA-1"), QRect(0, -1080, 1920, 1080)};
const ScreenPlace kMonitor{QStringLiteral("DP-2"), QRect(3286, 0, 2560, 1440)};

} // namespace

Q_DECLARE_METATYPE(ResultsScreenChoice)

// Which screen shows the results window, from the screens the system has, the
// place of the main window and what the user chose in "Zobrazenie".
class ResultsScreenTest : public QObject
{
    Q_OBJECT

private slots:
    void chosenScreen_data()
    {
        QTest::addColumn<QList<ScreenPlace>>("screens");
        QTest::addColumn<QRect>("mainWindow");
        QTest::addColumn<ResultsScreenChoice>("choice");
        QTest::addColumn<int>("screen");
        QTest::addColumn<bool>("other");

        // A default-constructed choice behaves like "other", the same as an empty or unknown text
        // in choiceIsKeptAsText.
        const ResultsScreenChoice other;
        const ResultsScreenChoice same = ResultsScreenChoice::fromText(QStringLiteral("same"));
        const auto named = [](const char *name) {
            return ResultsScreenChoice::fromText(QStringLiteral("other:") + QLatin1String(name));
        };
        const QRect onLaptop(0, 0, 1366, 740);
        QTest::newRow("one screen: as before") << QList{kLaptop} << onLaptop << other << 0 << false;
        QTest::newRow("one screen, a screen named that is gone") << QList{kLaptop} << onLaptop << named("HDMI-1") << 0 << false;
        QTest::newRow("projector to the right") << QList{kLaptop, kProjectorRight} << onLaptop << other << 1 << true;
        QTest::newRow("projector listed first, to the left")
            << QList{kProjectorLeft, kLaptop} << onLaptop << other << 0 << true;
        QTest::newRow("projector above") << QList{kLaptop, kProjectorAbove} << onLaptop << other << 1 << true;
        // The main window's centre lies on the projector, so the results go to the laptop, index
        // 0.
        QTest::newRow("main window moved to the projector: the laptop shows the results")
            << QList{kLaptop, kProjectorRight} << QRect(1400, 10, 1800, 1000) << other << 0 << true;
        // The centre of (600, 0, 1366, 740) is near x 1282, still on the laptop's 0..1365, so the
        // projector is chosen.
        QTest::newRow("main window across both: its centre decides")
            << QList{kLaptop, kProjectorRight} << QRect(600, 0, 1366, 740) << other << 1 << true;
        QTest::newRow("same screen chosen") << QList{kLaptop, kProjectorRight} << onLaptop << same << 0 << false;
        QTest::newRow("three screens: the first other one")
            << QList{kLaptop, kProjectorRight, kMonitor} << onLaptop << other << 1 << true;
        QTest::newRow("three screens: the one named")
            << QList{kLaptop, kProjectorRight, kMonitor} << onLaptop << named("DP-2") << 2 << true;
        QTest::newRow("the screen named is unplugged: the first other one")
            << QList{kLaptop, kProjectorRight} << onLaptop << named("DP-2") << 1 << true;
        // A name that points at the main window's own screen is passed over for the first other
        // screen.
        QTest::newRow("the screen named holds the main window: another one")
            << QList{kLaptop, kProjectorRight} << onLaptop << named("eDP-1") << 1 << true;
        // The centre (3199, 1099) is below the projector's bottom edge at 1079. The window
        // overlaps the projector most, so the projector counts as its screen and the laptop shows
        // the results.
        QTest::newRow("main window off every screen: the one it overlaps most")
            << QList{kLaptop, kProjectorRight} << QRect(3000, 900, 400, 400) << other << 0 << true;
    }

    void chosenScreen()
    {
        QFETCH(QList<ScreenPlace>, screens);
        QFETCH(QRect, mainWindow);
        QFETCH(ResultsScreenChoice, choice);
        QFETCH(int, screen);
        QFETCH(bool, other);
        // screenOf is computed here from the same list, so each row tests both functions together.
        const ResultsScreen chosen = resultsScreen(screens, screenOf(screens, mainWindow), choice);
        QCOMPARE(chosen.screen, screen);
        QCOMPARE(chosen.otherScreen, other);
    }

    void choiceIsKeptAsText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("keptAs");
        QTest::newRow("nothing kept yet: another screen") << QString() << QStringLiteral("other");
        QTest::newRow("another screen") << QStringLiteral("other") << QStringLiteral("other");
        QTest::newRow("same screen") << QStringLiteral("same") << QStringLiteral("same");
        QTest::newRow("a screen by name") << QStringLiteral("other:HDMI-1") << QStringLiteral("other:HDMI-1");
        // Only the first colon separates the kind from the name, so a name holding a colon
        // round-trips unchanged.
        QTest::newRow("a name with a colon") << QStringLiteral("other:DP:2") << QStringLiteral("other:DP:2");
        QTest::newRow("something else: another screen") << QStringLiteral("projektor") << QStringLiteral("other");
    }

    void choiceIsKeptAsText()
    {
        QFETCH(QString, text);
        QFETCH(QString, keptAs);
        QCOMPARE(ResultsScreenChoice::fromText(text).toText(), keptAs);
    }

    // Not full screen, the window grows with the main window's zoom, as far as the screen lets it.
    void presentedSize_data()
    {
        QTest::addColumn<QSize>("designed");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QSize>("available");
        QTest::addColumn<QSize>("size");
        QTest::newRow("as designed") << QSize(800, 629) << 1.0 << QSize(1366, 768) << QSize(800, 629);
        QTest::newRow("zoomed main window") << QSize(800, 629) << 1.5 << QSize(1920, 1080) << QSize(1200, 944);
        // 629 × 1.23 is about 774, cut to the 768 available. The width, 984, fits and is not
        // reduced to keep the proportions, so each side is limited on its own.
        QTest::newRow("zoomed, the screen limits the height")
            << QSize(800, 629) << 1.23 << QSize(1366, 768) << QSize(984, 768);
        // The window never becomes smaller than designed, even when the screen is smaller.
        QTest::newRow("a screen smaller than designed: as designed")
            << QSize(800, 629) << 1.0 << QSize(800, 600) << QSize(800, 629);
        QTest::newRow("a size the user left") << QSize(1000, 700) << 1.2 << QSize(1920, 1080) << QSize(1200, 840);
        // An empty available size sets no limit: 800 × 629 × 2 gives 1600 × 1258.
        QTest::newRow("no screen known") << QSize(800, 629) << 2.0 << QSize() << QSize(1600, 1258);
    }

    void presentedSize()
    {
        QFETCH(QSize, designed);
        QFETCH(double, scale);
        QFETCH(QSize, available);
        QFETCH(QSize, size);
        QCOMPARE(kvz::presentedSize(designed, scale, available), size);
    }

    // The whole window, frame and title bar included, stays on the screen: at
    // a large zoom the inner area shrinks by the frame, and the window moves
    // only as far as it must.
    void presentedGeometry_data()
    {
        QTest::addColumn<QSize>("designed");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QPoint>("centre");
        QTest::addColumn<QRect>("inner");
        const QRect fullHd(0, 0, 1920, 1080);
        const QMargins titleBar(1, 40, 1, 1);
        QTest::newRow("as designed, centred")
            << QSize(800, 629) << 1.0 << fullHd << titleBar << QPoint(960, 540) << QRect(561, 226, 800, 629);
        // 629 × 1.72 would exceed the screen. The inner height becomes 1080 − 40 − 1 = 1039, and
        // the inner top sits at 40 so the title bar starts at 0.
        QTest::newRow("zoomed to the screen's height: below the title bar")
            << QSize(800, 629) << 1.72 << fullHd << titleBar << QPoint(960, 540) << QRect(273, 40, 1376, 1039);
        // Moved left just far enough that the inner right edge (1119 + 800 − 1 = 1918) plus the
        // one-pixel frame reaches the screen's last column, 1919.
        QTest::newRow("centred near the right edge: moved in")
            << QSize(800, 629) << 1.0 << fullHd << titleBar << QPoint(1800, 540) << QRect(1119, 226, 800, 629);
        QTest::newRow("a second screen to the right, a panel at the top")
            << QSize(800, 629) << 1.0 << QRect(1920, 30, 1366, 738) << titleBar << QPoint(2603, 399)
            << QRect(2204, 85, 800, 629);
        // With no frame the inner area may take the full 1080 height from y 0.
        QTest::newRow("no frame known") << QSize(800, 629) << 1.72 << fullHd << QMargins() << QPoint(960, 540)
                                        << QRect(273, 0, 1376, 1080);
        // With no available area nothing is clamped: the window is centred on (400, 300) even
        // though its title bar goes above y 0.
        QTest::newRow("no screen known") << QSize(800, 629) << 1.0 << QRect() << titleBar << QPoint(400, 300)
                                         << QRect(1, -14, 800, 629);
    }

    void presentedGeometry()
    {
        QFETCH(QSize, designed);
        QFETCH(double, scale);
        QFETCH(QRect, available);
        QFETCH(QMargins, frame);
        QFETCH(QPoint, centre);
        QFETCH(QRect, inner);
        const QRect placed = kvz::presentedGeometry(designed, scale, available, frame, centre);
        QCOMPARE(placed, inner);
        // The containment check is skipped when the designed height and frame exceed the screen or
        // the area is empty, because then the frame cannot fit and only the exact rectangle is
        // compared.
        if (!available.isEmpty() && designed.height() + frame.top() + frame.bottom() <= available.height())
            QVERIFY(available.contains(placed.marginsAdded(frame)));
    }

    void noScreens()
    {
        // With no screens, screenOf returns −1, and resultsScreen accepts that and reports the
        // same screen.
        QCOMPARE(screenOf({}, QRect(0, 0, 10, 10)), -1);
        QCOMPARE(resultsScreen({}, -1, {}).otherScreen, false);
    }
};

QTEST_GUILESS_MAIN(ResultsScreenTest)
#include "tst_results_screen.moc"
