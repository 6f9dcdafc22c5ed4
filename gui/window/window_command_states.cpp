// The main window's side of the command states: which widget or action each
// control of a step's rows is, and the gate every command's handler asks.
#include "window/tform1.h"

#include "engine/draw_commands.h"
#include "files/generator_files.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>

using namespace kvz;

// Turns a state row's control into the widgets or actions it switches, each tagged with its
// subject: 0 for a window-wide control, k for a subject's own, so that settingIsOn() can decide
// per subject.
QList<TForm1::ControlTarget> TForm1::controlsOf(Control control) const
{
    auto single = [](QObject *object) { return QList<ControlTarget>{{object, 0}}; };
    // Walks subjects 1..kSubjects in order. A part may give several objects; SubjectEdits gives
    // three per subject, all tagged with the same k.
    auto everySubject = [this](auto part) {
        QList<ControlTarget> targets;
        for (int k = 1; k <= kSubjects; ++k)
            for (QObject *object : part(subject(k)))
                targets.append({object, k});
        return targets;
    };
    using List = QList<QObject *>;
    switch (control) {
    case Control::StartButton: return single(Button1);
    case Control::StopButton: return single(Button2);
    case Control::ClearButton: return single(Button3);
    case Control::ResetButton: return single(Button4);
    case Control::SettingsPanel: return single(m_settings.GroupBox2);
    case Control::GenerationPanel: return single(GroupBox3);
    case Control::CountPanel: return single(m_settings.GroupBox5);
    case Control::NewCommand: return single(MenuItem6);    // drives SpeedButton1
    case Control::OpenCommand: return single(MenuItem2);   // drives SpeedButton2
    case Control::SaveCommand: return single(MenuItem3);   // drives SpeedButton3
    // A menu is switched through its menuAction(), so its entry in the menu bar is disabled or
    // hidden, not just the popup.
    case Control::PrintMenu: return single(MenuItem4->menuAction());
    case Control::PrintTextItem: return single(MenuItem15);
    case Control::PrintPictureItem: return single(MenuItem18);
    // The print tool button and the arrow beside it always take the same setting.
    case Control::PrintButton: return {{SpeedButton[4], 0}, {PrintMenuButton, 0}};
    case Control::CloseItem: return single(MenuItem7);
    case Control::ExitItem: return single(MenuItem5);
    case Control::FileMenu: return single(MenuItem1->menuAction());
    case Control::GeneratorMenu: return single(MenuItem13->menuAction());
    case Control::AboutMenu: return single(MenuItem8->menuAction());
    case Control::StartItem: return single(MenuItem14);
    case Control::ResetItem: return single(MenuItem16);
    case Control::ClearItem: return single(MenuItem17);
    case Control::StartToolButton: return single(SpeedButton[5]);
    case Control::StopToolButton: return single(SpeedButton[6]);
    case Control::CandidateEdit: return single(StudentEdit);
    case Control::ClassListButton: return single(ClassListButton);
    case Control::SubjectPanels: return everySubject([](const SubjectControls &s) { return List{s.panel}; });
    case Control::SubjectActiveBoxes: return everySubject([](const SubjectControls &s) { return List{s.activeBox}; });
    case Control::SubjectQuestionButtons:
        return everySubject([](const SubjectControls &s) { return List{s.questionButton}; });
    case Control::SubjectHistoryLists:
        return everySubject([](const SubjectControls &s) { return List{s.historyList}; });
    case Control::SubjectEdits:
        return everySubject([](const SubjectControls &s) { return List{s.fromEdit, s.toEdit, s.nameEdit}; });
    }
    // Every enumerator returns above. The return only satisfies compilers that do not treat
    // Q_UNREACHABLE as ending the function.
    Q_UNREACHABLE();
    return {};
}

