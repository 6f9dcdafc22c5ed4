// The contact, terms and about windows: at most one open, the flags F2, F4 and
// F5 mirroring which one, and the main window's commands and close query.
#include "app/generator_state.h"
#include "window/tform1.h"
#include "dialogs/information_windows.h"
#include "dialogs/tform2.h"
#include "dialogs/tform4.h"
#include "dialogs/tform5.h"
#include "support/scripted_prompts.h"

#include <QAction>
#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

using kvz::GeneratorState;
using kvz::InformationWindows;
using Window = kvz::InformationWindows::Window;

namespace {

// The about window's memo, found by its name as assistive tools find it.
QPlainTextEdit *memoOf(const QWidget &window)
{
    // The memo is found by its objectName, searching all descendants of the window.
    auto *memo = window.findChild<QPlainTextEdit *>(QStringLiteral("Memo1"));
    // The function returns a pointer, so QVERIFY cannot be used here; qFatal ends the whole run
    // instead.
    if (!memo)
        qFatal("No memo in %s", qPrintable(window.objectName()));
    return memo;
}

// Deleting a closed window is deferred; let it happen.
void flushDeletes()
{
    // Passing nullptr processes the deferred deletions of every object, so a QPointer to a closed
    // window is null afterwards.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Only visible top-level widgets of type T are counted, so a window that is hidden but not yet
// deleted does not count.
template<typename T>
int visibleWindowsOf()
{
    int n = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<T *>(w) && w->isVisible())
            ++n;
    return n;
}

// Joins the set flags in the fixed order F2, F4, F5, for example "F4" or "F2,F5", and returns an
// empty string when none is set, as in the rows that expect "".
QString flagsText(const GeneratorState &state)
{
    QStringList set;
    if (state.F2)
        set << QStringLiteral("F2");
    if (state.F4)
        set << QStringLiteral("F4");
    if (state.F5)
        set << QStringLiteral("F5");
    return set.join(u',');
}

} // namespace

class TestInformationWindows : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void commandSequences_data();
    void commandSequences();
    void reopeningTheOpenWindowKeepsIt();
    void reopeningAfterCloseCreatesNewWindow();
    void mainWindowDisabledLeavesThemUsable();

    void menuCommandsOpenTheirWindows_data();
    void menuCommandsOpenTheirWindows();
    void closeQueryClosesTheOpenWindow_data();
    void closeQueryClosesTheOpenWindow();
};

// Runs after every test function and every data row; it deletes the leftover information windows
// so the window counts start again from zero. topLevelWidgets returns a copy, so deleting does not
// alter the list being walked.
void TestInformationWindows::cleanup()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<TForm2 *>(w) || qobject_cast<TForm4 *>(w) || qobject_cast<TForm5 *>(w))
            delete w;
}

// One letter per step: C contact, T terms, A about (the three commands);
// x the open window's close box, k its OK button, Q the main window closing.
void TestInformationWindows::commandSequences_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("flags");

    // An empty sequence runs no step and must end with no flag set.
    QTest::newRow("nothing opened") << "" << "";
    QTest::newRow("contact") << "C" << "F2";
    QTest::newRow("terms") << "T" << "F4";
    QTest::newRow("about") << "A" << "F5";
    // Opening the same window twice still leaves a single window.
    QTest::newRow("contact twice") << "CC" << "F2";
    QTest::newRow("about then contact") << "AC" << "F2";
    QTest::newRow("contact then terms") << "CT" << "F4";
    QTest::newRow("terms then about") << "TA" << "F5";
    QTest::newRow("all three in turn") << "CTA" << "F5";
    QTest::newRow("round trip") << "CTAC" << "F2";
    QTest::newRow("contact closed by close box") << "Cx" << "";
    QTest::newRow("terms closed by close box") << "Tx" << "";
    QTest::newRow("about closed by close box") << "Ax" << "";
    QTest::newRow("contact closed by OK") << "Ck" << "";
    QTest::newRow("about closed by OK") << "Ak" << "";
    QTest::newRow("contact closed, opened again") << "CxC" << "F2";
    QTest::newRow("about closed by OK, terms") << "AkT" << "F4";
    // Q is played through closeAll, which stands for the main window closing.
    QTest::newRow("main window closing, contact open") << "CQ" << "";
    QTest::newRow("main window closing, terms open") << "TQ" << "";
    QTest::newRow("main window closing, none open") << "Q" << "";
}

