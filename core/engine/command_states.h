#pragma once

#include <cstdint>
#include <span>

namespace kvz {

// The controls of the main window that its commands switch on and off. A
// subject control stands for that control of every subject; a command shared
// by a menu item and a tool bar button is one control.
enum class Control : std::uint8_t {
    StartButton,              // "ŠTART" on the window
    StopButton,               // "STOP" on the window
    ClearButton,              // "CLEAR" on the window
    ResetButton,              // "RESET" on the window
    SettingsPanel,            // the settings panel, holding the count panel
    GenerationPanel,          // the panel of START, STOP and RESET
    CountPanel,               // the subject-count buttons
    NewCommand,               // menu "Nový" and its tool bar button
    OpenCommand,              // menu "Otvor ..." and its tool bar button
    SaveCommand,              // menu "Ulož ..." and its tool bar button
    PrintMenu,                // the "Tlač" submenu
    PrintTextItem,            // menu "Textový výstup"
    PrintPictureItem,         // menu "Grafický výstup"
    PrintButton,              // tool bar "Tlač"
    CloseItem,                // menu "Zatvor"
    ExitItem,                 // menu "Koniec"
    FileMenu,                 // the "Súbor" menu's title
    GeneratorMenu,            // the "Generátor" menu's title
    AboutMenu,                // the "O programe" menu's title
    StartItem,                // menu "ŠTART"
    ResetItem,                // menu "RESET"
    ClearItem,                // menu "CLEAR"
    StartToolButton,          // tool bar "ŠTART" (its place is never shown)
    StopToolButton,           // tool bar "STOP" (its place is never shown)
    CandidateEdit,            // the "Študent" field: the candidate of the next draw
    ClassListButton,          // "Zoznam triedy…"
    SubjectPanels,
    SubjectActiveBoxes,
    SubjectQuestionButtons,
    SubjectHistoryLists,
    SubjectEdits,             // a subject's from, to and name edits
};

// What a row switches.
enum class Switch : std::uint8_t { Enabled, Shown, ReadOnly };

// What a row switches it to.
enum class Setting : std::uint8_t {
    Off,
    On,
    StartRule,      // on while some shown subject is active
    HistoryRule,    // on while some history list holds a number
    WithinCount,    // on for the subjects the count selects
    Held,           // off, remembering the state it had
    Restored,       // back to the state it had when it was held
};

struct StateRow
{
    Control control;
    Switch what;
    Setting setting;
};

// The moments at which the window switches its controls.
enum class Step : std::uint8_t {
    StartUp,
    NewWithoutGenerator,   // New with no generator open
    NewOverGenerator,      // New replacing an open generator
    Close,
    Clear,                 // CLEAR answered Yes
    Reset,
    OpenWaits,             // Open read the file and waits before applying it
    Opened,                // Open applied the file
    DrawLock,              // START began to spin
    DrawUnlock,            // STOP ended the draw
    SubjectActivated,      // an Active box was ticked
    SubjectSwitches,       // an Active box was cleared or the count changed
};

// The window's state that the rules look at.
struct WindowFacts
{
    bool activeSubjectShown = false;
    bool historyShown = false;
    int subjectCount = 0;
};

// The rows of `step`, in the order they are applied.
std::span<const StateRow> commandStates(Step step);

// Whether a row with `setting` leaves its control on. `subject` is 1..10 for
// a subject control, 0 otherwise; `held` is the state a Held row remembered.
bool settingIsOn(Setting setting, const WindowFacts &facts, int subject, bool held);

} // namespace kvz
