// Qt's own message boxes, file dialog and print dialog speak Slovak once the
// program's translations are installed, also where Qt's Slovak catalogue
// leaves a text in English.
#include "app/qt_prompts.h"
#include "app/slovak_translations.h"
#include "app/ui_texts.h"

#include <QDialogButtonBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

using namespace kvz;

namespace {

QString withoutMnemonic(QString text)
{
    return text.remove(u'&');
}

// Runs `inspect` on the modal dialog that `open` shows, then closes that dialog.
void inspectModal(const std::function<void()> &open, const std::function<void(QWidget *)> &inspect)
{
    bool inspected = false;
    QTimer::singleShot(50, [&] {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog) {
            QFAIL("no modal dialog");
            return;
        }
        inspect(dialog);
        inspected = true;
        dialog->close();
    });
    open();
    QVERIFY(inspected);
}

// The text a control of a dialog shows: a label, button, group box or the
// items of a combo box joined with "|"; "accept" and "reject" are the
// dialog's main buttons.
QString shownText(QWidget *dialog, const QString &control)
{
    if (control == QLatin1String("accept") || control == QLatin1String("reject")) {
        const auto *box = dialog->findChild<QDialogButtonBox *>();
        if (!box)
            return QStringLiteral("(no button box)");
        for (QAbstractButton *b : box->buttons()) {
            const QDialogButtonBox::ButtonRole role = box->buttonRole(b);
            if ((control == QLatin1String("accept") && role == QDialogButtonBox::AcceptRole)
                || (control == QLatin1String("reject") && role == QDialogButtonBox::RejectRole))
                return withoutMnemonic(b->text());
        }
        return QStringLiteral("(no such button)");
    }
    QWidget *w = dialog->findChild<QWidget *>(control);
    if (auto *label = qobject_cast<QLabel *>(w))
        return withoutMnemonic(label->text());
    if (auto *button = qobject_cast<QAbstractButton *>(w))
        return withoutMnemonic(button->text());
    if (auto *group = qobject_cast<QGroupBox *>(w))
        return withoutMnemonic(group->title());
    if (auto *combo = qobject_cast<QComboBox *>(w)) {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        return items.join(u'|');
    }
    return QStringLiteral("(no control %1)").arg(control);
}

} // namespace

class TestSlovakDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void messageBoxButtons_data();
    void messageBoxButtons();
    void questionBoxAnswersWithAnoAndNie();
    void dialogTexts_data();
    void dialogTexts();
    void fileTypes_data();
    void fileTypes();
};

void TestSlovakDialogs::initTestCase()
{
    // Qt's catalogue comes with the system's Qt translations; the additions are built in.
    QVERIFY(installSlovakTranslations(*QCoreApplication::instance()));
}

void TestSlovakDialogs::messageBoxButtons_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("text");
    QTest::newRow("Yes") << int(QMessageBox::Yes) << QStringLiteral("Áno");
    QTest::newRow("No") << int(QMessageBox::No) << QStringLiteral("Nie");
    QTest::newRow("OK") << int(QMessageBox::Ok) << QStringLiteral("OK");
    QTest::newRow("Cancel") << int(QMessageBox::Cancel) << QStringLiteral("Zrušiť");
    QTest::newRow("Close") << int(QMessageBox::Close) << QStringLiteral("Zavrieť");
    QTest::newRow("Save") << int(QMessageBox::Save) << QStringLiteral("Uložiť");
    QTest::newRow("Retry") << int(QMessageBox::Retry) << QStringLiteral("Skúsiť znova");
}

void TestSlovakDialogs::messageBoxButtons()
{
    QFETCH(int, button);
    QFETCH(QString, text);
    QMessageBox box(QMessageBox::Warning, text::kQuestionCaption, text::kBadValue,
                    QMessageBox::StandardButton(button));
    QCOMPARE(withoutMnemonic(box.button(QMessageBox::StandardButton(button))->text()), text);
}

