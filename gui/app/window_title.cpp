#include "app/window_title.h"

#include "app/ui_texts.h"
#include "files/file_texts.h"

#include <QDir>
#include <QWidget>

namespace kvz {

namespace {
const QString kMarkPlace = QStringLiteral("[*]");
}

void showFileInTitle(QWidget &window, const QString &fileName, bool readOnly)
{
    // In the system's own spelling (backslashes on Windows). A name with "[*]"
    // of its own shows it: Qt prints a doubled one as it is.
    QString name = QDir::toNativeSeparators(fileName);
    name.replace(kMarkPlace, QStringLiteral("[*][*]"));
    window.setWindowTitle(text::kTitlePrefix + name + (readOnly ? text::kTitleReadOnly : QString()) + kMarkPlace);
}

void showProgramInTitle(QWidget &window)
{
    window.setWindowTitle(text::kTitle);
}

QString titleWithoutMark(const QWidget &window)
{
    QString title = window.windowTitle();
    if (title.endsWith(kMarkPlace))
        title.chop(kMarkPlace.size());
    title.replace(QStringLiteral("[*][*]"), kMarkPlace);
    return title;
}

} // namespace kvz
