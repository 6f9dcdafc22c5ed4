/*
 * Picks the screen and the geometry of the results window from plain screen descriptions, with no
 * window system involved. The stored choice round-trips through toText and fromText, resultsScreen
 * applies it to the main window's screen index, screenOf finds such an index from a window
 * rectangle, and presentedGeometry builds on presentedSize to place the window inside a screen's
 * free area.
 */
#include "results/results_screen.h"

#include <algorithm>

namespace kvz {

namespace {

const QString kSame = QStringLiteral("same");
const QString kOther = QStringLiteral("other");

} // namespace

QString ResultsScreenChoice::toText() const
{
    if (mode == Mode::SameScreen)
        return kSame;
    // An empty name gives plain "other", which fromText reads back as the first other screen.
    return screenName.isEmpty() ? kOther : kOther + u':' + screenName;
}

ResultsScreenChoice ResultsScreenChoice::fromText(const QString &text)
{
    ResultsScreenChoice choice;
    // Any text that is neither "same" nor begins with "other:", plain "other" and unknown text
    // included, keeps the default: the first other screen.
    if (text == kSame)
        choice.mode = Mode::SameScreen;
    else if (text.startsWith(kOther + u':'))
        choice.screenName = text.mid(kOther.size() + 1);
    return choice;
}

int screenOf(const QList<ScreenPlace> &screens, QRect window)
{
    if (screens.isEmpty())
        return -1;
    for (qsizetype i = 0; i < screens.size(); ++i)
        if (screens[i].geometry.contains(window.center()))
            return static_cast<int>(i);
    // No screen holds the centre, so the largest overlap wins. Only a strictly larger area
    // replaces the best, so ties keep the earlier screen, and bestArea starting at -1 lets screen
    // 0 win when nothing overlaps.
    int best = 0;
    qint64 bestArea = -1;
    for (qsizetype i = 0; i < screens.size(); ++i) {
        const QRect overlap = screens[i].geometry.intersected(window);
        const qint64 area = overlap.isEmpty() ? 0 : qint64(overlap.width()) * overlap.height();
        if (area > bestArea) {
            bestArea = area;
            best = static_cast<int>(i);
        }
    }
    return best;
}

QSize presentedSize(QSize designed, double mainScale, QSize available)
{
    // A zoom below 1 never shrinks. Designed 400x300 at scale 1.5 grows to 600x450, is then cut to
    // the free area, and is never made smaller than 400x300.
    const QSize grown = (QSizeF(designed) * std::max(1.0, mainScale)).toSize();
    return available.isEmpty() ? grown : grown.boundedTo(available).expandedTo(designed);
}

QRect presentedGeometry(QSize designed, double mainScale, QRect available, QMargins frame, QPoint centre)
{
    // The free area less the frame is what the inner area may take.
    const QSize room = available.isEmpty() ? QSize() : available.size().shrunkBy(frame);
    QRect inner(QPoint(), presentedSize(designed, mainScale, room));
    inner.moveCenter(centre);
    if (available.isEmpty())
        return inner;
    QRect outer = inner.marginsAdded(frame);
    // Right and bottom first, then left and top, so a window larger than the free area keeps its
    // top-left corner on screen.
    if (outer.right() > available.right())
        outer.moveRight(available.right());
    if (outer.bottom() > available.bottom())
        outer.moveBottom(available.bottom());
    if (outer.left() < available.left())
        outer.moveLeft(available.left());
    if (outer.top() < available.top())
        outer.moveTop(available.top());
    return outer.marginsRemoved(frame);
}

ResultsScreen resultsScreen(const QList<ScreenPlace> &screens, int mainScreen, const ResultsScreenChoice &choice)
{
    const int count = static_cast<int>(screens.size());
    // An index out of range falls back to the first screen.
    if (mainScreen < 0 || mainScreen >= count)
        mainScreen = 0;
    if (count <= 1 || choice.mode == ResultsScreenChoice::Mode::SameScreen)
        return {mainScreen, false};
    if (!choice.screenName.isEmpty()) {
        for (int i = 0; i < count; ++i)
            if (i != mainScreen && screens[i].name == choice.screenName)
                return {i, true};
    }
    for (int i = 0; i < count; ++i)
        if (i != mainScreen)
            return {i, true};
    return {mainScreen, false};
}

} // namespace kvz
