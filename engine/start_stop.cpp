// START and STOP: the draw cycle of the main window.
#include "app/tform1.h"

#include "app/ui_texts.h"
#include "engine/draw_rules.h"
#include "engine/history_recording.h"
#include "engine/pass_pacer.h"
#include "engine/range_check.h"
#include "engine/range_syntax.h"

#include <QAction>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

using namespace kvz;

namespace {

// The range edits passed START's checks and are read-only while the loop runs.
Range rangeOf(const SubjectControls &s)
{
    // value_or(1) only covers a text that convertInteger rejects, and START's checks turn such a
    // text away before any draw.
    return Range{convertInteger(s.fromEdit->text()).value_or(1), convertInteger(s.toEdit->text()).value_or(1)};
}

} // namespace

void TForm1::Button1Click()
{
    if (m_drawing)
        return;

    std::array<RangeTexts, kSubjects> ranges;
    for (int k = 1; k <= kSubjects; ++k)
        ranges[static_cast<size_t>(k - 1)] = {subject(k).fromEdit->text(), subject(k).toEdit->text()};
    // checkRanges gets the range texts of every subject, hidden or not; a failure names the
    // subject and the edit to clear and focus.
    if (const auto failure = checkRanges(ranges)) {
        prompts().warning(this, failure->problem == RangeProblem::BadValue ? text::kBadValue : text::kBadRange,
                          text::subjectWarningCaption(failure->subject));
        const SubjectControls &s = subject(failure->subject);
        QLineEdit *edit = failure->edit == RangeEdit::From ? s.fromEdit : s.toEdit;
        edit->clear();
        if (edit->isVisibleTo(this))   // a hidden subject's edit cannot take the focus
            edit->setFocus();
        return;
    }

    setStatusText(2, text::kStatusSpinning);
    lockForDraw();
    m_state.I = 0;

    // A subject whose recorded numbers already fill its range starts a new cycle before the first
    // pass.
    for (int k = 1; k <= kSubjects; ++k) {
        SubjectDraw &draw = m_state.draw(k);
        if (cycleIsComplete(k, subject(k).activeBox->isChecked(), rangeOf(subject(k)), draw))
            draw.counter = 0;
    }

    // Both switches are read once, and the draw uses them for every pass.
    const bool repetitionForbidden = !repetitionAllowed();
    const int count = subjectCount();
    m_drawing = true;
    // One pass every 10 ms: the wait is what is left of the 10 ms after the pass.
    QElapsedTimer clock;
    clock.start();
    PassPacer pacer(10);
    pacer.start(clock.elapsed());
    while (m_state.I != 1) {
        drawPass(count, repetitionForbidden);
        CAKAJ(pacer.millisecondsToWait(clock.elapsed()));
        if (m_closing)
            return;   // the window was closed during the wait
    }
    m_drawing = false;
}

void TForm1::drawPass(int count, bool repetitionForbidden)
{
    ++m_drawPasses;
    for (int k = 1; k <= count; ++k) {
        const SubjectControls &s = subject(k);
        // An inactive subject's label is emptied and nothing is drawn, so its used-number table is
        // left as it was.
        if (!s.activeBox->isChecked()) {
            s.numberLabel->clear();
            continue;
        }
        // With repetition forbidden, drawNumber skips numbers already in the subject's table and
        // resets its counter once the range is used up.
        const std::int32_t number = drawNumber(m_random, rangeOf(s), repetitionForbidden, m_state.draw(k));
        s.numberLabel->setText(QString::number(number));
    }
}

