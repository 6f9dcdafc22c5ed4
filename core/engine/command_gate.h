#pragma once

#include <cstdint>

namespace kvz {

// Every command the user can give the main window.
enum class Command : std::uint8_t {
    New,
    Open,
    Save,
    Close,
    Exit,              // menu "Koniec"
    CloseWindow,       // the window's close box
    Start,
    Stop,
    Clear,
    Reset,
    PrintText,
    PrintPicture,
    QuestionEditor,
    ResultsWindow,
    InformationWindow,
    Manual,
    ClassList,         // "Zoznam triedy…" beside the "Študent" field
    ExamProtocol,      // the exam protocol and its PDF
    Restore,           // "Obnoviť zo zálohy…"
    PresenterKeys,     // Page Down, Page Up, B: START or STOP
    Zoom,              // larger, smaller, fitted
};

enum class DuringDraw : std::uint8_t { Refused, Allowed, Only };

// When a command may run.
struct CommandGate
{
    bool needsGenerator;      // refused while no generator is open
    DuringDraw duringDraw;    // while START spins
    bool whileFileWaits;      // while Save or Open waits with the event loop running
};

// The window's state the gate looks at.
struct CommandSituation
{
    bool generatorOpen = false;
    bool drawing = false;
    bool fileWaits = false;
};

CommandGate commandGate(Command command);
bool commandMayRun(Command command, const CommandSituation &situation);

} // namespace kvz
