/*
 * Drives a TForm1 through FormFixture to test CLEAR, RESET, New, Close, Open and ending the
 * window, with every answer queued in f.prompts before the command runs. Each test then checks the
 * questions asked, the errors shown, any file written and the widgets and state left behind.
 * script() queues the Y/N answers and one save-dialog outcome. openChangedGenerator sets values
 * that New resets, so verifyNewGenerator, verifyChangedGeneratorKept and verifyClosedState can
 * tell which outcome happened. Only realQuestionBox uses a plain TForm1 with its real message
 * boxes, answered from a timer while the box is open.
 */
#include "support/form_fixture.h"
#include "app/window_title.h"

#include "files/record_layout.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QToolButton>

using namespace kvz;
using namespace kvz::testing;

namespace {

// Expected question texts, compared in asking order with f.prompts->questions. kSaveOnNew and
// kSaveOnClose differ only by the space before the question mark, so a row for one command fails
// if the other command's save question is asked.
const QString kQuit = QStringLiteral("Skončiť program ?!!");
const QString kSaveOnQuit = QStringLiteral("Uložiť nastavenia generátora ?");
const QString kNew = QStringLiteral("Otvoriť nový program?");
const QString kSaveOnNew = QStringLiteral("Uložiť stav generátora?");
const QString kClose = QStringLiteral("Zatvoriť súčasný generátor ?");
const QString kSaveOnClose = QStringLiteral("Uložiť stav generátora ?");
const QString kReady = QStringLiteral("Pre generovanie stlač ŠTART!");

// How the save dialog of a command is answered.
enum class SaveAnswer { NotAsked, Cancel, Fail, Write };

// One scripted run of a command, used as a test-data column, which is why it is declared a
// metatype below.
struct Scripted
{
    // Any letter other than Y is queued as No, because each letter becomes the bool c == u'Y'.
    QString answers;      // one letter per question: Y or N
    SaveAnswer save = SaveAnswer::NotAsked;
};

// Queues the answers; returns the path a written save goes to.
QString script(FormFixture &f, const QTemporaryDir &dir, const Scripted &s)
{
    // Answers are queued in the order of the letters, so "YN" means Yes to the first question and
    // No to the save question.
    for (QChar c : s.answers)
        f.prompts->answers << (c == u'Y');
    // The same path is returned for every SaveAnswer, so each row can check
    // QFileInfo::exists(path): only a Write row ever creates it.
    const QString written = dir.filePath(QStringLiteral("ulozeny.kvz"));
    switch (s.save) {
    case SaveAnswer::NotAsked:
        break;
    case SaveAnswer::Cancel:
        // The Cancel rows queue an empty name for the dialog and expect the command to go on as if
        // No had been answered: New resets, Close closes, the window ends.
        f.prompts->saveNames << QString();
        break;
    case SaveAnswer::Fail: {
        // The parent of the chosen name is a regular file: nothing can be created there.
        QFile blocker(dir.filePath(QStringLiteral("blocker")));
        // The file only needs to exist, so the handle is never written and is closed when the case
        // block ends. The Fail rows then expect exactly one entry in f.prompts->errors and the
        // command to stop.
        blocker.open(QIODevice::WriteOnly);
        f.prompts->saveNames << dir.filePath(QStringLiteral("blocker/ulozeny.kvz"));
        break;
    }
    case SaveAnswer::Write:
        f.prompts->saveNames << written;
        break;
    }
    return written;
}

// A generator that differs from New's in every value New resets.
void openChangedGenerator(FormFixture &f)
{
    TForm1 &w = *f.form;
    w.MenuItem6Click();
    // Each choice here is the opposite of New's default: RadioButton1 instead of RadioButton2, and
    // the count of subjects at 6 instead of 4.
    control<QRadioButton>(w, "RadioButton1")->setChecked(true);
    subjectControls(w, 6).countButton->setChecked(true);
    for (int k = 1; k <= 6; ++k)
        subjectControls(w, k).toEdit->setText(QStringLiteral("30"));
    // The draw comes after the ranges are set to 1..30, and it leaves one history entry in subject
    // 1, which verifyChangedGeneratorKept expects.
    f.drawOnce();
    subjectControls(w, 1).nameEdit->setText(QStringLiteral("Dejepis"));
    subjectControls(w, 1).fromEdit->setText(QStringLiteral("3"));
    subjectControls(w, 2).activeBox->setChecked(false);
    control<QCheckBox>(w, "CheckBox11")->setChecked(true);   // after the draw: the results window stays shut
    // These values are written straight into the state rather than through widgets. New resets
    // them to kon 0, question text "w" and counter 0, so any of them left standing shows that New
    // did not run.
    w.generator().state().kon(1) = 1;
    w.generator().state().OTAZKYX.setText(1, 1, "1: Prvá otázka");
    w.generator().state().draw(3).counter = 2;
}

// The state after Close: no title suffix, no panels, START enabled and STOP disabled, the file
// menu items off except MenuItem14, and only the first two tool buttons enabled.
void verifyClosedState(const TForm1 &w)
{
    QVERIFY(!w.generator().isOpen());
    QCOMPARE(w.windowTitle(), QStringLiteral("Zelmaro KVZ"));
    QCOMPARE(w.generator().state().I, 0);
    for (int k = 1; k <= kSubjects; ++k) {
        QVERIFY(subjectControls(w, k).panel->isHidden());
        QVERIFY(subjectControls(w, k).numberLabel->text().isEmpty());
        QCOMPARE(w.generator().state().draw(k).counter, 0);
    }
    QVERIFY(control<QGroupBox>(w, "GroupBox2")->isHidden());
    QVERIFY(control<QGroupBox>(w, "GroupBox3")->isHidden());
    QVERIFY(control<QPushButton>(w, "Button1")->isEnabled());
    QVERIFY(!control<QPushButton>(w, "Button2")->isEnabled());
    for (QAction *a : actionsNamed(w, {"MenuItem3", "MenuItem7", "MenuItem16", "MenuItem17", "MenuItem4", "MenuItem13"}))
        QVERIFY(!a->isEnabled());
    QVERIFY(control<QAction>(w, "MenuItem14")->isEnabled());
    QVERIFY(speedButton(w, 1)->isEnabled());
    QVERIFY(speedButton(w, 2)->isEnabled());
    for (int i = 3; i <= 6; ++i)
        QVERIFY(!speedButton(w, i)->isEnabled());
    QVERIFY(w.statusText(2).isEmpty());
    QVERIFY(control<QLabel>(w, "Image2")->isVisible());
}

// CLEAR, RESET and their two menu items. They are read through the "enabled" property because the
// list mixes QPushButton and QAction, which share no isEnabled().
void verifyClearAndResetOff(const TForm1 &w)
{
    for (QObject *o : std::initializer_list<QObject *>{control<QPushButton>(w, "Button3"), control<QPushButton>(w, "Button4"),
                                                       control<QAction>(w, "MenuItem16"), control<QAction>(w, "MenuItem17")})
        QVERIFY2(!o->property("enabled").toBool(), qPrintable(o->objectName()));
}

// New's defaults in every subject; `allActive` when New found a generator open.
void verifyNewGenerator(const TForm1 &w, bool allActive = true)
{
    // Passing false skips the Active boxes. New with nothing open leaves them as they were, as
    // newWithNoGeneratorOpen checks separately.
    QVERIFY(w.generator().isOpen());
    QCOMPARE(titleWithoutMark(w), QStringLiteral("Zelmaro KVZ - Novy.kvz"));
    QCOMPARE(w.generator().state().I, 0);
    for (int k = 1; k <= kSubjects; ++k) {
        const SubjectControls &s = subjectControls(w, k);
        // Panels 1 to 4 are shown and the rest hidden, which matches the count button for 4
        // subjects being checked below.
        QCOMPARE(s.panel->isHidden(), k > 4);
        QCOMPARE(s.fromEdit->text(), QStringLiteral("1"));
        QCOMPARE(s.toEdit->text(), QStringLiteral("10"));
        QCOMPARE(s.nameEdit->text(), QStringLiteral("Zadaj názov predmetu"));
        QCOMPARE(s.historyList->count(), 0);
        QVERIFY(s.numberLabel->text().isEmpty());
        if (allActive)
            QVERIFY(s.activeBox->isChecked());
        QCOMPARE(w.generator().state().draw(k).counter, 0);
        QCOMPARE(w.generator().state().kon(k), 0);
        QCOMPARE(w.generator().state().OTAZKYX.text(k, 1), QByteArray("w"));
    }
    QVERIFY(control<QRadioButton>(w, "RadioButton2")->isChecked());
    QVERIFY(subjectControls(w, 4).countButton->isChecked());
    QVERIFY(!control<QCheckBox>(w, "CheckBox11")->isChecked());
    QVERIFY(control<QGroupBox>(w, "GroupBox2")->isVisible());
    QVERIFY(control<QGroupBox>(w, "GroupBox3")->isVisible());
    QVERIFY(control<QGroupBox>(w, "GroupBox5")->isEnabled());
    QVERIFY(control<QPushButton>(w, "Button1")->isEnabled());
    QVERIFY(!control<QPushButton>(w, "Button2")->isEnabled());
    // Unlike the closed state, MenuItem14 and the first five tool buttons are enabled here, while
    // the sixth tool button stays off.
    for (QAction *a : actionsNamed(w, {"MenuItem3", "MenuItem7", "MenuItem14", "MenuItem4", "MenuItem13"}))
        QVERIFY(a->isEnabled());
    verifyClearAndResetOff(w);   // empty lists, as at start-up
    // Not saved yet: no "Uložené:" stamp.
    QVERIFY(w.statusText(1).isEmpty());
    for (int i = 1; i <= 5; ++i)
        QVERIFY(speedButton(w, i)->isEnabled());
    QVERIFY(!speedButton(w, 6)->isEnabled());
}

// Checks the values openChangedGenerator set. The sixth panel is visible because the count of 6
// was chosen. The fixture is passed rather than the form so the history can be read.
void verifyChangedGeneratorKept(FormFixture &f)
{
    const TForm1 &w = *f.form;
    QVERIFY(w.generator().isOpen());
    QCOMPARE(subjectControls(w, 1).nameEdit->text(), QStringLiteral("Dejepis"));
    QCOMPARE(f.history(1).size(), 1);
    QVERIFY(!subjectControls(w, 2).activeBox->isChecked());
    QVERIFY(control<QRadioButton>(w, "RadioButton1")->isChecked());
    QVERIFY(subjectControls(w, 6).countButton->isChecked());
    QVERIFY(subjectControls(w, 6).panel->isVisible());
    QVERIFY(control<QGroupBox>(w, "GroupBox3")->isVisible());
    QCOMPARE(w.generator().state().kon(1), 1);
    QCOMPARE(w.generator().state().draw(3).counter, 2);
}

} // namespace

