// What the contact, terms and about windows show and how the e-mail link acts.
#include "support/window_checks.h"
#include "window/tform1.h"
#include "support/window_controls.h"
#include "dialogs/contact_settings.h"
#include "dialogs/information_windows.h"
#include "dialogs/tform2.h"
#include "dialogs/tform4.h"
#include "dialogs/tform5.h"
#include "support/scripted_prompts.h"

#include <QEnterEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

using namespace kvz::testing;

namespace {

// Reads the WindowText role of the label's own palette, the colour a QLabel draws its text in, so
// the hover test sees whatever colour the label set on itself.
QColor textColour(const QWidget *w)
{
    return w->palette().color(QPalette::WindowText);
}

void sendEnter(QWidget *w)
{
    // The local and window positions are both (2, 2), and the global one is mapped from that
    // point, so the event looks like the pointer entering just inside the label's top-left corner.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)));
    // sendEvent delivers the event synchronously, so the label's reaction can be checked as soon
    // as this returns, with no turn of the event loop.
    QApplication::sendEvent(w, &enter);
}

void sendLeave(QWidget *w)
{
    // A leave event carries no position, so a plain QEvent of type Leave is all the widget
    // receives.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(w, &leave);
}

// The window named by `which`; `flag` is cleared when it reports that it closed,
// and the links it asks to open are collected in `opened`.
std::unique_ptr<QWidget> makeWindow(const QString &which, bool &flag, QList<QUrl> *opened = nullptr,
                                    const QWidget *owner = nullptr)
{
    // The flag is captured by reference, so the caller must declare it before the window so that
    // it outlives the connections. The window is the context object, so the connections end when
    // the window is destroyed.
    const auto clearFlag = [&flag] { flag = false; };
    if (which == QLatin1String("contact")) {
        auto window = std::make_unique<TForm2>(QStringLiteral("1.1.1.3"), owner);
        QObject::connect(window.get(), &TForm2::closed, window.get(), clearFlag);
        // Only the contact window reports mail links; when `opened` is null, the link is dropped.
        QObject::connect(window.get(), &TForm2::mailLinkClicked, window.get(), [opened](const QUrl &url) {
            if (opened)
                *opened << url;
        });
        return window;
    }
    if (which == QLatin1String("terms")) {
        auto window = std::make_unique<TForm4>(owner);
        QObject::connect(window.get(), &TForm4::closed, window.get(), clearFlag);
        return window;
    }
    // Any other value of `which`, "about" included, falls through to the about window.
    auto window = std::make_unique<TForm5>(owner);
    QObject::connect(window.get(), &TForm5::closed, window.get(), clearFlag);
    return window;
}

} // namespace

// Each test slot that has a matching _data slot runs once per row that the _data slot adds.
class TestInformationDialogs : public QObject
{
    Q_OBJECT

private slots:
    void frames_data();
    void frames();
    void centredOverTheMainWindow_data();
    void centredOverTheMainWindow();

    void contactControls_data();
    void contactControls();
    void contactTakesTheMainWindowsVersion();
    void mailLabelHoverColours();
    void mailLabelClickOpensMailLink();

    void aboutText_data();
    void aboutText();
    void aboutControls();

    void termsText();
};

void TestInformationDialogs::frames_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QColor>("background");

    // The row name and the `which` value are the same word. The size and background are passed to
    // verifyFixedCloseOnlyWindow.
    QTest::newRow("contact") << "contact" << QStringLiteral("Kontakt") << QSize(429, 287) << QColor(243, 151, 12);
    QTest::newRow("terms") << "terms" << QStringLiteral("Autorské práva") << QSize(644, 473) << QColor(0, 128, 0);
    QTest::newRow("about") << "about" << QStringLiteral("O Zelmaro KVZ") << QSize(380, 387) << QColor(0, 128, 0);
}

