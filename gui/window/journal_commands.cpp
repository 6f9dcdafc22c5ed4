// The main window's side of the draw journal, the candidates and the exam protocol.
#include "window/tform1.h"

#include "app/style_table.h"
#include "app/widget_placement.h"
#include "app/widget_style.h"
#include "engine/draw_commands.h"
#include "files/generator_files.h"
#include "journal/candidate_list.h"
#include "journal/candidate_texts.h"
#include "journal/draw_journal.h"
#include "print/print_commands.h"
#include "results/question_text_commands.h"
#include "results/tform6.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace kvz;

void TForm1::buildCandidateStrip()
{
    auto *strip = named(new QWidget(Content), QStringLiteral("CandidatePanel"));
    // Placed at the window's scale, like every other control of the layout.
    m_layout.place(strip, style::kCandidateStrip.translated(0, -style::kToolBarHeight));
    StudentLabel = named(new QLabel(candidate_text::kStudent + u':', strip), QStringLiteral("StudentLabel"));
    m_layout.setFont(StudentLabel, style::panelFont());
    m_layout.placeAt(StudentLabel, style::kStudentLabel);
    StudentEdit = named(new QLineEdit(strip), QStringLiteral("StudentEdit"), candidate_text::kStudent);
    m_layout.place(StudentEdit, style::kStudentEdit);
    m_layout.setFont(StudentEdit, style::nameEditFont());
    StudentLabel->setBuddy(StudentEdit);
    ClassListButton = named(new QPushButton(candidate_text::kClassListButton, strip), QStringLiteral("ClassListButton"),
                            candidate_text::kClassListButton);
    m_layout.place(ClassListButton, style::kClassListButton);
    m_layout.setFont(ClassListButton, style::questionButtonFont());
    strip->setVisible(!GroupBox3->isHidden());
    GroupBox3->installEventFilter(this);
}

void TForm1::startJournal(const QString &folder)
{
    m_journal = std::make_unique<DrawJournal>(static_cast<WindowView &>(*this), folder);
    m_passesJournaled = drawPassCount();
    DrawJournal *journal = m_journal.get();
    // Only the user's clicks: New and Open set the switch as part of their own entry.
    for (QRadioButton *b : {m_settings.RadioButton1, m_settings.RadioButton2})
        connect(b, &QRadioButton::clicked, journal, &DrawJournal::repetitionClicked);
    m_files->onWritten = [journal](const QString &path, QByteArrayView bytes) { journal->saved(path, bytes); };
    m_questionTexts->onConfirmed = [journal](int k) { journal->questionsConfirmed(k); };
    connect(journal, &DrawJournal::waitingChanged, this, &TForm1::setJournalWarning);
    connectJournalToRecovery();
}

void TForm1::afterStop()
{
    const QString candidate = StudentEdit->text().trimmed();
    if (m_journal)
        m_journal->stopped(candidate, drawPassCount() - m_passesJournaled);
    m_passesJournaled = drawPassCount();
    focusStart();
    if (m_settings.CheckBox11->isChecked()) {
        openResultsWindow();
        // The results window holds the main window until it closes.
        m_focusStartOnReturn = !isEnabled();
        if (!candidate.isEmpty()) {
            for (TForm6 *results : findChildren<TForm6 *>()) {
                if (results->isVisible())
                    results->setWindowTitle(candidate_text::kResultsTitle.arg(results->windowTitle(), candidate));
            }
        }
    }
    if (!m_classList.isEmpty())
        StudentEdit->setText(nextCandidate(m_classList, candidate));
}

void TForm1::classListClick()
{
    if (isDrawing() || isFileBusy())
        return;
    QStringList names = m_classList;
    if (!prompts().classList(this, names))
        return;
    m_classList = names;
    // The first name waits for the next draw, unless the field already holds one of the list.
    if (!m_classList.contains(StudentEdit->text().trimmed()))
        StudentEdit->setText(m_classList.value(0));
}

void TForm1::examProtocolClick()
{
    if (!mayRun(Command::PrintText) || !m_state.OPEN)
        return;
    ProtocolHeader header = m_journal ? m_journal->header() : ProtocolHeader();
    const ProtocolOutput output = prompts().protocolHeader(this, header);
    if (output == ProtocolOutput::Cancel)
        return;
    ExamProtocol protocol;
    if (m_journal) {
        // The header is remembered with the file; the paper's fingerprint is of this entry.
        m_journal->setHeader(header);
        protocol = m_journal->protocol();
    }
    protocol.header = header;
    m_print->printExamProtocol(protocol, output);
}
