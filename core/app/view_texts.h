#pragma once

#include <QString>

// Texts of the commands that change how the main window is shown and of the
// keys that run the draw.
namespace kvz::text {

inline const QString kMenuView = QStringLiteral("Zobrazenie");
inline const QString kMenuZoomIn = QStringLiteral("Zväčšiť");
inline const QString kMenuZoomOut = QStringLiteral("Zmenšiť");
inline const QString kMenuZoomFit = QStringLiteral("Prispôsobiť obrazovke");
// The status bar's answer to "Zväčšiť" when the window is as large as fits.
inline const QString kStatusZoomAtFit = QStringLiteral("Väčšie sa na obrazovku nezmestí.");
// Where the results window shows when the system has several screens.
inline const QString kMenuResultsScreen = QStringLiteral("Okno výsledkov");
inline const QString kMenuResultsOtherScreen = QStringLiteral("Na inej obrazovke ako hlavné okno (projektor)");
inline const QString kMenuResultsScreenNamed = QStringLiteral("Na obrazovke %1: %2 (%3 × %4)");
inline const QString kMenuResultsSameScreen = QStringLiteral("Na tej istej obrazovke ako hlavné okno");
// The arrow beside the tool bar's "Tlač", as screen readers name it.
inline const QString kPrintMenuButtonName = QStringLiteral("Ďalšie druhy tlače");
// A menu item shows what follows the tab as its keys.
inline const QString kMenuPresenterKeys = QStringLiteral("ŠTART / STOP\tPage Down, Page Up, B");

} // namespace kvz::text
