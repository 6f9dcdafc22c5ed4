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
#include "recovery/recovery_copy.h"
#include "results/question_text_commands.h"
#include "results/tform6.h"

#include <QAction>
#include <QCheckBox>
#include <QJsonDocument>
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
    connect(m_files.get(), &GeneratorFiles::saved, journal, &DrawJournal::saved);
    connect(m_questionTexts.get(), &QuestionTextCommands::questionsStored, journal, &DrawJournal::questionsConfirmed);
    connect(journal, &DrawJournal::waitingChanged, this, &TForm1::setJournalWarning);
    connectJournalToRecovery();
}

void TForm1::afterStop()
{
    // The journal first: the copy written next carries the entry when the
    // disk refused it, so that an end right after this STOP loses no draw.
    const QString candidate = StudentEdit->text().trimmed();
    if (m_journal)
        m_journal->stopped(candidate, drawPassCount() - m_passesJournaled);
    m_passesJournaled = drawPassCount();
    if (!candidate.isEmpty())
        m_drawnCandidates << candidate;
    if (!m_classList.isEmpty())
        StudentEdit->setText(nextCandidate(m_classList, candidate, m_drawnCandidates));
    keepForRecovery();

    focusStart();
    if (m_settings.CheckBox11->isChecked()) {
        openResultsWindow();
        // The results window holds the main window until it closes.
        m_focusStartOnReturn = !isEnabled();
        if (!candidate.isEmpty()) {
            for (TForm6 *results : findChildren<TForm6 *>()) {
                if (!results->isVisible())
                    continue;
                results->setWindowTitle(candidate_text::kResultsTitle.arg(results->windowTitle(), candidate));
                // The title is not seen on a full screen: the name shows above the bands too.
                results->setCandidate(candidate);
            }
        }
    }
}

void TForm1::journalStarted(bool opened)
{
    if (!m_journal)
        return;
    if (opened) {
        const ClassListState kept = classListOf(m_journal->keeper().entries());
        m_drawnCandidates = kept.drawn;
        if (!kept.names.isEmpty())
            m_classList = kept.names;
        if (!m_classList.isEmpty())
            StudentEdit->setText(nextCandidate(m_classList, kept.drawn.value(kept.drawn.size() - 1), m_drawnCandidates));
    }
    if (!m_classList.isEmpty() && classListOf(m_journal->keeper().entries()).names != m_classList)
        m_journal->classListSet(m_classList);
    if (!m_restoredHeader.isEmpty()) {
        const ProtocolHeader header = ProtocolHeader::fromJson(QJsonDocument::fromJson(m_restoredHeader).object());
        m_restoredHeader.clear();
        if (!header.isEmpty() && !(m_journal->header() == header))
            m_journal->setHeader(header);
    }
}

WindowExtras TForm1::extras() const
{
    WindowExtras e;
    e.classList = m_classList;
    e.drawnCandidates = m_drawnCandidates;
    e.candidate = StudentEdit->text();
    const ProtocolHeader header = m_journal ? m_journal->header() : ProtocolHeader();
    if (!header.isEmpty())
        e.header = QJsonDocument(header.toJson()).toJson(QJsonDocument::Compact);
    // The buttons' own states: while the results window is open the whole
    // window is disabled, and the copy written then must not say CLEAR was off.
    e.commands = qint8((Button3->isEnabledTo(this) ? WindowExtras::kClearButtonOn : 0)
                       | (Button4->isEnabledTo(this) ? WindowExtras::kResetButtonOn : 0)
                       | (MenuItem17->isEnabled() ? WindowExtras::kClearItemOn : 0)
                       | (MenuItem16->isEnabled() ? WindowExtras::kResetItemOn : 0));
    return e;
}

void TForm1::restoreExtras(const WindowExtras &e)
{
    m_classList = e.classList;
    m_drawnCandidates = e.drawnCandidates;
    StudentEdit->setText(e.candidate);
    m_restoredHeader = e.header;
    if (e.commands >= 0) {
        // As the last command left them, not as Open leaves them.
        Button3->setEnabled(e.commands & WindowExtras::kClearButtonOn);
        Button4->setEnabled(e.commands & WindowExtras::kResetButtonOn);
        MenuItem17->setEnabled(e.commands & WindowExtras::kClearItemOn);
        MenuItem16->setEnabled(e.commands & WindowExtras::kResetItemOn);
    }
}

void TForm1::classListClick()
{
    if (!mayRun(Command::ClassList))
        return;
    QStringList names = m_classList;
    if (!prompts().classList(this, names))
        return;
    m_classList = names;
    // The first name not drawn yet waits for the next draw, unless the field
    // already holds such a name of the list.
    const QString field = StudentEdit->text().trimmed();
    if (!m_classList.contains(field) || m_drawnCandidates.contains(field))
        StudentEdit->setText(nextCandidate(m_classList, QString(), m_drawnCandidates));
    if (m_journal)
        m_journal->classListSet(m_classList);
    keepForRecovery();
}

void TForm1::examProtocolClick()
{
    if (!mayRun(Command::ExamProtocol))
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
        keepForRecovery();
    }
    protocol.header = header;
    m_print->printExamProtocol(protocol, output);
}
