#pragma once

#include <QSize>

// How the user last chose to see the program, kept between runs: the zoom of
// the main window's layout, the size and screen of the results window, and
// the folder of the last file.
namespace kvz::view_settings {

int layoutZoom();   // percent of the size that fills the window
void setLayoutZoom(int percent);

struct ResultsWindowShape
{
    // Not full screen, in the pixels of the main window's layout as designed:
    // the window follows the main window's zoom. Invalid: the designed size.
    QSize size;
    bool maximized = false;
    bool fullScreen = false;
};
ResultsWindowShape resultsWindow();
void setResultsWindow(const ResultsWindowShape &shape);

// The folder of the generator file last opened or saved: where the open and
// save dialogs start, also after a restart. Empty until then.
QString lastFileFolder();
void setLastFileFolder(const QString &folder);

// The screen of the results window, as ResultsScreenChoice keeps it.
QString resultsScreen();
void setResultsScreen(const QString &choice);

} // namespace kvz::view_settings
