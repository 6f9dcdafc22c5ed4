// The repetition switch, the subject count and the subjects' Active boxes.
#include "window/tform1.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

using namespace kvz;

void TForm1::RadioButton1Change(bool checked)
{
    // Turning one button on turns the other off, and both fire toggled. Ignoring the off toggle
    // clears the counters once for each switch.
    if (!checked)
        return;
    m_settings.RadioButton2->setChecked(false);
    m_generator.state().clearCounters();
}

void TForm1::RadioButton2Change(bool checked)
{
    if (!checked)
        return;
    m_settings.RadioButton1->setChecked(false);
    m_generator.state().clearCounters();
}

void TForm1::subjectCountChange(int k)
{
    // For count k, panels 1 to k are shown and the rest hidden. With k = 3, panel 4 and above are
    // hidden.
    for (int j = 1; j <= kSubjects; ++j)
        subject(j).panel->setVisible(j <= k);
    applyStartAvailability();
}

void TForm1::CheckBoxChange(int k, bool checked)
{
    const SubjectControls &s = subject(k);
    // The Active box enables or disables the subject's range, name and history together, then
    // recomputes the command states.
    for (QWidget *w : std::initializer_list<QWidget *>{s.fromEdit, s.toEdit, s.nameEdit, s.historyList})
        w->setEnabled(checked);
    applyCommandStates(checked ? Step::SubjectActivated : Step::SubjectSwitches);
}

void TForm1::applyStartAvailability()
{
    applyCommandStates(Step::SubjectSwitches);
}
