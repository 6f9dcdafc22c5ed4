#include "results/question_memo.h"

#include <QScrollBar>
#include <QStyle>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace kvz {

namespace {

// Below this a text is no longer read from a seat; a longer text scrolls.
constexpr int kSmallestPixels = 8;

} // namespace

QuestionMemo::QuestionMemo(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setReadOnly(true);
    document()->setDocumentMargin(2);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void QuestionMemo::setFontRange(const QFont &design, double growth)
{
    m_design = design;
    m_growth = growth;
    fitFont();
}

void QuestionMemo::setLargestPixels(int pixels)
{
    if (pixels == m_largestPixels)
        return;
    m_largestPixels = pixels;
    fitFont();
}

void QuestionMemo::setQuestion(const QString &text)
{
    setPlainText(text);
    fitFont();
}

bool QuestionMemo::fits(const QString &text, const QFont &font, QSize box) const
{
    // The text edit's own layout keeps a margin around the text, and shows a
    // scroll bar unless the last line ends a margin and a pixel above the bottom.
    // The text must fit beside a scroll bar too: one shown for a moment while
    // the window is resized narrows the lines, and text that fits only the
    // full width would then keep it.
    const qreal margin = document()->documentMargin();
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, verticalScrollBar());
    const qreal width = box.width() - scrollBar - 2 * margin - 2;
    if (width <= 0)
        return false;
    const QTextOption option = document()->defaultTextOption();
    qreal height = 2 * margin;
    for (const QString &paragraph : text.split(u'\n')) {
        QTextLayout layout(paragraph, font);
        layout.setTextOption(option);
        layout.beginLayout();
        // Lines as the text edit lays them: their font's line gap included,
        // a negative one taken off rounded up.
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLeadingIncluded(true);
            line.setLineWidth(width);
            height += line.height();
            if (line.leading() < 0)
                height += std::ceil(line.leading());
        }
        layout.endLayout();
    }
    return height + margin + 2 <= box.height();
}

void QuestionMemo::fitFont()
{
    if (m_design.pixelSize() <= 0)
        return;
    const QSize box = maximumViewportSize();
    const QString text = toPlainText();
    if (m_fit.pixels == 0 || m_fit.text != text || m_fit.box != box || m_fit.design != m_design
        || m_fit.growth != m_growth) {
        const int largest = std::max(kSmallestPixels, static_cast<int>(std::lround(m_design.pixelSize() * m_growth)));
        QFont font = m_design;
        // The largest size that fits, by halving the range of sizes.
        int low = kSmallestPixels, high = largest, best = kSmallestPixels;
        while (low <= high) {
            const int middle = (low + high) / 2;
            font.setPixelSize(middle);
            if (text.isEmpty() || fits(text, font, box)) {
                best = middle;
                low = middle + 1;
            } else {
                high = middle - 1;
            }
        }
        m_fit = {text, box, m_design, m_growth, best};
    }
    // A text that fits at a size fits at every smaller one: the limit only cuts the size.
    int best = m_fit.pixels;
    if (m_largestPixels > 0)
        best = std::min(best, std::max(kSmallestPixels, m_largestPixels));
    QFont font = m_design;
    font.setPixelSize(best);
    if (font != this->font())
        setFont(font);
}

void QuestionMemo::resizeEvent(QResizeEvent *event)
{
    QPlainTextEdit::resizeEvent(event);
    fitFont();
}

} // namespace kvz