void TestInformationDialogs::frames()
{
    QFETCH(QString, which);
    QFETCH(QString, caption);
    QFETCH(QSize, size);
    QFETCH(QColor, background);

    // The flag starts true, so the check after close() proves that the closed signal actually
    // fired.
    bool flag = true;
    auto window = makeWindow(which, flag);
    window->show();
    QCOMPARE(window->windowTitle(), caption);
    // A failed QCOMPARE inside a helper returns only from that helper, so the test checks
    // currentTestFailed here to stop instead of running on.
    kvz::testing::verifyFixedCloseOnlyWindow(window.get(), size, background);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(window->autoFillBackground());
    // Non-modal windows leave the main window usable while they are open.
    QCOMPARE(window->windowModality(), Qt::NonModal);

    // The close box clears the flag.
    window->close();
    QVERIFY(!flag);
}

void TestInformationDialogs::centredOverTheMainWindow_data()
{
    // The same three rows are reused; only the `which` column is fetched by the centring test.
    frames_data();
}

void TestInformationDialogs::centredOverTheMainWindow()
{
    QFETCH(QString, which);

    QWidget owner;
    // The owner is a plain, shown widget with a known geometry, so its frame centre is a fixed
    // point to measure against.
    owner.setGeometry(150, 120, 1000, 700);
    owner.show();
    bool flag = true;
    auto window = makeWindow(which, flag, nullptr, &owner);
    window->show();
    // The window's geometry centre is compared with the centre of the owner's frameGeometry.
    const QPoint offset = window->geometry().center() - owner.frameGeometry().center();
    // manhattanLength adds the absolute x and y differences, so at most one axis may be off, and
    // by one pixel, which allows for rounding when an odd size such as 429 or 287 is halved.
    QVERIFY2(offset.manhattanLength() <= 1, qPrintable(QStringLiteral("off by %1, %2").arg(offset.x()).arg(offset.y())));
}

// Every label of the contact window: name, position, font and text.
void TestInformationDialogs::contactControls_data()
{
    using namespace kvz::contact;
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("text");

    // The address block uses the second family; the first rows use plain Arial.
    const QString arial = QStringLiteral("Arial");
    const QString rounded = QStringLiteral("Arial Rounded MT Bold");
    QTest::newRow("Label1") << "Label1" << QPoint(47, 14) << arial << 16 << false << QStringLiteral("Program:");
    QTest::newRow("Label2") << "Label2" << QPoint(139, 14) << arial << 16 << true << QStringLiteral("Zelmaro - KVZ");
    QTest::newRow("Label8") << "Label8" << QPoint(47, 33) << arial << 16 << true << QStringLiteral("Tarvelon");
    QTest::newRow("Label4") << "Label4" << QPoint(64, 89) << arial << 16 << false << QStringLiteral("Verzia:");
    QTest::newRow("Label5") << "Label5" << QPoint(139, 89) << arial << 16 << true << QStringLiteral("1.1.1.3");
    // The year, the rights holder, the address lines, the numbers and the e-mail come from
    // kvz::contact, the same constants termsText looks for in the terms.
    QTest::newRow("Label3") << "Label3" << QPoint(211, 89) << arial << 16 << true << kVersionYear;
    QTest::newRow("Label6") << "Label6" << QPoint(41, 110) << arial << 16 << false << QStringLiteral("Autor:");
    // The © label is 21 pixels tall and sits at y 107, three pixels above the 110 of its row, so
    // it lines up with the text beside it.
    QTest::newRow("Label12") << "Label12" << QPoint(120, 107) << rounded << 21 << false << QStringLiteral("©");
    QTest::newRow("Label7") << "Label7" << QPoint(139, 110) << rounded << 16 << true << kRightsHolder;
    QTest::newRow("Label10") << "Label10" << QPoint(139, 130) << rounded << 16 << false << kAddressLine1;
    QTest::newRow("Label11") << "Label11" << QPoint(139, 150) << rounded << 16 << false << kAddressLine2;
    QTest::newRow("Label17") << "Label17" << QPoint(139, 168) << rounded << 16 << false << kAddressLine3;
    // The labels for the registration and tax numbers have two spaces before the number, and
    // "tel.: " has one. QCOMPARE checks these prefixes character for character.
    QTest::newRow("Label13") << "Label13" << QPoint(139, 187) << rounded << 16 << false
                             << QStringLiteral("IČO:  ") + kRegistrationNumber;
    QTest::newRow("Label14") << "Label14" << QPoint(139, 205) << rounded << 16 << false
                             << QStringLiteral("DIČ:  ") + kTaxNumber;
    QTest::newRow("Label15") << "Label15" << QPoint(139, 223) << rounded << 16 << false
                             << QStringLiteral("tel.: ") + kPhone;
    // The mail label is the only 13-pixel label; its underline and hover colours are tested in
    // mailLabelHoverColours.
    QTest::newRow("MailLabel1") << "MailLabel1" << QPoint(139, 249) << rounded << 13 << false << kEmail;
}