void TestInformationWindows::commandSequences()
{
    QFETCH(QString, steps);
    QFETCH(QString, flags);

    GeneratorState state;
    QWidget owner;
    // The second argument is built from the owner, a callable returning a fixed version and a
    // callable that accepts any URL and returns true.
    InformationWindows windows(state, {&owner, [] { return QStringLiteral("1.1.1.3"); }, [](const QUrl &) { return true; }});

    // Returns the first visible window among contact, terms and about, or null when none is shown.
    auto openWidget = [&]() -> QWidget * {
        for (Window w : {Window::Contact, Window::Terms, Window::About})
            if (QWidget *widget = windows.widget(w); widget && widget->isVisible())
                return widget;
        return nullptr;
    };

    // Each character is one step; a letter the switch does not know does nothing, but the checks
    // after it still run.
    for (QChar step : steps) {
        switch (step.unicode()) {
        case 'C':
            windows.open(Window::Contact);
            break;
        case 'T':
            windows.open(Window::Terms);
            break;
        case 'A':
            windows.open(Window::About);
            break;
        case 'x':
            // An x or k with no window open fails the test here instead of calling through a null
            // pointer.
            QVERIFY(openWidget());
            openWidget()->close();
            break;
        case 'k':
            QVERIFY(openWidget());
            QTest::mouseClick(openWidget()->findChild<QPushButton *>(QStringLiteral("Button1")), Qt::LeftButton);
            break;
        case 'Q':
            windows.closeAll();
            break;
        }
        // Flushing after each step deletes the closed windows before counting and before the next
        // open.
        flushDeletes();

        // After every step the flags say exactly which window is on screen.
        QCOMPARE(visibleWindowsOf<TForm2>(), state.F2 ? 1 : 0);
        QCOMPARE(visibleWindowsOf<TForm4>(), state.F4 ? 1 : 0);
        QCOMPARE(visibleWindowsOf<TForm5>(), state.F5 ? 1 : 0);
        // At most one flag may be set at a time, and the failure message lists them, for example
        // "F2,F5".
        QVERIFY2(int(state.F2) + int(state.F4) + int(state.F5) <= 1, qPrintable(flagsText(state)));
    }
    QCOMPARE(flagsText(state), flags);
}

void TestInformationWindows::reopeningTheOpenWindowKeepsIt()
{
    GeneratorState state;
    // Empty braces give no owner and no callbacks; opening a window still works.
    InformationWindows windows(state, {});
    windows.open(Window::About);
    TForm5 *first = windows.about();
    QVERIFY(first);
    // The text marks this instance, so a recreated window would show the stock text instead.
    memoOf(*first)->setPlainText(QStringLiteral("typed by the user"));

    windows.open(Window::About);
    // Opening a window that is already visible returns the same object with its edits kept.
    QCOMPARE(windows.about(), first);
    QCOMPARE(memoOf(*first)->toPlainText(), QStringLiteral("typed by the user"));
}

void TestInformationWindows::reopeningAfterCloseCreatesNewWindow()
{
    GeneratorState state;
    InformationWindows windows(state, {});
    windows.open(Window::About);
    // A QPointer becomes null when its widget is deleted, so the check after flushDeletes proves
    // that closing also deleted the window.
    QPointer<TForm5> first = windows.about();
    memoOf(*first)->setPlainText(QStringLiteral("typed by the user"));
    first->close();
    flushDeletes();
    QVERIFY(first.isNull());

    windows.open(Window::About);
    QVERIFY(windows.about());
    QVERIFY(windows.about()->isVisible());
    // The new window starts with the stock about text, the first line from aboutText_data.
    QVERIFY(memoOf(*windows.about())->toPlainText().startsWith(QStringLiteral("     Program Zelmaro KVZ")));
}

