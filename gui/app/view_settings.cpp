/*
 * Keeps the view choices between runs in a QSettings store in the native format, user scope, under
 * the program's data folder with the application name "view". Each getter and setter opens the
 * store anew through settings() and reads or writes its own keys, so nothing is held in memory
 * between calls. Each getter has a fallback for a key that was never written.
 */
#include "app/view_settings.h"

#include "app/app_identity.h"
#include "app/layout_scale.h"

#include <QSettings>

namespace kvz::view_settings {

namespace {

// The program's settings file, named after its data folder.
QSettings settings()
{
    // QSettings cannot be copied, so the return works only because C++17 builds the prvalue
    // straight into the caller's object. A setter's value is written back when that object is
    // destroyed at the end of its statement.
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QString::fromLatin1(identity::kDataFolder),
                     QStringLiteral("view"));
}

const QString kZoomKey = QStringLiteral("layout/zoom");
const QString kResultsSizeKey = QStringLiteral("results/designSize");
const QString kResultsMaximizedKey = QStringLiteral("results/maximized");
const QString kResultsFullScreenKey = QStringLiteral("results/fullScreen");
const QString kResultsScreenKey = QStringLiteral("results/screen");
const QString kLastFolderKey = QStringLiteral("files/lastFolder");

} // namespace

int layoutZoom()
{
    // A missing key reads as kFitPercent, and any stored number passes through validZoom before
    // the caller sees it.
    return layout_scale::validZoom(settings().value(kZoomKey, layout_scale::kFitPercent).toInt());
}

void setLayoutZoom(int percent)
{
    settings().setValue(kZoomKey, percent);
}

ResultsWindowShape resultsWindow()
{
    // One object serves all three reads, so the shape is read from a single open store.
    const QSettings s = settings();
    ResultsWindowShape shape;
    // A missing key gives an invalid QSize, which the header defines as the designed size.
    shape.size = s.value(kResultsSizeKey).toSize();
    shape.maximized = s.value(kResultsMaximizedKey, false).toBool();
    shape.fullScreen = s.value(kResultsFullScreenKey, false).toBool();
    return shape;
}

void setResultsWindow(const ResultsWindowShape &shape)
{
    QSettings s = settings();
    s.setValue(kResultsSizeKey, shape.size);
    s.setValue(kResultsMaximizedKey, shape.maximized);
    s.setValue(kResultsFullScreenKey, shape.fullScreen);
}

QString lastFileFolder()
{
    // Empty until a folder was first stored.
    return settings().value(kLastFolderKey).toString();
}

void setLastFileFolder(const QString &folder)
{
    settings().setValue(kLastFolderKey, folder);
}

QString resultsScreen()
{
    // Empty until a choice was first stored.
    return settings().value(kResultsScreenKey).toString();
}

void setResultsScreen(const QString &choice)
{
    settings().setValue(kResultsScreenKey, choice);
}

} // namespace kvz::view_settings
