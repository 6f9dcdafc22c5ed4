// Writes the program's logo as the PNG icons of the hicolor theme:
//   kvz_icon_png THEME_DIR ICON_NAME
// makes THEME_DIR/<n>x<n>/apps/ICON_NAME.png for every installed size.
#include "app/desktop_identity.h"
#include "app/logo_drawing.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 3) {
        std::fputs("usage: kvz_icon_png THEME_DIR ICON_NAME\n", stderr);
        return 2;
    }
    for (const int size : kvz::kIconSizes) {
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(arguments[1]).arg(size);
        const QString file = folder + u'/' + arguments[2] + QStringLiteral(".png");
        if (!QDir().mkpath(folder) || !kvz::logo::square(size).save(file, "PNG")) {
            std::fprintf(stderr, "kvz_icon_png: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