// The results window and the question editor disable the main window; an
// information window open meanwhile must still take input and close.
void TestInformationWindows::mainWindowDisabledLeavesThemUsable()
{
    GeneratorState state;
    QWidget owner;
    owner.show();
    InformationWindows windows(state, {&owner, {}, {}});
    windows.open(Window::Contact);
    // The owner is disabled after the contact window opened, yet that window must stay enabled.
    owner.setEnabled(false);
    QVERIFY(windows.contact()->isEnabled());
    QTest::mouseClick(windows.contact()->findChild<QPushButton *>(QStringLiteral("Button1")), Qt::LeftButton);
    // The OK click must still work, and it clears F2.
    QVERIFY(!state.F2);
}

void TestInformationWindows::menuCommandsOpenTheirWindows_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("flags");
    QTest::addColumn<QString>("caption");

    // Each row name is the caption that the command's window must show.
    QTest::newRow("Autorské práva") << "MenuItem10" << "F4" << QStringLiteral("Autorské práva");
    QTest::newRow("Kontakt") << "MenuItem11" << "F2" << QStringLiteral("Kontakt");
    QTest::newRow("O Zelmaro KVZ") << "MenuItem21" << "F5" << QStringLiteral("O Zelmaro KVZ");
}

void TestInformationWindows::menuCommandsOpenTheirWindows()
{
    QFETCH(QString, action);
    QFETCH(QString, flags);
    QFETCH(QString, caption);

    TForm1 form;
    form.setPrompts(std::make_unique<kvz::testing::ScriptedPrompts>());
    // Another window is open first; the command replaces it.
    const QString other = action == QLatin1String("MenuItem11") ? QStringLiteral("MenuItem21") : QStringLiteral("MenuItem11");
    // trigger() emits the action's signal just as choosing the menu item does.
    form.findChild<QAction *>(other)->trigger();
    form.findChild<QAction *>(action)->trigger();
    flushDeletes();

    QCOMPARE(flagsText(form.generator().state()), flags);
    QWidget *shown = nullptr;
    // The window opened first has been closed and deleted by now, so the only visible top-level
    // other than the main window is the new one.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w != &form && w->isVisible())
            shown = w;
    QVERIFY(shown);
    QCOMPARE(shown->windowTitle(), caption);
}

void TestInformationWindows::closeQueryClosesTheOpenWindow_data()
{
    QTest::addColumn<bool>("quit");
    QTest::newRow("Yes: the window closes with the program") << true;
    QTest::newRow("No: the window stays") << false;
}

void TestInformationWindows::closeQueryClosesTheOpenWindow()
{
    QFETCH(bool, quit);

    TForm1 form;
    auto prompts = std::make_unique<kvz::testing::ScriptedPrompts>();
    auto *answers = prompts.get();
    form.setPrompts(std::move(prompts));
    form.show();
    form.MenuItem10Click();
    // The QPointer turns null if closing the main window deletes the terms window.
    QPointer<TForm4> terms = form.informationWindows().terms();
    QVERIFY(terms && terms->isVisible());

    // The queued answer is used by the quit question that close() asks.
    answers->answers.enqueue(quit);
    form.close();
    flushDeletes();

    // Exactly one question is asked, the quit question; no other prompt comes first.
    QCOMPARE(answers->questions, QStringList{QStringLiteral("Skončiť program ?!!")});
    QCOMPARE(form.generator().state().F4, !quit);
    // Yes clears F4 and closes the terms window, while No leaves both as they were.
    QCOMPARE(!terms.isNull() && terms->isVisible(), !quit);
}

QTEST_MAIN(TestInformationWindows)
#include "tst_information_windows.moc"
