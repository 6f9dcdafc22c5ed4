/*
 * Builds and drives the results window: a vertical stack of an optional candidate line above one
 * band per subject slot, each band a number on the left and a question text of fixed width on the
 * right. present places the window, either full screen on another screen or over the main window
 * in its remembered shape. showResults picks the visible bands and writes their texts. fillWindow
 * rescales fonts, band heights and text widths from the current client size on every resize.
 * evenQuestionSizes then gives all shown question texts one common pixel size, and done stores the
 * window's shape for the next opening.
 */
#include "results/tform6.h"

#include "app/accessible_roles.h"
#include "app/subject_controls.h"
#include "app/widget_style.h"
#include "app/view_settings.h"
#include "results/band_sizes.h"
#include "results/question_memo.h"
#include "results/results_fill.h"
#include "results/results_screen.h"
#include "results/results_style.h"
#include "results/results_texts.h"

#include <QAction>
#include <QGroupBox>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <QHBoxLayout>
#include <QLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <cmath>

using namespace kvz;

// The stack ends in a stretch that takes any height the bands leave, so the bands stay packed at
// the top. Hidden bands take no space in it.
TForm6::TForm6(QWidget *mainWindow)
    : QDialog(mainWindow)
{
    namespace st = results_style;
    setObjectName(QStringLiteral("Form6"));
    st::makePresentationWindow(this, st::kResultsClientSize, results_text::kResultsTitle);

    auto *stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    CandidateLabel = new QLabel(this);
    CandidateLabel->setObjectName(QStringLiteral("CandidateLabel"));
    CandidateLabel->setAlignment(Qt::AlignCenter);
    CandidateLabel->setFont(st::bandCaptionFont());
    markAsResult(CandidateLabel);
    widget_style::setTextColour(CandidateLabel, st::kCaptionColour);
    CandidateLabel->hide();
    stack->addWidget(CandidateLabel);
    for (int j = 1; j <= kSubjects; ++j) {
        // m_bands is zero-based: band j lives at index j - 1.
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
        // The number label takes all the width the fixed-width memo leaves.
        row->addWidget(b.Label, 1);
        row->addWidget(b.Memo, 0);

        stack->addWidget(b.GroupBox);
    }
    stack->addStretch(1);

    // F11 shows the results on the whole screen and back.
    auto *fullScreen = new QAction(this);
    fullScreen->setObjectName(QStringLiteral("FullScreenKey"));
    fullScreen->setShortcut(QKeySequence(Qt::Key_F11));
    connect(fullScreen, &QAction::triggered, this, &TForm6::toggleFullScreen);
    addAction(fullScreen);
    // The keys of a presenter remote close it as well; the next press goes to
    // the main window and starts the next draw. A key held down acts once.
    auto *presenterKeys = new QAction(this);
    presenterKeys->setObjectName(QStringLiteral("PresenterKeys"));
    presenterKeys->setShortcuts({QKeySequence(Qt::Key_PageDown), QKeySequence(Qt::Key_PageUp), QKeySequence(Qt::Key_B)});
    presenterKeys->setAutoRepeat(false);
    connect(presenterKeys, &QAction::triggered, this, &QDialog::reject);
    addAction(presenterKeys);
    // finished comes from every path through done (accept, reject, Esc, the close box and the
    // presenter keys), so closed fires for each of them.
    connect(this, &QDialog::finished, this, &TForm6::closed);
}

void TForm6::present(const QWidget *mainWindow, double mainScale)
{
    // A non-positive scale falls back to 1, so rememberShape never divides by zero or flips the
    // stored size's sign.
    m_mainScale = mainScale > 0 ? mainScale : 1;
    const view_settings::ResultsWindowShape shape = view_settings::resultsWindow();
    const QSize designed = shape.size.isValid() ? shape.size : results_style::kResultsClientSize;
    const QScreen *screen = mainWindow->screen();
    // The main window's frame stands for this one's, which is not known before it shows.
    const QRect mainInner = mainWindow->geometry();
    const QRect mainOuter = mainWindow->frameGeometry();
    // Frame margins are the distances between the framed and inner rectangles, e.g. outer left 100
    // and inner left 108 give a left margin of 8.
    const QMargins frame(mainInner.left() - mainOuter.left(), mainInner.top() - mainOuter.top(),
                         mainOuter.right() - mainInner.right(), mainOuter.bottom() - mainInner.bottom());
    const QRect place = presentedGeometry(designed, m_mainScale, screen ? screen->availableGeometry() : QRect(), frame,
                                          mainOuter.center());
    // A remembered size below the minimum is grown, e.g. 300×200 becomes 400×315 with the designed
    // 800×629.
    setGeometry(QRect(place.topLeft(), place.size().expandedTo(minimumSize())));

    const QList<QScreen *> screens = QGuiApplication::screens();
    QList<ScreenPlace> places;
    for (const QScreen *screen : screens)
        places.append({screen->name(), screen->geometry()});
    const ResultsScreen where = resultsScreen(places, screenOf(places, mainWindow->frameGeometry()),
                                              ResultsScreenChoice::fromText(view_settings::resultsScreen()));
    m_otherScreen = where.otherScreen;
    if (m_otherScreen) {
        // Placed on the projector first, so that the whole screen is that one's.
        // Where no window manager makes a window full screen, the geometry does.
        QScreen *target = screens.at(where.screen);
        // The geometry is set before the native window is created, so it is created on the target
        // screen, which the handle then keeps.
        setGeometry(target->geometry());
        create();
        windowHandle()->setScreen(target);
        showFullScreen();
        // On another screen, the remembered maximized and full-screen state is not applied.
        return;
    }
    // When both are stored, full screen takes precedence over maximized.
    if (shape.fullScreen)
        showFullScreen();
    else if (shape.maximized)
        showMaximized();
    else
        show();
}

