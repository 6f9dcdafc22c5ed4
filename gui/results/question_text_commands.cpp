#include "results/question_text_commands.h"

#include "app/generator_state.h"
#include "app/subject_controls.h"
#include "app/widget_style.h"
#include "app/window_view.h"
#include "engine/command_gate.h"
#include "results/question_memo.h"
#include "results/question_texts.h"
#include "results/results_bands.h"
#include "results/results_style.h"
#include "results/results_texts.h"
#include "results/tform6.h"
#include "results/tform7.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace kvz {

namespace {

// The main window takes no input while `window` is open. The window belongs to
// the main window, so it is enabled again on its own.
void holdMainWindow(QWidget *mainWindow, QWidget *window)
{
    mainWindow->setEnabled(false);
    window->setEnabled(true);
    window->activateWindow();
}

// A group box title marks a shortcut with "&"; a name shows every "&" it has.
QString bandTitle(const QString &name)
{
    QString title = results_text::paddedName(name);
    title.replace(u'&', QStringLiteral("&&"));
    return title;
}

} // namespace

QuestionTextCommands::QuestionTextCommands(WindowView &window)
    : m_window(window)
{
}

void QuestionTextCommands::openResultsWindow()
{
    if (!m_window.mayRun(Command::ResultsWindow))
        return;
    QWidget *window = &m_window.widget();
    if (FORM6)
        FORM6->close();
    FORM6 = new TForm6(window);
    QObject::connect(FORM6, &TForm6::closed, window, [window] { window->setEnabled(true); });
    FORM6->present(window);
    fillResultsWindow();
    holdMainWindow(window, FORM6);
}

void QuestionTextCommands::fillResultsWindow()
{
    if (!FORM6)
        return;

    const int count = m_window.subjectCount();
    std::array<bool, kSubjects> active{};
    for (int j = 1; j <= kSubjects; ++j)
        active[static_cast<size_t>(j - 1)] = m_window.subject(j).activeBox->isChecked();
    const ResultsBands plan = planResultsBands(count, active);

    // Pass 1: which bands show, and their size.
    for (int j = 1; j <= kSubjects; ++j)
        FORM6->band(j).GroupBox->setVisible(plan.band(j).visible);
    FORM6->sizeBands(count, plan.visible);

    // Pass 2: name, number, question text and colour of every visible band.
    const auto &texts = m_window.state().OTAZKYX;
    for (int j = 1; j <= kSubjects; ++j) {
        if (!plan.band(j).visible)
            continue;
        const SubjectControls &s = m_window.subject(j);
        const TForm6::Band &b = FORM6->band(j);
        b.GroupBox->setTitle(bandTitle(s.nameEdit->text()));
        b.Label->setText(s.numberLabel->text());
        bool converted = false;
        const int n = s.numberLabel->text().toInt(&converted);
        const bool hasText = converted && n >= kMinQuestionNumber && n <= kMaxQuestionNumber && texts.hasText(j, n);
        b.Memo->setQuestion(hasText ? QString::fromUtf8(texts.text(j, n)) : QString());

        const QColor colour = plan.band(j).colour == ResultsBands::Colour::Green ? results_style::kMoneyGreen
                                                                                   : results_style::kWhite;
        QPalette p = b.GroupBox->palette();
        p.setColor(QPalette::Window, colour);
        b.GroupBox->setPalette(p);
        widget_style::setMemoColours(b.Memo, colour, results_style::kMemoTextColour);
    }
}

void QuestionTextCommands::openEditor(int k)
{
    if (!m_window.mayRun(Command::QuestionEditor) || k < 1 || k > kSubjects)
        return;
    QWidget *window = &m_window.widget();
    if (FORM7)
        FORM7->close();
    FORM7 = new TForm7(window);
    QObject::connect(FORM7, &TForm7::confirmed, window,
                     [this](const QString &questionList) { confirmEditor(questionList); });
    QObject::connect(FORM7, &TForm7::closed, window, [window] { window->setEnabled(true); });
    results_style::centreOn(FORM7, window);
    FORM7->show();
    FORM7->Memo1->clear();
    FORM7->setWindowTitle(results_text::paddedName(m_window.subject(k).nameEdit->text()));
    holdMainWindow(window, FORM7);
    GeneratorState &state = m_window.state();
    FORM7->Memo1->setPlainText(questionEditorLines(state, k).join(u'\n'));
    state.OTAZKAINDEX = static_cast<std::uint8_t>(k);
}

// Confirming writes the subject's texts, KON and its "to" edit.
void QuestionTextCommands::confirmEditor(const QString &questionList)
{
    GeneratorState &state = m_window.state();
    const int j = state.OTAZKAINDEX;
    if (j < 1 || j > kSubjects)
        return;
    m_window.subject(j).toEdit->setText(applyQuestionList(state, j, questionListLines(questionList)));
    m_window.keepForRecovery();
}

} // namespace kvz
