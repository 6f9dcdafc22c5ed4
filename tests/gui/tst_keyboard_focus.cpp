// Where the keyboard focus rests after the commands that bring a generator in
// or show a dialog over the main window: on START after Open, a file named on
// the command line and the two ways of restoring a copy, so that Space starts
// a draw and never asks "Otvoriť nový program?"; back in the main window after
// the save dialog, so that the next key is not lost.
#include "support/form_fixture.h"

#include "app/window_title.h"
#include "recovery/recovery_store.h"

#include <QDialog>
#include <QDir>
#include <QTemporaryDir>
#include <QToolButton>

using namespace kvz;
using namespace kvz::testing;

namespace {

enum class Way { Open, CommandLine, RestoreAtStart, KeptCopy };

// A saved generator with subject 1 named "Dejepis" and one draw.
QString savedGenerator(const QTemporaryDir &dir)
{
    FormFixture f;
    f.form->MenuItem6Click();
    typeInto(subjectControls(f.form, 1).nameEdit, QStringLiteral("Dejepis"));
    f.drawOnce();
    const QString path = dir.filePath(QStringLiteral("dejepis.kvz"));
    f.prompts->saveNames << path;
    f.form->UlozAkoKVZClick();
    return path;
}

// New, subject 1 named "Dejepis", one draw; its copy is kept in `folder`.
void startGenerator(FormFixture &f, const QString &folder)
{
    QVERIFY(!f.form->startRecovery(folder));
    f.form->MenuItem6Click();
    typeInto(subjectControls(f.form, 1).nameEdit, QStringLiteral("Dejepis"));
    f.drawOnce();
}

// A generator whose copy stays in `folder`: the program ended without closing it.
void leaveCopy(const QString &folder)
{
    FormFixture f;
    startGenerator(f, folder);
    QTRY_COMPARE_WITH_TIMEOUT(QDir(folder).entryList({QStringLiteral("obnova-*.zaloha")}, QDir::Files).size(), 1,
                              20000);
}

// A generator closed without saving: kept for "Obnoviť zo zálohy…".
void keepCopy(const QString &folder)
{
    FormFixture f;
    startGenerator(f, folder);
    f.prompts->answers << true << false;   // close; do not save
    f.form->MenuItem7Click();
    QTRY_COMPARE_WITH_TIMEOUT(RecoveryStore(folder).keptCopies().size(), 1, 20000);
}

} // namespace

class KeyboardFocusTest : public QObject
{
    Q_OBJECT

private slots:
    void startTakesTheFocus_data()
    {
        QTest::addColumn<Way>("way");
        QTest::newRow("Open") << Way::Open;
        QTest::newRow("kvz FILE") << Way::CommandLine;
        QTest::newRow("restore at start") << Way::RestoreAtStart;
        QTest::newRow("Obnoviť zo zálohy…") << Way::KeptCopy;
    }

    void startTakesTheFocus()
    {
        QFETCH(Way, way);
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("obnova"));
        QString path;
        if (way == Way::Open || way == Way::CommandLine)
            path = savedGenerator(dir);
        else if (way == Way::RestoreAtStart)
            leaveCopy(folder);
        else
            keepCopy(folder);

        FormFixture f;
        TForm1 &w = *f.form;
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // Where the focus rests after start-up, on the tool bar's first button.
        control<QToolButton>(w, "SpeedButton1")->setFocus();
        switch (way) {
        case Way::Open:
            f.prompts->openNames << path;
            w.OtvorKVZClick();
            break;
        case Way::CommandLine:
            w.openGivenFile(path);
            break;
        case Way::RestoreAtStart:
            f.prompts->answers << true;
            QVERIFY(w.startRecovery(folder));
            break;
        case Way::KeptCopy:
            QVERIFY(!w.startRecovery(folder));
            f.prompts->chosenRows << 0;
            w.MenuItem22Click();
            break;
        }
        QVERIFY(w.generator().isOpen());
        QCOMPARE(subjectControls(w, 1).nameEdit->text(), QStringLiteral("Dejepis"));
        QCOMPARE(w.focusWidget(), control<QPushButton>(w, "Button1"));

        // Space starts the draw; no question is asked.
        const qsizetype asked = f.prompts->questions.size();
        f.waits->onWait(2, [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); });
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(f.prompts->questions.size(), asked);
        QCOMPARE(f.history(1).size(), 2);
    }

    // The save dialog takes the keys while it is open; closed, it leaves the
    // window manager nothing to hand them back to. The main window takes them.
    void keysComeBackAfterTheSaveDialog()
    {
        QTemporaryDir dir;
        FormFixture f;
        TForm1 &w = *f.form;
        w.MenuItem6Click();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        f.prompts->saveNames << dir.filePath(QStringLiteral("g.kvz"));
        QDialog stand;   // in place of the file dialog
        f.prompts->beforeFileDialog = [&] {
            stand.show();
            stand.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&stand));
            stand.hide();
        };
        w.UlozAkoKVZClick();
        QVERIFY(titleWithoutMark(w).endsWith(QStringLiteral("g.kvz")));
        QTRY_VERIFY(QGuiApplication::focusWindow() == w.windowHandle());
        QVERIFY(QApplication::focusWidget() && w.isAncestorOf(QApplication::focusWidget()));
    }
};

QTEST_MAIN(KeyboardFocusTest)
#include "tst_keyboard_focus.moc"
