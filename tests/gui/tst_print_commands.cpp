/*
 * Drives the form's print commands end to end through a FormFixture whose prompts object stands in
 * for the printer dialog. Each test queues a setup function in printerSetups, fires a tool button
 * or menu action through trigger, and then checks the dialog count, the error list and the file
 * written. Tests with a _data twin reuse commands_data, so their checks run once per command.
 * Printed PDFs are read back with the poppler command-line tools pdftotext, pdfinfo and pdfimages,
 * which must be on the path.
 */
#include "support/form_fixture.h"

#include <QAction>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolButton>

using namespace kvz;
using namespace kvz::testing;

namespace {

// Returns the tool's standard output decoded as UTF-8. If the tool is missing or runs past the
// one-minute wait, only what was read so far comes back, possibly nothing, so the caller's checks
// fail rather than this helper.
QString toolOutput(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A printer dialog confirmed with "print to file" into `path`.
std::function<bool(QPrinter &)> printToPdf(const QString &path)
{
    // The path is captured by value, so the function still holds it when the fixture calls it
    // later. Returning true stands for the confirmed dialog.
    return [path](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        return true;
    };
}

} // namespace

class PrintCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row names a command by its object name: "SpeedButton4" takes trigger's button branch,
    // and the menu item names are looked up as QAction children of the form.
    void commands_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("tool bar Tlač") << "SpeedButton4";
        QTest::newRow("Textový výstup") << "MenuItem15";
        QTest::newRow("Grafický výstup") << "MenuItem18";
    }

    void nothingWithoutAnOpenGenerator_data() { commands_data(); }
    // No showGenerator call is made, so the form has nothing to print and the command must give up
    // before asking for a printer.
    void nothingWithoutAnOpenGenerator()
    {
        QFETCH(QString, command);
        FormFixture f;
        trigger(f, command);
        QCOMPARE(f.prompts->printerDialogs, 0);
    }

    void cancelledDialogPrintsNothing_data() { commands_data(); }
    void cancelledDialogPrintsNothing()
    {
        QFETCH(QString, command);
        FormFixture f;
        f.showGenerator();
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
        // Fills in a PDF target but returns false, as a cancelled dialog would. The command must
        // still have opened the dialog exactly once, yet write no file and report no error.
        f.prompts->printerSetups << [pdf](QPrinter &printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return false;
        };
        trigger(f, command);
        QCOMPARE(f.prompts->printerDialogs, 1);
        QVERIFY(!QFile::exists(pdf));
        QVERIFY(f.prompts->errors.isEmpty());
    }

    void protocolOfRealDraws()
    {
        FormFixture f;
        // Two subjects: the first gets a name, and the second is cleared so its line must read
        // "Predmet II. :" with nothing after the colon.
        f.showGenerator(2);
        f.form->setWindowTitle(QStringLiteral("Zelmaro KVZ - /tmp/skúška.kvz"));
        subjectControls(f.form, 1).nameEdit->setText(QStringLiteral("Matematika"));
        subjectControls(f.form, 2).nameEdit->clear();
        // Three draws give each subject a non-empty history, which the "Sled otázok" lines must
        // reproduce joined by commas.
        for (int i = 0; i < 3; ++i)
            f.drawOnce();

        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("protocol.pdf"));
        f.prompts->printerSetups << printToPdf(pdf);
        trigger(f, QStringLiteral("MenuItem15"));
        QVERIFY2(f.prompts->errors.isEmpty(), qPrintable(f.prompts->errors.join(u'\n')));

        // -layout keeps each printed line on one text line, and "-" sends the text to standard
        // output instead of a file.
        const QString text = toolOutput(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        const QStringList lines = text.split(u'\n');
        // Lines are compared with blanks collapsed, because the extractor's spacing need not match
        // the printed spacing.
        auto has = [&](const QString &wanted) {
            for (const QString &line : lines)
                if (line.simplified() == wanted.simplified())
                    return true;
            return false;
        };
        QVERIFY2(has(QStringLiteral("Zelmaro KVZ - /tmp/skúška.kvz")), qPrintable(text));
        QVERIFY(has(QStringLiteral("Nastavenie :")));
        QVERIFY(has(QStringLiteral("Zakázať opakovanie otázok")));
        QVERIFY(has(QStringLiteral("Počet predmetov : 2")));
        QVERIFY(has(QStringLiteral("Predmet I. : Matematika")));
        QVERIFY(has(QStringLiteral("Predmet II. :")));
        QVERIFY(has(QStringLiteral("otázky 1 - 10")));
        QVERIFY(has(QStringLiteral("Sled otázok: ") + f.history(1).join(u',')));
        QVERIFY(has(QStringLiteral("Sled otázok: ") + f.history(2).join(u',')));
        QVERIFY(text.contains(QStringLiteral("Vytlačené: ")));
        // Only two subjects were shown, so no third subject line may appear.
        QVERIFY(!text.contains(QStringLiteral("Predmet III.")));
    }

    void pictureOfTheWindowIsOnePage()
    {
        FormFixture f;
        f.showGenerator(4);
        f.drawOnce();
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("picture.pdf"));
        f.prompts->printerSetups << printToPdf(pdf);
        trigger(f, QStringLiteral("MenuItem18"));
        QVERIFY(f.prompts->errors.isEmpty());
        const QString info = toolOutput(QStringLiteral("pdfinfo"), {pdf});
        // The count must be exactly one page; the trailing newline stops a count such as 12 from
        // matching.
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
        const QString images = toolOutput(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
        // At least one line of the image list must mention an image, so the window went onto the
        // page as a picture, not as text.
        QVERIFY2(images.split(u'\n').filter(QStringLiteral("image")).size() >= 1, qPrintable(images));
        // The window keeps its normal frame afterwards.
        QVERIFY(!(f.form->windowFlags() & Qt::FramelessWindowHint));
    }

    void failedPrintIsReported_data() { commands_data(); }
    void failedPrintIsReported()
    {
        QFETCH(QString, command);
        FormFixture f;
        f.showGenerator();
        // The folder does not exist, so the job cannot be written. Exactly one error must follow,
        // and it must name the path.
        f.prompts->printerSetups << printToPdf(QStringLiteral("/nonexistent-folder/out.pdf"));
        trigger(f, command);
        QCOMPARE(f.prompts->errors.size(), 1);
        QVERIFY(f.prompts->errors[0].contains(QStringLiteral("/nonexistent-folder/out.pdf")));
    }

private:
    // Fires a command the way a user would: the tool bar button by a real mouse click, a menu item
    // by triggering its action. An unknown action name would make findChild return null.
    static void trigger(FormFixture &f, const QString &command)
    {
        if (command == QLatin1String("SpeedButton4")) {
            speedButton(f.form, 4)->setEnabled(true);   // as New and Open leave it
            QTest::mouseClick(speedButton(f.form, 4), Qt::LeftButton);
        } else {
            f.form->findChild<QAction *>(command)->trigger();
        }
    }
};

QTEST_MAIN(PrintCommandsTest)
#include "tst_print_commands.moc"
