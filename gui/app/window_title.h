#pragma once

#include <QString>

class QWidget;

namespace kvz {

// The main window's title names the generator's file: "Zelmaro KVZ - <file>",
// with "[*]" where Qt shows the mark of unsaved changes while the window is
// modified (QWidget::setWindowModified).
// A file opened only for reading says so after its name.
void showFileInTitle(QWidget &window, const QString &fileName, bool readOnly = false);
// "Zelmaro KVZ": no generator is open.
void showProgramInTitle(QWidget &window);
// The title without the mark: what the protocol prints.
QString titleWithoutMark(const QWidget &window);

} // namespace kvz
