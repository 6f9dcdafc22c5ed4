/*
 * Checks the table of control states that each step of the generator window sets, the rules that
 * turn a setting into on or off for given window facts, and the gate that says whether a command
 * may run. Rows from commandStates become short texts such as "START on" or "panels shown 1-4" and
 * are compared as sorted lists, so the order of rows is ignored but their number is not. Loop
 * tests walk kEverySteps to check that no step switches a control twice and that only the draw
 * lock and unlock hold and restore. Each data slot feeds QTest rows that the matching test slot
 * fetches by column name.
 */
#include "app/generator_constants.h"
#include "engine/command_gate.h"
#include "engine/command_states.h"

#include <QTest>

#include <map>
#include <utility>

using namespace kvz;

// Registering these types lets QTest data columns and QFETCH carry them; Setting is not
// registered, so its column further down travels as int.
Q_DECLARE_METATYPE(kvz::Step)
Q_DECLARE_METATYPE(kvz::Command)
Q_DECLARE_METATYPE(kvz::WindowFacts)

namespace {

// Maps a control to the word the expected texts use by its position in the enum, so the table must
// list the names in the enum's order.
const char *controlName(Control control)
{
    static const char *const names[] = {
        "START",        "STOP",       "CLEAR",        "RESET",         "settings",     "generation",
        "count",        "New",        "Open",         "Save",          "print menu",   "print text",
        "print picture", "print button", "Close",     "Exit",          "file menu",    "generator menu",
        "about menu",   "START item", "RESET item",   "CLEAR item",    "START tool",   "STOP tool",
        "candidate",    "class list",
        "panels",       "active",     "questions",    "histories",     "edits",
    };
    // Only the count is checked: a control added to the enum without a name stops the build, but
    // two swapped names would not.
    static_assert(std::size(names) == static_cast<size_t>(Control::SubjectEdits) + 1);
    return names[static_cast<size_t>(control)];
}

// Subject controls are taken to be the enum values from SubjectPanels onward, which the name table
// lists last.
bool isSubjectControl(Control control)
{
    return control >= Control::SubjectPanels;
}

// "START on", "settings hidden", "edits read-only", "New held", "Save as before";
// a subject control that differs between subjects lists them: "panels shown 1-4".
QString rowText(const StateRow &row, const WindowFacts &facts)
{
    // The text is the control's name, then a word chosen by the row's setting and switch,
    // evaluated against the facts.
    QString text = QString::fromLatin1(controlName(row.control)) + u' ';
    // Held and Restored rows return before any fact is read, so their text is the same whatever
    // the window shows.
    if (row.setting == Setting::Held)
        return text + QStringLiteral("held");
    if (row.setting == Setting::Restored)
        return text + QStringLiteral("as before");
    // Maps on or off to the word for the switch: Enabled gives on/off, Shown gives shown/hidden,
    // ReadOnly gives read-only/editable; an unknown switch gives an empty word.
    auto word = [&row](bool on) {
        switch (row.what) {
        case Switch::Enabled: return on ? QStringLiteral("on") : QStringLiteral("off");
        case Switch::Shown: return on ? QStringLiteral("shown") : QStringLiteral("hidden");
        case Switch::ReadOnly: return on ? QStringLiteral("read-only") : QStringLiteral("editable");
        }
        return QString();
    };
    // A control outside the subjects is evaluated once with subject 0; held is always passed as
    // true here, which could matter only to Restored rows, and those returned above.
    if (!isSubjectControl(row.control))
        return text + word(settingIsOn(row.setting, facts, 0, true));
    // last ends as the highest subject whose setting is on, or 0 if none is.
    int last = 0;
    for (int k = 1; k <= kSubjects; ++k)
        if (settingIsOn(row.setting, facts, k, true))
            last = k;
    // The on subjects must form one run from 1 to last, so a text like "1-4" tells the whole
    // pattern; on for 1..4 and off after gives last 4 and passes, while on for 2 alone would fail.
    bool fromFirst = true;
    for (int k = 1; k <= kSubjects; ++k)
        fromFirst = fromFirst && settingIsOn(row.setting, facts, k, true) == (k <= last);
    // Q_ASSERT is compiled out when QT_NO_DEBUG is defined, so in such builds a gap in the run
    // goes unnoticed and the text still reads "1-last".
    Q_ASSERT(fromFirst);
    // All off or all on reads like a plain control, e.g. "panels hidden"; a partial run adds the
    // range, e.g. "panels shown 1-4" when subjects 1 to 4 are on.
    if (last == 0 || last == kSubjects)
        return text + word(last == kSubjects);
    return text + word(true) + QStringLiteral(" 1-%1").arg(last);
}

// Sorting lets a step's rows be compared with an expected list written in any order; duplicates
// stay and still count.
QStringList stepTexts(Step step, const WindowFacts &facts)
{
    QStringList texts;
    for (const StateRow &row : commandStates(step))
        texts << rowText(row, facts);
    texts.sort();
    return texts;
}

// Takes the list by value, so the caller's expected list is left unsorted.
QStringList sorted(QStringList texts)
{
    texts.sort();
    return texts;
}

// Builds the facts the rules read; the default subject count of 4 matches the "1-4" ranges in the
// expected lists.
WindowFacts facts(bool activeSubjectShown, bool historyShown, int count = 4)
{
    return WindowFacts{activeSubjectShown, historyShown, count};
}

// The loop tests check exactly these steps; a step added to the enum goes unchecked by them until
// it is listed here.
const Step kEverySteps[] = {Step::StartUp,          Step::NewWithoutGenerator, Step::NewOverGenerator, Step::Close,
                            Step::Clear,            Step::Reset,               Step::OpenWaits,        Step::Opened,
                            Step::DrawLock,         Step::DrawUnlock,          Step::SubjectActivated, Step::SubjectSwitches};

// CLEAR and RESET on the hidden panels keep their states.
const QStringList kGeneratorOff = {
    "START on", "STOP off", "settings hidden", "generation hidden", "panels hidden",
    "New on", "Open on", "Save off", "Close off", "RESET item off", "CLEAR item off", "print menu off",
    "generator menu off", "print button off", "START tool off", "STOP tool off"};

// The file commands the draw lock holds; the unlock list below names the same controls, as
// unlockRestoresWhatTheLockHeld also demands.
const QStringList kHeld = {"New held", "Open held", "Save held", "print text held", "print picture held",
                           "Close held", "Exit held"};

const QStringList kRestored = {"New as before", "Open as before", "Save as before", "print text as before",
                               "print picture as before", "Close as before", "Exit as before"};

} // namespace

