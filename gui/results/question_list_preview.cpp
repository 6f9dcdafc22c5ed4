/*
 * Builds the dialog that shows a question list read two ways before it is stored. Each reading
 * becomes an HTML page in its own read-only text browser tab. The page starts with findings about
 * the whole list and a count of marked questions, then gives a table of every question with the
 * flagged ones highlighted. The constructor puts the source notes and a count summary above the
 * tabs, and each of the three buttons ends the dialog with its matching Choice code.
 */
#include "results/question_list_preview.h"

#include "results/question_list_review.h"
#include "results/results_style.h"
#include "results/results_texts.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace kvz {

namespace {

namespace st = results_style;
namespace txt = results_text;

QString paragraph(const QString &text)
{
    // Escaping makes angle brackets or ampersands in a sentence show as written instead of being
    // read as markup.
    return QStringLiteral("<p>") + text.toHtmlEscaped() + QStringLiteral("</p>");
}

// What concerns the whole list, how many questions are marked, then every
// question as stored; a question with a finding stands on a coloured
// background with its findings under it.
QString readingHtml(const QuestionListReading &reading)
{
    QString html;
    html += QStringLiteral("<h3>") + txt::kPreviewFindings + QStringLiteral("</h3>");
    QStringList wholeList;
    QSet<int> marked;
    for (const QuestionListFinding &f : reading.findings) {
        // Question 0 marks a finding about the whole list; any other number is the 1-based
        // question it concerns. The set counts each question once, so two findings on question 3
        // add one to the marked count.
        if (f.question == 0)
            wholeList << f.text;
        else
            marked.insert(f.question);
    }
    for (const QString &sentence : wholeList)
        html += paragraph(sentence);
    if (!marked.isEmpty())
        html += paragraph(txt::kPreviewMarked.arg(marked.size()));
    // The "no findings" sentence appears only when there are neither whole-list findings nor
    // marked questions.
    if (wholeList.isEmpty() && marked.isEmpty())
        html += paragraph(txt::kPreviewNoFindings);

    html += QStringLiteral("<h3>") + txt::kPreviewQuestions + QStringLiteral("</h3>");
    const QList<QByteArray> &texts = reading.parsed.texts;
    if (texts.isEmpty()) {
        html += paragraph(txt::kPreviewNoQuestions);
        // With no questions parsed, the table is left out entirely.
        return html;
    }
    const QString background = st::kFindingBackground.name();
    const QString findingColour = st::kFindingColour.name();
    html += QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"3\">");
    for (qsizetype i = 0; i < texts.size(); ++i) {
        // Findings number questions from 1, so the text at index 0 is question 1.
        const int question = static_cast<int>(i) + 1;
        QStringList sentences;
        // All findings are scanned once per question, and this question's sentences are kept in
        // their stored order.
        for (const QuestionListFinding &f : reading.findings) {
            if (f.question == question)
                sentences << f.text;
        }
        html += sentences.isEmpty() ? QStringLiteral("<tr><td>")
                                    : QStringLiteral("<tr><td bgcolor=\"%1\">").arg(background);
        // Stored texts are bytes taken as UTF-8, escaped before they go into the cell.
        html += QString::fromUtf8(texts[i]).toHtmlEscaped();
        for (const QString &s : sentences)
            html += QStringLiteral("<br><font color=\"%1\">%2</font>").arg(findingColour, s.toHtmlEscaped());
        html += QStringLiteral("</td></tr>");
    }
    html += QStringLiteral("</table>");
    return html;
}

} // namespace

QuestionListPreview::QuestionListPreview(QWidget *parent, const QuestionListReview &review, const QStringList &notes)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("QuestionListPreview"));
    setWindowTitle(txt::kPreviewTitle);
    setSizeGripEnabled(true);
    resize(st::kPreviewSize);

    const int lineStartCount = static_cast<int>(review.lineStart.parsed.texts.size());
    const int anywhereCount = static_cast<int>(review.anywhere.parsed.texts.size());
    // When both readings give the same texts, one count is shown; otherwise both, for example 12
    // at line starts and 14 anywhere.
    QString summary = review.lineStart.parsed.texts == review.anywhere.parsed.texts
        ? txt::kPreviewOneReading.arg(lineStartCount)
        : txt::kPreviewTwoReadings.arg(lineStartCount).arg(anywhereCount);
    // The notes come first, each separated from the next by a blank line, and the summary comes
    // last.
    QStringList paragraphs = notes;
    paragraphs << summary;
    auto *summaryLabel = new QLabel(paragraphs.join(QStringLiteral("\n\n")), this);
    summaryLabel->setObjectName(QStringLiteral("Summary"));
    summaryLabel->setWordWrap(true);

    readings = new QTabWidget(this);
    readings->setObjectName(QStringLiteral("Readings"));
    lineStartList = readingView(review.lineStart, QStringLiteral("LineStartList"));
    anywhereList = readingView(review.anywhere, QStringLiteral("AnywhereList"));
    readings->addTab(lineStartList, txt::kPreviewLineStartTab.arg(lineStartCount));
    readings->addTab(anywhereList, txt::kPreviewAnywhereTab.arg(anywhereCount));

    auto *buttons = new QDialogButtonBox(this);
    // The roles only place the buttons. Each click calls done() with an explicit code, so the
    // action-role button still ends the dialog with its own code.
    storeLineStartButton = buttons->addButton(txt::kStoreLineStart, QDialogButtonBox::AcceptRole);
    storeLineStartButton->setObjectName(QStringLiteral("StoreLineStartButton"));
    storeAnywhereButton = buttons->addButton(txt::kStoreAnywhere, QDialogButtonBox::ActionRole);
    storeAnywhereButton->setObjectName(QStringLiteral("StoreAnywhereButton"));
    backButton = buttons->addButton(txt::kBackToEditor, QDialogButtonBox::RejectRole);
    backButton->setObjectName(QStringLiteral("BackButton"));
    // Being the default with focus lets Enter store the list with numbers only at line starts.
    storeLineStartButton->setDefault(true);
    connect(storeLineStartButton, &QPushButton::clicked, this, [this] { done(StoreLineStart); });
    connect(storeAnywhereButton, &QPushButton::clicked, this, [this] { done(StoreAnywhere); });
    connect(backButton, &QPushButton::clicked, this, [this] { done(BackToEditor); });

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(summaryLabel);
    // Stretch 1 gives the tabs all extra height when the dialog is resized.
    layout->addWidget(readings, 1);
    layout->addWidget(buttons);
    storeLineStartButton->setFocus();
}

QTextBrowser *QuestionListPreview::readingView(const QuestionListReading &reading, const QString &objectName)
{
    auto *view = new QTextBrowser(this);
    view->setObjectName(objectName);
    // Clicking a link does not navigate away from the generated page.
    view->setOpenLinks(false);
    view->setHtml(readingHtml(reading));
    return view;
}

} // namespace kvz
