#include "engine/command_gate.h"

namespace kvz {

CommandGate commandGate(Command command)
{
    using enum DuringDraw;
    switch (command) {
    case Command::New:
    case Command::Open:
    case Command::Exit:
        return {false, Refused, false};
    case Command::Save:
    case Command::Close:
    case Command::PrintText:
    case Command::PrintPicture:
        return {true, Refused, false};
    // The close box ends a spinning draw with the program.
    case Command::CloseWindow:
        return {false, Allowed, false};
    // START checks its ranges itself and warns also with no generator open.
    case Command::Start:
    case Command::Clear:
    case Command::Reset:
    case Command::QuestionEditor:
    case Command::ResultsWindow:
    case Command::InformationWindow:
    case Command::Manual:
        return {false, Refused, false};
    // STOP must always get through to a running draw.
    case Command::Stop:
        return {false, Only, true};
    }
    return {true, Refused, false};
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
