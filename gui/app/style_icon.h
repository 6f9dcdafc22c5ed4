#pragma once

#include <QIcon>
#include <QStyle>

namespace kvz {

// One of the style's standard icons, read only when it is first drawn or
// measured. The style reads every size of a standard icon from its files at
// once, so icons of menus that are never opened cost start-up time and memory
// for nothing.
QIcon styleIcon(QStyle::StandardPixmap which);

} // namespace kvz