// Data-driven QTest suite: each _data slot adds named rows, and QTest runs the slot of the same
// name once per row, fetching the columns with QFETCH.
class CommandStatesTest : public QObject
{
    Q_OBJECT

private slots:
    // What every step leaves switched, written out as the window shows it.
    void stepSwitchesItsControls_data()
    {
        QTest::addColumn<Step>("step");
        QTest::addColumn<WindowFacts>("facts");
        QTest::addColumn<QStringList>("expected");

        // Fragments shared by several rows: what any New sets up, the rows cleared because nothing
        // is drawn yet, and the rows added only when New starts with no generator.
        const QStringList newGenerator = {
            "settings shown", "generation shown", "panels shown 1-4", "STOP off", "Save on", "Close on",
            "START item on", "print menu on", "print button on", "START tool on", "STOP tool off", "count on"};
        const QStringList nothingDrawn = {"CLEAR off", "RESET off", "CLEAR item off", "RESET item off"};
        const QStringList afterClose = {"panels on", "active on", "generator menu on"};

        // Start-up and Close share kGeneratorOff; start-up adds rows that Close leaves as they
        // were, such as the enabled state of settings and panels.
        QTest::newRow("start-up") << Step::StartUp << facts(false, false)
                                  << kGeneratorOff + QStringList{"settings on", "generation on", "panels on",
                                                                 "START item off", "CLEAR off", "RESET off"};
        QTest::newRow("Close") << Step::Close << facts(true, true) << kGeneratorOff;
        // The two New rows differ only in the facts and so only in START: with an active subject
        // shown it goes on, with none it stays off, as in the StartRule rows further down.
        QTest::newRow("New after start-up") << Step::NewWithoutGenerator << facts(true, false)
                                            << newGenerator + nothingDrawn + afterClose + QStringList{"START on"};
        QTest::newRow("New, no subject active") << Step::NewWithoutGenerator << facts(false, false)
                                                << newGenerator + nothingDrawn + afterClose + QStringList{"START off"};
        // Over a running generator, the afterClose rows are not part of the step.
        QTest::newRow("New over a generator") << Step::NewOverGenerator << facts(true, false)
                                              << newGenerator + nothingDrawn + QStringList{"START on"};
        QTest::newRow("CLEAR") << Step::Clear << facts(true, false) << nothingDrawn;
        QTest::newRow("RESET") << Step::Reset << facts(true, true) << QStringList{"RESET off", "RESET item off"};
        QTest::newRow("Open waits") << Step::OpenWaits << facts(false, false)
                                    << QStringList{"settings shown", "generation shown"};
        const QStringList opened = {"Save on", "print menu on", "Close on", "New on", "Open on", "print button on",
                                    "START tool on", "STOP tool off", "generator menu on", "START item on"};
        // The menu's CLEAR and RESET go on with or without a history; the
        // buttons are left as they were.
        QTest::newRow("Opened with a history")
            << Step::Opened << facts(true, true)
            << opened + QStringList{"START on", "CLEAR item on", "RESET item on"};
        QTest::newRow("Opened without a history, nothing active")
            << Step::Opened << facts(false, false) << opened + QStringList{"START off", "CLEAR item on", "RESET item on"};
        // Lock facts are both true and unlock facts both false, yet the lock expects START off and
        // the unlock expects START, CLEAR and RESET on, so these rows pin those states as not
        // following the facts.
        QTest::newRow("START's lock")
            << Step::DrawLock << facts(true, true)
            << kHeld + QStringList{"file menu hidden", "about menu hidden", "generator menu hidden", "START off",
                                   "STOP on", "CLEAR off", "RESET off", "settings off", "questions off",
                                   "active off", "histories off", "edits read-only", "candidate read-only",
                                   "class list off", "START item off",
                                   "RESET item off", "CLEAR item off", "print button off", "START tool off",
                                   "STOP tool on"};
        QTest::newRow("STOP's unlock")
            << Step::DrawUnlock << facts(false, false)
            << kRestored + QStringList{"file menu shown", "about menu shown", "generator menu shown", "START on",
                                       "STOP off", "CLEAR on", "RESET on", "settings on", "count on",
                                       "questions on", "active on", "histories on", "edits editable",
                                       "candidate editable", "class list on",
                                       "START item on", "RESET item on", "CLEAR item on", "print button on",
                                       "START tool on", "STOP tool off"};
        // Ticking Active turns START on even though the facts say no active subject is shown.
        QTest::newRow("Active box ticked") << Step::SubjectActivated << facts(false, false)
                                           << QStringList{"START on"};
        // Switching subjects makes START follow only whether an active subject is shown; a shown
        // history in the second row does not turn it on.
        QTest::newRow("switches, one shown subject active") << Step::SubjectSwitches << facts(true, false)
                                                            << QStringList{"START on"};
        QTest::newRow("switches, none active") << Step::SubjectSwitches << facts(false, true)
                                               << QStringList{"START off"};
    }

