// The commands the main window hands to the objects behind them.
#include "window/tform1.h"

#include "dialogs/information_commands.h"
#include "dialogs/information_texts.h"
#include "engine/draw_commands.h"
#include "files/generator_files.h"
#include "journal/draw_journal.h"
#include "print/print_commands.h"
#include "results/question_text_commands.h"

using namespace kvz;

// ---- draw cycle
void TForm1::Button1Click() { m_draw->start(); }
void TForm1::Button2Click() { m_draw->stop(); }
bool TForm1::isDrawing() const { return m_draw->isDrawing(); }
qint64 TForm1::drawPassCount() const { return m_draw->passCount(); }
qint64 TForm1::drawFrameCount() const { return m_draw->frameCount(); }

// ---- results window and question editor
void TForm1::openResultsWindow() { m_questionTexts->openResultsWindow(); }
void TForm1::pripravplochuvysledkov() { m_questionTexts->fillResultsWindow(); }
void TForm1::questionButtonClick(int k) { m_questionTexts->openEditor(k); }

// ---- Save and Open
void TForm1::UlozAkoKVZClick() { m_files->saveCommand(); }
SaveOutcome TForm1::UlozitAkoKVZ() { return m_files->save(); }
// Opens the chosen file; only when a journal exists and the generator came out open does the
// journal learn the file name and whether it is read-only, and journalStarted(true) then takes up
// the class list and drawn names the journal keeps.
void TForm1::OtvorKVZ(const QString &chosen)
{
    m_files->open(chosen);
    if (m_journal && m_generator.isOpen()) {
        m_journal->opened(m_generator.fileName(), m_files->isReadOnly());
        journalStarted(true);
    }
}

void TForm1::openGivenFile(const QString &fileName)
{
    // Read before the open, so that the journal hears only of a generator this call opened: closed
    // before and open after.
    const bool wasOpen = m_generator.isOpen();
    m_files->openGiven(fileName);
    if (m_journal && m_generator.isOpen() && !wasOpen) {
        m_journal->opened(m_generator.fileName(), m_files->isReadOnly());
        journalStarted(true);
    }
}
TGeneratorRecord TForm1::generatorRecord() const { return m_files->record(); }
bool TForm1::isFileBusy() const { return m_files->isBusy(); }

// Open closes the open generator first, with Close's questions; it goes on
// only when the user let the generator close.
void TForm1::OtvorKVZClick()
{
    // When the command gate refuses Open, nothing happens.
    if (!mayRun(Command::Open))
        return;
    if (m_generator.isOpen()) {
        // Close asks its questions; a user who declines, or a save that fails, leaves the
        // generator open, and Open stops on the next line.
        MenuItem7Click();
        if (m_generator.isOpen())
            return;
    }
    const QString chosen = prompts().openFileName(this);
    activateWindow();   // the keys come back from the dialog
    // An empty name opens nothing.
    if (!chosen.isEmpty())
        OtvorKVZ(chosen);
}

// ---- print-outs
void TForm1::SpeedButton4Click() { m_print->printText(); }
void TForm1::MenuItem18Click() { m_print->printPicture(); }

// ---- information windows and manuals
void TForm1::MenuItem10Click() { m_information->open(InformationWindows::Window::Terms); }
void TForm1::MenuItem11Click() { m_information->open(InformationWindows::Window::Contact); }
void TForm1::MenuItem21Click() { m_information->open(InformationWindows::Window::About); }
void TForm1::MenuItem19Click() { m_information->openManual(dialog_text::kManualPdf); }
void TForm1::MenuItem20Click() { m_information->openManual(dialog_text::kManualChm); }
InformationWindows &TForm1::informationWindows() { return m_information->windows(); }

// All four arguments go on unchanged, and the information windows' result comes back as it is.
quint32 TForm1::ExecApp(const QString &FILENAME, const QString &PARAMS, const QString &DEFAULTDIR, qint32 SHOWCMD)
{
    return m_information->ExecApp(FILENAME, PARAMS, DEFAULTDIR, SHOWCMD);
}
