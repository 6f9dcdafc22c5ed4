// What keeps one key press from throwing a day's draws away: the save
// questions come only when something changed, the title marks unsaved changes,
// destructive questions preselect No, and START holds the focus after a draw.
#include "support/form_fixture.h"

#include "app/qt_prompts.h"
#include "app/generator.h"
#include "app/window_title.h"
#include "results/tform6.h"
#include "results/tform7.h"

#include <QCheckBox>
#include <QDir>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

using namespace kvz;
using namespace kvz::testing;

// Registers DefaultAnswer with Qt's metatype system so that data columns and QFETCH can carry it,
// both alone and inside the QList<DefaultAnswer> column.
Q_DECLARE_METATYPE(kvz::DefaultAnswer)

namespace {

// The recorded questions are compared to these texts exactly, so kSaveOnNew and kSaveOnClose stay
// apart: they differ only by the space before the question mark.
const QString kQuit = QStringLiteral("Skončiť program ?!!");
const QString kSaveOnQuit = QStringLiteral("Uložiť nastavenia generátora ?");
const QString kNew = QStringLiteral("Otvoriť nový program?");
const QString kSaveOnNew = QStringLiteral("Uložiť stav generátora?");
const QString kClose = QStringLiteral("Zatvoriť súčasný generátor ?");
const QString kSaveOnClose = QStringLiteral("Uložiť stav generátora ?");
const QString kClear = QStringLiteral("Vymazať doteraz generované hodnoty?");

// The ways a generator can change, and RESET, which changes nothing the file keeps.
enum class Change {
    TypeName,
    TypeRange,
    ClearActive,
    SubjectCount,
    Repetition,
    ShowTexts,
    Draw,
    Clear,
    QuestionTexts,
    // The one row whose expected result leaves the generator unmarked.
    Reset,
};

} // namespace

// Q_DECLARE_METATYPE has to stand outside any namespace, which is why the anonymous namespace is
// closed here and opened again below.
Q_DECLARE_METATYPE(Change)

namespace {

// Performs one change the way a user would, by clicking and typing. Most cases act on subject II's
// controls. SubjectCount clicks subject VI's count button, so it still changes something when the
// count was already two.
void make(FormFixture &f, Change change)
{
    TForm1 &w = *f.form;
    const SubjectControls &s = subjectControls(w, 2);
    switch (change) {
    case Change::TypeName:
        typeInto(s.nameEdit, QStringLiteral("Fyzika"));
        return;
    case Change::TypeRange:
        typeInto(s.toEdit, QStringLiteral("25"));
        return;
    case Change::ClearActive:
        QTest::mouseClick(s.activeBox, Qt::LeftButton);
        return;
    case Change::SubjectCount:
        QTest::mouseClick(subjectControls(w, 6).countButton, Qt::LeftButton);
        return;
    case Change::Repetition:
        QTest::mouseClick(control<QRadioButton>(w, "RadioButton1"), Qt::LeftButton);
        return;
    case Change::ShowTexts:
        QTest::mouseClick(control<QCheckBox>(w, "CheckBox11"), Qt::LeftButton);
        return;
    case Change::Draw:
        f.drawOnce();
        return;
    case Change::Clear:
        // The answer is queued before the click so that the confirmation asked during it gets Yes
        // and the values really are cleared.
        f.prompts->answers << true;
        QTest::mouseClick(control<QPushButton>(w, "Button3"), Qt::LeftButton);
        return;
    case Change::QuestionTexts: {
        QTest::mouseClick(s.questionButton, Qt::LeftButton);
        // The question editor is found by its object name. The QPointer turns null once that
        // window is deleted, and the QTRY_VERIFY below waits for that after Button1 confirms.
        QPointer<TForm7> editor = openWindow<TForm7>(w, "Form7");
        QVERIFY(editor);
        control<QPlainTextEdit>(editor, "Memo1")->setPlainText(QStringLiteral("1) Prvá otázka\n2) Druhá otázka\n3) Tretia otázka\n"
                                                   "4) Štvrtá otázka\n5) Piata otázka\n6) Šiesta otázka\n"
                                                   "7) Siedma otázka\n8) Ôsma otázka\n9) Deviata otázka\n"
                                                   "10) Desiata otázka"));   // as many as "to" says: only the texts change
        QTest::mouseClick(control<QPushButton>(editor, "Button1"), Qt::LeftButton);
        QTRY_VERIFY(!editor);
        return;
    }
    case Change::Reset:
        // Button4 is RESET, which the data row expects to leave the generator unmarked.
        QTest::mouseClick(control<QPushButton>(w, "Button4"), Qt::LeftButton);
        return;
    }
}

// A saved generator with one draw behind it, so that CLEAR and RESET act.
void savedGeneratorWithADraw(FormFixture &f, const QTemporaryDir &dir)
{
    // Starts a new generator, draws once and saves it under the temporary folder, so that every
    // test begins from an unmarked, saved state with values that CLEAR and RESET can act on.
    TForm1 &w = *f.form;
    w.MenuItem6Click();
    f.drawOnce();
    // The fake save prompt hands out the names queued in saveNames, so the name has to be queued
    // before the save command asks for it.
    f.prompts->saveNames << dir.filePath(QStringLiteral("skuska.kvz"));
    w.UlozAkoKVZClick();
    QVERIFY(!w.generator().isModified());
}

} // namespace

