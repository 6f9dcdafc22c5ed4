// The draw runs from the keyboard and from a presenter remote: Page Down,
// Page Up and B press START while the draw is idle and STOP while it spins;
// Space and Enter press the button the focus rests on, which is STOP during a
// draw and START after it. None of them starts a draw while a window over the
// main window is open or while the user types into a text field.
#include "support/form_fixture.h"

#include "results/tform6.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>

using namespace kvz;
using namespace kvz::testing;

namespace {

QWidget *focused()
{
    return QApplication::focusWidget();
}

void press(QWidget *target, Qt::Key key)
{
    QVERIFY(target);
    QTest::keyClick(target, key);
}

// Two subjects, the results window on, one draw of three passes: the results
// window it opened.
QPointer<TForm6> drawWithResults(FormFixture &f)
{
    f.showGenerator(2);
    control<QCheckBox>(f.form, "CheckBox11")->setChecked(true);
    f.drawOnce(3);
    return openWindow<TForm6>(*f.form, "Form6");
}

// Notes when `widget` becomes the active window.
struct ActivationSpy : QObject
{
    explicit ActivationSpy(QWidget *widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *event) override
    {
        seen = seen || event->type() == QEvent::WindowActivate;
        return false;
    }
    bool seen = false;
};

} // namespace

class PresenterKeysTest : public QObject
{
    Q_OBJECT

private slots:
    void keysStepADraw_data()
    {
        QTest::addColumn<Qt::Key>("startKey");
        QTest::addColumn<Qt::Key>("stopKey");
        QTest::newRow("Space, Space") << Qt::Key_Space << Qt::Key_Space;
        QTest::newRow("Enter, Enter") << Qt::Key_Return << Qt::Key_Return;
        QTest::newRow("B, B") << Qt::Key_B << Qt::Key_B;
        QTest::newRow("Page Down, Page Up") << Qt::Key_PageDown << Qt::Key_PageUp;
        QTest::newRow("Space, B") << Qt::Key_Space << Qt::Key_B;
        QTest::newRow("Page Up, Space") << Qt::Key_PageUp << Qt::Key_Space;
    }

    void keysStepADraw()
    {
        QFETCH(Qt::Key, startKey);
        QFETCH(Qt::Key, stopKey);
        FormFixture f;
        f.showGenerator(4);
        TForm1 &w = *f.form;
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        control<QPushButton>(w, "Button1")->setFocus();

        for (int draw = 1; draw <= 2; ++draw) {
            QCOMPARE(focused(), control<QPushButton>(w, "Button1"));
            bool spun = false;
            f.waits->onWait(4, [&] {
                spun = w.isDrawing();
                QCOMPARE(focused(), control<QPushButton>(w, "Button2"));   // where the next press goes
                press(focused(), stopKey);
            });
            press(focused(), startKey);
            QVERIFY(spun);
            QVERIFY(!w.isDrawing());
            QCOMPARE(w.drawPassCount(), 4 * draw);
            QCOMPARE(f.history(1).size(), draw);
        }
        QVERIFY(f.prompts->warnings.isEmpty());
    }

