/*
 * Checks that the main window ignores commands in the states that forbid them, and that tool bar
 * buttons are driven by their menu items' actions. A map from command names to the form's handlers
 * lets data rows choose commands by name. traceOf snapshots everything a command could visibly
 * change. commandDoesNothing compares snapshots taken before and after a command while there is no
 * generator, while a draw runs, or inside Save's wait. The fixture's scripted prompts and waits
 * supply the answers, file names and wait hooks these states need.
 */
#include "support/form_fixture.h"

#include <QAction>
#include <QTemporaryDir>
#include <QToolButton>

#include <functional>
#include <map>

using namespace kvz;
using namespace kvz::testing;

namespace {

using Run = std::function<void(TForm1 &)>;

// The handlers as the menus, buttons and shortcuts reach them.
const std::map<QString, Run> &commands()
{
    // The map is built once, on first use. at() on a name that is not in it throws
    // std::out_of_range, so a misspelt command in a data row cannot run silently.
    static const std::map<QString, Run> all = {
        {"New", [](TForm1 &w) { w.MenuItem6Click(); }},
        {"Open", [](TForm1 &w) { w.OtvorKVZClick(); }},
        {"Save", [](TForm1 &w) { w.UlozAkoKVZClick(); }},
        {"Close", [](TForm1 &w) { w.MenuItem7Click(); }},
        {"Exit", [](TForm1 &w) { w.MenuItem5Click(); }},
        {"START", [](TForm1 &w) { w.Button1Click(); }},
        {"STOP", [](TForm1 &w) { w.Button2Click(); }},
        {"CLEAR", [](TForm1 &w) { w.Button3Click(); }},
        {"RESET", [](TForm1 &w) { w.Button4Click(); }},
        {"print text", [](TForm1 &w) { w.SpeedButton4Click(); }},
        {"print picture", [](TForm1 &w) { w.MenuItem18Click(); }},
        {"question editor", [](TForm1 &w) { w.questionButtonClick(1); }},
        {"results window", [](TForm1 &w) { w.openResultsWindow(); }},
        {"information", [](TForm1 &w) { w.MenuItem21Click(); }},
        {"manual", [](TForm1 &w) { w.MenuItem19Click(); }},
        {"class list", [](TForm1 &w) { w.classListClick(); }},
        {"exam protocol", [](TForm1 &w) { w.examProtocolClick(); }},
        {"restore", [](TForm1 &w) { w.MenuItem22Click(); }},
        {"presenter keys", [](TForm1 &w) { w.presenterKey(); }},
        {"zoom in", [](TForm1 &w) { w.zoomIn(); }},
        {"zoom out", [](TForm1 &w) { w.zoomOut(); }},
    };
    return all;
}

// What a command that ran would have changed. The scripted prompts fail the
// test at once on any question or dialog nobody scripted.
struct Trace
{
    bool open;
    bool drawing;
    QString title;
    QString message;
    QString number;
    int history;
    // The total of everything the scripted prompts have recorded: questions, warnings, errors,
    // proposed save names, opened URLs, open dialogs and printer dialogs.
    int asked;
    int windows;
    int zoom;
    // Compares all nine fields, so a change in any one of them fails the row.
    bool operator==(const Trace &) const = default;
};

int visibleWindows()
{
    int n = 0;
    for (const QWidget *w : QApplication::topLevelWidgets())
        n += w->isVisible() ? 1 : 0;
    return n;
}

Trace traceOf(const FormFixture &f, bool withNumber)
{
    const TForm1 &w = *f.form;
    const ScriptedPrompts &p = *f.prompts;
    // number is read only when withNumber is set. The drawing rows pass false, so subject 1's
    // number label is left out of their comparison.
    return Trace{w.generator().isOpen(),
                 w.isDrawing(),
                 w.windowTitle(),
                 w.statusText(2),
                 withNumber ? subjectControls(w, 1).numberLabel->text() : QString(),
                 subjectControls(w, 1).historyList->count(),
                 int(p.questions.size() + p.warnings.size() + p.errors.size() + p.proposedSaveNames.size()
                     + p.openedUrls.size()) + p.openDialogs + p.printerDialogs,
                 visibleWindows(),
                 view_settings::layoutZoom()};
}

} // namespace

