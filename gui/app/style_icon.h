#pragma once

#include <QIcon>
#include <QStyle>

namespace kvz {

// One of the style's standard icons, read only when it is first drawn or
// measured. The style reads every size of a standard icon from its files at
// once, so icons of menus that are never opened cost start-up time and memory
// for nothing.
QIcon styleIcon(QStyle::StandardPixmap which);

// Without a desktop icon theme Qt falls back to "hicolor", which holds only
// programs' own icons: the style would search its hundreds of folders for
// every standard icon, find nothing and draw its own. Then the search is left
// out. A desktop that names an icon theme keeps its icons.
void skipFallbackIconTheme();

} // namespace kvz
