#pragma once

#include <QSize>

namespace kvz {

// How the results window's bands fill its client area. The window is designed
// for one size; when the user makes it larger (maximized, full screen) or
// smaller, the bands keep their share of the height, the question texts their
// share of the width, and the fonts grow with the smaller of the two factors.
struct ResultsFill
{
    double across = 1;        // width / designed width
    double down = 1;          // height / designed height
    double uniform = 1;       // the smaller of the two: for fonts
    int bandHeight = 0;       // each visible band; the stacked bands never exceed the height
    double numberPoints = 0;  // the drawn number
    // How much larger than designed a question text may grow when it fits its
    // box: as much as the window in a designed-size window, more in a larger
    // one, so that a question reads from the back of a room.
    double textGrowth = 1;
    // Filling the height: the largest question text, in pixels, instead of the growth.
    int largestTextPixels = 0;
};

// How the bands share the height.
struct BandRoom
{
    // The window presents the results (full screen, maximized): the bands
    // share the whole height, however few they are, and the question texts
    // grow as large as their bands let them. Otherwise each band has the
    // table's height for its count, grown or shrunk with the window.
    bool fillHeight = false;
    int reserved = 0;   // pixels above the bands taken by something else (the candidate's name)
};

// For 1..10 visible bands in a client area of `client`, the window being
// designed for `design`; 0 visible bands (or more than 10) leave the window as
// laid out and give the factors only.
ResultsFill resultsFill(QSize client, QSize design, int visibleBands, BandRoom room = {});

} // namespace kvz