Q_DECLARE_METATYPE(Scripted)

class LifecycleCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    void clear_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("answered Yes") << true;
        QTest::newRow("answered No") << false;
    }

    // Two draws with two subjects counted give subjects 1 and 2 two history entries and a counter
    // of 2 each, so Yes and No leave clearly different results.
    void clear()
    {
        QFETCH(bool, yes);
        FormFixture f;
        TForm1 &w = *f.form;
        w.MenuItem6Click();
        subjectControls(w, 2).countButton->setChecked(true);
        f.drawOnce();
        f.drawOnce();
        subjectControls(w, 1).nameEdit->setText(QStringLiteral("Fyzika"));
        w.generator().state().kon(2) = 4;
        QVERIFY(control<QPushButton>(w, "Button3")->isEnabled());

        // The answer is queued before the click because the question is asked while the click is
        // being handled.
        f.prompts->answers << yes;
        QTest::mouseClick(control<QPushButton>(w, "Button3"), Qt::LeftButton);
        QCOMPARE(f.prompts->questions, QStringList{QStringLiteral("Vymazať doteraz generované hodnoty?")});
        QCOMPARE(w.statusText(2), kReady);
        // Names, ranges, options and question counts stay in either case.
        QCOMPARE(subjectControls(w, 1).nameEdit->text(), QStringLiteral("Fyzika"));
        QCOMPARE(w.generator().state().kon(2), 4);
        QVERIFY(subjectControls(w, 2).countButton->isChecked());

        for (int k = 1; k <= 2; ++k) {
            QCOMPARE(f.history(k).size(), yes ? 0 : 2);
            QCOMPARE(f.number(k).isEmpty(), yes);
            QCOMPARE(w.generator().state().draw(k).counter, yes ? 0 : 2);
        }
        QCOMPARE(w.generator().state().I, yes ? 0 : 1);
        // CLEAR, RESET and their menu items stay enabled only when the lists were kept. Yes turns
        // all four off.
        for (QObject *o : std::initializer_list<QObject *>{control<QPushButton>(w, "Button3"), control<QPushButton>(w, "Button4"),
                                                           control<QAction>(w, "MenuItem16"), control<QAction>(w, "MenuItem17")})
            QCOMPARE(o->property("enabled").toBool(), !yes);

        // Repetition forbidden: after CLEAR the next STOP writes no "---" into the empty lists.
        f.drawOnce();
        // Worked count: after Yes the empty list gets the one new entry (0 + 1). After No it holds
        // the two earlier entries plus the new one (2 + 1 = 3).
        QCOMPARE(f.history(1).size(), yes ? 1 : 3);
        QVERIFY(!f.history(1).contains(QStringLiteral("---")));
    }

    // RESET asks nothing and blanks only the shown numbers of subjects 1 to 4. The history and
    // counter stay, RESET and MenuItem16 turn off, and CLEAR and MenuItem17 stay on.
    void reset()
    {
        FormFixture f;
        TForm1 &w = *f.form;
        w.MenuItem6Click();
        f.drawOnce();
        const QStringList before = f.history(1);
        QTest::mouseClick(control<QPushButton>(w, "Button4"), Qt::LeftButton);
        QVERIFY(f.prompts->questions.isEmpty());
        for (int k = 1; k <= 4; ++k)
            QVERIFY(f.number(k).isEmpty());
        QCOMPARE(f.history(1), before);
        QCOMPARE(w.generator().state().draw(1).counter, 1);
        QVERIFY(!control<QPushButton>(w, "Button4")->isEnabled());
        QVERIFY(!control<QAction>(w, "MenuItem16")->isEnabled());
        QVERIFY(control<QPushButton>(w, "Button3")->isEnabled());
        QVERIFY(control<QAction>(w, "MenuItem17")->isEnabled());
        QCOMPARE(w.statusText(2), kReady);
    }

    void newWithNoGeneratorOpen_data()
    {
        QTest::addColumn<bool>("closedBefore");
        QTest::newRow("right after start-up") << false;
        QTest::newRow("after Close with subject III inactive") << true;
    }

    void newWithNoGeneratorOpen()
    {
        QFETCH(bool, closedBefore);
        FormFixture f;
        TForm1 &w = *f.form;
        // The two answers close the generator without saving. The questions are then cleared, so
        // the check below counts only New's.
        if (closedBefore) {
            w.MenuItem6Click();
            subjectControls(w, 3).activeBox->setChecked(false);
            subjectControls(w, 3).nameEdit->setText(QStringLiteral("Chémia"));
            f.prompts->answers << true << false;
            w.MenuItem7Click();
            QVERIFY(!w.generator().isOpen());
            f.prompts->questions.clear();
        }
        // The first tool button runs New. With nothing open it asks nothing.
        QTest::mouseClick(speedButton(w, 1), Qt::LeftButton);
        QVERIFY(f.prompts->questions.isEmpty());
        verifyNewGenerator(w, false);
        // The Active boxes keep what they had.
        for (int k = 1; k <= kSubjects; ++k)
            QCOMPARE(subjectControls(w, k).activeBox->isChecked(), !(closedBefore && k == 3));
        // An inactive subject's name field is disabled, and New does not turn it back on.
        QCOMPARE(subjectControls(w, 3).nameEdit->isEnabled(), !closedBefore);
    }

    void newAfterCloseFollowsTheSwitches_data()
    {
        QTest::addColumn<QList<int>>("inactive");   // Active boxes cleared before Close
        QTest::addColumn<bool>("startEnabled");

        QTest::newRow("I to IV inactive") << QList<int>{1, 2, 3, 4} << false;
        QTest::newRow("I to III inactive") << QList<int>{1, 2, 3} << true;
        QTest::newRow("V to X inactive") << QList<int>{5, 6, 7, 8, 9, 10} << true;
        QTest::newRow("all active") << QList<int>{} << true;
    }

    void newAfterCloseFollowsTheSwitches()
    {
        QFETCH(QList<int>, inactive);
        QFETCH(bool, startEnabled);
        FormFixture f;
        TForm1 &w = *f.form;
        w.MenuItem6Click();
        // The draw enables CLEAR and RESET, and the stamp fills status field 1, so the checks
        // after New prove that New turned both off and emptied the field.
        f.drawOnce();   // enables CLEAR and RESET
        w.setStatusText(1, QStringLiteral("Uložené: skôr"));
        for (int k : inactive)
            subjectControls(w, k).activeBox->setChecked(false);
        f.prompts->answers << true << false;
        w.MenuItem7Click();
        QVERIFY(!w.generator().isOpen());

        w.MenuItem6Click();
        QCOMPARE(control<QPushButton>(w, "Button1")->isEnabled(), startEnabled);
        verifyClearAndResetOff(w);
        QVERIFY(w.statusText(1).isEmpty());
        if (startEnabled)
            return;
        // The menu command still starts a draw, which records every subject as inactive.
        f.duringDraw(4, [&] { w.Button2Click(); });
        control<QAction>(w, "MenuItem14")->trigger();
        for (int k = 1; k <= 4; ++k)
            QCOMPARE(f.history(k), QStringList{QStringLiteral("-")});
    }

    // The inactive switches are saved with the file and checked again in the window. After Open
    // they come back inactive, and START follows them to disabled.
    void openFollowsTheStartRule()
    {
        FormFixture f;
        TForm1 &w = *f.form;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("neaktivne.kvz"));
        w.MenuItem6Click();
        for (int k = 1; k <= 4; ++k)
            subjectControls(w, k).activeBox->setChecked(false);
        f.prompts->saveNames << path;
        w.UlozAkoKVZClick();
        for (int k = 1; k <= 4; ++k)
            subjectControls(w, k).activeBox->setChecked(true);
        QVERIFY(control<QPushButton>(w, "Button1")->isEnabled());

        f.prompts->answers << true << false;   // close the open generator, unsaved
        f.prompts->openNames << path;
        w.OtvorKVZClick();
        QVERIFY(w.generator().isOpen());
        QVERIFY(!subjectControls(w, 1).activeBox->isChecked());
        QVERIFY(!control<QPushButton>(w, "Button1")->isEnabled());
    }

    void newWithGeneratorOpen_data()
    {
        QTest::addColumn<Scripted>("scripted");
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<bool>("reset");
        QTest::addColumn<bool>("written");

        const QStringList both{kNew, kSaveOnNew};
        // Only the failed save leaves the changed generator in place. Cancelling the dialog still
        // lets New reset everything.
        QTest::newRow("answered No") << Scripted{"N"} << QStringList{kNew} << false << false;
        QTest::newRow("not saved") << Scripted{"YN"} << both << true << false;
        QTest::newRow("save dialog cancelled") << Scripted{"YY", SaveAnswer::Cancel} << both << true << false;
        QTest::newRow("save failed") << Scripted{"YY", SaveAnswer::Fail} << both << false << false;
        QTest::newRow("saved") << Scripted{"YY", SaveAnswer::Write} << both << true << true;
    }

    void newWithGeneratorOpen()
    {
        QFETCH(Scripted, scripted);
        QFETCH(QStringList, questions);
        QFETCH(bool, reset);
        QFETCH(bool, written);
        FormFixture f;
        TForm1 &w = *f.form;
        QTemporaryDir dir;
        openChangedGenerator(f);
        const QString path = script(f, dir, scripted);

        // The menu action is triggered rather than the slot being called, so the action's
        // connection to New is tested too.
        control<QAction>(w, "MenuItem6")->trigger();
        QCOMPARE(f.prompts->questions, questions);
        QCOMPARE(f.prompts->errors.size(), scripted.save == SaveAnswer::Fail ? 1 : 0);
        QCOMPARE(QFileInfo::exists(path), written);
        if (written)
            QCOMPARE(QFileInfo(path).size(), record_layout::kRecordSize);
        if (reset)
            verifyNewGenerator(w);
        else
            verifyChangedGeneratorKept(f);
        // New keeps the remembered name: the last file saved, or none (a failed
        // Save remembers nothing).
        QCOMPARE(w.generator().fileName(), written ? path : QString());
    }

    void closeCommand_data()
    {
        QTest::addColumn<Scripted>("scripted");
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<bool>("closed");

        const QStringList both{kClose, kSaveOnClose};
        // As with New, only a failed save keeps the generator open. A cancelled dialog closes it
        // unsaved.
        QTest::newRow("answered No") << Scripted{"N"} << QStringList{kClose} << false;
        QTest::newRow("not saved") << Scripted{"YN"} << both << true;
        QTest::newRow("save dialog cancelled") << Scripted{"YY", SaveAnswer::Cancel} << both << true;
        QTest::newRow("save failed") << Scripted{"YY", SaveAnswer::Fail} << both << false;
        QTest::newRow("saved") << Scripted{"YY", SaveAnswer::Write} << both << true;
    }

    void closeCommand()
    {
        QFETCH(Scripted, scripted);
        QFETCH(QStringList, questions);
        QFETCH(bool, closed);
        FormFixture f;
        TForm1 &w = *f.form;
        QTemporaryDir dir;
        openChangedGenerator(f);
        // The old stamp shows whether Close touches status field 1. It is compared only in rows
        // where nothing was written.
        w.setStatusText(1, QStringLiteral("Uložené: skôr"));
        const QString path = script(f, dir, scripted);

        control<QAction>(w, "MenuItem7")->trigger();
        QCOMPARE(f.prompts->questions, questions);
        QCOMPARE(QFileInfo::exists(path), scripted.save == SaveAnswer::Write);
        if (!closed) {
            verifyChangedGeneratorKept(f);
            return;
        }
        verifyClosedState(w);
        // What Close hides stays as it was, for New or Open to replace.
        QCOMPARE(subjectControls(w, 1).nameEdit->text(), QStringLiteral("Dejepis"));
        QCOMPARE(f.history(1).size(), 1);
        QVERIFY(!subjectControls(w, 2).activeBox->isChecked());
        QCOMPARE(w.generator().state().kon(1), 1);
        if (scripted.save != SaveAnswer::Write)
            QCOMPARE(w.statusText(1), QStringLiteral("Uložené: skôr"));
    }

    // Nothing is queued, so the prompts list would show a question if Close asked one with no
    // generator open.
    void closeWithNothingOpenDoesNothing()
    {
        FormFixture f;
        f.form->MenuItem7Click();   // an unscripted question would fail the test
        QVERIFY(f.prompts->questions.isEmpty());
        QCOMPARE(f.form->windowTitle(), QStringLiteral("Zelmaro KVZ"));
    }

    // Worked sequence: the first Save As proposes "Novy.kvz", and the file is written to path.
    // Close and New then keep that name, so the second Save As, cancelled with an empty name,
    // proposes path.
    void saveAfterCloseAndNewProposesTheLastFile()
    {
        FormFixture f;
        TForm1 &w = *f.form;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("skuska.kvz"));
        w.MenuItem6Click();
        f.prompts->saveNames << path;
        w.UlozAkoKVZClick();
        f.prompts->answers << true << false;
        w.MenuItem7Click();
        w.MenuItem6Click();
        QCOMPARE(titleWithoutMark(w), QStringLiteral("Zelmaro KVZ - Novy.kvz"));
        f.prompts->saveNames << QString();
        w.UlozAkoKVZClick();
        QCOMPARE(f.prompts->proposedSaveNames, (QStringList{QStringLiteral("Novy.kvz"), path}));
    }

    void closeQuery_data()
    {
        QTest::addColumn<bool>("open");
        QTest::addColumn<bool>("viaExit");
        QTest::addColumn<Scripted>("scripted");
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<bool>("ends");

        const QStringList both{kQuit, kSaveOnQuit};
        // With no generator open, only the quit question is asked, and answering it ends or keeps
        // the window. With one open, the save question follows, and a failed save alone keeps the
        // window open.
        QTest::newRow("no generator, No") << false << false << Scripted{"N"} << QStringList{kQuit} << false;
        QTest::newRow("no generator, Yes") << false << false << Scripted{"Y"} << QStringList{kQuit} << true;
        QTest::newRow("no generator, Exit") << false << true << Scripted{"Y"} << QStringList{kQuit} << true;
        QTest::newRow("open, No") << true << false << Scripted{"N"} << QStringList{kQuit} << false;
        QTest::newRow("open, not saved") << true << false << Scripted{"YN"} << both << true;
        QTest::newRow("open, save dialog cancelled") << true << false << Scripted{"YY", SaveAnswer::Cancel} << both << true;
        QTest::newRow("open, save failed") << true << false << Scripted{"YY", SaveAnswer::Fail} << both << false;
        QTest::newRow("open, saved") << true << false << Scripted{"YY", SaveAnswer::Write} << both << true;
        QTest::newRow("open, Exit, saved") << true << true << Scripted{"YY", SaveAnswer::Write} << both << true;
    }

    void closeQuery()
    {
        QFETCH(bool, open);
        QFETCH(bool, viaExit);
        QFETCH(Scripted, scripted);
        QFETCH(QStringList, questions);
        QFETCH(bool, ends);
        FormFixture f;
        TForm1 &w = *f.form;
        QTemporaryDir dir;
        if (open)
            openChangedGenerator(f);
        const QString path = script(f, dir, scripted);

        // MenuItem5 is the Exit command. Otherwise close() goes through the window's own close
        // handling, and both paths must ask the same questions.
        if (viaExit)
            control<QAction>(w, "MenuItem5")->trigger();
        else
            w.close();
        QCOMPARE(f.prompts->questions, questions);
        // A window still visible after the close attempt means the quit was refused.
        QCOMPARE(w.isVisible(), !ends);
        QCOMPARE(f.prompts->errors.size(), scripted.save == SaveAnswer::Fail ? 1 : 0);
        QCOMPARE(QFileInfo::exists(path), scripted.save == SaveAnswer::Write);
        if (open && !ends)
            verifyChangedGeneratorKept(f);
    }

    // The close is requested from inside the sixth pass of a draw started by START. Both questions
    // are answered Yes, so the file is saved and the window ends before the draw can record
    // anything.
    void closeQueryDuringADrawSavesAndEndsWithoutRecording()
    {
        FormFixture f;
        TForm1 &w = *f.form;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("pocas.kvz"));
        w.MenuItem6Click();
        subjectControls(w, 1).nameEdit->setText(QStringLiteral("Dejepis"));   // something to save
        f.prompts->answers << true << true;
        f.prompts->saveNames << path;
        bool closed = false;
        // close() returns whether the window accepted the close, which the test checks once
        // Button1Click returns.
        f.duringDraw(6, [&] { closed = w.close(); });
        w.Button1Click();   // returns once the window has closed
        QVERIFY(closed);
        QCOMPARE(f.prompts->questions, (QStringList{kQuit, kSaveOnQuit}));
        QCOMPARE(QFileInfo(path).size(), record_layout::kRecordSize);
        // Save's waits ran inside the sixth pass wait.
        QCOMPARE(f.waits->lengths().mid(6), (QList<int>{200, 300}));
        // No STOP and no further pass: nothing recorded, the numbers stand still.
        for (int k = 1; k <= 4; ++k)
            QVERIFY(f.history(k).isEmpty());
        // The number shown by the interrupted draw is still there, and the pass count confirms
        // that no seventh pass ran.
        QVERIFY(!f.number(1).isEmpty());
        QCOMPARE(f.form->drawPassCount(), 6);
    }

    void realQuestionBox_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("cleared");
        QTest::newRow("Yes") << "Yes" << true;
        QTest::newRow("No") << "No" << false;
        QTest::newRow("box closed with Escape") << "Escape" << false;
    }

    void realQuestionBox()
    {
        QFETCH(QString, answer);
        QFETCH(bool, cleared);
        // No fixture here, so CLEAR opens a real QMessageBox, which has to be answered from inside
        // its own event loop.
        TForm1 form;   // with the real message boxes
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.MenuItem6Click();   // nothing open: no question
        subjectControls(form, 1).historyList->addItem(QStringLiteral("7"));

        bool seen = false;
        // The single shot fires while Button3Click is blocked in the modal box. A failing QVERIFY
        // inside the lambda only leaves the lambda, so seen is checked afterwards to prove the box
        // was found.
        QTimer::singleShot(100, &form, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            seen = true;
            QCOMPARE(box->windowTitle(), QStringLiteral("Question"));
            QCOMPARE(box->icon(), QMessageBox::Warning);
            QCOMPARE(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
            QCOMPARE(box->text(), QStringLiteral("Vymazať doteraz generované hodnoty?"));
            // While the box is open, status field 2 holds CLEAR's warning. After the box closes it
            // goes back to kReady, whatever the answer.
            QCOMPARE(form.statusText(2),
                     QStringLiteral("CLEAR vymaže doteraz vygenerované hodnoty a začne od začiatku!"));
            // Escape closes the box without clearing, the same as No.
            if (answer == QLatin1String("Escape"))
                QTest::keyClick(box, Qt::Key_Escape);
            else
                box->button(answer == QLatin1String("Yes") ? QMessageBox::Yes : QMessageBox::No)->click();
        });
        form.Button3Click();
        QVERIFY(seen);
        QCOMPARE(subjectControls(form, 1).historyList->count(), cleared ? 0 : 1);
        QCOMPARE(form.statusText(2), kReady);
    }
};

QTEST_MAIN(LifecycleCommandsTest)
#include "tst_lifecycle_commands.moc"
