// Qt's own message boxes, file dialog and print dialog speak Slovak once the
// program's translations are installed, also where Qt's Slovak catalogue
// leaves a text in English.
#include "app/letter_mnemonics.h"
#include "app/qt_prompts.h"
#include "app/slovak_translations.h"
#include "app/ui_texts.h"
#include "app/view_settings.h"

#include <QDialogButtonBox>
#include <QElapsedTimer>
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

// Drops every '&', so "&Áno" compares as "Áno". A doubled "&&" loses both characters.
QString withoutMnemonic(QString text)
{
    return text.remove(u'&');
}

// Runs `inspect` on the modal dialog that `open` shows, then closes that dialog.
void inspectModal(const std::function<void()> &open, const std::function<void(QWidget *)> &inspect)
{
    // Set only once inspect has run. This lets the check after open() tell a dialog that never
    // appeared from one that was closed.
    bool inspected = false;
    // Looked for until it shows: a folder of many files keeps a dialog busy a while.
    QTimer poll;
    // The timer fires inside the dialog's own modal loop, because open() blocks until the dialog
    // closes. It checks every 20 ms and gives up after 10 s.
    QElapsedTimer waited;
    waited.start();
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog) {
            if (waited.elapsed() > 10000) {
                poll.stop();
                QFAIL("no modal dialog");
            }
            return;
        }
        poll.stop();
        inspect(dialog);
        inspected = true;
        // Closing the dialog ends its modal call, so open() returns and the test goes on.
        dialog->close();
    });
    // Started before open() because open() does not return while the dialog is up.
    poll.start(20);
    open();
    QVERIFY(inspected);
}

// The text a control of a dialog shows: a label, button, group box or the
// items of a combo box joined with "|"; "accept" and "reject" are the
// dialog's main buttons.
QString shownText(QWidget *dialog, const QString &control)
{
    // The main buttons are found by their role in the dialog's button box; the first button with
    // that role wins. The fallback strings in parentheses never equal an expected text, so a
    // failure shows what was missing.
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
    // findChild searches recursively by object name. The casts are tried in order, so a radio
    // button such as "pagesRadioButton" is read through the button branch.
    QWidget *w = dialog->findChild<QWidget *>(control);
    if (auto *label = qobject_cast<QLabel *>(w))
        return withoutMnemonic(label->text());
    if (auto *button = qobject_cast<QAbstractButton *>(w))
        return withoutMnemonic(button->text());
    if (auto *group = qobject_cast<QGroupBox *>(w))
        return withoutMnemonic(group->title());
    // For example, the page set combo gives "Všetky strany|Nepárne strany|Párne strany".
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
    void everyButtonHasItsKey_data();
    void everyButtonHasItsKey();
    void replaceQuestionAnswersAltA();
    void dialogsStartInTheLastFolder_data();
    void dialogsStartInTheLastFolder();
    void dialogTexts_data();
    void dialogTexts();
    void fileTypes_data();
    void fileTypes();
};

void TestSlovakDialogs::initTestCase()
{
    // Qt's catalogue comes with the system's Qt translations; the additions are built in.
    QVERIFY(installSlovakTranslations(*QCoreApplication::instance()));
    // Installed once for every test; everyButtonHasItsKey expects each button text to carry
    // exactly one '&'.
    LetterMnemonics::install(*qApp);
}

void TestSlovakDialogs::messageBoxButtons_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("text");
    QTest::newRow("Yes") << int(QMessageBox::Yes) << QStringLiteral("Áno");
    QTest::newRow("No") << int(QMessageBox::No) << QStringLiteral("Nie");
    // Here the Slovak text is the same as the English one.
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
    // The box is never shown; only the text of the requested standard button is read.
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
                     // Only visible buttons count, since a message box can hold buttons that are
                     // not shown.
                     for (QAbstractButton *b : dialog->findChildren<QAbstractButton *>())
                         if (b->isVisible())
                             buttons << withoutMnemonic(b->text());
                 });
    // Sorted so that the platform's button order does not matter. QStringList::sort compares
    // UTF-16 code units, and 'N' (0x4E) comes before 'Á' (0xC1), hence "Nie" first.
    buttons.sort();
    QCOMPARE(buttons, (QStringList{QStringLiteral("Nie"), QStringLiteral("Áno")}));
    QCOMPARE(caption, text::kQuestionCaption);   // the caption is the program's own and stays
    QVERIFY(!answer);                            // closed without Yes
}

