// "Zobrazenie" → "Okno výsledkov" on a desktop of three screens: the laptop
// with the main window, a projector and a third monitor. The choice made in the
// menu decides where the next results window opens, and a restart keeps it.
#include "support/form_fixture.h"

#include "results/tform6.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QWindow>

using namespace kvz;
using namespace kvz::testing;

namespace {

struct Screen
{
    const char *name;
    QRect geometry;
};

// The main window opens on the first.
const Screen kScreens[] = {
    {"Laptop", {0, 0, 1366, 768}},
    {"Projektor", {1366, 0, 1920, 1080}},
    {"Monitor", {3286, 0, 1280, 1024}},
};

// A desktop of kScreens on the offscreen platform.
QByteArray desktopConfig()
{
    QJsonArray screens;
    for (const Screen &s : kScreens)
        screens.append(QJsonObject{{"name", QString::fromLatin1(s.name)},
                                   {"x", s.geometry.x()},
                                   {"y", s.geometry.y()},
                                   {"width", s.geometry.width()},
                                   {"height", s.geometry.height()},
                                   {"logicalDpi", 96},
                                   {"logicalBaseDpi", 96},
                                   {"dpr", 1}});
    return QJsonDocument(QJsonObject{{"screens", screens}}).toJson();
}

// Draw results in two subjects, and the results window they open.
TForm6 *openResults(FormFixture &f)
{
    f.showGenerator(2);
    for (int k = 1; k <= 2; ++k)
        subjectControls(f.form, k).numberLabel->setText(QString::number(k));
    f.form->openResultsWindow();
    TForm6 *results = openWindow<TForm6>(f.form, "Form6");
    if (results)
        QTest::qWaitForWindowExposed(results);
    return results;
}

// The menu entries that can be chosen; exactly one is checked.
const char *const kChoices[] = {"ResultsOnOtherScreen", "ResultsOnScreen1", "ResultsOnScreen2", "ResultsOnScreen3",
                                "ResultsOnSameScreen"};

// The entry that names the screen `name`.
QString screenEntry(const QString &name)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (qsizetype i = 0; i < screens.size(); ++i) {
        if (screens.at(i)->name() == name)
            return QStringLiteral("ResultsOnScreen%1").arg(i + 1);
    }
    return QString();
}

// The first screen, in the system's order, that is not the laptop's.
QString firstOtherScreen()
{
    for (const QScreen *s : QGuiApplication::screens()) {
        if (s->name() != QLatin1String("Laptop"))
            return s->name();
    }
    return QString();
}

QString checkedChoice(const TForm1 &form)
{
    QStringList checked;
    for (const char *name : kChoices) {
        if (control<QAction>(form, name)->isChecked())
            checked << QString::fromLatin1(name);
    }
    return checked.join(u',');
}

} // namespace

class ResultsScreenChoiceTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        const QStringList names = [] {
            QStringList n;
            for (const QScreen *s : QGuiApplication::screens())
                n << s->name();
            return n;
        }();
        QCOMPARE(QSet<QString>(names.begin(), names.end()), (QSet<QString>{"Laptop", "Projektor", "Monitor"}));
    }

    void chosenScreenAfterARestart_data()
    {
        QTest::addColumn<QString>("entry");        // chosen in "Okno výsledkov": an entry or "@" and a screen's name
        QTest::addColumn<QString>("screen");       // where the results window opens; "*": the first other one
        QTest::addColumn<bool>("fullScreen");

        QTest::newRow("new user: another screen") << "" << "*" << true;
        QTest::newRow("another screen") << "ResultsOnOtherScreen" << "*" << true;
        QTest::newRow("the projector by name") << "@Projektor" << "Projektor" << true;
        QTest::newRow("the third screen by name") << "@Monitor" << "Monitor" << true;
        // The main window's own screen, named: the first other one shows the results.
        QTest::newRow("the main window's screen by name") << "@Laptop" << "*" << true;
        QTest::newRow("same screen") << "ResultsOnSameScreen" << "Laptop" << false;
    }

    void chosenScreenAfterARestart()
    {
        QFETCH(QString, entry);
        QFETCH(QString, screen);
        QFETCH(bool, fullScreen);
        if (entry.startsWith(u'@'))
            entry = screenEntry(entry.mid(1));
        if (screen == u'*')
            screen = firstOtherScreen();
        view_settings::setResultsScreen(QString());   // as a new user has it

        QString checked;
        {
            FormFixture f;
            QCOMPARE(f.form->screen()->name(), QStringLiteral("Laptop"));
            if (!entry.isEmpty())
                control<QAction>(f.form, qPrintable(entry))->trigger();
            checked = checkedChoice(*f.form);
            QCOMPARE(checked, entry.isEmpty() ? QStringLiteral("ResultsOnOtherScreen") : entry);
        }

        // The program started again: the menu shows the choice, and the window follows it.
        for (int draw = 0; draw < 2; ++draw) {
            FormFixture f;
            QCOMPARE(checkedChoice(*f.form), checked);
            QPointer<TForm6> results = openResults(f);
            QVERIFY(results);
            QCOMPARE(results->screen()->name(), screen);
            QCOMPARE(results->onOtherScreen(), fullScreen);
            if (fullScreen) {
                QTRY_VERIFY(results->isFullScreen());
                QCOMPARE(results->geometry(), results->screen()->geometry());
            } else {
                QVERIFY(!results->isFullScreen());
                QVERIFY(f.form->screen()->geometry().contains(results->frameGeometry().center()));
            }
            results->close();
            QTRY_VERIFY(!results);
            QVERIFY(f.form->isEnabled());
        }
    }
};

int main(int argc, char *argv[])
{
    QTemporaryDir desktop;
    QFile config(desktop.filePath(QStringLiteral("screens.json")));
    if (!config.open(QIODevice::WriteOnly) || config.write(desktopConfig()) < 0)
        return 1;
    config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config.fileName()));
    // The remembered choice lives in a folder of this run only.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, desktop.path());
    QApplication app(argc, argv);
    QTEST_SET_MAIN_SOURCE_PATH
    ResultsScreenChoiceTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_results_screen_choice.moc"
