#include "print/print_commands.h"

#include "journal/exam_protocol.h"
#include "print/exam_protocol_printer.h"

#include "app/prompts.h"
#include "app/settings_controls.h"
#include "app/subject_controls.h"
#include "app/window_title.h"
#include "app/window_view.h"
#include "engine/command_gate.h"
#include "print/protocol_layout.h"
#include "print/protocol_printer.h"
#include "print/window_picture.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QRadioButton>

namespace kvz {

namespace {

// A subject's part of the protocol as its controls show it now.
ProtocolSubject protocolSubjectOf(const SubjectControls &s)
{
    ProtocolSubject subject;
    subject.panelCaption = s.panel->title();
    subject.name = s.nameEdit->text();
    subject.rangeCaption = s.rangePanel->title();
    subject.from = s.fromEdit->text();
    subject.to = s.toEdit->text();
    for (int i = 0; i < s.historyList->count(); ++i)
        subject.history << s.historyList->item(i)->text();
    return subject;
}

} // namespace

PrintCommands::PrintCommands(WindowView &window)
    : m_window(window)
{
}

std::unique_ptr<QPrinter> PrintCommands::preparedPrinter(Command command)
{
    if (!m_window.mayRun(command))
        return nullptr;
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
    // The protocol's texts as the window shows them now.
    const SettingsControls &settings = m_window.settings();
    ProtocolSource source;
    source.title = titleWithoutMark(m_window.widget());
    source.savedAt = m_window.statusText(1);
    source.printedAt = printMomentText(QDateTime::currentDateTime());
    source.settingsCaption = settings.GroupBox2->title();
    source.repetitionCaption = (m_window.repetitionAllowed() ? settings.RadioButton1 : settings.RadioButton2)->text();
    source.countCaption = settings.GroupBox5->title();
    const int count = m_window.subjectCount();
    source.countDigit = settings.countLabels[static_cast<size_t>(count - 1)]->text();
    for (int k = 1; k <= count; ++k)
        source.subjects << protocolSubjectOf(m_window.subject(k));
    QString error;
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
    const QString file = m_window.rememberedFileName();
    const QString fileName = file.isEmpty() ? QString() : QFileInfo(file).fileName();
    QString error;
    if (output == ProtocolOutput::Pdf) {
        // Beside the generator file, named after it.
        QString proposed = QStringLiteral("protokol.pdf");
        if (!file.isEmpty()) {
            const QFileInfo info(file);
            proposed = info.dir().filePath(info.completeBaseName() + QStringLiteral("-protokol.pdf"));
        }
        const QString path = m_window.prompts().pdfFileName(window, proposed);
        if (!path.isEmpty() && !saveExamProtocolPdf(path, protocol, fileName, &error))
            m_window.prompts().error(window, error);
        return;
    }
    const std::unique_ptr<QPrinter> printer = preparedPrinter(Command::PrintText);
    if (printer && !kvz::printExamProtocol(*printer, protocol, fileName, &error))
        m_window.prompts().error(window, error);
}

} // namespace kvz
