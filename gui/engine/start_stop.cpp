// START and STOP: the draw cycle of the main window.
#include "app/tform1.h"

#include "app/ui_texts.h"
#include "engine/draw_cycle.h"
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
    // Reads the edits themselves. A bound that does not convert becomes 1, for example {3, 1} for
    // "3" and "abc".
    return Range{convertInteger(s.fromEdit->text()).value_or(1), convertInteger(s.toEdit->text()).value_or(1)};
}

} // namespace

bool TForm1::isDrawing() const
{
    return m_draw->drawing;
}

qint64 TForm1::drawPassCount() const
{
    return m_draw->passes;
}

void TForm1::Button1Click()
{
    if (!mayRun(Command::Start))
        return;

    std::array<RangeTexts, kSubjects> ranges;
    for (int k = 1; k <= kSubjects; ++k)
        ranges[static_cast<size_t>(k - 1)] = {subject(k).fromEdit->text(), subject(k).toEdit->text()};
    if (const auto failure = checkRanges(ranges)) {
        prompts().warning(this, failure->problem == RangeProblem::BadValue ? text::kBadValue : text::kBadRange,
                          text::subjectWarningCaption(failure->subject));
        const SubjectControls &s = subject(failure->subject);
        QLineEdit *edit = failure->edit == RangeEdit::From ? s.fromEdit : s.toEdit;
        // The faulty bound is emptied in the edit itself, then focused when it is visible.
        edit->clear();
        if (edit->isVisibleTo(this))   // a hidden subject's edit cannot take the focus
            edit->setFocus();
        return;
    }

    setStatusText(2, text::kStatusSpinning);
    // Locks the window before the loop starts.
    lockForDraw();
    m_state.I = 0;

    for (int k = 1; k <= kSubjects; ++k) {
        SubjectDraw &draw = m_state.draw(k);
        // Whether a subject takes part is read from its check box, and its range from the edits.
        if (cycleIsComplete(k, subject(k).activeBox->isChecked(), rangeOf(subject(k)), draw))
            draw.counter = 0;
    }

    const bool repetitionForbidden = !repetitionAllowed();
    const int count = subjectCount();
    m_draw->drawing = true;
    // One pass every 10 ms: the wait is what is left of the 10 ms after the pass.
    QElapsedTimer clock;
    clock.start();
    PassPacer pacer(10);
    pacer.start(clock.elapsed());
    while (m_state.I != 1) {
        drawPass(count, repetitionForbidden);
        CAKAJ(pacer.millisecondsToWait(clock.elapsed()));
        if (m_draw->closing)
            return;   // the window was closed during the wait
    }
    m_draw->drawing = false;
}

// Every pass writes each active subject's label, and an inactive subject's label is cleared.
// passes counts the passes for drawPassCount.
void TForm1::drawPass(int count, bool repetitionForbidden)
{
    ++m_draw->passes;
    for (int k = 1; k <= count; ++k) {
        const SubjectControls &s = subject(k);
        if (!s.activeBox->isChecked()) {
            s.numberLabel->clear();
            continue;
        }
        const std::int32_t number = drawNumber(m_draw->random, rangeOf(s), repetitionForbidden, m_state.draw(k));
        s.numberLabel->setText(QString::number(number));
    }
}

void TForm1::Button2Click()
{
    if (!mayRun(Command::Stop))
        return;

    setStatusText(2, text::kStatusStopped);
    m_state.I = 1;
    m_draw->drawing = false;
    unlockAfterDraw();

    // Only the first `count` subjects are recorded by recordStop.
    const int count = subjectCount();
    std::array<SubjectAtStop, kSubjects> seen;
    for (int k = 1; k <= kSubjects; ++k) {
        const SubjectControls &s = subject(k);
        SubjectAtStop &at = seen[static_cast<size_t>(k - 1)];
        at.active = s.activeBox->isChecked();
        // The label text is the result: whatever the last pass left showing is what goes into the
        // history.
        at.numberText = s.numberLabel->text();
        at.historyCount = s.historyList->count();
        if (at.historyCount > 0)
            at.lastItem = s.historyList->item(at.historyCount - 1)->text();
    }
    const auto changes = recordStop(repetitionAllowed(), count, seen, m_state);
    for (int k = 1; k <= kSubjects; ++k) {
        const HistoryChange &change = changes[static_cast<size_t>(k - 1)];
        QListWidget *list = subject(k).historyList;
        if (change.replaceLast)
            list->item(list->count() - 1)->setText(change.last);
        list->addItems(change.appended);
        // Shows the newest item at the top of the list, and only when the list has items.
        if (change.scrollToLast && list->count() > 0)
            list->scrollToItem(list->item(list->count() - 1), QAbstractItemView::PositionAtTop);
    }
    // Called after the histories are updated, so the copy kept for a restart includes this stop.
    keepForRecovery();

    // Opens the results window only when CheckBox11 is checked.
    if (CheckBox11->isChecked())
        openResultsWindow();
}

void TForm1::lockForDraw()
{
    // An empty menu bar collapses; holding its height keeps STOP where the user reaches for it.
    menuBar()->setFixedHeight(menuBar()->height());
    // The menus go; shortcuts of the hidden menus must not start another command meanwhile.
    applyCommandStates(Step::DrawLock);
}

void TForm1::unlockAfterDraw()
{
    applyCommandStates(Step::DrawUnlock);
    // setFixedHeight set both limits, so both go back to 0 and QWIDGETSIZE_MAX, after the menus
    // are back.
    menuBar()->setMinimumHeight(0);
    menuBar()->setMaximumHeight(QWIDGETSIZE_MAX);
}