// The buttons Qt's message boxes show in the program's questions: each marks a
// key, and Alt with the plain letter presses it, also where the marked letter
// has a diacritic; the other buttons of the box keep theirs.
void TestSlovakDialogs::everyButtonHasItsKey_data()
{
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("pressed");
    QTest::addColumn<Qt::Key>("key");
    // The button sets are combined into an int, because the data column holds plain ints.
    const int yesNo = QMessageBox::Yes | QMessageBox::No;
    const int saveDiscardCancel = QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel;
    // "Áno" marks the accented letter Á, yet Alt with the plain A key has to press it.
    QTest::newRow("Áno: Alt+A") << yesNo << int(QMessageBox::Yes) << Qt::Key_A;
    QTest::newRow("Nie: Alt+N") << yesNo << int(QMessageBox::No) << Qt::Key_N;
    QTest::newRow("OK: Alt+O") << int(QMessageBox::Ok) << int(QMessageBox::Ok) << Qt::Key_O;
    QTest::newRow("Uložiť: Alt+U") << saveDiscardCancel << int(QMessageBox::Save) << Qt::Key_U;
    QTest::newRow("Zahodiť: Alt+H") << saveDiscardCancel << int(QMessageBox::Discard) << Qt::Key_H;
    QTest::newRow("Zrušiť: Alt+Z") << saveDiscardCancel << int(QMessageBox::Cancel) << Qt::Key_Z;
    QTest::newRow("Zavrieť: Alt+V") << int(QMessageBox::Close) << int(QMessageBox::Close) << Qt::Key_V;
    QTest::newRow("Skúsiť znova: Alt+S") << int(QMessageBox::Retry | QMessageBox::Cancel) << int(QMessageBox::Retry)
                                          << Qt::Key_S;
}

void TestSlovakDialogs::everyButtonHasItsKey()
{
    QFETCH(int, buttons);
    QFETCH(int, pressed);
    QFETCH(Qt::Key, key);
    QMessageBox box(QMessageBox::Warning, text::kQuestionCaption, text::kBadValue,
                    QMessageBox::StandardButtons(buttons));
    // Every button in the box must show exactly one marked letter and have a shortcut. A failing
    // button's text is printed.
    for (QAbstractButton *b : box.buttons())
        QVERIFY2(b->text().count(u'&') == 1 && !b->shortcut().isEmpty(), qPrintable(b->text()));
    box.show();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    // Alt with the plain letter, without any diacritic.
    QTest::keyClick(&box, key, Qt::AltModifier);
    // QTRY_COMPARE, because the key press may be acted on only after later events are processed.
    QTRY_COMPARE(box.clickedButton(), box.button(QMessageBox::StandardButton(pressed)));
}

// The file dialog asks before it replaces a file; Alt+A answers "Áno".
void TestSlovakDialogs::replaceQuestionAnswersAltA()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("skuska.kvz"));
    // An empty file at the proposed path makes the save dialog ask before replacing it.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QtPrompts prompts;
    QString question;
    QObject scope;   // the timers below end with the test
    // After 50 ms the file dialog is the active modal widget. The inner timer is scheduled before
    // accept(), so it fires inside the replace question's own modal loop, which accept() opens.
    QTimer::singleShot(50, &scope, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        QTimer::singleShot(50, &scope, [&] {
            QWidget *box = QApplication::activeModalWidget();
            QVERIFY(box && box != dialog);
            // qt_msgbox_label is the object name of the text label inside QMessageBox.
            question = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))->text();
            QTest::keyClick(box, Qt::Key_A, Qt::AltModifier);
            // Had the key done nothing, Esc ends the question with "Nie".
            QTimer::singleShot(500, &scope, [] {
                if (QWidget *left = QApplication::activeModalWidget(); left && !qobject_cast<QFileDialog *>(left))
                    QTest::keyClick(left, Qt::Key_Escape);
                // If the file dialog is still open after the question, rejecting it lets
                // saveFileName return, and the comparison below then fails.
                if (auto *d = qobject_cast<QFileDialog *>(QApplication::activeModalWidget()))
                    d->reject();
            });
        });
        static_cast<QDialog *>(dialog)->accept();   // as the "Uložiť" button
    });
    const QString chosen = prompts.saveFileName(nullptr, path);
    QVERIFY2(question.contains(QStringLiteral("skuska.kvz")), qPrintable(question));
    // The chosen path comes back only if the replace question was answered Yes.
    QCOMPARE(chosen, path);
}

