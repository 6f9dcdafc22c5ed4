/*
 * Holds the main window's fixed texts as QString constants and declares the functions that build
 * the captions depending on a subject number. Panel captions carry a space at each end; the
 * builders keep that padding, except the warning caption, which trims it.
 */
#pragma once

#include "app/app_identity.h"

#include <QString>

// Every text the main window shows, quoted once.
namespace kvz::text {

// Window and panels
inline const QString kTitle = QStringLiteral("Zelmaro KVZ");
// Ends in " - ", so whatever is appended to it follows the separator; kTitle is the same name
// without it.
inline const QString kTitlePrefix = QStringLiteral("Zelmaro KVZ - ");
// Group-box captions keep a space on each side, as kRangePanel and kNumberPanel below do.
inline const QString kSettingsPanel = QStringLiteral(" Nastavenie ");
inline const QString kGenerationPanel = QStringLiteral(" Generovanie ");
inline const QString kCountPanel = QStringLiteral(" Počet predmetov ");
inline const QString kRepetitionAllowed = QStringLiteral("Povoliť opakovanie otázok");
inline const QString kRepetitionForbidden = QStringLiteral("Zakázať opakovanie otázok");
inline const QString kShowTexts = QStringLiteral("Zobraziť znenie otázok");
inline const QString kClear = QStringLiteral("CLEAR");
inline const QString kReset = QStringLiteral("RESET");
inline const QString kStart = QStringLiteral("ŠTART");
inline const QString kStop = QStringLiteral("STOP");
inline const QString kRangePanel = QStringLiteral(" otázky ");
inline const QString kFrom = QStringLiteral("OD");
inline const QString kTo = QStringLiteral("DO");
inline const QString kActive = QStringLiteral("Aktívny");
inline const QString kNumberPanel = QStringLiteral(" Číslo otázky ");
// The default name and range are texts, because GeneratorSubject holds its name and range as
// QString values.
inline const QString kDefaultSubjectName = QStringLiteral("Zadaj názov predmetu");
inline const QString kDefaultFrom = QStringLiteral("1");
inline const QString kDefaultTo = QStringLiteral("10");
// Read as Latin-1, so each byte of identity::kVersion becomes one character.
inline const QString kVersion = QString::fromLatin1(identity::kVersion);

// " Predmet VIII. " and "Otázky VIII. zadať/upraviť"
QString subjectPanelCaption(int k);
QString questionButtonCaption(int k);
// Gives the numerals I..X for 1..10 and decimal digits for any other value.
QString romanNumeral(int k);

// Tool bar
inline const QString kNew = QStringLiteral("Nový");
inline const QString kOpen = QStringLiteral("Otvor");
inline const QString kSave = QStringLiteral("Ulož");
inline const QString kPrint = QStringLiteral("Tlač");

// Menus
inline const QString kMenuFile = QStringLiteral("Súbor");
// The menu items end in " ...", unlike the tool-bar captions above.
inline const QString kMenuOpen = QStringLiteral("Otvor ...");
inline const QString kMenuSave = QStringLiteral("Ulož ...");
inline const QString kMenuPrintText = QStringLiteral("Textový výstup");
inline const QString kMenuPrintPicture = QStringLiteral("Grafický výstup");
inline const QString kMenuClose = QStringLiteral("Zatvor");
inline const QString kMenuExit = QStringLiteral("Koniec");
inline const QString kMenuGenerator = QStringLiteral("Generátor");
inline const QString kMenuAbout = QStringLiteral("O programe");
inline const QString kMenuManual = QStringLiteral("Návod");
inline const QString kMenuManualPdf = QStringLiteral("Manuál PDF");
inline const QString kMenuManualChm = QStringLiteral("Manuál CHM");
inline const QString kMenuRights = QStringLiteral("Autorské práva");
inline const QString kMenuContact = QStringLiteral("Kontakt");
inline const QString kMenuAboutProgram = QStringLiteral("O Zelmaro KVZ");

// Dialog filters
inline const QString kOpenFilter = QStringLiteral("Tarvelon (.kvz) |*.kvz|Všetky súbory|*.*");
// Each filter alternates a description and a pattern, separated by "|", with the .kvz pattern
// first and the all-files pattern last.
inline const QString kSaveFilter = QStringLiteral("Tarvelon (.kvz)|*.kvz|Všetky súbory|*.*");
inline const QString kQuestionListFilter = QStringLiteral("Znenie otázok (.txt) |*.txt|Všetky súbory|*.*");
// Carries the .kvz extension that the first pattern of the filters matches.
inline const QString kDefaultFileName = QStringLiteral("Novy.kvz");

// Message boxes
inline const QString kQuestionCaption = QStringLiteral("Question");
inline const QString kWarningCaption = QStringLiteral("Upozornenie");
inline const QString kErrorCaption = QStringLiteral("Chyba");
inline const QString kBadValue = QStringLiteral("Chybné zadanie hodnoty!!!");
inline const QString kBadRange = QStringLiteral("Chybné zadanie rozpätia!!!");
// "Upozornenie – Predmet IX.": the caption of a warning about subject k's range
QString subjectWarningCaption(int k);

// Status bar
inline const QString kStatusSpinning = QStringLiteral("Generujem stlač STOP!");
// These three texts are named for the draw loop's spinning, stopped and ready states.
inline const QString kStatusStopped = QStringLiteral("Výsledky / pre ďalší pokus stlač ŠTART!");
inline const QString kStatusReady = QStringLiteral("Pre generovanie stlač ŠTART!");
// The prefix is followed by the saved-moment text.
inline const QString kSavedPrefix = QStringLiteral("Uložené: ");
// What assistive technology calls the three status panels.
inline const QString kClockPanelName = QStringLiteral("Dátum a čas");
inline const QString kSavedPanelName = QStringLiteral("Čas uloženia súboru");
inline const QString kMessagePanelName = QStringLiteral("Správa programu");

} // namespace kvz::text
