#pragma once

#include <cstdint>
#include <memory>

class QPrinter;

namespace kvz {

enum class Command : std::uint8_t;
class WindowView;

// The two print-outs of the main window: the text protocol of the draws and a
// picture of the window, each after the printer dialog.
class PrintCommands
{
public:
    explicit PrintCommands(WindowView &window);

    void printText();
    void printPicture();

private:
    // The printer as the user set it up, after the gate let `command` run;
    // none when the gate refused or the dialog was cancelled.
    std::unique_ptr<QPrinter> preparedPrinter(Command command);

    WindowView &m_window;
};

} // namespace kvz
