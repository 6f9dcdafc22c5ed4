/*
 * Implements Prompts with real Qt dialogs: message boxes, QFileDialog, QPrintDialog, the program's
 * row-choice, protocol-header and class-list dialogs, and QDesktopServices. Each method builds its
 * dialog on the stack and runs it modally with exec. It then turns the outcome into the plain
 * value the interface promises, such as an empty string, false or -1 on cancel. The file dialogs
 * start in startFolder and take their filters through qtNameFilters.
 */
#include "app/qt_prompts.h"

#include "app/class_list_dialog.h"
#include "app/protocol_header_dialog.h"
#include "app/row_choice_dialog.h"
#include "app/ui_texts.h"
#include "app/view_settings.h"
#include "journal/protocol_texts.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QSpacerItem>
#include <QStandardPaths>

namespace kvz {

QString qtNameFilters(const QString &barSeparatedFilter)
{
    // Parts are read in pairs, name then pattern, so "Text|*.txt|All|*.*" gives "Text (*.txt);;All
    // (*.*)". An odd trailing part has no pattern and is dropped. An empty input splits into one
    // empty part and yields an empty string.
    const QStringList parts = barSeparatedFilter.split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        filters << parts[i].trimmed() + QStringLiteral(" (") + parts[i + 1] + u')';
    return filters.join(QStringLiteral(";;"));
}

namespace {

void keepTitleReadable(QMessageBox &box)
{
    // A short message makes a narrow box, and the window manager cuts the title
    // to fit: "Upozorne…edmet IX.". Room for the title, the frame's buttons and
    // the icon keeps the subject readable. QMessageBox sizes itself from its
    // grid, so the room is a spacer there.
    constexpr int kFrameButtons = 160;
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    if (!grid)
        return;
    // The title is measured in the font Qt's style sets for MDI title bars, as an estimate of the
    // frame's title font.
    const QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
    // Example: a title 200 pixels wide needs 200 × 5 / 4 + 160 = 410 pixels.
    const int width = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) * 5 / 4 + kFrameButtons;
    // The spacer sits in a new row under everything and spans all columns. Its height is zero, so
    // it widens the box without making it taller.
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

} // namespace

bool QtPrompts::question(QWidget *parent, const QString &text, DefaultAnswer preselected)
{
    QMessageBox box(QMessageBox::Warning, text::kQuestionCaption, text,
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(preselected == DefaultAnswer::No ? QMessageBox::No : QMessageBox::Yes);
    // Escape and closing the box count as No, whichever button is preselected.
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

int QtPrompts::chooseRow(QWidget *parent, const RowChoice &choice)
{
    RowChoiceDialog dialog(choice, parent);
    // The row is read only on acceptance, so a cancelled dialog gives -1 even when a row is
    // current.
    return dialog.exec() == QDialog::Accepted ? dialog.chosenRow() : -1;
}

void QtPrompts::warning(QWidget *parent, const QString &text, const QString &title)
{
    QMessageBox box(QMessageBox::Warning, title.isEmpty() ? text::kWarningCaption : title, text, QMessageBox::Ok,
                    parent);
    // Only a titled warning names a subject in its caption, so only then is the box widened.
    if (!title.isEmpty())
        keepTitleReadable(box);
    box.exec();
}

void QtPrompts::error(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Critical, text::kErrorCaption, text, QMessageBox::Ok, parent);
    box.exec();
}

namespace {

// Where the file dialogs start: the folder of the last generator file, while it
// is there, else the user's documents. The folder the program was started in
// is no choice: a Start-menu entry starts it in its own folder, which on
// Windows takes no files from the user.
QString startFolder()
{
    const QString folder = view_settings::lastFileFolder();
    // A remembered folder that no longer exists, or is now a file, is skipped.
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        return folder;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QString();
}

} // namespace

QString QtPrompts::saveFileName(QWidget *parent, const QString &proposed)
{
    // A name without a folder (a new generator's) is proposed in the last file's folder.
    const QString folder = startFolder();
    // Example: with folder "Docs", the bare name "exam.kvz" becomes "Docs/exam.kvz". A proposal
    // that already has a folder part is kept unchanged.
    const QString named = !folder.isEmpty() && QFileInfo(proposed).fileName() == proposed
                              ? QDir(folder).filePath(proposed)
                              : proposed;
    QFileDialog dialog(parent, QString(), named, qtNameFilters(text::kSaveFilter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setViewMode(QFileDialog::Detail);
    dialog.selectFile(named);
    // An acceptance with no selected file counts as a cancel, so callers need only test for an
    // empty string.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString QtPrompts::openFileName(QWidget *parent)
{
    QFileDialog dialog(parent, QString(), startFolder(), qtNameFilters(text::kOpenFilter));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // AnyFile lets the user name a file that does not exist yet, as the interface allows.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setViewMode(QFileDialog::Detail);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString QtPrompts::readFileName(QWidget *parent, const QString &barSeparatedFilter)
{
    QFileDialog dialog(parent, QString(), QString(), qtNameFilters(barSeparatedFilter));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Unlike openFileName, only an existing file can be chosen, and no start folder is given.
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setViewMode(QFileDialog::Detail);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

int QtPrompts::runDialog(QDialog &dialog)
{
    return dialog.exec();
}

bool QtPrompts::setUpPrinter(QWidget *parent, QPrinter &printer)
{
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

bool QtPrompts::openUrl(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

ProtocolOutput QtPrompts::protocolHeader(QWidget *parent, ProtocolHeader &header)
{
    ProtocolHeaderDialog dialog(header, parent);
    dialog.exec();
    // The header is written back only for Print or PDF, so a cancelled form leaves the caller's
    // header untouched.
    if (dialog.output() != ProtocolOutput::Cancel)
        header = dialog.header();
    return dialog.output();
}

QString QtPrompts::pdfFileName(QWidget *parent, const QString &proposed)
{
    // The PDF filter text is passed as it is, not through qtNameFilters.
    QFileDialog dialog(parent, QString(), proposed, protocol_text::kPdfFilter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // A name typed without an extension gets "pdf" as its suffix.
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(proposed);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

bool QtPrompts::classList(QWidget *parent, QStringList &names)
{
    ClassListDialog dialog(names, *this, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // names changes only when the dialog is accepted.
    names = dialog.names();
    return true;
}

} // namespace kvz
