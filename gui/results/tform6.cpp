#include "results/tform6.h"

#include "app/accessible_roles.h"
#include "app/subject_controls.h"
#include "app/widget_style.h"
#include "app/view_settings.h"
#include "results/band_sizes.h"
#include "results/question_memo.h"
#include "results/results_fill.h"
#include "results/results_style.h"
#include "results/results_texts.h"

#include <QAction>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <cmath>

using namespace kvz;

TForm6::TForm6(QWidget *mainWindow)
    : QWidget(mainWindow)
{
    namespace st = results_style;
    setObjectName(QStringLiteral("Form6"));
    st::makePresentationWindow(this, st::kResultsClientSize, results_text::kResultsTitle);

    auto *stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    for (int j = 1; j <= kSubjects; ++j) {
        Band &b = m_bands[static_cast<size_t>(j - 1)];
        b.GroupBox = new QGroupBox(this);
        b.GroupBox->setObjectName(QStringLiteral("GroupBox%1").arg(j));
        b.GroupBox->setFont(st::bandCaptionFont());
        b.GroupBox->setFixedHeight(kLayoutBandHeight);
        {
            QPalette p = b.GroupBox->palette();
            p.setColor(QPalette::Window, st::kMoneyGreen);
            p.setColor(QPalette::WindowText, st::kCaptionColour);
            b.GroupBox->setPalette(p);
            b.GroupBox->setAutoFillBackground(true);
        }

        b.Label = new QLabel(b.GroupBox);
        b.Label->setObjectName(QStringLiteral("Label%1").arg(j));
        b.Label->setFont(st::numberFont());
        b.Label->setAlignment(Qt::AlignCenter);
        markAsResult(b.Label);
        b.Label->setAccessibleName(subjectAccessibleName(j, kSubjectAccessibleTexts.numberLabel));
        {
            QPalette p = b.Label->palette();
            p.setColor(QPalette::WindowText, st::kNumberColour);
            b.Label->setPalette(p);
        }

        b.Memo = new QuestionMemo(b.GroupBox);
        b.Memo->setObjectName(QStringLiteral("Memo%1").arg(j));
        b.Memo->setAccessibleName(subjectAccessibleName(j, kSubjectAccessibleTexts.questionText));
        b.Memo->setFontRange(st::resultsMemoFont(), 1);
        b.Memo->setFixedWidth(st::kResultsMemoWidth);
        widget_style::setMemoColours(b.Memo, st::kMoneyGreen, st::kMemoTextColour);

        auto *row = new QHBoxLayout(b.GroupBox);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        row->addWidget(b.Label, 1);
        row->addWidget(b.Memo, 0);

        stack->addWidget(b.GroupBox);
    }
    stack->addStretch(1);

    // F11 shows the results on the whole screen and back; Esc closes the window.
    auto *fullScreen = new QAction(this);
    fullScreen->setObjectName(QStringLiteral("FullScreenKey"));
    fullScreen->setShortcut(QKeySequence(Qt::Key_F11));
    connect(fullScreen, &QAction::triggered, this, &TForm6::toggleFullScreen);
    addAction(fullScreen);
    auto *closeKey = new QAction(this);
    closeKey->setObjectName(QStringLiteral("CloseKey"));
    closeKey->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(closeKey, &QAction::triggered, this, &QWidget::close);
    addAction(closeKey);

    FormCreate();
}

void TForm6::present(const QWidget *mainWindow)
{
    const view_settings::ResultsWindowShape shape = view_settings::resultsWindow();
    if (shape.size.isValid())
        resize(shape.size.expandedTo(minimumSize()));
    results_style::centreOn(this, mainWindow);
    if (shape.fullScreen)
        showFullScreen();
    else if (shape.maximized)
        showMaximized();
    else
        show();
}

void TForm6::toggleFullScreen()
{
    if (isFullScreen())
        showNormal();
    else
        showFullScreen();
}

void TForm6::sizeBands(int inUse, int visible)
{
    m_inUse = inUse;
    m_visible = visible;
    fillWindow();
}

void TForm6::fillWindow()
{
    namespace st = results_style;
    const ResultsFill fill = resultsFill(size(), st::kResultsClientSize, m_visible);
    QFont caption = st::bandCaptionFont();
    caption.setPixelSize(std::max(1, static_cast<int>(std::lround(caption.pixelSize() * fill.uniform))));
    for (int j = 1; j <= kSubjects; ++j) {
        const Band &b = m_bands[static_cast<size_t>(j - 1)];
        b.GroupBox->setFont(caption);
        b.Memo->setFixedWidth(static_cast<int>(std::lround(st::kResultsMemoWidth * fill.across)));
        b.Memo->setFontRange(st::resultsMemoFont(), fill.textGrowth);
        if (fill.bandHeight > 0 && j <= m_inUse) {
            b.GroupBox->setFixedHeight(fill.bandHeight);
            QFont number = b.Label->font();
            number.setPointSizeF(fill.numberPoints);
            b.Label->setFont(number);
        }
    }
    // The bands move at once and the whole window is painted anew: moving the
    // painted bands along would leave stripes of the old ones behind.
    layout()->activate();
    update();
}

void TForm6::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fillWindow();
}

void TForm6::rememberShape() const
{
    view_settings::ResultsWindowShape shape;
    shape.size = isFullScreen() || isMaximized() ? normalGeometry().size() : size();
    shape.maximized = isMaximized();
    shape.fullScreen = isFullScreen();
    view_settings::setResultsWindow(shape);
}

void TForm6::FormCreate()
{
}

void TForm6::FormClose()
{
    emit closed();
}

void TForm6::closeEvent(QCloseEvent *event)
{
    rememberShape();
    FormClose();
    event->accept();
}
