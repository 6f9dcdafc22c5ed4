#include "results/question_text_commands.h"

#include "app/generator.h"
#include "app/prompts.h"
#include "app/subject_controls.h"
#include "app/window_view.h"
#include "engine/command_gate.h"
#include "results/question_file_reader.h"
#include "results/question_file_texts.h"
#include "results/question_list_preview.h"
#include "results/question_list_review.h"
#include "results/question_texts.h"
#include "results/results_bands.h"
#include "results/results_style.h"
#include "results/results_texts.h"
#include "results/tform6.h"
#include "results/tform7.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QEvent>
#include <QTimer>

namespace kvz {

namespace {

// While the main window is held, a click on it (the teacher's laptop, with the
// results on the projector) would take the keyboard from `window`: the
// remote's keys would reach a window that takes no input. The activation is
// handed back to `window` at once.
class HandBackActivation : public QObject
{
public:
    HandBackActivation(QWidget *mainWindow, QWidget *window)
        : QObject(window), m_mainWindow(mainWindow), m_window(window)
    {
        mainWindow->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_mainWindow && event->type() == QEvent::WindowActivate && !m_mainWindow->isEnabled()
            && m_window->isVisible()) {
            QWidget *window = m_window;
            QTimer::singleShot(0, window, [window] {
                if (window->isVisible())
                    window->activateWindow();
            });
        }
        return false;
    }

private:
    QWidget *m_mainWindow;
    QWidget *m_window;
};

// The main window takes no input while `window` is open. The window belongs to
// the main window, so it is enabled again on its own.
void holdMainWindow(QWidget *mainWindow, QWidget *window)
{
    mainWindow->setEnabled(false);
    window->setEnabled(true);
    new HandBackActivation(mainWindow, window);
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
    // The main window takes the keys again at once, wherever the results were shown.
    QObject::connect(FORM6, &TForm6::closed, window, [window] {
        window->setEnabled(true);
        window->activateWindow();
    });
    FORM6->present(window, m_window.layoutScale());
    fillResultsWindow();
    holdMainWindow(window, FORM6);
}

bool QuestionTextCommands::closeResultsWindow()
{
    if (!FORM6 || !FORM6->isVisible())
        return false;
    FORM6->close();
    return true;
}

void QuestionTextCommands::fillResultsWindow()
{
    if (!FORM6)
        return;

    const int count = m_window.generator().subjectCount();
    std::array<bool, kSubjects> active{};
    for (int j = 1; j <= kSubjects; ++j)
        active[static_cast<size_t>(j - 1)] = m_window.subject(j).activeBox->isChecked();
    const ResultsBands plan = planResultsBands(count, active);

    const auto &texts = m_window.generator().state().OTAZKYX;
    std::array<TForm6::BandText, kSubjects> shown;
    for (int j = 1; j <= kSubjects; ++j) {
        if (!plan.band(j).visible)
            continue;
        const SubjectControls &s = m_window.subject(j);
        TForm6::BandText &band = shown[static_cast<size_t>(j - 1)];
        band.title = bandTitle(s.nameEdit->text());
        band.number = s.numberLabel->text();
        bool converted = false;
        const int n = band.number.toInt(&converted);
        if (converted && n >= kMinQuestionNumber && n <= kMaxQuestionNumber && texts.hasText(j, n))
            band.question = QString::fromUtf8(texts.text(j, n));
    }
    FORM6->showResults(count, plan, shown);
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
    QObject::connect(FORM7, &TForm7::loadRequested, window, [this] { loadIntoEditor(); });
    QObject::connect(FORM7, &TForm7::closed, window, [window] { window->setEnabled(true); });
    results_style::centreOn(FORM7, window);
    FORM7->show();
    holdMainWindow(window, FORM7);
    GeneratorState &state = m_window.generator().state();
    FORM7->edit(results_text::paddedName(m_window.subject(k).nameEdit->text()),
                questionEditorLines(state, k).join(u'\n'));
    state.OTAZKAINDEX = static_cast<std::uint8_t>(k);
}

// Confirming writes the subject's texts, KON and its "to" edit, then closes the
// editor. A list that reads differently with numbers only at the beginning of
// lines and anywhere in them, or that loses wording, is shown first; going back
// from there leaves everything as it was and the editor open.
void QuestionTextCommands::confirmEditor(const QString &questionList)
{
    GeneratorState &state = m_window.generator().state();
    const int j = state.OTAZKAINDEX;
    if (j < 1 || j > kSubjects || !FORM7)
        return;
    const QList<QByteArray> lines = questionListLines(questionList);
    QString to;
    if (lines.isEmpty()) {
        to = applyQuestionList(state, j, lines);
    } else {
        const QuestionListReview review = reviewQuestionList(lines);
        const ParsedQuestions *chosen = &review.lineStart.parsed;
        const QStringList notes = FORM7->fileNotes();
        if (review.needsLook() || !notes.isEmpty()) {
            QuestionListPreview preview(FORM7, review, notes);
            switch (m_window.prompts().runDialog(preview)) {
            case QuestionListPreview::StoreLineStart:
                break;
            case QuestionListPreview::StoreAnywhere:
                chosen = &review.anywhere.parsed;
                break;
            default:
                return;   // back to the editor, nothing stored
            }
        }
        to = storeParsedQuestions(state, j, *chosen);
    }
    m_window.generator().setTo(j, to);
    m_window.generator().questionTextsStored(j);
    emit questionsStored(j);
    m_window.keepForRecovery();
    if (FORM7)
        FORM7->close();
}

// "Načítať zo súboru…": the file's text replaces the editor's, to be checked and
// confirmed as if typed. A file that cannot be read changes nothing.
void QuestionTextCommands::loadIntoEditor()
{
    if (!FORM7)
        return;
    const QString path = m_window.prompts().readFileName(FORM7, results_text::kQuestionFileFilter);
    if (path.isEmpty() || !FORM7)
        return;
    const QuestionFile file = readQuestionFile(path);
    if (!file.loaded()) {
        m_window.prompts().warning(FORM7, questionFileProblemText(file.problem, QFileInfo(path).fileName()));
        return;
    }
    QStringList notes;
    if (file.numberedParagraphs > 0)
        notes << question_file_text::kNumberedParagraphs.arg(file.numberedParagraphs);
    FORM7->fillFromFile(file.text, notes);
}

} // namespace kvz
