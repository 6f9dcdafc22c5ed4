#include "engine/command_states.h"

#include <array>
#include <cstddef>

namespace kvz {

namespace {

using enum Control;
using enum Switch;
using enum Setting;

template<std::size_t A, std::size_t B>
constexpr std::array<StateRow, A + B> joined(const std::array<StateRow, A> &a, const std::array<StateRow, B> &b)
{
    std::array<StateRow, A + B> rows{};
    for (std::size_t i = 0; i < A; ++i)
        rows[i] = a[i];
    for (std::size_t i = 0; i < B; ++i)
        rows[A + i] = b[i];
    return rows;
}

// No generator open: the panels go, and of the generator's commands only New
// and Open stay. "ŠTART" in the menu is left alone inside its disabled menu,
// and CLEAR and RESET on the hidden panels keep their states.
constexpr auto kNoGenerator = std::to_array<StateRow>({
    {StartButton, Enabled, On},
    {StopButton, Enabled, Off},
    {SettingsPanel, Shown, Off},
    {GenerationPanel, Shown, Off},
    {SubjectPanels, Shown, Off},
    {NewCommand, Enabled, On},
    {OpenCommand, Enabled, On},
    {SaveCommand, Enabled, Off},
    {CloseItem, Enabled, Off},
    {ResetItem, Enabled, Off},
    {ClearItem, Enabled, Off},
    {PrintMenu, Enabled, Off},
    {GeneratorMenu, Enabled, Off},
    {PrintButton, Enabled, Off},
    {StartToolButton, Enabled, Off},
    {StopToolButton, Enabled, Off},
});

constexpr auto kStartUp = joined(kNoGenerator, std::to_array<StateRow>({
    {ClearButton, Enabled, Off},
    {ResetButton, Enabled, Off},
    {SettingsPanel, Enabled, On},
    {GenerationPanel, Enabled, On},
    {SubjectPanels, Enabled, On},
    {StartItem, Enabled, Off},
}));

// A generator with New's defaults: nothing drawn yet, so CLEAR and RESET have
// nothing to act on.
constexpr auto kNewGenerator = std::to_array<StateRow>({
    {SettingsPanel, Shown, On},
    {GenerationPanel, Shown, On},
    {SubjectPanels, Shown, WithinCount},
    {StartButton, Enabled, StartRule},
    {StopButton, Enabled, Off},
    {SaveCommand, Enabled, On},
    {CloseItem, Enabled, On},
    {StartItem, Enabled, On},
    {ClearButton, Enabled, HistoryRule},
    {ResetButton, Enabled, HistoryRule},
    {ClearItem, Enabled, HistoryRule},
    {ResetItem, Enabled, HistoryRule},
    {PrintMenu, Enabled, On},
    {PrintButton, Enabled, On},
    {StartToolButton, Enabled, On},
    {StopToolButton, Enabled, Off},
    {CountPanel, Enabled, On},
});

// After Close the generator menu and the subjects' switches are off; a
// generator that is replaced left them on.
constexpr auto kNewWithoutGenerator = joined(kNewGenerator, std::to_array<StateRow>({
    {SubjectPanels, Enabled, On},
    {SubjectActiveBoxes, Enabled, On},
    {GeneratorMenu, Enabled, On},
}));

constexpr auto kClear = std::to_array<StateRow>({
    {ClearButton, Enabled, Off},
    {ResetButton, Enabled, Off},
    {ResetItem, Enabled, Off},
    {ClearItem, Enabled, Off},
});

constexpr auto kReset = std::to_array<StateRow>({
    {ResetButton, Enabled, Off},
    {ResetItem, Enabled, Off},
});

// Open shows the panels at once and waits before it fills them; commands are
// held back by the wait itself.
constexpr auto kOpenWaits = std::to_array<StateRow>({
    {SettingsPanel, Shown, On},
    {GenerationPanel, Shown, On},
});

// Open switches the menu's CLEAR and RESET on; the buttons keep the states
// they had before the generator was closed.
constexpr auto kOpened = std::to_array<StateRow>({
    {SaveCommand, Enabled, On},
    {PrintMenu, Enabled, On},
    {CloseItem, Enabled, On},
    {NewCommand, Enabled, On},
    {OpenCommand, Enabled, On},
    {PrintButton, Enabled, On},
    {StartToolButton, Enabled, On},
    {StopToolButton, Enabled, Off},
    {GeneratorMenu, Enabled, On},
    {StartItem, Enabled, On},
    {StartButton, Enabled, StartRule},
    {ClearItem, Enabled, On},
    {ResetItem, Enabled, On},
});

// The commands that have shortcuts in the menus hidden during a draw.
constexpr std::array<Control, 7> kHeldCommands = {NewCommand,    OpenCommand, SaveCommand, PrintTextItem,
                                                  PrintPictureItem, CloseItem, ExitItem};

constexpr std::array<StateRow, 7> heldRows(Setting setting)
{
    std::array<StateRow, 7> rows{};
    for (std::size_t i = 0; i < kHeldCommands.size(); ++i)
        rows[i] = {kHeldCommands[i], Enabled, setting};
    return rows;
}

// While spinning only STOP acts; the menus go and the edits only show.
constexpr auto kDrawLock = joined(heldRows(Held), std::to_array<StateRow>({
    {FileMenu, Shown, Off},
    {AboutMenu, Shown, Off},
    {GeneratorMenu, Shown, Off},
    {StartButton, Enabled, Off},
    {StopButton, Enabled, On},
    {ClearButton, Enabled, Off},
    {ResetButton, Enabled, Off},
    {SettingsPanel, Enabled, Off},
    {SubjectQuestionButtons, Enabled, Off},
    {SubjectActiveBoxes, Enabled, Off},
    {SubjectHistoryLists, Enabled, Off},
    {SubjectEdits, ReadOnly, On},
    {CandidateEdit, ReadOnly, On},
    {ClassListButton, Enabled, Off},
    {StartItem, Enabled, Off},
    {ResetItem, Enabled, Off},
    {ClearItem, Enabled, Off},
    {PrintButton, Enabled, Off},
    {StartToolButton, Enabled, Off},
    {StopToolButton, Enabled, On},
}));

constexpr auto kDrawUnlock = joined(heldRows(Restored), std::to_array<StateRow>({
    {FileMenu, Shown, On},
    {AboutMenu, Shown, On},
    {GeneratorMenu, Shown, On},
    {StartButton, Enabled, On},
    {StopButton, Enabled, Off},
    {ClearButton, Enabled, On},
    {ResetButton, Enabled, On},
    {SettingsPanel, Enabled, On},
    {CountPanel, Enabled, On},
    {SubjectQuestionButtons, Enabled, On},
    {SubjectActiveBoxes, Enabled, On},
    {SubjectHistoryLists, Enabled, On},
    {SubjectEdits, ReadOnly, Off},
    {CandidateEdit, ReadOnly, Off},
    {ClassListButton, Enabled, On},
    {StartItem, Enabled, On},
    {ResetItem, Enabled, On},
    {ClearItem, Enabled, On},
    {PrintButton, Enabled, On},
    {StartToolButton, Enabled, On},
    {StopToolButton, Enabled, Off},
}));

constexpr auto kSubjectActivated = std::to_array<StateRow>({{StartButton, Enabled, On}});
constexpr auto kSubjectSwitches = std::to_array<StateRow>({{StartButton, Enabled, StartRule}});

} // namespace

std::span<const StateRow> commandStates(Step step)
{
    switch (step) {
    case Step::StartUp:
        return kStartUp;
    case Step::NewWithoutGenerator:
        return kNewWithoutGenerator;
    case Step::NewOverGenerator:
        return kNewGenerator;
    case Step::Close:
        return kNoGenerator;
    case Step::Clear:
        return kClear;
    case Step::Reset:
        return kReset;
    case Step::OpenWaits:
        return kOpenWaits;
    case Step::Opened:
        return kOpened;
    case Step::DrawLock:
        return kDrawLock;
    case Step::DrawUnlock:
        return kDrawUnlock;
    case Step::SubjectActivated:
        return kSubjectActivated;
    case Step::SubjectSwitches:
        return kSubjectSwitches;
    }
    return {};
}

bool settingIsOn(Setting setting, const WindowFacts &facts, int subject, bool held)
{
    switch (setting) {
    case Off:
    case Held:
        return false;
    case On:
        return true;
    case StartRule:
        return facts.activeSubjectShown;
    case HistoryRule:
        return facts.historyShown;
    case WithinCount:
        return subject >= 1 && subject <= facts.subjectCount;
    case Restored:
        return held;
    }
    return false;
}

} // namespace kvz