    // The step's sorted texts must equal the sorted expected list, so a missing, extra or changed
    // row fails.
    void stepSwitchesItsControls()
    {
        QFETCH(Step, step);
        QFETCH(WindowFacts, facts);
        QFETCH(QStringList, expected);
        QCOMPARE(stepTexts(step, facts), sorted(expected));
    }

    // Two rows of one step on the same switch of one control would make the
    // outcome depend on their order.
    void noStepSwitchesAControlTwice()
    {
        // A fresh map for each step counts rows per control and switch; a control may appear once
        // per switch, e.g. start-up's "settings hidden" and "settings on".
        for (Step step : kEverySteps) {
            std::map<std::pair<Control, Switch>, int> seen;
            for (const StateRow &row : commandStates(step)) {
                const std::pair<Control, Switch> key(row.control, row.what);
                // The count reaches 2 on a key's second row; the message gives the step as its
                // enum number and the control's name.
                QVERIFY2(++seen[key] == 1,
                         qPrintable(QStringLiteral("step %1: %2").arg(int(step)).arg(controlName(row.control))));
            }
        }
    }

    // Whatever a draw holds back, its unlock gives back.
    void unlockRestoresWhatTheLockHeld()
    {
        // Controls are gathered in row order, so the QCOMPARE below needs the unlock to restore
        // them in the same order the lock holds them, not just the same set.
        QList<Control> held, restored;
        for (const StateRow &row : commandStates(Step::DrawLock))
            if (row.setting == Setting::Held)
                held << row.control;
        for (const StateRow &row : commandStates(Step::DrawUnlock))
            if (row.setting == Setting::Restored)
                restored << row.control;
        // Without this check, a lock and an unlock with no such rows would pass as two equal empty
        // lists.
        QVERIFY(!held.isEmpty());
        QCOMPARE(restored, held);
        // Held and Restored belong only to the lock and the unlock; any other listed step that
        // uses them fails.
        for (Step step : kEverySteps)
            if (step != Step::DrawLock && step != Step::DrawUnlock)
                for (const StateRow &row : commandStates(step))
                    QVERIFY(row.setting != Setting::Held && row.setting != Setting::Restored);
    }