class CommandGateTest : public QObject
{
    Q_OBJECT

private slots:
    void commandDoesNothing_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("command");
        const std::pair<const char *, QStringList> rows[] = {
            {"no generator", {"Save", "Close", "print text", "print picture", "STOP", "exam protocol",
                              "presenter keys"}},
            {"drawing", {"New", "Open", "Save", "Close", "Exit", "START", "CLEAR", "RESET", "print text",
                         "print picture", "question editor", "results window", "information", "manual",
                         "class list", "exam protocol", "restore", "zoom in", "zoom out"}},
            {"Save waits", {"START", "New", "Open", "Save", "Close", "CLEAR", "RESET", "print picture",
                            "question editor", "information", "class list", "exam protocol", "restore",
                            "presenter keys", "zoom in", "zoom out"}},
        };
        // Each state is paired with each of its commands, and the row is tagged like "drawing:
        // Save".
        for (const auto &[state, names] : rows)
            for (const QString &name : names)
                QTest::addRow("%s: %s", state, qPrintable(name)) << QString::fromLatin1(state) << name;
    }

    void commandDoesNothing()
    {
        QFETCH(QString, state);
        QFETCH(QString, command);
        const Run run = commands().at(command);
        // A restore that got through would at least say that no copy is kept.
        QTemporaryDir copies;
        FormFixture f;
        TForm1 &w = *f.form;
        if (command == QLatin1String("restore"))
            QVERIFY(!w.startRecovery(copies.path()));
        // Set inside runAndCompare and checked at the end, so a state whose callback never fires
        // cannot pass unnoticed.
        bool ran = false;
        auto runAndCompare = [&](bool withNumber) {
            ran = true;
            // Should a START get through, it is stopped again after a few passes.
            f.duringDraw(5, [&w] {
                if (w.isDrawing())
                    w.Button2Click();
            });
            const Trace before = traceOf(f, withNumber);
            run(w);
            QVERIFY(traceOf(f, withNumber) == before);
        };

        if (state == QLatin1String("no generator")) {
            runAndCompare(true);
        } else if (state == QLatin1String("drawing")) {
            w.MenuItem6Click();
            // The comparison runs from inside the draw, and STOP then ends it. The START click
            // below is what begins that draw.
            f.duringDraw(4, [&] {
                QVERIFY(w.isDrawing());
                runAndCompare(false);
                w.Button2Click();
            });
            w.Button1Click();
            QCOMPARE(f.history(1).size(), 1);   // the draw itself went on to its end
        } else {
            QTemporaryDir dir;
            w.MenuItem6Click();
            // The save name lies in a temporary directory, so the written file goes away with it.
            f.prompts->saveNames << dir.filePath(QStringLiteral("g.kvz"));
            f.waits->onWaitOf(200, [&] {   // Save's first wait, after the file is written
                QVERIFY(w.isFileBusy());
                runAndCompare(true);
            });
            w.UlozAkoKVZClick();
            QCOMPARE(f.waits->lengths(), (QList<int>{200, 300}));   // no command waited in between
            QCOMPARE(w.statusText(2), QStringLiteral("Zápis skončený"));
        }
        QVERIFY(ran);
    }

    // One action drives a tool bar button and its menu item: both are enabled
    // and disabled together, and the button runs the menu's command.
    void toolBarButtonFollowsItsMenuItem_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("item");
        QTest::newRow("New") << "SpeedButton1" << "MenuItem6";
        QTest::newRow("Open") << "SpeedButton2" << "MenuItem2";
        QTest::newRow("Save") << "SpeedButton3" << "MenuItem3";
    }

    void toolBarButtonFollowsItsMenuItem()
    {
        QFETCH(QString, button);
        QFETCH(QString, item);
        FormFixture f;
        TForm1 &w = *f.form;
        auto *b = w.findChild<QToolButton *>(button);
        auto *a = w.findChild<QAction *>(item);
        QVERIFY(b && a);
        // The button is driven by the action itself, which is how its enabled state follows the
        // action's.
        QCOMPARE(b->defaultAction(), a);
        // The button carries no tooltip, both here and again after a draw.
        QVERIFY(b->toolTip().isEmpty());
        int triggered = 0;
        connect(a, &QAction::triggered, &w, [&] { ++triggered; });
        w.MenuItem6Click();
        QVERIFY(b->isEnabled() && a->isEnabled());
        f.duringDraw(4, [&] {
            QVERIFY(!b->isEnabled() && !a->isEnabled());
            w.Button2Click();
        });
        w.Button1Click();
        QVERIFY(b->isEnabled() && a->isEnabled());
        QVERIFY(b->toolTip().isEmpty());
        // Disabling the action directly must disable the button as well.
        a->setEnabled(false);
        QVERIFY(!b->isEnabled());
        a->setEnabled(true);

        // The prompt each handler meets is scripted, so the click can run the handler to its end
        // without an unscripted question.
        if (item == QLatin1String("MenuItem3"))
            f.prompts->saveNames << QString();   // Save's dialog is cancelled
        else
            f.prompts->answers << false;   // New and Open ask first; No keeps the generator
        QTest::mouseClick(b, Qt::LeftButton);
        // One click on the button fires the menu action exactly once.
        QCOMPARE(triggered, 1);
    }
};

QTEST_MAIN(CommandGateTest)
#include "tst_command_gate.moc"
