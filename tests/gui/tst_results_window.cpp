/*
 * Drives the main form through a fixture to open the results window (TForm6) and checks what it
 * shows. Each subject has one band, made of a group box, a number label and a read-only
 * QuestionMemo. The tests cover the window's fixed look and placement, and how bands are hidden,
 * sized, coloured and stacked by the subjects in use and active. They check that each question
 * text shows whole at the largest pixel size that fits, across window sizes, font families and
 * full screen, and that the F11 and Esc shape persists through view_settings. They also check that
 * a draw with question texts switched on opens the window and disables the main form until it
 * closes. Most tests follow one order: prepare a draw, call openResultsWindow, fetch the window by
 * its object name, wait for it to be exposed, then settle its layout before measuring geometry.
 */
#include "support/window_checks.h"
#include "support/form_fixture.h"

#include "results/tform6.h"

#include <QCheckBox>
#include <QLayout>
#include <QLabel>
#include <QScreen>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QWindow>

#include "app/view_settings.h"
#include "results/question_memo.h"

using namespace kvz;
using namespace kvz::testing;

namespace {

// Background of the window and of every other visible band, starting with the first; kWhite
// colours the rest. The alternation counts visible bands only, so a hidden band does not break it.
const QColor kMoneyGreen(192, 220, 192);
const QColor kWhite(255, 255, 255);

// A generator with `count` subjects in use, the active ones given by `flags`
// ("1" active), each showing number j as if a draw had just ended.
void prepareDraw(FormFixture &f, int count, const QString &flags)
{
    // `flags` is indexed up to kSubjects, so it needs at least kSubjects characters even when
    // `count` is smaller; subjects beyond `count` still get their box and label set.
    f.showGenerator(count);
    for (int j = 1; j <= kSubjects; ++j) {
        const SubjectControls &s = subjectControls(f.form, j);
        s.activeBox->setChecked(flags[j - 1] == u'1');
        // An inactive subject's number label is left empty, while an active one shows its own
        // index, so band j's expected label text is simply j.
        s.numberLabel->setText(s.activeBox->isChecked() ? QString::number(j) : QString());
    }
}

// Band j of the results window: its group box, number and question text.
struct Band
{
    QGroupBox *GroupBox;
    QLabel *Label;
    QuestionMemo *Memo;
};

// Looks the three widgets up on the window by the object names GroupBox<j>, Label<j> and Memo<j>,
// with j from 1 to kSubjects; band 10 is therefore GroupBox10.
Band band(const TForm6 *window, int j)
{
    return {control<QGroupBox>(window, qPrintable(QStringLiteral("GroupBox%1").arg(j))),
            control<QLabel>(window, qPrintable(QStringLiteral("Label%1").arg(j))),
            control<QuestionMemo>(window, qPrintable(QStringLiteral("Memo%1").arg(j)))};
}

// Makes the top-level layout compute its geometries now and then drains posted events, so
// positions and sizes read right afterwards reflect the current visible bands and window size.
void settle(TForm6 *window)
{
    window->layout()->activate();
    QCoreApplication::processEvents();
}

} // namespace

class ResultsWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // Checks the fixed look with one subject in use and active: title, the designed 800x629 size,
    // kMoneyGreen background, the stay-on-top flag, placement, fonts and colours of all ten bands
    // (hidden ones included), and the geometry of band I.
    void windowAndItsBands()
    {
        FormFixture f;
        prepareDraw(f, 1, "1000000000");
        f.form->openResultsWindow();
        TForm6 *w = openWindow<TForm6>(f.form, "Form6");
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w));

        QCOMPARE(w->windowTitle(), QStringLiteral("Výsledky cyklu generovania"));
        QCOMPARE(w->size(), QSize(800, 629));
        QCOMPARE(w->palette().color(QPalette::Window), kMoneyGreen);
        QVERIFY(w->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        // Centred on the main window where the screen has room for it; on a
        // screen too small for it (the test platform's), its title bar stays on it.
        const QRect available = w->screen()->availableGeometry();
        // A rectangle of the window's frame size, put at the top left of the available area, must
        // fit inside it; only then is the window expected to be centred.
        if (available.contains(QRect(available.topLeft(), w->frameGeometry().size()))) {
            const QPoint mainCentre = f.form->frameGeometry().center();
            // The two centres may differ by up to 40 pixels summed over x and y.
            QVERIFY2((w->frameGeometry().center() - mainCentre).manhattanLength() <= 40,
                     qPrintable(QStringLiteral("results window not centred on the main window")));
        } else {
            // Otherwise only the frame's top-left corner, where the title bar begins, must lie on
            // the available area.
            QVERIFY(available.contains(w->frameGeometry().topLeft()));
        }

        for (int j = 1; j <= kSubjects; ++j) {
            const Band b = band(w, j);
            // findChild searches all descendants, so these checks pass when the label and memo sit
            // anywhere under the band's group box, and fail if they were parented elsewhere.
            QCOMPARE(b.GroupBox->findChild<QLabel *>(QStringLiteral("Label%1").arg(j)), b.Label);
            QCOMPARE(b.GroupBox->findChild<QPlainTextEdit *>(QStringLiteral("Memo%1").arg(j)), b.Memo);
            QVERIFY(b.Memo->isReadOnly());

            // Caption: bold Arial at 15 pixels, black; number label: bold Arial, red; question
            // text: bold Arial Narrow at 16 pixels, black.
            const QFont caption = b.GroupBox->font();
            QCOMPARE(caption.family(), QStringLiteral("Arial"));
            QVERIFY(caption.bold());
            QCOMPARE(caption.pixelSize(), 15);
            QCOMPARE(b.GroupBox->palette().color(QPalette::WindowText), QColor(Qt::black));

            QCOMPARE(b.Label->font().family(), QStringLiteral("Arial"));
            QVERIFY(b.Label->font().bold());
            QCOMPARE(b.Label->palette().color(QPalette::WindowText), QColor(Qt::red));

            const QFont memo = b.Memo->font();
            QCOMPARE(memo.family(), QStringLiteral("Arial Narrow"));
            QVERIFY(memo.bold());
            QCOMPARE(memo.pixelSize(), 16);
            QCOMPARE(b.Memo->palette().color(QPalette::Text), QColor(Qt::black));
        }

        // Band I: 800 wide from the top, the number left, the text 680 wide on the right.
        settle(w);
        const Band b = band(w, 1);
        // With one visible band it must sit flush with the window: origin 0,0 and the full 800
        // width. The memo's right edge must be within 4 pixels of the band's right edge, and the
        // label must lie wholly left of the memo.
        QCOMPARE(b.GroupBox->geometry().topLeft(), QPoint(0, 0));
        QCOMPARE(b.GroupBox->width(), 800);
        QCOMPARE(b.Memo->width(), 680);
        QVERIFY(b.GroupBox->width() - b.Memo->geometry().right() <= 4);
        QVERIFY(b.Label->geometry().right() < b.Memo->x());
        QVERIFY(b.Label->x() <= 4);
    }

    // Rows give the subjects in use, the active flag per subject, the expected band pattern, the
    // height of each visible band and the label's point size. With all subjects active the bands
    // fill about 600 pixels: 4x150, 5x120, 6x100 and 10x60 make 600, and 7x85 makes 595, 9x66
    // makes 594. The label stays at 50 points up to seven bands, then drops to 43, 36 and 30.
    void bandsFollowTheVisibleSubjects_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("active");
        QTest::addColumn<QString>("bands");   // '.' hidden, 'G' green, 'W' white
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("points");

        QTest::newRow("1 band") << 1 << "1111111111" << "G........." << 150 << 50;
        QTest::newRow("2 bands") << 2 << "1111111111" << "GW........" << 150 << 50;
        QTest::newRow("3 bands") << 3 << "1111111111" << "GWG......." << 150 << 50;
        QTest::newRow("4 bands") << 4 << "1111111111" << "GWGW......" << 150 << 50;
        QTest::newRow("5 bands") << 5 << "1111111111" << "GWGWG....." << 120 << 50;
        QTest::newRow("6 bands") << 6 << "1111111111" << "GWGWGW...." << 100 << 50;
        QTest::newRow("7 bands") << 7 << "1111111111" << "GWGWGWG..." << 85 << 50;
        QTest::newRow("8 bands") << 8 << "1111111111" << "GWGWGWGW.." << 75 << 43;
        QTest::newRow("9 bands") << 9 << "1111111111" << "GWGWGWGWG." << 66 << 36;
        QTest::newRow("10 bands") << 10 << "1111111111" << "GWGWGWGWGW" << 60 << 30;
        // Height follows the number of visible bands, not of bands in use. Eight in use with five
        // active gets 120, as five active bands do; four in use with two active gets the 150 of
        // one to four bands.
        QTest::newRow("4 in use, II and IV inactive") << 4 << "1010111111" << "G.W......." << 150 << 50;
        QTest::newRow("8 in use, 5 active") << 8 << "1101010111" << "GW.G.W.G.." << 120 << 50;
    }

    void bandsFollowTheVisibleSubjects()
    {
        QFETCH(int, count);
        QFETCH(QString, active);
        QFETCH(QString, bands);
        QFETCH(int, height);
        QFETCH(int, points);

        FormFixture f;
        prepareDraw(f, count, active);
        f.form->openResultsWindow();
        TForm6 *w = openWindow<TForm6>(f.form, "Form6");
        QVERIFY(QTest::qWaitForWindowExposed(w));
        settle(w);

        int top = 0;
        for (int j = 1; j <= kSubjects; ++j) {
            const Band b = band(w, j);
            const QChar expected = bands[j - 1];
            QCOMPARE(b.GroupBox->isVisible(), expected != u'.');
            if (j <= count) {   // bands in use get the size even when hidden
                QCOMPARE(b.GroupBox->maximumHeight(), height);
                QCOMPARE(b.Label->font().pointSize(), points);
            }
            if (expected == u'.')
                continue;
            // Stacked from the top; hidden bands take no space.
            QCOMPARE(b.GroupBox->geometry(), QRect(0, top, 800, height));
            top += height;
            // The memo's base colour follows its band's window colour, green or white, in visible
            // order.
            const QColor colour = expected == u'G' ? kMoneyGreen : kWhite;
            QCOMPARE(b.GroupBox->palette().color(QPalette::Window), colour);
            QCOMPARE(b.Memo->palette().color(QPalette::Base), colour);
            QCOMPARE(b.Label->text(), QString::number(j));
        }
    }

    // With subjects in use but none active, every band is hidden and each keeps a maximum height
    // of 60 and a 40-pixel label font.
    void noActiveSubjectKeepsTheLaidOutSizes()
    {
        FormFixture f;
        prepareDraw(f, 4, "0000111111");
        f.form->openResultsWindow();
        TForm6 *w = openWindow<TForm6>(f.form, "Form6");
        for (int j = 1; j <= kSubjects; ++j) {
            QVERIFY(band(w, j).GroupBox->isHidden());
            QCOMPARE(band(w, j).GroupBox->maximumHeight(), 60);
            QCOMPARE(band(w, j).Label->font().pixelSize(), 40);
        }
    }

    // Each row sets subject III's name, number label and the text stored for that number, then
    // gives the expected title, label and memo. The title is the name with one space on each side,
    // so an empty name gives two spaces. A single & is doubled, since QGroupBox would otherwise
    // take it as a shortcut marker and not show it.
    void captionsNumbersAndQuestionTexts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QByteArray>("slot");   // what OTAZKYX holds for that number
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("memo");

        QTest::newRow("question text shown")
            << "Matematika" << "7" << QByteArray("7: Koľko je dva a dva?") << " Matematika "
            << "7: Koľko je dva a dva?";
        // A slot holding only "w" and a slot left empty both give an empty memo.
        QTest::newRow("no text entered") << "Fyzika" << "12" << QByteArray("w") << " Fyzika " << "";
        QTest::newRow("empty slot") << "Fyzika" << "12" << QByteArray() << " Fyzika " << "";
        QTest::newRow("empty name") << "" << "500" << QByteArray("500: Posledná") << "  " << "500: Posledná";
        QTest::newRow("ampersand in the name")
            << "Fyzika & chémia" << "1" << QByteArray("1: Hustota") << " Fyzika && chémia " << "1: Hustota";
    }

    // Subjects II and III are active with three in use. The number is read with toInt and used as
    // the question index, so "12" and "500" address the stored texts of those numbers.
    void captionsNumbersAndQuestionTexts()
    {
        QFETCH(QString, name);
        QFETCH(QString, number);
        QFETCH(QByteArray, slot);
        QFETCH(QString, caption);
        QFETCH(QString, memo);

        FormFixture f;
        prepareDraw(f, 3, "0110000000");
        const int n = number.toInt();
        subjectControls(f.form, 3).nameEdit->setText(name);
        subjectControls(f.form, 3).numberLabel->setText(number);
        // The text under subject III and the question number its label shows is what band III must
        // display.
        f.form->generator().state().OTAZKYX.setText(3, n, slot);
        f.form->generator().state().OTAZKYX.setText(2, n, "wrong row");   // subject II's row is not subject III's
        f.form->openResultsWindow();

        const Band b = band(openWindow<TForm6>(f.form, "Form6"), 3);
        QCOMPARE(b.GroupBox->title(), caption);
        QCOMPARE(b.Label->text(), number);
        QCOMPARE(b.Memo->toPlainText(), memo);
    }

    // The whole stored text of a question shows, wrapped, never cut by its box,
    // in a window of the designed size as on a projector's full screen.
    void wholeQuestionShowsAtEverySize_data()
    {
        // smallestPixels is a floor for every memo's pixel size. At the designed size four
        // subjects keep the design's 16 and ten may go down to 9; at half the designed size 8 is
        // enough.
        QTest::addColumn<int>("count");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("smallestPixels");   // of the question texts

        QTest::newRow("4 subjects, designed size") << 4 << QSize(800, 629) << 16;
        QTest::newRow("10 subjects, designed size") << 10 << QSize(800, 629) << 9;
        QTest::newRow("4 subjects, 1920x1080") << 4 << QSize(1920, 1080) << 28;
        QTest::newRow("10 subjects, 1920x1080") << 10 << QSize(1920, 1080) << 18;
        QTest::newRow("10 subjects, 3840x2160") << 10 << QSize(3840, 2160) << 36;
        QTest::newRow("4 subjects, half the designed size") << 4 << QSize(400, 315) << 8;
    }

    void wholeQuestionShowsAtEverySize()
    {
        QFETCH(int, count);
        QFETCH(QSize, size);
        QFETCH(int, smallestPixels);

        FormFixture f;
        prepareDraw(f, count, "1111111111");
        // 255 bytes, the most a slot holds: Slovak words with two-byte letters.
        const QByteArray words = "Čo spôsobilo pád Veľkomoravskej ríše a aké následky mal pre ďalší vývoj "
                                 "nášho územia v 10. storočí? ";
        // Three copies of the sentence are cut to 255 bytes, and the cut may fall inside a
        // two-byte letter.
        QByteArray question = (words + words + words).left(255);
        // Drops trailing UTF-8 continuation bytes (10xxxxxx), then one lead byte (11xxxxxx). The
        // bytes therefore never end inside a multi-byte letter, and fromUtf8 gives exactly the
        // text the memo must show.
        while (question.size() > 0 && (static_cast<uchar>(question.back()) & 0xC0) == 0x80)
            question.chop(1);
        if (!question.isEmpty() && static_cast<uchar>(question.back()) >= 0xC0)
            question.chop(1);
        // Subject j stores the question as its question j; prepareDraw set each number label to j,
        // so every band in use shows this text.
        for (int j = 1; j <= count; ++j)
            f.form->generator().state().OTAZKYX.setText(j, j, question);
        f.form->openResultsWindow();
        TForm6 *w = openWindow<TForm6>(f.form, "Form6");
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // The resize comes after the window is exposed; QTRY_COMPARE waits until the platform has
        // applied the size before the layout is settled.
        w->resize(size);
        QTRY_COMPARE(w->size(), size);
        settle(w);

        int bottom = 0;
        for (int j = 1; j <= count; ++j) {
            const Band b = band(w, j);
            QCOMPARE(b.Memo->toPlainText(), QString::fromUtf8(question));
            // No vertical scroll bar means the text fits its box; the failure message gives the
            // chosen pixel size.
            QVERIFY2(!b.Memo->verticalScrollBar()->isVisible(), qPrintable(QString::number(b.Memo->font().pixelSize())));
            QVERIFY2(b.Memo->font().pixelSize() >= smallestPixels, qPrintable(QString::number(b.Memo->font().pixelSize())));
            // The text is as large as fits: one pixel more would not.
            QFont larger = b.Memo->font();
            larger.setPixelSize(larger.pixelSize() + 1);
            // Either one pixel larger no longer fits the viewport, or the size has reached the cap
            // qRound(16·s·max(1,s)), where s is the smaller of width/800 and height/629. At
            // 1920x1080, s is about 1.717 and the cap is 47; at the designed size the cap is 16;
            // at 400x315, s is 0.5 and the cap is 8. The cap thus scales linearly below the
            // designed size and with s squared above it.
            QVERIFY(!b.Memo->fits(b.Memo->toPlainText(), larger, b.Memo->maximumViewportSize())
                    || b.Memo->font().pixelSize() >= qRound(16 * qMin(size.width() / 800.0, size.height() / 629.0)
                                                            * qMax(1.0, qMin(size.width() / 800.0, size.height() / 629.0))));
            // Kept so the bottom of the last band in use can be checked against the window height.
            bottom = b.GroupBox->geometry().bottom();
        }
        // Every band in the window, none cut off at the bottom.
        QVERIFY(bottom < w->height());
        // The last band's memo must also end left of the window's right edge.
        QVERIFY(band(w, count).Memo->geometry().right() < w->width());
    }

    // The fitted text never needs the scroll bar, whatever the font's line
    // spacing: fonts with a line gap (Arial's metrics on Windows) as well as
    // those without one, in boxes from a results band's to a projector's.
    void fittedTextNeverScrolls_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QSize>("box");

        const QStringList families{"DejaVu Sans", "Liberation Sans", "Liberation Sans Narrow", "Liberation Serif",
                                   "Liberation Mono"};
        // Boxes run from a results band's memo to a projector-sized one; every family meets every
        // box, twenty rows in all.
        const QList<QSize> boxes{{190, 66}, {390, 120}, {640, 170}, {1400, 300}};
        for (const QString &family : families)
            for (QSize box : boxes)
                QTest::addRow("%s, %dx%d", qPrintable(family), box.width(), box.height()) << family << box;
    }

    // Uses a bare QuestionMemo in a plain widget. Its design font is 16 pixels of the row's
    // family, passed to setFontRange with 6. The text grows three words at a time (1, 4, 7, …
    // words, taken with section), and for each length the box passes through seven sizes, ending
    // at the original.
    void fittedTextNeverScrolls()
    {
        QFETCH(QString, family);
        QFETCH(QSize, box);

        QWidget window;
        QuestionMemo memo(&window);
        memo.setFixedSize(box);
        QFont design(family);
        design.setPixelSize(16);
        memo.setFontRange(design, 6);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QString text = QStringLiteral("Čo spôsobilo pád Veľkomoravskej ríše a aké následky mal pre ďalší vývoj "
                                            "nášho územia v 10. storočí? Porovnaj s udalosťami 1. 9. 1939 a 20. stor.");
        for (int words = 1; words <= text.count(u' ') + 1; words += 3) {
            memo.setQuestion(text.section(u' ', 0, words - 1));
            // A window being resized passes through other sizes first; a line
            // that only just fits must not leave a scroll bar behind.
            for (const QSizeF &step : {QSizeF(1, 1), QSizeF(0.5, 0.5), QSizeF(1, 0.5), QSizeF(1.3, 1.3),
                                       QSizeF(1, 1.3), QSizeF(0.97, 1), QSizeF(1, 1)}) {
                // Each step scales the original box and rounds. For 190x66 the steps give 190x66,
                // 95x33, 190x33, 247x86, 190x86, 184x66 and 190x66 again.
                memo.setFixedSize(qRound(box.width() * step.width()), qRound(box.height() * step.height()));
                // Lets the memo react to the resize before its scroll bar is inspected.
                QCoreApplication::processEvents();
                // A visible scroll bar is tolerated only at 8 pixels; at any larger size the text
                // must fit without one.
                QVERIFY2(!memo.verticalScrollBar()->isVisible() || memo.font().pixelSize() == 8,
                         qPrintable(QStringLiteral("%1 words at %2 px, %3x%4")
                                        .arg(words).arg(memo.font().pixelSize()).arg(memo.width()).arg(memo.height())));
            }
        }
    }

    // F11 toggles the whole screen, Esc closes the window; the size and the
    // full-screen state the user left it in are where the next one opens.
    void fullScreenAndEscapeAreRemembered()
    {
        // Filled inside the first scope, while the first fixture exists, and checked after that
        // fixture is gone, so the stored shape must outlive the form that wrote it.
        view_settings::ResultsWindowShape remembered;
        {
            FormFixture f;
            prepareDraw(f, 2, "1111111111");
            f.form->openResultsWindow();
            TForm6 *w = openWindow<TForm6>(f.form, "Form6");
            QVERIFY(QTest::qWaitForWindowExposed(w));
            // The window can be maximised and may grow beyond 800 pixels wide.
            QCOMPARE(w->size(), QSize(800, 629));   // the designed size the first time
            QVERIFY(w->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
            QVERIFY(w->maximumSize().width() > 800);
            w->resize(1000, 700);
            // F11 is sent only once the window is active, so the key reaches it.
            w->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(w));
            QTest::keyClick(w, Qt::Key_F11);
            // The platform confirms the new state later, on a busy machine
            // much later; only then does it stay.
            QTRY_VERIFY(w->isFullScreen() && w->windowHandle()->windowStates().testFlag(Qt::WindowFullScreen));
            QCoreApplication::processEvents();
            QVERIFY(w->isFullScreen());
            // A QPointer becomes null once the window is deleted, so QTRY_VERIFY(!closing) waits
            // until Esc has closed and destroyed it; the main form must be enabled again
            // afterwards.
            QPointer<TForm6> closing = w;
            QTest::keyClick(w, Qt::Key_Escape);
            QTRY_VERIFY(!closing);
            QVERIFY(f.form->isEnabled());
            // The stored shape: full screen, and the 1000x700 size set before F11.
            remembered = view_settings::resultsWindow();
        }
        QVERIFY(remembered.fullScreen);
        QCOMPARE(remembered.size, QSize(1000, 700));

        FormFixture f;   // puts back the designed shape; the remembered one is given again
        // The remembered shape is stored again after the new fixture has reset it, so the second
        // window opens full screen; F11 then restores 1000x700.
        view_settings::setResultsWindow(remembered);
        prepareDraw(f, 2, "1111111111");
        f.form->openResultsWindow();
        TForm6 *w = openWindow<TForm6>(f.form, "Form6");
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QVERIFY(w->isFullScreen());
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QTest::keyClick(w, Qt::Key_F11);
        QTRY_VERIFY(!w->isFullScreen());
        QTRY_COMPARE(w->size(), QSize(1000, 700));
        w->close();
        // Closing while windowed stores fullScreen false with the same size. The empty shape
        // stored at the end gives later tests the designed shape.
        remembered = view_settings::resultsWindow();
        QVERIFY(!remembered.fullScreen);
        QCOMPARE(remembered.size, QSize(1000, 700));
        view_settings::setResultsWindow({});
    }

    // Full screen (as on a projector), the bands share the whole height under
    // the candidate's name, and every question text has one size: the largest
    // at which each shows whole, larger than the same window gives them not
    // full screen.
    void fullScreenBandsFillTheHeight_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("2 subjects") << 2;
        QTest::newRow("4 subjects") << 4;
        QTest::newRow("10 subjects") << 10;
    }

    // Opens the window twice with the same texts: first windowed at the screen's full size, then
    // full screen. windowedPixels is set in the first pass and compared in the second, so the
    // order {false, true} matters.
    void fullScreenBandsFillTheHeight()
    {
        QFETCH(int, count);
        int windowedPixels = 0;
        for (const bool full : {false, true}) {
            FormFixture f;
            view_settings::ResultsWindowShape shape;
            shape.fullScreen = full;
            // The shape is stored before the window opens, so the full-screen state comes from the
            // stored shape, not from F11.
            view_settings::setResultsWindow(shape);
            prepareDraw(f, count, "1111111111");
            // Odd subjects get a short question and even ones a long one, so band II always holds
            // the longest text.
            for (int j = 1; j <= count; ++j)
                f.form->generator().state().OTAZKYX.setText(j, j, j % 2 ? "Krátka otázka?"
                                                             : "Dlhšia otázka: vysvetlite pojmy, uveďte príklady a porovnajte ich.");
            f.form->openResultsWindow();
            TForm6 *w = openWindow<TForm6>(f.form, "Form6");
            QVERIFY(QTest::qWaitForWindowExposed(w));
            QTRY_COMPARE(w->isFullScreen(), full);
            // The windowed pass is resized to the whole screen geometry, so the two passes differ
            // only in the full-screen state.
            if (!full)
                w->resize(w->screen()->geometry().size());
            // The candidate label must read "Študent: " followed by the name given here.
            w->setCandidate(QStringLiteral("Ján Nováková"));
            settle(w);
            const auto *name = w->findChild<QLabel *>(QStringLiteral("CandidateLabel"));
            QVERIFY(name->isVisible());
            QCOMPARE(name->text(), QStringLiteral("Študent: Ján Nováková"));

            // `used` starts at the candidate label's height and adds each band's height; `pixels`
            // is band I's size, which every band must share.
            int used = name->height();
            const int pixels = band(w, 1).Memo->font().pixelSize();
            for (int j = 1; j <= count; ++j) {
                const Band b = band(w, j);
                used += b.GroupBox->height();
                QCOMPARE(b.Memo->font().pixelSize(), pixels);   // one size for every question
                QVERIFY(!b.Memo->verticalScrollBar()->isVisible());
                QVERIFY(b.Memo->fits(b.Memo->toPlainText(), b.Memo->font(), b.Memo->maximumViewportSize()));
                QVERIFY(b.GroupBox->geometry().bottom() < w->height());
            }
            // The longest question would not fit one pixel larger, unless the band's limit holds it.
            QFont larger = band(w, 2).Memo->font();
            larger.setPixelSize(pixels + 1);
            const bool largest = !band(w, 2).Memo->fits(band(w, 2).Memo->toPlainText(), larger,
                                                        band(w, 2).Memo->maximumViewportSize());
            if (full) {
                // Full screen, label and bands must fill the window height to within one pixel per
                // band, and the shared size must exceed the windowed pass's.
                QVERIFY2(used >= w->height() - count, qPrintable(QStringLiteral("%1 of %2").arg(used).arg(w->height())));
                QVERIFY2(pixels > windowedPixels, qPrintable(QStringLiteral("%1 <= %2").arg(pixels).arg(windowedPixels)));
                // Either one pixel more would not fit band II's longest text, or the size equals
                // half of band I's height, the band's own limit.
                QVERIFY(largest || pixels == band(w, 1).GroupBox->height() / 2);
            } else {
                windowedPixels = pixels;
            }
            w->close();
        }
        // Leaves an empty stored shape so later tests open at the designed shape.
        view_settings::setResultsWindow({});
    }

    // On the projector the name of the candidate shows; the title is not seen there.
    void stopShowsTheCandidateOnTheResults()
    {
        // CheckBox11 switches question texts on; the name typed in StudentEdit must end the
        // candidate label's text. With StudentEdit emptied, the next draw's window hides the
        // label.
        FormFixture f;
        f.showGenerator(2);
        control<QCheckBox>(f.form, "CheckBox11")->setChecked(true);
        typeInto(control<QLineEdit>(f.form, "StudentEdit"), QStringLiteral("Eva Malá"));
        f.drawOnce(3);
        TForm6 *w = openWindow<TForm6>(f.form, "Form6");
        QVERIFY(w);
        const auto *name = w->findChild<QLabel *>(QStringLiteral("CandidateLabel"));
        QVERIFY(name->isVisible());
        QVERIFY(name->text().endsWith(QStringLiteral("Eva Malá")));
        w->close();

        control<QLineEdit>(f.form, "StudentEdit")->clear();
        f.drawOnce(3);
        w = openWindow<TForm6>(f.form, "Form6");
        QVERIFY(w);
        QVERIFY(!w->findChild<QLabel *>(QStringLiteral("CandidateLabel"))->isVisible());
        w->close();
    }

    void stopOpensTheWindowUntilItIsClosed()
    {
        FormFixture f;
        f.showGenerator(2);
        TForm1 &w = *f.form;
        control<QCheckBox>(w, "CheckBox11")->setChecked(true);
        w.generator().state().OTAZKYX.setText(1, 3, "3: Tretia otázka");
        subjectControls(w, 1).fromEdit->setText(QStringLiteral("3"));
        subjectControls(w, 1).toEdit->setText(QStringLiteral("3"));

        f.drawOnce();
        QVERIFY(!w.isDrawing());   // the START loop ended after STOP
        QCOMPARE(w.generator().state().I, 1);
        QPointer<TForm6> first = openWindow<TForm6>(w, "Form6");
        QVERIFY(first);
        QVERIFY(first->isVisible());
        QVERIFY(first->isEnabled());
        QVERIFY(!w.isEnabled());
        QCOMPARE(band(first, 1).Label->text(), QStringLiteral("3"));
        QCOMPARE(band(first, 1).Memo->toPlainText(), QStringLiteral("3: Tretia otázka"));
        QCOMPARE(band(first, 2).Label->text(), f.number(2));

        first->close();   // its close box
        QVERIFY(w.isEnabled());
        // `first` becomes null only once the closed window is deleted; QTRY_VERIFY waits for that.
        QTRY_VERIFY(!first);

        f.drawOnce();   // START works again and opens a fresh window
        QVERIFY(openWindow<TForm6>(w, "Form6"));
        QVERIFY(!w.isEnabled());
        QCOMPARE(f.history(1), (QStringList{"3", "---", "3"}));
        // Closing the second window enables the form again as well.
        openWindow<TForm6>(w, "Form6")->close();
        QVERIFY(w.isEnabled());
    }

    // With CheckBox11 left unchecked, a draw creates no TForm6 at all and leaves the form and its
    // Button1 enabled.
    void noWindowWithoutShowingTexts()
    {
        FormFixture f;
        f.showGenerator(4);
        f.drawOnce();
        QVERIFY(!openWindow<TForm6>(f.form, "Form6"));
        QVERIFY(f.form->findChildren<TForm6 *>().isEmpty());
        QVERIFY(f.form->isEnabled());
        QVERIFY(control<QPushButton>(f.form, "Button1")->isEnabled());
    }
};

// QTEST_MAIN supplies main: it creates the application object and runs each private slot as a
// test, with each _data slot giving its test's rows.
QTEST_MAIN(ResultsWindowTest)
#include "tst_results_window.moc"
