#pragma once

#include <QString>
#include <cstdint>

class QDateTime;
class QWidget;

namespace kvz {

enum class Command : std::uint8_t;
enum class Step : std::uint8_t;
class Prompts;
class Generator;
struct SubjectControls;
struct WindowExtras;

// What the objects behind the main window's commands (the draw cycle, the
// generator files, the print-outs, the question texts, the information
// windows, the recovery copy) see of the window. They see nothing of each
// other: the window puts them together and passes between them.
class WindowView
{
public:
    // The window itself: the parent of questions and child windows, and the
    // title that names the generator's file.
    virtual QWidget &widget() = 0;
    // The open generator: its values, its file and whether it changed since.
    virtual Generator &generator() = 0;

    // Modal questions and the file and printer dialogs.
    virtual Prompts &prompts() = 0;
    // Waits with the event loop running (CAKAJ).
    virtual void wait(int milliseconds) = 0;

    // Whether `command` may run now.
    virtual bool mayRun(Command command) const = 0;
    // Switches the window's controls as `step` lists them.
    virtual void applyCommandStates(Step step) = 0;

    // Subject k = 1..10.
    virtual const SubjectControls &subject(int k) const = 0;
    virtual double layoutScale() const = 0;        // the zoom of the layout; 1 = as designed
    // Shows the panels of subjects 1..count, as selecting count button k does.
    virtual void showSubjects(int count) = 0;

    // Status bar panel 0..2; the text is painted at once.
    virtual void setStatusText(int panel, const QString &text) = 0;
    // The logo back at its place in the bottom right corner.
    virtual void placeLogo() = 0;

    // The generator changed: its copy for a restart is written now.
    virtual void keepForRecovery() = 0;
    // Save wrote the generator, or Open applied a file saved at `moment`.
    virtual void generatorSaved(const QDateTime &moment) = 0;
    // A warning that stays in the status bar until it is replaced by an empty text.
    virtual void setLastingWarning(const QString &text) = 0;

    // What the window holds beside the generator, kept in its copies: the
    // class list, the candidates, the protocol's header, CLEAR's and RESET's states.
    virtual WindowExtras extras() const = 0;
    // A restored copy's extras; the header goes to the journal once it was restarted.
    virtual void restoreExtras(const WindowExtras &extras) = 0;

protected:
    ~WindowView() = default;
};

} // namespace kvz