class SlipGuardsTest : public QObject
{
    Q_OBJECT

private slots:
    void changesMarkTheGenerator_data()
    {
        // Ten rows, one for each Change value; only RESET expects no mark.
        QTest::addColumn<Change>("change");
        QTest::addColumn<bool>("modified");
        QTest::newRow("name typed") << Change::TypeName << true;
        QTest::newRow("range typed") << Change::TypeRange << true;
        QTest::newRow("Active box cleared") << Change::ClearActive << true;
        QTest::newRow("subject count") << Change::SubjectCount << true;
        QTest::newRow("repetition switch") << Change::Repetition << true;
        QTest::newRow("show question texts") << Change::ShowTexts << true;
        QTest::newRow("a draw") << Change::Draw << true;
        QTest::newRow("CLEAR") << Change::Clear << true;
        QTest::newRow("question texts confirmed") << Change::QuestionTexts << true;
        QTest::newRow("RESET: only the shown numbers") << Change::Reset << false;
    }

    // Every change of what the file keeps marks the generator and its title,
    // and Save takes the mark away.
    void changesMarkTheGenerator()
    {
        QFETCH(Change, change);
        QFETCH(bool, modified);
        FormFixture f;
        TForm1 &w = *f.form;
        QTemporaryDir dir;
        savedGeneratorWithADraw(f, dir);
        // Qt shows the "[*]" placeholder in the title as a mark only while windowModified is set,
        // so the title has to keep the placeholder and the flag carries the state.
        QVERIFY(!w.isWindowModified());
        QVERIFY(w.windowTitle().endsWith(QStringLiteral("[*]")));
        // The spy counts transitions of the modified flag, not individual edits.
        QSignalSpy changed(&w.generator(), &Generator::modifiedChanged);

        make(f, change);
        QCOMPARE(w.generator().isModified(), modified);
        QCOMPARE(w.isWindowModified(), modified);
        // A marking change emits exactly once; RESET emits nothing.
        QCOMPARE(changed.count(), modified ? 1 : 0);
        make(f, Change::TypeName);   // already marked: no second signal
        // In the RESET row this TypeName is the first change that marks, so every row reaches
        // exactly one signal here.
        QCOMPARE(changed.count(), 1);

        // Saving to the same path clears the mark. That is the second transition, and its argument
        // is false.
        f.prompts->saveNames << dir.filePath(QStringLiteral("skuska.kvz"));
        w.UlozAkoKVZClick();
        QVERIFY(!w.isWindowModified());
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.last().constFirst().toBool(), false);
    }

    // New and Open begin unmarked, though they set every control; Close
    // leaves nothing to save.
    void newOpenAndCloseBeginUnmarked()
    {
        FormFixture f;
        TForm1 &w = *f.form;
        QTemporaryDir dir;
        w.MenuItem6Click();
        QVERIFY(!w.isWindowModified());
        // titleWithoutMark compares the title without the "[*]" placeholder. A new generator is
        // named after the default file.
        QCOMPARE(titleWithoutMark(w), QStringLiteral("Zelmaro KVZ - Novy.kvz"));

        f.drawOnce();
        const QString path = dir.filePath(QStringLiteral("skuska.kvz"));
        f.prompts->saveNames << path;
        w.UlozAkoKVZClick();
        // A draw after the save marks the generator again, so Open has to ask whether to save.
        f.drawOnce();
        QVERIFY(w.isWindowModified());

        f.prompts->answers << true << false;   // Close, not saved
        f.prompts->openNames << path;
        // Open first closes the current generator, which uses the two queued answers, and then
        // takes the queued file name.
        w.OtvorKVZClick();
        QVERIFY(w.generator().isOpen());
        QVERIFY(!w.isWindowModified());
        // The title shows the opened path with native separators.
        QCOMPARE(titleWithoutMark(w), QStringLiteral("Zelmaro KVZ - ") + QDir::toNativeSeparators(path));

        make(f, Change::TypeName);
        f.prompts->answers << true << false;   // Close, not saved
        w.MenuItem7Click();
        QVERIFY(!w.generator().isOpen());
        QVERIFY(!w.isWindowModified());
        // Compared through windowTitle rather than titleWithoutMark: with no generator open the
        // title is the bare program name, without a placeholder.
        QCOMPARE(w.windowTitle(), QStringLiteral("Zelmaro KVZ"));
    }

    // The questions each command asks and the button each preselects: No
    // where Yes destroys something, Yes where it saves.
    void questionsAndTheirDefaults_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<QList<DefaultAnswer>>("defaults");
        using enum DefaultAnswer;
        QTest::newRow("CLEAR") << "CLEAR" << false << QStringList{kClear} << QList{No};
        QTest::newRow("New, changed") << "New" << true << QStringList{kNew, kSaveOnNew} << QList{No, Yes};
        QTest::newRow("New, saved") << "New" << false << QStringList{kNew} << QList{No};
        QTest::newRow("Close, changed") << "Close" << true << QStringList{kClose, kSaveOnClose} << QList{No, Yes};
        QTest::newRow("Close, saved") << "Close" << false << QStringList{kClose} << QList{No};
        // Open closes the current generator first, so it asks Close's questions, not its own.
        QTest::newRow("Open, changed") << "Open" << true << QStringList{kClose, kSaveOnClose} << QList{No, Yes};
        QTest::newRow("Open, saved") << "Open" << false << QStringList{kClose} << QList{No};
        // Exit is the only command whose first question preselects Yes.
        QTest::newRow("Exit, changed") << "Exit" << true << QStringList{kQuit, kSaveOnQuit} << QList{Yes, Yes};
        QTest::newRow("Exit, saved") << "Exit" << false << QStringList{kQuit} << QList{Yes};
    }

    void questionsAndTheirDefaults()
    {
        QFETCH(QString, command);
        QFETCH(bool, changed);
        QFETCH(QStringList, questions);
        QFETCH(QList<DefaultAnswer>, defaults);
        FormFixture f;
        TForm1 &w = *f.form;
        QTemporaryDir dir;
        savedGeneratorWithADraw(f, dir);
        if (changed)
            make(f, Change::TypeName);
        // Clears whatever the setup recorded, so that only the questions of the command under test
        // are compared.
        f.prompts->questions.clear();
        f.prompts->questionDefaults.clear();

        // Yes to every question but the last, so that each of them is reached.
        for (qsizetype i = 0; i < questions.size(); ++i)
            f.prompts->answers << (i + 1 < questions.size());
        // With a single question the loop's only answer is No, so Open stops before its file
        // dialog and needs no queued name.
        if (command == QLatin1String("Open") && questions.size() > 1)
            f.prompts->openNames << QString();   // the generator was closed: the dialog is cancelled
        if (command == QLatin1String("CLEAR"))
            w.Button3Click();
        else if (command == QLatin1String("New"))
            w.MenuItem6Click();
        else if (command == QLatin1String("Close"))
            w.MenuItem7Click();
        else if (command == QLatin1String("Open"))
            w.OtvorKVZClick();
        else
            w.ZatvorCentral();
        QCOMPARE(f.prompts->questions, questions);
        QCOMPARE(f.prompts->questionDefaults, defaults);
    }

    // The real question box preselects the button the question asks for.
    void questionBoxPreselects_data()
    {
        QTest::addColumn<DefaultAnswer>("preselected");
        QTest::newRow("No") << DefaultAnswer::No;
        QTest::newRow("Yes") << DefaultAnswer::Yes;
    }

    void questionBoxPreselects()
    {
        QFETCH(DefaultAnswer, preselected);
        QtPrompts prompts;
        QMessageBox::StandardButton seen = QMessageBox::NoButton;
        // A zero-delay timer fires inside the modal loop that question() starts. Return presses
        // the box's default button, so the answer is Yes exactly when Yes was preselected.
        QTimer::singleShot(0, [&seen] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            seen = box->standardButton(box->defaultButton());
            QTest::keyClick(box, Qt::Key_Return);
        });
        const bool answer = prompts.question(nullptr, kClear, preselected);
        QCOMPARE(seen, preselected == DefaultAnswer::No ? QMessageBox::No : QMessageBox::Yes);
        QCOMPARE(answer, preselected == DefaultAnswer::Yes);
    }

    // After STOP, and after the results window closes, Space starts the next
    // draw: START has the focus, not a command that discards the generator.
    void startHasTheFocusAfterADraw_data()
    {
        QTest::addColumn<bool>("resultsWindow");
        QTest::newRow("no results window") << false;
        QTest::newRow("results window closed") << true;
    }

    void startHasTheFocusAfterADraw()
    {
        QFETCH(bool, resultsWindow);
        FormFixture f;
        TForm1 &w = *f.form;
        w.activateWindow();
        w.MenuItem6Click();
        // The results window is shown after a draw only when this box is ticked, which is what the
        // data row chooses.
        control<QCheckBox>(w, "CheckBox11")->setChecked(resultsWindow);
        speedButton(w, 1)->setFocus();   // New, as a click on it leaves it
        f.drawOnce();
        QPushButton *start = control<QPushButton>(w, "Button1");
        if (resultsWindow) {
            QPointer<TForm6> results = openWindow<TForm6>(w, "Form6");
            QVERIFY(results);
            // While the results window is open the main window is disabled. It has to be enabled
            // again before focus can return to START.
            QVERIFY(!w.isEnabled());
            results->close();
            QTRY_VERIFY(!results);
            QVERIFY(w.isEnabled());
        }
        // Button1 is START. It has to hold the focus even though New had it before the draw.
        QCOMPARE(w.focusWidget(), start);

        // The fixture runs the click on Button2 during the draw that the Space press below starts,
        // which ends that draw.
        f.duringDraw(3, [&w] { QTest::mouseClick(control<QPushButton>(w, "Button2"), Qt::LeftButton); });
        QTest::keyClick(w.focusWidget(), Qt::Key_Space);
        // No question was recorded, so Space did not reach a command that discards the generator.
        QVERIFY(f.prompts->questions.isEmpty());
        // Subject I's history holds the draw made earlier and the one Space started.
        QCOMPARE(f.history(1).size(), 2);
    }
};

// QTEST_MAIN supplies main(), creating the application object that the widgets need, and runs
// every private slot.
QTEST_MAIN(SlipGuardsTest)
#include "tst_slip_guards.moc"