void TestInformationDialogs::contactControls()
{
    QFETCH(QString, name);
    QFETCH(QPoint, position);
    QFETCH(QString, family);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    QFETCH(QString, text);

    // The window is built but never shown; position, font and text are all available without
    // showing it.
    TForm2 window(QStringLiteral("1.1.1.3"));
    // findChild searches all descendants by objectName, and QVERIFY returns from the test when the
    // label is missing.
    auto *label = window.findChild<QLabel *>(name);
    QVERIFY(label);
    QCOMPARE(label->pos(), position);
    QCOMPARE(label->font().family(), family);
    QCOMPARE(label->font().pixelSize(), pixels);
    QCOMPARE(label->font().bold(), bold);
    QCOMPARE(label->text(), text);
    // Nothing is cut off.
    QVERIFY(label->width() >= label->sizeHint().width());
    // 429 is the contact window's width from frames_data. right() is the last pixel column,
    // inclusive, so it must be below 429 to stay inside the window.
    QVERIFY(label->geometry().right() < 429);
}

void TestInformationDialogs::contactTakesTheMainWindowsVersion()
{
    TForm1 form;
    // Scripted prompts stand in for the message boxes, so nothing modal blocks the test.
    form.setPrompts(std::make_unique<kvz::testing::ScriptedPrompts>());
    // The main window's Label4 is changed just before the command, so the check on Label5 proves
    // the contact window takes the version shown at the moment it opens.
    control<QLabel>(form, "Label4")->setText(QStringLiteral("2.0.0.7"));
    form.MenuItem11Click();
    TForm2 *contact = form.informationWindows().contact();
    QVERIFY(contact);
    QCOMPARE(control<QLabel>(*contact, "Label5")->text(), QStringLiteral("2.0.0.7"));
    // QRect takes x, y, width and height, so the button is 56 wide and 75 tall.
    QCOMPARE(control<QPushButton>(*contact, "Button1")->geometry(), QRect(66, 190, 56, 75));
    QCOMPARE(control<QPushButton>(*contact, "Button1")->text(), QStringLiteral("OK"));
    QCOMPARE(control<QLabel>(*contact, "Image1")->pos(), QPoint(327, 160));
    QCOMPARE(control<QLabel>(*contact, "Image2")->pos(), QPoint(327, 14));
    // The two images must have pixmaps loaded, not just be present as labels.
    QVERIFY(!control<QLabel>(*contact, "Image1")->pixmap().isNull());
    QVERIFY(!control<QLabel>(*contact, "Image2")->pixmap().isNull());
    delete contact;
}