    void rulesFollowTheWindow_data()
    {
        // Setting travels as int because no metatype is declared for it; the test casts it back.
        QTest::addColumn<int>("setting");
        QTest::addColumn<WindowFacts>("facts");
        QTest::addColumn<int>("subject");
        QTest::addColumn<bool>("held");
        QTest::addColumn<bool>("on");

        // Adds one row; held is the state the control had when the lock held it, and only the
        // Restored rows vary it.
        auto row = [](const char *name, Setting s, WindowFacts f, int subject, bool held, bool on) {
            QTest::newRow(name) << int(s) << f << subject << held << on;
        };
        // START follows whether an active subject is shown, and CLEAR whether a history is shown;
        // the other fact is set the opposite way to show that it is ignored.
        row("START: an active subject shown", Setting::StartRule, facts(true, false), 0, true, true);
        row("START: none", Setting::StartRule, facts(false, true), 0, true, false);
        row("CLEAR: a history", Setting::HistoryRule, facts(false, true), 0, true, true);
        row("CLEAR: no history", Setting::HistoryRule, facts(true, false), 0, true, false);
        // WithinCount is on for subjects up to the count and off beyond it; subject 0, used for
        // controls outside the subjects, is off even with count 1.
        row("count 6, subject 6", Setting::WithinCount, facts(true, true, 6), 6, true, true);
        row("count 6, subject 7", Setting::WithinCount, facts(true, true, 6), 7, true, false);
        row("count 1, not a subject control", Setting::WithinCount, facts(true, true, 1), 0, true, false);
        // Held is always off; Restored gives back the held argument whatever the facts say.
        row("held is off", Setting::Held, facts(true, true), 0, true, false);
        row("restored on", Setting::Restored, facts(false, false), 0, true, true);
        row("restored off", Setting::Restored, facts(true, true), 0, false, false);
    }

    void rulesFollowTheWindow()
    {
        QFETCH(int, setting);
        QFETCH(WindowFacts, facts);
        QFETCH(int, subject);
        QFETCH(bool, held);
        QFETCH(bool, on);
        QCOMPARE(settingIsOn(static_cast<Setting>(setting), facts, subject, held), on);
    }

