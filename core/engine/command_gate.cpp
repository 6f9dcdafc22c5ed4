#include "engine/command_gate.h"

#include <array>
#include <cstddef>

namespace kvz {

namespace {

using enum DuringDraw;

struct GateRow
{
    Command command;
    CommandGate gate;
};

// One row per command, in the order of Command.
constexpr std::array<GateRow, 21> kGates = {{
    //                            generator  draw      file waits
    {Command::New,               {false,    Refused,  false}},
    {Command::Open,              {false,    Refused,  false}},
    {Command::Save,              {true,     Refused,  false}},
    {Command::Close,             {true,     Refused,  false}},
    {Command::Exit,              {false,    Refused,  false}},
    // The close box ends a spinning draw together with the program.
    {Command::CloseWindow,       {false,    Allowed,  false}},
    // START checks the ranges and warns also with no generator open.
    {Command::Start,             {false,    Refused,  false}},
    // STOP always gets through to a running draw.
    {Command::Stop,              {false,    Only,     true}},
    {Command::Clear,             {false,    Refused,  false}},
    {Command::Reset,             {false,    Refused,  false}},
    {Command::PrintText,         {true,     Refused,  false}},
    {Command::PrintPicture,      {true,     Refused,  false}},
    {Command::QuestionEditor,    {false,    Refused,  false}},
    {Command::ResultsWindow,     {false,    Refused,  false}},
    {Command::InformationWindow, {false,    Refused,  false}},
    {Command::Manual,            {false,    Refused,  false}},
    // The list changes the "Študent" field, which a spinning draw holds.
    {Command::ClassList,         {false,    Refused,  false}},
    {Command::ExamProtocol,      {true,     Refused,  false}},
    // A kept copy replaces the open generator as Open does.
    {Command::Restore,           {false,    Refused,  false}},
    // The remote's key is START or STOP: it reaches a spinning draw, and the
    // command it stands for asks its own row.
    {Command::PresenterKeys,     {false,    Allowed,  true}},
    // The layout stays as it is while a draw spins or a file waits.
    {Command::Zoom,              {false,    Refused,  false}},
}};

constexpr bool rowsFollowTheCommands()
{
    for (std::size_t i = 0; i < kGates.size(); ++i)
        if (static_cast<std::size_t>(kGates[i].command) != i)
            return false;
    return static_cast<std::size_t>(Command::Zoom) + 1 == kGates.size();
}
static_assert(rowsFollowTheCommands(), "every command has its gate row, in order");

} // namespace

CommandGate commandGate(Command command)
{
    return kGates[static_cast<std::size_t>(command)].gate;
}

bool commandMayRun(Command command, const CommandSituation &situation)
{
    const CommandGate gate = commandGate(command);
    if (gate.needsGenerator && !situation.generatorOpen)
        return false;
    if (situation.fileWaits && !gate.whileFileWaits)
        return false;
    switch (gate.duringDraw) {
    case DuringDraw::Refused:
        return !situation.drawing;
    case DuringDraw::Allowed:
        return true;
    case DuringDraw::Only:
        return situation.drawing;
    }
    return false;
}

} // namespace kvz