void TestInformationDialogs::mailLabelHoverColours()
{
    // Braces are required here, because with parentheses TForm2 window(QString()) would declare a
    // function. An empty version is enough, since only the mail label is checked.
    TForm2 window{QString()};
    window.show();
    QLabel *mail = control<QLabel>(window, "MailLabel1");
    QVERIFY(mail->font().underline());
    // The resting colour is navy (0, 0, 128), together with an underline.
    QCOMPARE(textColour(mail), QColor(0, 0, 128));

    sendEnter(mail);
    QCOMPARE(textColour(mail), QColor(255, 0, 0));
    // WA_SetCursor is set only while a widget has its own cursor, so this shows the pointing hand
    // was set on the label itself.
    QVERIFY(mail->testAttribute(Qt::WA_SetCursor));
    QCOMPARE(mail->cursor().shape(), Qt::PointingHandCursor);

    sendLeave(mail);
    QCOMPARE(textColour(mail), QColor(0, 0, 128));
    // After leaving, the attribute is cleared, meaning the label's own cursor was unset and it
    // goes back to the inherited one.
    QVERIFY(!mail->testAttribute(Qt::WA_SetCursor));

    // And again: hovering is not a one-off.
    sendEnter(mail);
    QCOMPARE(textColour(mail), QColor(255, 0, 0));
}

void TestInformationDialogs::mailLabelClickOpensMailLink()
{
    TForm1 form;
    auto prompts = std::make_unique<kvz::testing::ScriptedPrompts>();
    auto *recorder = prompts.get();
    // When opening fails, the test expects no warning or error at all, so a missing mail program
    // goes unreported.
    recorder->openUrlResult = false;   // no mail program: nothing is reported
    form.setPrompts(std::move(prompts));
    form.MenuItem11Click();
    TForm2 *contact = form.informationWindows().contact();
    QVERIFY(contact);

    // mouseClick presses and releases at the label's centre.
    QTest::mouseClick(control<QLabel>(*contact, "MailLabel1"), Qt::LeftButton);
    QCOMPARE(recorder->openedUrls.size(), 1);
    const QUrl url = recorder->openedUrls.constFirst();
    QCOMPARE(url.scheme(), QStringLiteral("mailto"));
    // In a mailto URL the address is the path part, and the subject is the query part.
    QCOMPARE(url.path(), kvz::contact::kEmail);
    // FullyEncoded writes the space in the subject as %20, while FullyDecoded below gives it back
    // as a plain space.
    QCOMPARE(url.toString(QUrl::FullyEncoded), QStringLiteral("mailto:") + kvz::contact::kEmail
                                                   + QStringLiteral("?subject=Tarvelon%20Software"));
    QCOMPARE(url.query(QUrl::FullyDecoded), QStringLiteral("subject=Tarvelon Software"));
    QVERIFY(recorder->warnings.isEmpty());
    QVERIFY(recorder->errors.isEmpty());
    // Clicking the link leaves the contact window open.
    QVERIFY(contact->isVisible());
    delete contact;
}

void TestInformationDialogs::aboutText_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("text");

    // The fourteen lines keep their five leading spaces at the start of each paragraph and a
    // trailing space on all lines but the last. QString::fromUtf8 keeps the Slovak letters intact.
    const char *const lines[] = {
        "     Program Zelmaro KVZ slúži na ",
        "generovanie skúšobných otázok pre ",
        "potreby rozličných organizácií a komisií ",
        "ako sú testy, skúšky, maturity, štátne ",
        "skúšky a rôzne skúšobné komisie. ",
        "     Program je možné využiť všade tam, ",
        "kde je potrebné zabezpečiť nezávislý ",
        "výber čísiel, ktoré reprezentujú čísla ",
        "skúšobných otázok, bez možnosti ",
        "ovplyvňovania ľudským faktorom. ",
        "     Program nahrádza klasický ",
        "papierikový spôsob výberu otázok z ",
        "\"klobúka\" a umožňuje tvorbu archívu ",
        "generovaných otázok.",
    };
    // n counts from 1; it is both the row name's number and the line index that aboutText
    // subtracts one from.
    int n = 0;
    for (const char *line : lines) {
        ++n;
        QTest::addRow("line %d", n) << n << QString::fromUtf8(line);
    }
}

