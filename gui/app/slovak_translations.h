#pragma once

class QCoreApplication;

namespace kvz {

// Makes Qt's own dialogs and buttons speak Slovak like the rest of the
// program: Qt's Slovak catalogue of the system, then the program's additions
// for the texts that catalogue leaves in English (message box buttons, parts of
// the file and print dialogs), and Slovak as the default locale (file types in
// the file dialog). Dates keep the system's formats: they are taken from
// QLocale::system(). True when both catalogues were loaded.
bool installSlovakTranslations(QCoreApplication &application);

} // namespace kvz
