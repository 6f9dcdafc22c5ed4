#pragma once

#include <QString>

// Texts of the commands that change how the main window is shown and of the
// keys that run the draw.
namespace kvz::text {

inline const QString kMenuView = QStringLiteral("Zobrazenie");
inline const QString kMenuZoomIn = QStringLiteral("Zväčšiť");
inline const QString kMenuZoomOut = QStringLiteral("Zmenšiť");
inline const QString kMenuZoomFit = QStringLiteral("Prispôsobiť oknu");
// A menu item shows what follows the tab as its keys.
inline const QString kMenuPresenterKeys = QStringLiteral("ŠTART / STOP\tPage Down, Page Up, B");

} // namespace kvz::text