void TestInformationDialogs::aboutText()
{
    QFETCH(int, line);
    QFETCH(QString, text);

    TForm5 window;
    // Splitting on '\n' keeps the leading and trailing spaces for an exact comparison; a trailing
    // newline would add an empty fifteenth element and fail the count check.
    const QStringList lines = control<QPlainTextEdit>(window, "Memo1")->toPlainText().split(u'\n');
    QCOMPARE(lines.size(), 14);
    // The rows are 1-based, hence the subtraction of one.
    QCOMPARE(lines.at(line - 1), text);
}

void TestInformationDialogs::aboutControls()
{
    bool flag = true;
    TForm5 window;
    QObject::connect(&window, &TForm5::closed, &window, [&flag] { flag = false; });
    auto *button = control<QPushButton>(window, "Button1");
    auto *memo = control<QPlainTextEdit>(window, "Memo1");
    auto *image1 = control<QLabel>(window, "Image1");
    auto *image2 = control<QLabel>(window, "Image2");
    QCOMPARE(button->geometry(), QRect(27, 161, 75, 73));
    QCOMPARE(button->text(), QStringLiteral("OK"));
    QCOMPARE(button->font().family(), QStringLiteral("Arial"));
    QCOMPARE(button->font().pixelSize(), 13);
    QVERIFY(button->font().bold());

    QCOMPARE(memo->geometry(), QRect(121, 0, 259, 387));
    // The about memo can be edited, unlike the terms memo; reopeningTheOpenWindowKeepsIt relies on
    // writing into it.
    QVERIFY(!memo->isReadOnly());
    QCOMPARE(memo->font().family(), QStringLiteral("Arial"));
    QCOMPARE(memo->font().pixelSize(), 12);
    QVERIFY(memo->font().bold());
    // The green base matches the about window's background in frames_data, and the text is white.
    QCOMPARE(memo->palette().color(QPalette::Base), QColor(0, 128, 0));
    QCOMPARE(memo->palette().color(QPalette::Text), QColor(255, 255, 255));

    QCOMPARE(image1->geometry(), QRect(10, 9, 100, 120));
    QCOMPARE(image2->geometry(), QRect(32, 276, 66, 87));
    QVERIFY(!image1->pixmap().isNull());
    QVERIFY(!image2->pixmap().isNull());

    // The window is shown before the click, so the isVisible check afterwards proves the OK button
    // hid it.
    window.show();
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(!flag);
    QVERIFY(!window.isVisible());
}

void TestInformationDialogs::termsText()
{
    using namespace kvz::contact;
    TForm4 window;
    QPlainTextEdit *memo = control<QPlainTextEdit>(window, "Memo1");
    // The memo fills the whole terms window, 644 by 473, the size frames_data expects.
    QCOMPARE(memo->geometry(), QRect(0, 0, 644, 473));
    QVERIFY(memo->isReadOnly());
    QCOMPARE(memo->palette().color(QPalette::Base), QColor(0, 128, 0));
    QCOMPARE(memo->palette().color(QPalette::Text), QColor(255, 255, 255));

    const QStringList lines = memo->toPlainText().split(u'\n');
    // The terms must have exactly 110 lines, and the first line is the title.
    QCOMPARE(lines.size(), 110);
    QCOMPARE(lines.first(), QStringLiteral("ZELMARO KVZ"));
    for (const QString &item : {kRightsHolder, kAddressLine1, kAddressLine2, kAddressLine3, kRegistrationNumber,
                                kTaxNumber, kPhone, kEmail}) {
        // The failure message names the constant that was not found.
        QVERIFY2(memo->toPlainText().contains(item), qPrintable(item));
    }
    QVERIFY(memo->toPlainText().contains(QStringLiteral("PODMIENKY POUŽÍVANIA")));
    // The program is given under the MIT licence of LICENSE; the terms name it
    // and the same copyright line.
    QVERIFY(memo->toPlainText().contains(QStringLiteral("Copyright © %1 %2, licencia MIT.").arg(kVersionYear, kRightsHolder)));
}

// QTEST_MAIN creates the application object and runs the private slots in the order they are
// declared.
QTEST_MAIN(TestInformationDialogs)
#include "tst_information_dialogs.moc"
