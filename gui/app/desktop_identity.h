#pragma once

#include <QIcon>
#include <QString>

// How the program shows itself to the desktop: its id, version and icon.
namespace kvz {

// The name the system shows for the program where it groups its windows.
inline const QString kDisplayName = QStringLiteral("Zelmaro kvz");

// Icon sizes installed into the hicolor theme and offered to the window system.
inline constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

// The program's icon, its logo drawn at any size; it offers kIconSizes.
QIcon applicationIcon();

// Version, desktop file name and window icon of the running application; every
// window without an icon of its own shows the program's icon.
void applyDesktopIdentity();
// On X11, the class of every window (WM_CLASS) is kDisplayName; called before
// the first window is made.
void showDisplayNameInWindowClass();

} // namespace kvz