void TForm6::setCandidate(const QString &name)
{
    CandidateLabel->setText(results_text::kCandidateLine.arg(name));
    // An empty name hides the line, and fillWindow then reserves no height for it.
    CandidateLabel->setVisible(!name.isEmpty());
    fillWindow();
}

void TForm6::toggleFullScreen()
{
    if (isFullScreen())
        showNormal();
    else
        showFullScreen();
}

// The bands are shown or hidden first, so that fillWindow sizes them for the new count.
// evenQuestionSizes runs again at the end because fillWindow evened the previous draw's texts.
void TForm6::showResults(int inUse, const ResultsBands &plan, const std::array<BandText, kSubjects> &texts)
{
    // Which bands show, and their size, before anything is written into them.
    for (int j = 1; j <= kSubjects; ++j)
        m_bands[static_cast<size_t>(j - 1)].GroupBox->setVisible(plan.band(j).visible);
    m_inUse = inUse;
    m_visible = plan.visible;
    fillWindow();

    for (int j = 1; j <= kSubjects; ++j) {
        if (!plan.band(j).visible)
            continue;
        const Band &b = m_bands[static_cast<size_t>(j - 1)];
        const BandText &text = texts[static_cast<size_t>(j - 1)];
        b.GroupBox->setTitle(text.title);
        b.Label->setText(text.number);
        b.Memo->setQuestion(text.question);

        const QColor colour = plan.band(j).colour == ResultsBands::Colour::Green ? results_style::kMoneyGreen
                                                                                   : results_style::kWhite;
        QPalette p = b.GroupBox->palette();
        p.setColor(QPalette::Window, colour);
        b.GroupBox->setPalette(p);
        widget_style::setMemoColours(b.Memo, colour, results_style::kMemoTextColour);
    }
    evenQuestionSizes();
}

void TForm6::fillWindow()
{
    namespace st = results_style;
    const QSize client = size();
    // With no bands, only the uniform factor of the fill is used. For a uniform factor of 1.5, the
    // caption's 15 px becomes 23 (lround of 22.5), and max keeps it at least 1 px.
    const ResultsFill uniformOnly = resultsFill(client, st::kResultsClientSize, 0);
    QFont caption = st::bandCaptionFont();
    caption.setPixelSize(std::max(1, static_cast<int>(std::lround(caption.pixelSize() * uniformOnly.uniform))));
    BandRoom room;
    // Full screen or maximized, the window presents the results: the bands take the whole height.
    room.fillHeight = isFullScreen() || isMaximized();
    if (!CandidateLabel->isHidden()) {
        QFont name = caption;
        // The candidate line is one and a half times the caption, in integer pixels: 15 gives 22.
        name.setPixelSize(caption.pixelSize() * 3 / 2);
        CandidateLabel->setFont(name);
        // Its hinted height is reserved above the bands, so they share only the rest.
        room.reserved = CandidateLabel->sizeHint().height();
    }
    const ResultsFill fill = resultsFill(client, st::kResultsClientSize, m_visible, room);
    // A largest text size from the fill is turned into a factor over the memo font's 16 px, e.g.
    // 24 px gives 1.5. Without one, the fill's textGrowth is used.
    const double growth = fill.largestTextPixels > 0 ? double(fill.largestTextPixels) / st::resultsMemoFont().pixelSize()
                                                     : fill.textGrowth;
    for (int j = 1; j <= kSubjects; ++j) {
        const Band &b = m_bands[static_cast<size_t>(j - 1)];
        b.GroupBox->setFont(caption);
        b.Memo->setFixedWidth(static_cast<int>(std::lround(st::kResultsMemoWidth * fill.across)));
        b.Memo->setFontRange(st::resultsMemoFont(), growth);
        // Only the bands of subjects in use get the new height and number size. A band height of 0
        // leaves every height as it was.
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
    evenQuestionSizes();
    update();
}

void TForm6::evenQuestionSizes()
{
    // Each shown band with text is read after setLargestPixels(0), and smallest collects the least
    // pixel size, e.g. 20, 18 and 22 give 18.
    int smallest = 0;
    for (const Band &b : m_bands) {
        if (b.GroupBox->isHidden() || b.Memo->toPlainText().isEmpty())
            continue;
        b.Memo->setLargestPixels(0);
        const int pixels = b.Memo->font().pixelSize();
        smallest = smallest == 0 ? pixels : std::min(smallest, pixels);
    }
    // With no shown text, the sizes are left as the first pass set them.
    if (smallest == 0)
        return;
    // Every memo, hidden or empty ones too, gets the same limit, so all visible texts share one
    // size.
    for (const Band &b : m_bands)
        b.Memo->setLargestPixels(smallest);
}

void TForm6::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // Every size change runs fillWindow, including the ones that F11 and maximizing cause.
    fillWindow();
}

void TForm6::rememberShape() const
{
    // On another screen the window is always full screen; how it was on the
    // main window's screen stays for the day the projector is not there.
    if (m_otherScreen)
        return;
    view_settings::ResultsWindowShape shape;
    // When full screen or maximized, the normal geometry is stored, so that the window reopens at
    // the size it returns to. Dividing by the scale, 1200×900 at 1.5 is stored as 800×600.
    const QSize shown = isFullScreen() || isMaximized() ? normalGeometry().size() : size();
    shape.size = (QSizeF(shown) / m_mainScale).toSize();
    shape.maximized = isMaximized();
    shape.fullScreen = isFullScreen();
    view_settings::setResultsWindow(shape);
}

void TForm6::done(int result)
{
    // The shape is stored before QDialog::done hides the window and emits finished, and with it
    // closed.
    rememberShape();
    QDialog::done(result);
}
