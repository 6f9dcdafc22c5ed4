// The two print-outs of the main window.
#include "app/tform1.h"

#include "print/protocol_layout.h"
#include "print/protocol_printer.h"
#include "print/window_picture.h"

#include <QDateTime>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QRadioButton>

using namespace kvz;

namespace {

// A subject's part of the protocol as its controls show it now.
ProtocolSubject protocolSubjectOf(const SubjectControls &s)
{
    ProtocolSubject subject;
    subject.panelCaption = s.panel->title();
    subject.name = s.nameEdit->text();
    subject.rangeCaption = s.rangePanel->title();
    subject.from = s.fromEdit->text();
    subject.to = s.toEdit->text();
    for (int i = 0; i < s.historyList->count(); ++i)
        subject.history << s.historyList->item(i)->text();
    return subject;
}

} // namespace

void TForm1::SpeedButton4Click()
{
    if (!mayRun(Command::PrintText))
        return;
    QPrinter printer(QPrinter::HighResolution);
    if (!prompts().setUpPrinter(this, printer))
        return;
    // The protocol's texts as the window shows them now.
    ProtocolSource source;
    source.title = windowTitle();
    source.savedAt = statusText(1);
    source.printedAt = printMomentText(QDateTime::currentDateTime());
    source.settingsCaption = GroupBox2->title();
    source.repetitionCaption = (repetitionAllowed() ? RadioButton1 : RadioButton2)->text();
    source.countCaption = GroupBox5->title();
    const int count = subjectCount();
    source.countDigit = countLabel(count)->text();
    for (int k = 1; k <= count; ++k)
        source.subjects << protocolSubjectOf(subject(k));
    QString error;
    const QList<ProtocolLine> lines = protocolLines(source, protocolLineFits(printer));
    if (!printProtocol(printer, lines, &error))
        prompts().error(this, error);
}

void TForm1::MenuItem18Click()
{
    if (!mayRun(Command::PrintPicture))
        return;
    QPrinter printer(QPrinter::HighResolution);
    if (!prompts().setUpPrinter(this, printer))
        return;
    const QPixmap picture = windowPicture(*this);
    QString error;
    if (!printWindowPicture(printer, picture, &error))
        prompts().error(this, error);
}
