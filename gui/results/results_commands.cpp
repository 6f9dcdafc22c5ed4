// The results window after a draw and the question editor of each subject:
// the main window's side of both.
#include "app/tform1.h"

#include "app/widget_style.h"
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

using namespace kvz;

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

void TForm1::openResultsWindow()
{
    if (!mayRun(Command::ResultsWindow))
        return;
    if (FORM6)
        FORM6->close();
    FORM6 = new TForm6(this);
    connect(FORM6, &TForm6::closed, this, [this] { setEnabled(true); });
    results_style::centreOn(FORM6, this);
    FORM6->show();
    pripravplochuvysledkov();
    holdMainWindow(this, FORM6);
}

void TForm1::pripravplochuvysledkov()
{
    if (!FORM6)
        return;

    const int count = subjectCount();
    std::array<bool, kSubjects> active{};
    for (int j = 1; j <= kSubjects; ++j)
        active[static_cast<size_t>(j - 1)] = subject(j).activeBox->isChecked();
    const ResultsBands plan = planResultsBands(count, active);

    // Pass 1: which bands show, and their size.
    for (int j = 1; j <= kSubjects; ++j)
        FORM6->band(j).GroupBox->setVisible(plan.band(j).visible);
    if (plan.size) {
        for (int j = 1; j <= count; ++j) {
            const TForm6::Band &b = FORM6->band(j);
            b.GroupBox->setFixedHeight(plan.size->height);
            QFont font = b.Label->font();
            font.setPointSize(plan.size->numberPoints);
            b.Label->setFont(font);
        }
    }

    // Pass 2: name, number, question text and colour of every visible band.
    for (int j = 1; j <= kSubjects; ++j) {
        if (!plan.band(j).visible)
            continue;
        const SubjectControls &s = subject(j);
        const TForm6::Band &b = FORM6->band(j);
        b.GroupBox->setTitle(bandTitle(s.nameEdit->text()));
        b.Label->setText(s.numberLabel->text());
        b.Memo->clear();
        bool converted = false;
        const int n = s.numberLabel->text().toInt(&converted);
        if (converted && n >= kMinQuestionNumber && n <= kMaxQuestionNumber && m_state.OTAZKYX.hasText(j, n))
            b.Memo->setPlainText(QString::fromUtf8(m_state.OTAZKYX.text(j, n)));

        const QColor colour = plan.band(j).colour == ResultsBands::Colour::Green ? results_style::kMoneyGreen
                                                                                   : results_style::kWhite;
        QPalette p = b.GroupBox->palette();
        p.setColor(QPalette::Window, colour);
        b.GroupBox->setPalette(p);
        widget_style::setMemoColours(b.Memo, colour, results_style::kMemoTextColour);
    }
}

void TForm1::questionButtonClick(int k)
{
    if (!mayRun(Command::QuestionEditor) || k < 1 || k > kSubjects)
        return;
    if (FORM7)
        FORM7->close();
    FORM7 = new TForm7(this);
    // Confirming writes the subject's texts, KON and its "to" edit.
    connect(FORM7, &TForm7::confirmed, this, [this](const QString &questionList) {
        const int j = m_state.OTAZKAINDEX;
        if (j < 1 || j > kSubjects)
            return;
        subject(j).toEdit->setText(applyQuestionList(m_state, j, questionListLines(questionList)));
        keepForRecovery();
    });
    connect(FORM7, &TForm7::closed, this, [this] { setEnabled(true); });
    results_style::centreOn(FORM7, this);
    FORM7->show();
    FORM7->Memo1->clear();
    FORM7->setWindowTitle(results_text::paddedName(subject(k).nameEdit->text()));
    holdMainWindow(this, FORM7);
    FORM7->Memo1->setPlainText(questionEditorLines(m_state, k).join(u'\n'));
    m_state.OTAZKAINDEX = static_cast<std::uint8_t>(k);
}
