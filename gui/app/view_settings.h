#pragma once

#include <QSize>

// How the user last chose to see the program, kept between runs: the zoom of
// the main window's layout and the size of the results window.
namespace kvz::view_settings {

int layoutZoom();   // percent of the size that fills the window
void setLayoutZoom(int percent);

struct ResultsWindowShape
{
    QSize size;               // invalid: the designed size
    bool maximized = false;
    bool fullScreen = false;
};
ResultsWindowShape resultsWindow();
void setResultsWindow(const ResultsWindowShape &shape);

} // namespace kvz::view_settings
