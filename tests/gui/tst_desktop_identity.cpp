// How the program shows itself to the desktop: its id, version, and the icon
// of its main window and of every secondary window.
#include "support/form_fixture.h"

#include "app/app_identity.h"
#include "app/desktop_identity.h"

#include <QAction>
#include <functional>

using namespace kvz;
using namespace kvz::testing;

class TestDesktopIdentity : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { applyDesktopIdentity(); }
    void identity();
    void iconSizes();
    void everyWindowShowsTheIcon();
};

void TestDesktopIdentity::identity()
{
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("sk.tarvelon.ZelmaroKVZ"));
    QCOMPARE(QCoreApplication::applicationVersion(), QString::fromLatin1(kvz::identity::kVersion));
}

void TestDesktopIdentity::iconSizes()
{
    const QIcon icon = QApplication::windowIcon();
    QVERIFY(!icon.isNull());
    for (const int size : kIconSizes) {
        QVERIFY2(icon.availableSizes().contains(QSize(size, size)), qPrintable(QString::number(size)));
        const QImage image = icon.pixmap(size).toImage();
        QCOMPARE(image.size(), QSize(size, size));
        // The logo is taller than wide: the square has clear sides and a solid middle.
        QCOMPARE(qAlpha(image.pixel(0, size / 2)), 0);
        QVERIFY(qAlpha(image.pixel(size / 2, size * 3 / 4)) > 200);
    }
}

void TestDesktopIdentity::everyWindowShowsTheIcon()
{
    FormFixture f;
    f.showGenerator(2);
    const qint64 icon = QApplication::windowIcon().cacheKey();
    QCOMPARE(f.form->windowIcon().cacheKey(), icon);

    // Each secondary window in turn, as the menu and the buttons open them.
    const QList<std::function<void()>> openers = {
        [&] { f.form->MenuItem11Click(); },
        [&] { f.form->MenuItem10Click(); },
        [&] { f.form->MenuItem21Click(); },
        [&] { f.form->openResultsWindow(); },
        [&] { f.form->questionButtonClick(1); },
    };
    QStringList seen;
    for (const auto &open : openers) {
        open();
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window == f.form.get() || !window->isVisible())
                continue;
            seen << QString::fromLatin1(window->metaObject()->className());
            QCOMPARE(window->windowIcon().cacheKey(), icon);
            window->close();
        }
    }
    seen.removeDuplicates();
    QCOMPARE(seen.size(), 5);
}

QTEST_MAIN(TestDesktopIdentity)
#include "tst_desktop_identity.moc"