void TForm1::Button2Click()
{
    if (!m_drawing)
        return;

    setStatusText(2, text::kStatusStopped);
    m_state.I = 1;
    m_drawing = false;
    unlockAfterDraw();

    const int count = subjectCount();
    // Every subject is read; recordStop uses only subjects 1..count and leaves the other lists
    // unchanged.
    std::array<SubjectAtStop, kSubjects> seen;
    for (int k = 1; k <= kSubjects; ++k) {
        const SubjectControls &s = subject(k);
        SubjectAtStop &at = seen[static_cast<size_t>(k - 1)];
        at.active = s.activeBox->isChecked();
        at.numberText = s.numberLabel->text();
        at.historyCount = s.historyList->count();
        if (at.historyCount > 0)
            at.lastItem = s.historyList->item(at.historyCount - 1)->text();
    }
    // recordStop only describes the list changes, besides updating m_state's tables; the loop
    // below applies them to the widgets.
    const auto changes = recordStop(repetitionAllowed(), count, seen, m_state);
    for (int k = 1; k <= kSubjects; ++k) {
        const HistoryChange &change = changes[static_cast<size_t>(k - 1)];
        QListWidget *list = subject(k).historyList;
        if (change.replaceLast)
            list->item(list->count() - 1)->setText(change.last);
        list->addItems(change.appended);
        // The count check skips an empty list, which has no last item to scroll to.
        if (change.scrollToLast && list->count() > 0)
            list->scrollToItem(list->item(list->count() - 1), QAbstractItemView::PositionAtTop);
    }
    keepForRecovery();

    if (CheckBox11->isChecked())
        openResultsWindow();
}

void TForm1::lockForDraw()
{
    // An empty menu bar collapses; holding its height keeps STOP where the user reaches for it.
    menuBar()->setFixedHeight(menuBar()->height());
    // Hiding the menus' actions removes them from the bar, so their entries cannot be opened while
    // the draw spins.
    for (QMenu *menu : {MenuItem1, MenuItem8, MenuItem13})
        menu->menuAction()->setVisible(false);
    // Shortcuts of the hidden menus must not start another command meanwhile.
    for (size_t i = 0; i < m_heldActions.size(); ++i) {
        // Each action's prior state is kept so that unlockAfterDraw restores it instead of
        // enabling every held action.
        m_heldEnabled[i] = m_heldActions[i]->isEnabled();
        m_heldActions[i]->setEnabled(false);
    }

    // Only STOP, as Button2 and SpeedButton[6], stays usable, and the subject edits turn
    // read-only.
    Button1->setEnabled(false);
    Button2->setEnabled(true);
    Button3->setEnabled(false);
    Button4->setEnabled(false);
    GroupBox2->setEnabled(false);
    for (const SubjectControls &s : m_subjects) {
        s.questionButton->setEnabled(false);
        s.activeBox->setEnabled(false);
        s.historyList->setEnabled(false);
        for (QLineEdit *edit : {s.fromEdit, s.toEdit, s.nameEdit})
            edit->setReadOnly(true);
    }
    for (QAction *a : {MenuItem14, MenuItem16, MenuItem17})
        a->setEnabled(false);
    for (int i = 1; i <= 5; ++i)
        SpeedButton[static_cast<size_t>(i)]->setEnabled(false);
    SpeedButton[6]->setEnabled(true);
}

void TForm1::unlockAfterDraw()
{
    Button1->setEnabled(true);
    Button2->setEnabled(false);
    Button3->setEnabled(true);
    Button4->setEnabled(true);
    for (QMenu *menu : {MenuItem1, MenuItem8, MenuItem13})
        menu->menuAction()->setVisible(true);
    // setFixedHeight set both limits, so both are reset to let the bar size itself again.
    menuBar()->setMinimumHeight(0);
    menuBar()->setMaximumHeight(QWIDGETSIZE_MAX);
    // Restores the states lockForDraw saved; m_heldEnabled is filled only there, so this must
    // follow a lockForDraw.
    for (size_t i = 0; i < m_heldActions.size(); ++i)
        m_heldActions[i]->setEnabled(m_heldEnabled[i]);
    for (QAction *a : {MenuItem14, MenuItem16, MenuItem17})
        a->setEnabled(true);
    GroupBox2->setEnabled(true);
    GroupBox5->setEnabled(true);
    for (const SubjectControls &s : m_subjects) {
        s.questionButton->setEnabled(true);
        s.activeBox->setEnabled(true);
        s.historyList->setEnabled(true);
        for (QLineEdit *edit : {s.fromEdit, s.toEdit, s.nameEdit})
            edit->setReadOnly(false);
    }
    for (int i = 1; i <= 5; ++i)
        SpeedButton[static_cast<size_t>(i)]->setEnabled(true);
    SpeedButton[6]->setEnabled(false);
}
