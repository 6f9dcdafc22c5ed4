/*
 * Runs START and STOP through the window's view and the generator model. start checks the
 * subjects' range texts and locks the commands. It then restarts finished cycles and loops,
 * drawing a pass into m_cycle.drawn and copying it to the number labels when a screen frame is
 * due, until state.I becomes 1. stop and windowClosing set that value; the loop checks it only
 * after each wait, and windowClosing also makes start return at once. stop paints the last pass
 * and stores it as the shown numbers. It then turns recordStop's result into history edits and
 * emits stopped.
 */
#include "engine/draw_commands.h"

#include "app/generator.h"
#include "app/prompts.h"
#include "app/subject_controls.h"
#include "app/ui_texts.h"
#include "app/window_view.h"
#include "engine/command_gate.h"
#include "engine/command_states.h"
#include "engine/draw_rules.h"
#include "engine/frame_pacer.h"
#include "engine/history_recording.h"
#include "engine/pass_pacer.h"
#include "engine/range_check.h"
#include "engine/range_syntax.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QWidget>

namespace kvz {

namespace {

// The ranges passed START's checks; their edits are read-only while the loop runs.
Range rangeOf(const GeneratorSubject &s)
{
    // A bound whose text does not convert becomes 1: "5" and "x" give {5, 1}. After START's checks
    // this fallback is not expected to be used.
    return Range{convertInteger(s.from).value_or(1), convertInteger(s.to).value_or(1)};
}

} // namespace

DrawCommands::DrawCommands(WindowView &window, QObject *parent)
    : QObject(parent)
    , m_window(window)
{
}

void DrawCommands::start()
{
    if (!m_window.mayRun(Command::Start))
        return;

    Generator &generator = m_window.generator();
    std::array<RangeTexts, kSubjects> ranges;
    // Subjects are numbered from 1; the array is indexed from 0, so subject k is at k - 1.
    for (int k = 1; k <= kSubjects; ++k)
        ranges[static_cast<size_t>(k - 1)] = {generator.subject(k).from, generator.subject(k).to};
    // On failure the warning names the subject. The faulty bound is emptied in the generator, not
    // in the edit, and the edit gets the focus when it is visible.
    if (const auto failure = checkRanges(ranges)) {
        m_window.prompts().warning(&m_window.widget(),
                                   failure->problem == RangeProblem::BadValue ? text::kBadValue : text::kBadRange,
                                   text::subjectWarningCaption(failure->subject));
        const SubjectControls &s = m_window.subject(failure->subject);
        QLineEdit *edit = failure->edit == RangeEdit::From ? s.fromEdit : s.toEdit;
        if (failure->edit == RangeEdit::From)
            generator.setFrom(failure->subject, QString());
        else
            generator.setTo(failure->subject, QString());
        if (edit->isVisibleTo(&m_window.widget()))   // a hidden subject's edit cannot take the focus
            edit->setFocus();
        return;
    }

    GeneratorState &state = generator.state();
    m_window.setStatusText(2, text::kStatusSpinning);
    // The commands are locked before the loop starts, so no other command runs during it.
    m_window.applyCommandStates(Step::DrawLock);
    // 0 keeps the loop below running; 1 ends it.
    state.I = 0;

    for (int k = 1; k <= kSubjects; ++k) {
        SubjectDraw &draw = state.draw(k);
        const GeneratorSubject &s = generator.subject(k);
        // A subject whose cycle cycleIsComplete reports as finished starts a new one with its
        // counter at 0.
        if (cycleIsComplete(k, s.active, rangeOf(s), draw))
            draw.counter = 0;
    }

    const bool repetitionForbidden = !generator.repetitionAllowed();
    // Read once: subjects added or removed during the loop do not change which subjects are drawn.
    const int count = generator.subjectCount();
    m_cycle.drawing = true;
    // One pass every 10 ms: the wait is what is left of the 10 ms after the pass.
    // The labels show the numbers at most once per refresh of the screen, the
    // numbers of the last pass then; the others are drawn and never seen.
    QElapsedTimer clock;
    clock.start();
    PassPacer pacer(10);
    pacer.start(clock.elapsed());
    const QScreen *screen = m_window.widget().screen();
    // Without a screen the frame pacer gets a refresh rate of 0.
    FramePacer frames(screen ? screen->refreshRate() : 0);
    // The frame pacer works in nanoseconds, the pass pacer in milliseconds, both from the same
    // clock.
    frames.start(clock.nsecsElapsed());
    while (state.I != 1) {
        drawPass(count, repetitionForbidden);
        if (frames.frameDue(clock.nsecsElapsed()))
            showDrawn(false);
        m_window.wait(pacer.millisecondsToWait(clock.elapsed()));
        if (m_cycle.closing)
            return;   // the window was closed during the wait
    }
    // Reached only when stop ended the loop normally.
    m_cycle.drawing = false;
}

// drawnCount tells showDrawn and stop how many entries of drawn belong to this pass. An inactive
// subject gets an empty text, so its label is cleared. Each number comes from the shared random
// source and the subject's own draw state, which drawNumber uses when repetition is forbidden.
void DrawCommands::drawPass(int count, bool repetitionForbidden)
{
    ++m_cycle.passes;
    Generator &generator = m_window.generator();
    m_cycle.drawnCount = count;
    for (int k = 1; k <= count; ++k) {
        const GeneratorSubject &s = generator.subject(k);
        QString &drawn = m_cycle.drawn[static_cast<size_t>(k - 1)];
        if (!s.active) {
            drawn.clear();
            continue;
        }
        drawn = QString::number(drawNumber(m_cycle.random, rangeOf(s), repetitionForbidden, generator.state().draw(k)));
    }
}

void DrawCommands::showDrawn(bool now)
{
    ++m_cycle.frames;
    for (int k = 1; k <= m_cycle.drawnCount; ++k) {
        QLabel *label = m_window.subject(k).numberLabel;
        label->setText(m_cycle.drawn[static_cast<size_t>(k - 1)]);
        // setText alone only schedules a paint; repaint paints at once, which stop needs so the
        // result shows before its further work.
        if (now)
            label->repaint();
    }
}

void DrawCommands::stop()
{
    if (!m_window.mayRun(Command::Stop))
        return;

    GeneratorState &state = m_window.generator().state();
    // The numbers of the last pass are the result, shown before anything else.
    showDrawn(true);
    // Zeroed after being saved, so a later showDrawn without a new pass changes no label.
    const int shownCount = m_cycle.drawnCount;
    m_cycle.drawnCount = 0;
    m_window.setStatusText(2, text::kStatusStopped);
    // The running loop sees 1 after its current wait and ends.
    state.I = 1;
    m_cycle.drawing = false;
    m_window.applyCommandStates(Step::DrawUnlock);

    Generator &generator = m_window.generator();
    // Only subjects drawn in the last pass get a shown number; if no pass ran, shownCount is 0 and
    // none changes.
    for (int k = 1; k <= shownCount; ++k)
        generator.setShownNumber(k, m_cycle.drawn[static_cast<size_t>(k - 1)]);
    // A snapshot of all kSubjects subjects, not only the drawn ones, is what recordStop decides
    // from, together with the draw state.
    std::array<SubjectAtStop, kSubjects> seen;
    for (int k = 1; k <= kSubjects; ++k) {
        const GeneratorSubject &s = generator.subject(k);
        SubjectAtStop &at = seen[static_cast<size_t>(k - 1)];
        at.active = s.active;
        at.numberText = s.shownNumber;
        at.historyCount = s.history.size();
        if (at.historyCount > 0)
            at.lastItem = s.history.last();
    }
    const auto changes = recordStop(generator.repetitionAllowed(), generator.subjectCount(), seen, state);
    for (int k = 1; k <= kSubjects; ++k) {
        const HistoryChange &change = changes[static_cast<size_t>(k - 1)];
        // The last line is replaced before the appending, so the edit hits the line that was last
        // before this stop.
        if (change.replaceLast)
            generator.replaceLastHistoryLine(k, change.last);
        generator.appendHistory(k, change.appended);
    }
    // Emitted after the generator holds the new histories, so listeners see them.
    emit stopped();
}

void DrawCommands::windowClosing()
{
    m_cycle.closing = true;
    m_window.generator().state().I = 1;
}

} // namespace kvz
