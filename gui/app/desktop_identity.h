#pragma once

#include <QIcon>
#include <QImage>

// How the program shows itself to the desktop: its id, version and icon.
namespace kvz {

// Icon sizes installed into the hicolor theme and offered to the window system.
inline constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

// The logo centred on a transparent square of size × size pixels.
QImage squareLogo(const QImage &logo, int size);

// The program's icon, made from its logo in every size of kIconSizes.
QIcon applicationIcon();

// Version, desktop file name and window icon of the running application; every
// window without an icon of its own shows the program's icon.
void applyDesktopIdentity();

} // namespace kvz
