#pragma once

#include <QFont>
#include <QPlainTextEdit>

namespace kvz {

// The question text of a results band: read-only, wrapped at the width of its
// box, and always whole. Its font is the largest, up to a limit, at which the
// whole text fits the box; a long text in a small box gets a smaller font, and
// only below the smallest readable size a scroll bar.
class QuestionMemo : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit QuestionMemo(QWidget *parent);

    // The font as designed; the text grows up to `growth` times its size
    // when it fits the box.
    void setFontRange(const QFont &design, double growth);
    // No larger than `pixels`, so that the texts of several boxes match; 0: no such limit.
    void setLargestPixels(int pixels);
    void setQuestion(const QString &text);

    // Whether `text` fits a box of `box` (the memo's viewport) in `font`.
    bool fits(const QString &text, const QFont &font, QSize box) const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void fitFont();

    // The largest size at which the text fits its box without the limit of
    // setLargestPixels, with what it was found for: the bands ask again with
    // the same text and box as the window is laid out.
    struct Fit
    {
        QString text;
        QSize box;
        QFont design;
        double growth = 0;
        int pixels = 0;
    };

    QFont m_design;
    double m_growth = 1;
    int m_largestPixels = 0;
    Fit m_fit;
};

} // namespace kvz