    // While the results window is open, the remote's keys close it and nothing
    // starts; the next press starts the next draw. Space and Enter do nothing
    // there, Esc closes it. Every press acts once: one draw per second press.
    void theResultsWindowTakesTheRemote_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<bool>("closes");
        QTest::newRow("Page Down") << Qt::Key_PageDown << true;
        QTest::newRow("Page Up") << Qt::Key_PageUp << true;
        QTest::newRow("B") << Qt::Key_B << true;
        QTest::newRow("Space") << Qt::Key_Space << false;
        QTest::newRow("Enter") << Qt::Key_Return << false;
    }

    void theResultsWindowTakesTheRemote()
    {
        QFETCH(Qt::Key, key);
        QFETCH(bool, closes);
        FormFixture f;
        f.showGenerator(2);
        TForm1 &w = *f.form;
        control<QCheckBox>(w, "CheckBox11")->setChecked(true);
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        control<QPushButton>(w, "Button1")->setFocus();

        for (int draw = 1; draw <= 2; ++draw) {
            f.waits->onWait(3, [&] { press(focused(), key == Qt::Key_PageDown ? Qt::Key_PageUp : key); });
            if (draw == 1 || closes)
                press(focused(), key);
            QCOMPARE(f.history(1).size(), draw);
            QPointer<TForm6> results = openWindow<TForm6>(w, "Form6");
            QVERIFY(results && results->isVisible());
            QVERIFY(QTest::qWaitForWindowActive(results));
            const qint64 passes = w.drawPassCount();

            press(results, key);
            if (!closes) {
                QVERIFY(results->isVisible());
                QTest::keyClick(results, Qt::Key_Escape);
            }
            QTRY_VERIFY(!results);
            QVERIFY(!w.isDrawing());
            QCOMPARE(w.drawPassCount(), passes);
            QCOMPARE(f.history(1).size(), draw);
            QTRY_VERIFY(QGuiApplication::focusWindow() == w.windowHandle());
            QCOMPARE(focused(), control<QPushButton>(w, "Button1"));
            if (!closes)
                break;
        }
        QVERIFY(f.prompts->warnings.isEmpty());
    }

    // A press that reaches the main window before the results window took the
    // keys closes the results window and starts nothing.
    void anEarlyPressClosesTheResults()
    {
        FormFixture f;
        TForm1 &w = *f.form;
        QPointer<TForm6> results = drawWithResults(f);
        QVERIFY(results);
        w.presenterKey();
        QTRY_VERIFY(!results);
        QVERIFY(!w.isDrawing());
        QCOMPARE(w.drawPassCount(), 3);
        QVERIFY(w.isEnabled());
    }

    // A click on the held main window (the laptop, with the results on the
    // projector) hands the keyboard back to the results window, so the
    // remote's next press still closes them.
    void aClickOnTheHeldWindowKeepsTheRemote()
    {
        FormFixture f;
        TForm1 &w = *f.form;
        QPointer<TForm6> results = drawWithResults(f);
        QVERIFY(results);
        QVERIFY(QTest::qWaitForWindowActive(results));
        QVERIFY(!w.isEnabled());

        // What the window manager does on a click on the main window.
        ActivationSpy mainActivated(&w);
        w.windowHandle()->requestActivate();
        QTRY_VERIFY(mainActivated.seen);
        QTRY_VERIFY(QApplication::activeWindow() == results);
        press(QApplication::focusWidget(), Qt::Key_PageDown);
        QTRY_VERIFY(!results);
        QVERIFY(!w.isDrawing());
        QCOMPARE(f.history(1).size(), 1);
    }

    // A key held down repeats; the remote's keys act once for it.
    void aHeldKeyActsOnce()
    {
        FormFixture f;
        const auto *keys = control<QAction>(f.form, "PresenterKeys");
        QVERIFY(!keys->autoRepeat());
        f.showGenerator(2);
        control<QCheckBox>(f.form, "CheckBox11")->setChecked(true);
        f.drawOnce(3);
        QPointer<TForm6> results = openWindow<TForm6>(*f.form, "Form6");
        QVERIFY(results);
        QVERIFY(!results->findChild<QAction *>(QStringLiteral("PresenterKeys"))->autoRepeat());
        results->close();
    }

    void aTextFieldKeepsItsKeys_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<QString>("typed");
        QTest::newRow("B") << Qt::Key_B << "b";
        QTest::newRow("Page Down") << Qt::Key_PageDown << "";
        QTest::newRow("Page Up") << Qt::Key_PageUp << "";
    }

    void aTextFieldKeepsItsKeys()
    {
        QFETCH(Qt::Key, key);
        QFETCH(QString, typed);
        FormFixture f;
        f.showGenerator(2);
        TForm1 &w = *f.form;
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QLineEdit *name = subjectControls(w, 2).nameEdit;
        name->clear();
        name->setFocus();
        QCOMPARE(focused(), name);

        press(name, key);
        QVERIFY(!w.isDrawing());
        QCOMPARE(w.drawPassCount(), 0);
        QCOMPARE(name->text(), typed);
        QVERIFY(f.history(1).isEmpty());

        // Away from the text field the same key starts the draw.
        subjectControls(w, 2).activeBox->setFocus();
        f.waits->onWait(2, [&] { w.Button2Click(); });
        press(focused(), key);
        QCOMPARE(w.drawPassCount(), 2);
    }

    void menuShowsTheKeys()
    {
        FormFixture f;
        const QAction *item = control<QAction>(f.form, "PresenterKeysItem");
        QVERIFY(item->text().contains(QStringLiteral("Page Down")));
        QVERIFY(item->text().contains(QStringLiteral("Page Up")));
        QVERIFY(item->text().endsWith(QStringLiteral(", B")));
    }
};

QTEST_MAIN(PresenterKeysTest)
#include "tst_presenter_keys.moc"
