/*
 * Sets Slovak as the default locale and installs two translators: Qt's qtbase catalogue from Qt's
 * translations folder, then the additions embedded in the resources.
 */
#include "app/slovak_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace kvz {

namespace {

// Built from app/translations/qt_sk_additions.ts and embedded.
const char *const kAdditionsFolder = ":/translations";
const char *const kAdditionsName = "qt_sk_additions";

} // namespace

bool installSlovakTranslations(QCoreApplication &application)
{
    const QLocale slovak(QLocale::Slovak, QLocale::Slovakia);
    QLocale::setDefault(slovak);

    // Parented to the application, so each translator lives as long as the application does; one
    // that fails to load is not installed, and the result turns false.
    auto *qt = new QTranslator(&application);
    const bool qtLoaded = qt->load(slovak, QStringLiteral("qtbase"), QStringLiteral("_"),
                                   QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (qtLoaded)
        QCoreApplication::installTranslator(qt);

    // Installed later, so searched first: these win where both have a text.
    auto *additions = new QTranslator(&application);
    const bool additionsLoaded = additions->load(QString::fromLatin1(kAdditionsName), QString::fromLatin1(kAdditionsFolder));
    if (additionsLoaded)
        QCoreApplication::installTranslator(additions);
    return qtLoaded && additionsLoaded;
}

} // namespace kvz
