#pragma once

#include "app/prompts.h"

#include <cstdint>
#include <memory>

class QPrinter;

namespace kvz {

enum class Command : std::uint8_t;
class WindowView;
struct ExamProtocol;

// The print-outs of the main window: the text protocol of the draws, a picture
// of the window, each after the printer dialog, and the exam protocol.
class PrintCommands
{
public:
    explicit PrintCommands(WindowView &window);

    void printText();
    void printPicture();
    // The exam protocol, as the header form chose: through the printer dialog,
    // or to a PDF file chosen in a save dialog.
    void printExamProtocol(const ExamProtocol &protocol, ProtocolOutput output);

private:
    // The printer as the user set it up, after the gate let `command` run;
    // none when the gate refused or the dialog was cancelled.
    std::unique_ptr<QPrinter> preparedPrinter(Command command);

    WindowView &m_window;
};

} // namespace kvz