void TestSlovakDialogs::dialogsStartInTheLastFolder_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("proposed");
    QTest::addColumn<bool>("folderThere");
    QTest::addColumn<QString>("startsIn");
    QTest::newRow("open") << "open" << QString() << true << "last";
    QTest::newRow("save a new generator") << "save" << text::kDefaultFileName << true << "last";
    // The proposed file lies in another folder, and the dialog starts there rather than in the
    // remembered folder.
    QTest::newRow("save a generator with its file elsewhere") << "save" << "elsewhere" << true << "elsewhere";
    // The remembered folder no longer exists, so the dialog falls back to the documents folder
    // under the temporary home.
    QTest::newRow("open, the folder is gone") << "open" << QString() << false << "documents";
    QTest::newRow("save a new generator, the folder is gone")
        << "save" << text::kDefaultFileName << false << "documents";
}

// The open and save dialogs start in the folder of the last generator file,
// which the program remembers between runs, and without one in the user's
// documents, wherever the program was started.
void TestSlovakDialogs::dialogsStartInTheLastFolder()
{
    QFETCH(QString, dialog);
    QFETCH(QString, proposed);
    QFETCH(bool, folderThere);
    QFETCH(QString, startsIn);
    QTemporaryDir last;
    QTemporaryDir other;
    QTemporaryDir home;
    const QString documents = home.filePath(QStringLiteral("Documents"));
    QVERIFY(QDir().mkpath(documents));
    const QByteArray homeBefore = qgetenv("HOME");
    // HOME is pointed at a temporary folder so that the expected documents folder is known and
    // empty. It is restored after the dialog closes.
    qputenv("HOME", QFile::encodeName(home.path()));
    // A missing subfolder of the last folder stands for a folder that has been deleted.
    const QString folder = folderThere ? last.path() : last.filePath(QStringLiteral("zmazaný"));
    view_settings::setLastFileFolder(folder);
    if (proposed == QLatin1String("elsewhere"))
        proposed = other.filePath(QStringLiteral("skúška.kvz"));
    QtPrompts prompts;
    QString shown;
    inspectModal(
        [&] {
            if (dialog == QLatin1String("open"))
                prompts.openFileName(nullptr);
            else
                prompts.saveFileName(nullptr, proposed);
        },
        [&](QWidget *d) { shown = qobject_cast<QFileDialog *>(d)->directory().absolutePath(); });
    qputenv("HOME", homeBefore);
    // The remembered folder is stored between runs, so it is reset to keep other tests and runs
    // from inheriting it.
    view_settings::setLastFileFolder(QString());
    const QString expected = startsIn == QLatin1String("last")        ? folder
                             : startsIn == QLatin1String("elsewhere") ? other.path()
                                                                      : documents;
    // Both sides are made absolute so that a path written in a different form still compares
    // equal.
    QCOMPARE(shown, QDir(expected).absolutePath());
}

void TestSlovakDialogs::dialogTexts_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    // Row names read like "save lookInLabel". The texts are decoded as UTF-8 because they hold
    // Slovak letters.
    const auto row = [](const char *dialog, const char *control, const char *text) {
        QTest::addRow("%s %s", dialog, control)
            << QString::fromLatin1(dialog) << QString::fromLatin1(control) << QString::fromUtf8(text);
    };
    // These names are the object names of QFileDialog's own widgets; the print rows use the print
    // dialog's names.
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
    // setUpPrinter gets a real QPrinter to configure. Closing the dialog leaves the printer as it
    // was.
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
    // Entries with a dot become files; entries without one become folders.
    if (entry.contains(u'.')) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The PDF file gets a PDF header so that detection by content can recognise it. The other
        // file gets 64 zero bytes, which match no known type.
        file.write(entry.endsWith(QLatin1String(".pdf")) ? QByteArray("%PDF-1.4\n") : QByteArray(64, '\0'));
    } else {
        QVERIFY(QDir(dir.path()).mkdir(entry));
    }
    // QFileIconProvider::type gives the type description shown for the entry, and it has to come
    // out in Slovak.
    QCOMPARE(QFileIconProvider().type(QFileInfo(path)), type);
}

QTEST_MAIN(TestSlovakDialogs)
#include "tst_slovak_dialogs.moc"
