// The draw runs from the keyboard and from a presenter remote: Page Down,
// Page Up and B press START while the draw is idle and STOP while it spins;
// Space and Enter press the button the focus rests on, which is STOP during a
// draw and START after it. None of them starts a draw while a window over the
// main window is open or while the user types into a text field.
#include "support/form_fixture.h"

#include "results/tform6.h"

#include <QCheckBox>
#include <QLineEdit>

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

    void nothingStartsWhileTheResultsWindowIsOpen_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::newRow("Space") << Qt::Key_Space;
        QTest::newRow("Enter") << Qt::Key_Return;
        QTest::newRow("B") << Qt::Key_B;
        QTest::newRow("Page Down") << Qt::Key_PageDown;
        QTest::newRow("Page Up") << Qt::Key_PageUp;
    }

    void nothingStartsWhileTheResultsWindowIsOpen()
    {
        QFETCH(Qt::Key, key);
        FormFixture f;
        f.showGenerator(2);
        TForm1 &w = *f.form;
        control<QCheckBox>(w, "CheckBox11")->setChecked(true);
        f.drawOnce(3);
        TForm6 *results = openWindow<TForm6>(w, "Form6");
        QVERIFY(results);
        results->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(results));
        const qint64 passes = w.drawPassCount();

        press(results, key);
        press(&w, key);
        press(control<QPushButton>(w, "Button1"), key);
        QVERIFY(!w.isDrawing());
        QCOMPARE(w.drawPassCount(), passes);
        QCOMPARE(f.history(1).size(), 1);
        QVERIFY(results->isVisible());

        // Esc closes it; then the same key starts the next draw.
        QTest::keyClick(results, Qt::Key_Escape);
        QTRY_VERIFY(w.isEnabled());
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        control<QPushButton>(w, "Button1")->setFocus();
        f.waits->onWait(2, [&] { w.Button2Click(); });
        press(control<QPushButton>(w, "Button1"), key);
        QCOMPARE(w.drawPassCount(), passes + 2);
        QCOMPARE(f.history(1).size(), 2);
        if (QWidget *next = openWindow<TForm6>(w, "Form6"))
            next->close();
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