void TestSlovakDialogs::questionBoxAnswersWithAnoAndNie()
{
    QtPrompts prompts;
    QStringList buttons;
    QString caption;
    bool answer = true;
    inspectModal([&] { answer = prompts.question(nullptr, QStringLiteral("Uložiť zmeny?")); },
                 [&](QWidget *dialog) {
                     caption = dialog->windowTitle();
                     for (QAbstractButton *b : dialog->findChildren<QAbstractButton *>())
                         if (b->isVisible())
                             buttons << withoutMnemonic(b->text());
                 });
    buttons.sort();
    QCOMPARE(buttons, (QStringList{QStringLiteral("Nie"), QStringLiteral("Áno")}));
    QCOMPARE(caption, text::kQuestionCaption);   // the caption is the program's own and stays
    QVERIFY(!answer);                            // closed without Yes
}

void TestSlovakDialogs::dialogTexts_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    const auto row = [](const char *dialog, const char *control, const char *text) {
        QTest::addRow("%s %s", dialog, control)
            << QString::fromLatin1(dialog) << QString::fromLatin1(control) << QString::fromUtf8(text);
    };
    row("save", "lookInLabel", "Hľadať v:");
    row("save", "fileNameLabel", "Názov súboru:");
    row("save", "fileTypeLabel", "Súbory typu:");
    row("save", "accept", "Uložiť");
    row("save", "reject", "Zrušiť");
    row("open", "accept", "Otvoriť");
    row("open", "reject", "Zrušiť");
    row("print", "printerGroup", "Tlačiareň");
    row("print", "properties", "Vlastnosti");
    row("print", "gbPrintRange", "Rozsah tlače");
    row("print", "pagesRadioButton", "Strany");
    row("print", "pageSetLabel", "Výber strán:");
    row("print", "pageSetCombo", "Všetky strany|Nepárne strany|Párne strany");
    row("print", "duplex", "Obojstranná tlač");
    row("print", "noDuplex", "Vypnutá");
    row("print", "duplexLong", "Väzba na dlhšej strane");
    row("print", "duplexShort", "Väzba na kratšej strane");
    row("print", "accept", "Tlačiť");
    row("print", "reject", "Zrušiť");
}

// The dialogs as the program opens them.
void TestSlovakDialogs::dialogTexts()
{
    QFETCH(QString, dialog);
    QFETCH(QString, control);
    QFETCH(QString, text);
    QtPrompts prompts;
    QPrinter printer;
    QString shown;
    inspectModal(
        [&] {
            if (dialog == QLatin1String("save"))
                prompts.saveFileName(nullptr, text::kDefaultFileName);
            else if (dialog == QLatin1String("open"))
                prompts.openFileName(nullptr);
            else
                prompts.setUpPrinter(nullptr, printer);
        },
        [&](QWidget *d) { shown = shownText(d, control); });
    QCOMPARE(shown, text);
}

void TestSlovakDialogs::fileTypes_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("type");
    QTest::newRow("folder") << QStringLiteral("priecinok") << QStringLiteral("Priečinok");
    // The generator files' own type may be registered on the desktop; a file nobody knows stands for them.
    QTest::newRow("unknown file") << QStringLiteral("udaje.xyz") << QStringLiteral("Neznámy");
    QTest::newRow("PDF") << QStringLiteral("protokol.pdf") << QStringLiteral("Dokument PDF");
}

// The "Typ" column of the file dialog.
void TestSlovakDialogs::fileTypes()
{
    QFETCH(QString, entry);
    QFETCH(QString, type);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(entry);
    if (entry.contains(u'.')) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(entry.endsWith(QLatin1String(".pdf")) ? QByteArray("%PDF-1.4\n") : QByteArray(64, '\0'));
    } else {
        QVERIFY(QDir(dir.path()).mkdir(entry));
    }
    QCOMPARE(QFileIconProvider().type(QFileInfo(path)), type);
}

QTEST_MAIN(TestSlovakDialogs)
#include "tst_slovak_dialogs.moc"