// Builds the facts the rules read. activeSubjectShown is true when at least one subject is ticked
// and its panel is not hidden. historyShown is true when any history list holds an entry.
// isHidden() reads the panel's own flag, so the answer does not depend on whether the window
// itself is on screen yet.
WindowFacts TForm1::windowFacts() const
{
    WindowFacts facts;
    facts.subjectCount = subjectCount();
    for (const SubjectControls &s : m_subjects) {
        facts.activeSubjectShown = facts.activeSubjectShown || (s.activeBox->isChecked() && !s.panel->isHidden());
        facts.historyShown = facts.historyShown || s.historyList->count() > 0;
    }
    return facts;
}

namespace {

// Reads a switch as it is now, for a Held row. Shown uses the widget's own hidden flag rather than
// its ancestors'. ReadOnly expects a QLineEdit.
bool isOn(const QObject *object, Switch what)
{
    const auto *action = qobject_cast<const QAction *>(object);
    const auto *widget = qobject_cast<const QWidget *>(object);
    switch (what) {
    case Switch::Enabled:
        return action ? action->isEnabled() : widget->isEnabled();
    case Switch::Shown:
        return action ? action->isVisible() : !widget->isHidden();
    case Switch::ReadOnly:
        return qobject_cast<const QLineEdit *>(object)->isReadOnly();
    }
    return false;
}

// Writes the switch that isOn() reads, on an action or a widget alike.
void switchTo(QObject *object, Switch what, bool on)
{
    auto *action = qobject_cast<QAction *>(object);
    auto *widget = qobject_cast<QWidget *>(object);
    Q_ASSERT(action || widget);
    switch (what) {
    case Switch::Enabled:
        action ? action->setEnabled(on) : widget->setEnabled(on);
        return;
    case Switch::Shown:
        action ? action->setVisible(on) : widget->setVisible(on);
        return;
    case Switch::ReadOnly:
        qobject_cast<QLineEdit *>(object)->setReadOnly(on);
        return;
    }
}

} // namespace

// Applies the rows of a step in table order.
void TForm1::applyCommandStates(Step step)
{
    // An empty menu bar collapses; holding its height while a draw hides the
    // menus keeps STOP where the user reaches for it.
    if (step == Step::DrawLock)
        menuBar()->setFixedHeight(menuBar()->height());
    for (const StateRow &row : commandStates(step)) {
        // Rows earlier in the step may have shown or hidden what a rule looks at.
        const WindowFacts facts = windowFacts();
        const QList<ControlTarget> targets = controlsOf(row.control);
        // Only the first target's state is remembered. A row with several targets later gets that
        // one value back on all of them.
        if (row.setting == Setting::Held)
            m_heldEnabled[row.control] = isOn(targets.first().object, row.what);
        const auto held = m_heldEnabled.find(row.control);
        // With nothing held for this control, heldOn is true.
        const bool heldOn = held == m_heldEnabled.end() || held->second;
        for (const ControlTarget &target : targets)
            switchTo(target.object, row.what, settingIsOn(row.setting, facts, target.subject, heldOn));
    }
    if (step == Step::DrawLock) {
        ViewMenu->menuAction()->setVisible(false);
        // Space and Enter press STOP, and after it START: the focus rests where the next press goes.
        Button2->setFocus();
    }
    if (step == Step::DrawUnlock) {
        ViewMenu->menuAction()->setVisible(true);
        // These two calls undo the fixed height set at DrawLock, since setFixedHeight set both the
        // minimum and the maximum.
        menuBar()->setMinimumHeight(0);
        menuBar()->setMaximumHeight(QWIDGETSIZE_MAX);
        Button1->setFocus();
    }
    // After Open, a file named on the command line and a restored copy, the
    // next Space or Enter starts a draw; it never lands on "Nový".
    if (step == Step::Opened)
        focusStart();
}

bool TForm1::mayRun(Command command) const
{
    // The gate sees only three facts: whether a generator is open, whether the START loop runs,
    // and whether Save or Open is waiting.
    return commandMayRun(command, {m_generator.isOpen(), m_draw->isDrawing(), m_files->isBusy()});
}
