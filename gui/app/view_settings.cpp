#include "app/view_settings.h"

#include "app/app_identity.h"
#include "app/layout_scale.h"

#include <QSettings>

namespace kvz::view_settings {

namespace {

// The program's settings file, named after its data folder.
QSettings settings()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QString::fromLatin1(identity::kDataFolder),
                     QStringLiteral("view"));
}

const QString kZoomKey = QStringLiteral("layout/zoom");
const QString kResultsSizeKey = QStringLiteral("results/size");
const QString kResultsMaximizedKey = QStringLiteral("results/maximized");
const QString kResultsFullScreenKey = QStringLiteral("results/fullScreen");

} // namespace

int layoutZoom()
{
    return layout_scale::validZoom(settings().value(kZoomKey, layout_scale::kFitPercent).toInt());
}

void setLayoutZoom(int percent)
{
    settings().setValue(kZoomKey, percent);
}

ResultsWindowShape resultsWindow()
{
    const QSettings s = settings();
    ResultsWindowShape shape;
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

} // namespace kvz::view_settings