    void gateDecides_data()
    {
        // Each row gives a command and a situation: something open, a draw running, an Open or
        // Save waiting.
        QTest::addColumn<Command>("command");
        QTest::addColumn<bool>("open");
        QTest::addColumn<bool>("drawing");
        QTest::addColumn<bool>("fileWaits");
        QTest::addColumn<bool>("mayRun");

        auto row = [](const char *name, Command c, bool open, bool drawing, bool fileWaits, bool may) {
            QTest::newRow(name) << c << open << drawing << fileWaits << may;
        };
        // Most commands are refused while drawing or while a file waits; the rows also check the
        // exceptions.
        row("New, nothing open", Command::New, false, false, false, true);
        row("New while drawing", Command::New, true, true, false, false);
        row("New while Open waits", Command::New, true, false, true, false);
        row("Open, nothing open", Command::Open, false, false, false, true);
        row("Open while Save waits", Command::Open, true, false, true, false);
        row("Save, open", Command::Save, true, false, false, true);
        row("Save, nothing open", Command::Save, false, false, false, false);
        row("Save while drawing", Command::Save, true, true, false, false);
        row("Save while Save waits", Command::Save, true, false, true, false);
        // Save, Close, the prints and the exam protocol also need something open, while New, Open,
        // Exit and START run with nothing open.
        row("Close, open", Command::Close, true, false, false, true);
        row("Close, nothing open", Command::Close, false, false, false, false);
        row("Exit, nothing open", Command::Exit, false, false, false, true);
        row("Exit while drawing", Command::Exit, true, true, false, false);
        // The close box stays available during a draw but not while a file waits.
        row("close box while drawing", Command::CloseWindow, true, true, false, true);
        row("close box while Open waits", Command::CloseWindow, true, false, true, false);
        row("START, nothing open", Command::Start, false, false, false, true);
        row("START while drawing", Command::Start, true, true, false, false);
        row("START while Open waits", Command::Start, true, false, true, false);
        // STOP runs only during a draw, even if a file also waits.
        row("STOP while drawing", Command::Stop, true, true, false, true);
        row("STOP, no draw", Command::Stop, true, false, false, false);
        row("STOP while drawing and a file waits", Command::Stop, true, true, true, true);
        row("CLEAR, open", Command::Clear, true, false, false, true);
        row("CLEAR while drawing", Command::Clear, true, true, false, false);
        row("RESET while Save waits", Command::Reset, true, false, true, false);
        row("print text, nothing open", Command::PrintText, false, false, false, false);
        row("print text while drawing", Command::PrintText, true, true, false, false);
        row("print picture while Open waits", Command::PrintPicture, true, false, true, false);
        row("print picture, open", Command::PrintPicture, true, false, false, true);
        row("question editor while drawing", Command::QuestionEditor, true, true, false, false);
        row("question editor, open", Command::QuestionEditor, true, false, false, true);
        row("results window while drawing", Command::ResultsWindow, true, true, false, false);
        row("information, nothing open", Command::InformationWindow, false, false, false, true);
        row("information while Open waits", Command::InformationWindow, true, false, true, false);
        row("manual while drawing", Command::Manual, true, true, false, false);
        row("class list, nothing open", Command::ClassList, false, false, false, true);
        row("class list while drawing", Command::ClassList, true, true, false, false);
        row("class list while Save waits", Command::ClassList, true, false, true, false);
        row("exam protocol, open", Command::ExamProtocol, true, false, false, true);
        row("exam protocol, nothing open", Command::ExamProtocol, false, false, false, false);
        row("exam protocol while drawing", Command::ExamProtocol, true, true, false, false);
        row("restore, nothing open", Command::Restore, false, false, false, true);
        row("restore while drawing", Command::Restore, true, true, false, false);
        row("restore while Open waits", Command::Restore, true, false, true, false);
        // Presenter keys run in every situation listed.
        row("presenter keys, nothing open", Command::PresenterKeys, false, false, false, true);
        row("presenter keys while drawing", Command::PresenterKeys, true, true, false, true);
        row("presenter keys while a file waits", Command::PresenterKeys, true, false, true, true);
        row("zoom, nothing open", Command::Zoom, false, false, false, true);
        row("zoom while drawing", Command::Zoom, true, true, false, false);
        row("zoom while Save waits", Command::Zoom, true, false, true, false);
    }

    void gateDecides()
    {
        QFETCH(Command, command);
        QFETCH(bool, open);
        QFETCH(bool, drawing);
        QFETCH(bool, fileWaits);
        QFETCH(bool, mayRun);
        // CommandSituation takes the three flags in the order open, drawing, fileWaits.
        QCOMPARE(commandMayRun(command, CommandSituation{open, drawing, fileWaits}), mayRun);
    }
};

// Builds a main that runs the suite under a QCoreApplication instead of a widget application.
QTEST_GUILESS_MAIN(CommandStatesTest)
#include "tst_command_states.moc"
