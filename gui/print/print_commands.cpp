/*
 * Runs the main window's print commands. Each printer path asks the window's command gate and then
 * the printer dialog through preparedPrinter, builds what it prints from the window's generator,
 * and shows any failure as an error prompt. The exam protocol can instead go to a PDF file chosen
 * in a save dialog.
 */
#include "print/print_commands.h"

#include "journal/exam_protocol.h"
#include "print/exam_protocol_printer.h"

#include "app/generator.h"
#include "app/prompts.h"
#include "app/window_title.h"
#include "app/window_view.h"
#include "engine/command_gate.h"
#include "print/protocol_layout.h"
#include "print/protocol_source.h"
#include "print/protocol_printer.h"
#include "print/window_picture.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QPrinter>

namespace kvz {

PrintCommands::PrintCommands(WindowView &window)
    : m_window(window)
{
}

std::unique_ptr<QPrinter> PrintCommands::preparedPrinter(Command command)
{
    if (!m_window.mayRun(command))
        return nullptr;
    // High resolution, so fonts and pixel margins are measured at the printer's own resolution.
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!m_window.prompts().setUpPrinter(&m_window.widget(), *printer))
        return nullptr;
    return printer;
}

void PrintCommands::printText()
{
    const std::unique_ptr<QPrinter> printer = preparedPrinter(Command::PrintText);
    if (!printer)
        return;
    // The protocol text carries the window title without its mark and the moment of printing.
    const ProtocolSource source = protocolSourceOf(m_window.generator(), titleWithoutMark(m_window.widget()),
                                                   QDateTime::currentDateTime());
    QString error;
    // Lines are broken to fit the printable width of this printer as the dialog set it up.
    const QList<ProtocolLine> lines = protocolLines(source, protocolLineFits(*printer));
    if (!printProtocol(*printer, lines, &error))
        m_window.prompts().error(&m_window.widget(), error);
}

void PrintCommands::printPicture()
{
    const std::unique_ptr<QPrinter> printer = preparedPrinter(Command::PrintPicture);
    if (!printer)
        return;
    const QPixmap picture = windowPicture(m_window.widget());
    QString error;
    if (!printWindowPicture(*printer, picture, &error))
        m_window.prompts().error(&m_window.widget(), error);
}

void PrintCommands::printExamProtocol(const ExamProtocol &protocol, ProtocolOutput output)
{
    QWidget *window = &m_window.widget();
    const QString file = m_window.generator().fileName();
    // Only the file's name, without its folder, goes into the protocol; an unsaved generator gives
    // an empty name.
    const QString fileName = file.isEmpty() ? QString() : QFileInfo(file).fileName();
    QString error;
    if (output == ProtocolOutput::Pdf) {
        // Beside the generator file, named after it.
        QString proposed = QStringLiteral("protokol.pdf");
        if (!file.isEmpty()) {
            const QFileInfo info(file);
            // A generator file /a/b/exam.gen proposes /a/b/exam-protokol.pdf; without a file the
            // dialog proposes protokol.pdf.
            proposed = info.dir().filePath(info.completeBaseName() + QStringLiteral("-protokol.pdf"));
        }
        const QString path = m_window.prompts().pdfFileName(window, proposed);
        // An empty path means the save dialog was cancelled, and nothing is written.
        if (!path.isEmpty() && !saveExamProtocolPdf(path, protocol, fileName, &error))
            m_window.prompts().error(window, error);
        return;
    }
    // The exam protocol passes the same gate check as the text protocol.
    const std::unique_ptr<QPrinter> printer = preparedPrinter(Command::PrintText);
    // Qualified with kvz:: because this member's own name hides the free function.
    if (printer && !kvz::printExamProtocol(*printer, protocol, fileName, &error))
        m_window.prompts().error(window, error);
}

} // namespace kvz
