/*
 * Qt Test cases that build the main window TForm1 through FormFixture and check it from the
 * outside. They cover object names, menu captions and shortcuts, the start-up state of the subject
 * panels and commands, and the design geometry. They also cover uniform scaling with the window
 * size, the zoom commands, the logo corner, the status bar clock, how the number labels paint and
 * the width of a long warning. Each test makes its own fixture. The one exception is
 * zoomCommandsAreRemembered, which relies on a zoom choice made in one window reaching a second
 * window built afterwards.
 */
#include "support/form_fixture.h"

#include <QAction>
#include <QMenuBar>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include "app/ui_texts.h"
#include "app/view_texts.h"

using namespace kvz;
using namespace kvz::testing;

class MainWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row is named after the object it expects, so a failure names the missing control; the
    // loops produce ranges such as Edit1 to Edit30 and GroupBox1 to GroupBox33.
    void everyControlCarriesItsName_data()
    {
        QTest::addColumn<QString>("name");
        for (int i = 1; i <= 30; ++i)
            QTest::newRow(qPrintable(QStringLiteral("Edit%1").arg(i))) << QStringLiteral("Edit%1").arg(i);
        for (int i = 1; i <= 33; ++i)
            QTest::newRow(qPrintable(QStringLiteral("GroupBox%1").arg(i))) << QStringLiteral("GroupBox%1").arg(i);
        for (int i = 1; i <= 14; ++i)
            QTest::newRow(qPrintable(QStringLiteral("Button%1").arg(i))) << QStringLiteral("Button%1").arg(i);
        for (int i = 1; i <= 12; ++i)
            QTest::newRow(qPrintable(QStringLiteral("RadioButton%1").arg(i))) << QStringLiteral("RadioButton%1").arg(i);
        for (int i = 1; i <= 11; ++i)
            QTest::newRow(qPrintable(QStringLiteral("CheckBox%1").arg(i))) << QStringLiteral("CheckBox%1").arg(i);
        for (int i = 1; i <= 10; ++i)
            QTest::newRow(qPrintable(QStringLiteral("ListBox%1").arg(i))) << QStringLiteral("ListBox%1").arg(i);
        for (int i = 1; i <= 6; ++i)
            QTest::newRow(qPrintable(QStringLiteral("SpeedButton%1").arg(i))) << QStringLiteral("SpeedButton%1").arg(i);
        // These labels are listed one by one because only the named ones are checked, not a whole
        // numbered range.
        for (const char *n : {"Label1", "Label8", "Label25", "Label30", "Label35", "Label40", "Label45", "Label50",
                              "Label55", "Label60", "Label4", "Label49", "Label20", "Image2", "StatusBar1", "ToolBar1"})
            QTest::newRow(n) << QString::fromLatin1(n);
    }

    void everyControlCarriesItsName()
    {
        QFETCH(QString, name);
        FormFixture f;
        // findChildren searches all descendants by default, so comparing the count with 1 catches
        // both a missing name and a name used twice.
        const auto found = f.form->findChildren<QWidget *>(name);
        QCOMPARE(found.size(), 1);
    }

    // An empty shortcut column means the action has no shortcut, since QKeySequence built from an
    // empty string is empty.
    void menuItemsAndShortcuts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shortcut");
        QTest::newRow("New") << "MenuItem6" << "Nový" << "Ctrl+N";
        QTest::newRow("Open") << "MenuItem2" << "Otvor ..." << "Ctrl+O";
        QTest::newRow("Save") << "MenuItem3" << "Ulož ..." << "Ctrl+S";
        QTest::newRow("Text print") << "MenuItem15" << "Textový výstup" << "Ctrl+Alt+P";
        QTest::newRow("Picture print") << "MenuItem18" << "Grafický výstup" << "Ctrl+Alt+G";
        QTest::newRow("Close") << "MenuItem7" << "Zatvor" << "Ctrl+Q";
        QTest::newRow("Exit") << "MenuItem5" << "Koniec" << "Ctrl+E";
        QTest::newRow("START") << "MenuItem14" << "ŠTART" << "";
        QTest::newRow("RESET") << "MenuItem16" << "RESET" << "";
        QTest::newRow("CLEAR") << "MenuItem17" << "CLEAR" << "";
        QTest::newRow("Manual PDF") << "MenuItem19" << "Manuál PDF" << "";
        QTest::newRow("Manual CHM") << "MenuItem20" << "Manuál CHM" << "";
        QTest::newRow("Rights") << "MenuItem10" << "Autorské práva" << "";
        QTest::newRow("Contact") << "MenuItem11" << "Kontakt" << "";
        QTest::newRow("About") << "MenuItem21" << "O Zelmaro KVZ" << "";
    }

    void menuItemsAndShortcuts()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, shortcut);
        FormFixture f;
        // findChild returns null when no QAction has that name; the QVERIFY stops the row before
        // it is dereferenced.
        auto *action = f.form->findChild<QAction *>(name);
        QVERIFY(action);
        QCOMPARE(action->text(), caption);
        // The expected sequence is parsed from its portable text, for example "Ctrl+Alt+P", so it
        // compares equal to a shortcut set in code.
        QCOMPARE(action->shortcut(), QKeySequence(shortcut));
    }

    // Runs without showGenerator, so it checks the window exactly as constructed: generator
    // closed, all counters zero and every subject panel hidden with its default texts.
    void startUpState()
    {
        FormFixture f;
        TForm1 &w = *f.form;
        QCOMPARE(w.windowTitle(), QStringLiteral("Zelmaro KVZ"));
        QVERIFY(!w.generator().isOpen());
        QCOMPARE(w.generator().state().I, 0);
        for (int k = 1; k <= kSubjects; ++k) {
            QCOMPARE(w.generator().state().draw(k).counter, 0);
            QCOMPARE(w.generator().state().kon(k), 0);
            QVERIFY(!w.generator().state().OTAZKYX.hasText(k, 1));
            QVERIFY(!w.generator().state().OTAZKYX.hasText(k, 500));
            const SubjectControls &s = subjectControls(w, k);
            QVERIFY(s.panel->isHidden());
            QCOMPARE(s.nameEdit->text(), QStringLiteral("Zadaj názov predmetu"));
            QCOMPARE(s.fromEdit->text(), QStringLiteral("1"));
            QCOMPARE(s.toEdit->text(), QStringLiteral("10"));
            QVERIFY(s.activeBox->isChecked());
            QVERIFY(s.numberLabel->text().isEmpty());
            QCOMPARE(s.panel->title(), text::subjectPanelCaption(k));
            QCOMPARE(s.questionButton->text(), text::questionButtonCaption(k));
        }
        // Subject 8 is also spelled out as literals, so an error shared by the text:: helpers and
        // the form would still fail here.
        QCOMPARE(subjectControls(w, 8).panel->title(), QStringLiteral(" Predmet VIII. "));
        QCOMPARE(subjectControls(w, 8).questionButton->text(), QStringLiteral("Otázky VIII. zadať/upraviť"));
        QVERIFY(control<QGroupBox>(w, "GroupBox2")->isHidden());
        QVERIFY(control<QGroupBox>(w, "GroupBox3")->isHidden());
        QVERIFY(control<QRadioButton>(w, "RadioButton2")->isChecked());
        QCOMPARE(w.subjectCount(), 4);
        QVERIFY(!control<QCheckBox>(w, "CheckBox11")->isChecked());

        // Only New, Open, the information items and Exit are usable.
        QVERIFY(control<QAction>(w, "MenuItem6")->isEnabled());
        QVERIFY(control<QAction>(w, "MenuItem2")->isEnabled());
        QVERIFY(control<QAction>(w, "MenuItem5")->isEnabled());
        QVERIFY(!control<QAction>(w, "MenuItem3")->isEnabled());
        // Submenus are QMenu objects, so their enabled state is read through menuAction().
        QVERIFY(!control<QMenu>(w, "MenuItem4")->menuAction()->isEnabled());
        QVERIFY(!control<QAction>(w, "MenuItem7")->isEnabled());
        QVERIFY(!control<QMenu>(w, "MenuItem13")->menuAction()->isEnabled());
        QVERIFY(control<QMenu>(w, "MenuItem8")->menuAction()->isEnabled());
        QVERIFY(speedButton(w, 1)->isEnabled());
        QVERIFY(speedButton(w, 2)->isEnabled());
        // Speed buttons 3 to 6 start disabled, matching the disabled Save, Close and submenu items
        // above.
        for (int i = 3; i <= 6; ++i)
            QVERIFY(!speedButton(w, i)->isEnabled());
        QVERIFY(!toolBarPlace(w, 5)->isVisible());
        QVERIFY(!toolBarPlace(w, 6)->isVisible());
        QVERIFY(control<QPushButton>(w, "Button1")->isEnabled());
        QVERIFY(!control<QPushButton>(w, "Button2")->isEnabled());
        QVERIFY(!control<QPushButton>(w, "Button3")->isEnabled());
        QVERIFY(!control<QPushButton>(w, "Button4")->isEnabled());
        QVERIFY(control<QLabel>(w, "Image2")->isVisible());
    }

    // showGenerator(10) shows all ten panels at design scale. The vertical positions are design
    // coordinates minus the 25 px tool bar height checked below, so panel 1 sits at y = 104 - 25 =
    // 79. The second column starts at x = 512, two pixels past the 510 px wide first column.
    void geometryOfTheDesign()
    {
        FormFixture f;
        f.showGenerator(10);
        TForm1 &w = *f.form;
        // Rows and columns of the subject panels, one tool bar height higher than the design's client area.
        QCOMPARE(subjectControls(w, 1).panel->geometry(), QRect(0, 104 - 25, 510, 89));
        QCOMPARE(subjectControls(w, 5).panel->geometry(), QRect(0, 465 - 25, 510, 89));
        QCOMPARE(subjectControls(w, 6).panel->geometry(), QRect(512, 104 - 25, 510, 89));
        QCOMPARE(subjectControls(w, 10).panel->geometry(), QRect(512, 465 - 25, 510, 89));
        QCOMPARE(control<QGroupBox>(w, "GroupBox2")->geometry(), QRect(0, 33 - 25, 510, 70));
        QCOMPARE(control<QGroupBox>(w, "GroupBox3")->geometry(), QRect(512, 33 - 25, 510, 70));
        QCOMPARE(control<QPushButton>(w, "Button1")->size(), QSize(179, 42));
        QCOMPARE(subjectControls(w, 3).historyList->size(), QSize(58, 61));
        // The name edits limit input to 200 characters.
        QCOMPARE(subjectControls(w, 3).nameEdit->maxLength(), 200);
        QCOMPARE(control<QToolBar>(w, "ToolBar1")->height(), 25);
        QCOMPARE(control<QStatusBar>(w, "StatusBar1")->height(), 23);
    }

    // In a larger window the whole layout grows by one factor: panels, buttons,
    // lists, fonts and the boxes of the check boxes, with the proportions kept.
    void layoutGrowsUniformlyWithTheWindow_data()
    {
        // The rows cover screens where the height limits the scale and others where the width
        // does.
        QTest::addColumn<QSize>("windowSize");
        QTest::newRow("1366x768") << QSize(1366, 768);
        QTest::newRow("1920x1080") << QSize(1920, 1080);
        QTest::newRow("a tall window") << QSize(1500, 1400);
        QTest::newRow("a wide window") << QSize(2000, 800);
        QTest::newRow("3840x2160") << QSize(3840, 2160);
    }

    void layoutGrowsUniformlyWithTheWindow()
    {
        QFETCH(QSize, windowSize);
        FormFixture f;
        f.showGenerator(10);
        TForm1 &w = *f.form;
        // The resize may be applied asynchronously, so the size is polled with QTRY before any
        // geometry is read.
        w.resize(windowSize);
        QTRY_COMPARE(w.size(), windowSize);
        const double scale = w.layoutScale();
        const int menuHeight = control<QMenuBar>(w, "MainMenu1")->height();
        // The scale is the smaller of two ratios: the window width and the height below the menu
        // bar, each less 2 px, divided by the design size of 1110 x 604. For 2000 x 800, across =
        // 1998 / 1110 = 1.8 while down is at most 798 / 604 ≈ 1.32, so the height limits. For 1500
        // x 1400, across ≈ 1.35 and down is at least 2 for any menu bar under 190 px, so the width
        // limits.
        const double across = (windowSize.width() - 2) / 1110.0;
        const double down = (windowSize.height() - menuHeight - 2) / 604.0;
        const bool widthLimits = across <= down;
        QCOMPARE(scale, std::min(across, down));

        // Sizes are checked as differences of scaled edges, not as scaled sizes. The layout places
        // each edge by rounding, so panel 10's height is scaled(529) - scaled(440), which may
        // differ by one from scaled(89).
        auto scaled = [scale](int design) { return qRound(design * scale); };
        const QRect panel10 = subjectControls(w, 10).panel->geometry();
        QCOMPARE(panel10.topLeft(), QPoint(scaled(512), scaled(465 - 25)));
        QCOMPARE(panel10.size(), QSize(scaled(512 + 510) - scaled(512), scaled(465 - 25 + 89) - scaled(465 - 25)));
        // Button1 spans design y from 18 to 60, so its height is the difference of those rounded
        // edges.
        QCOMPARE(control<QPushButton>(w, "Button1")->height(), scaled(2 + 16 + 42) - scaled(2 + 16));
        QCOMPARE(control<QPushButton>(w, "Button1")->font().pixelSize(), scaled(27));
        QCOMPARE(subjectControls(w, 4).numberLabel->font().pixelSize(), scaled(53));
        QCOMPARE(subjectControls(w, 4).historyList->font().pixelSize(), scaled(13));
        QCOMPARE(control<QToolBar>(w, "ToolBar1")->height(), scaled(25));
        QCOMPARE(control<QToolBar>(w, "ToolBar1")->iconSize(), QSize(scaled(16), scaled(16)));
        QCOMPARE(control<QStatusBar>(w, "StatusBar1")->height(), scaled(23));
        // The option is initialised from the check box so that pixelMetric sees that widget. The
        // expected value is the application style's unscaled indicator width times the scale, so
        // the check box must use a style that scales its indicator.
        QStyleOptionButton box;
        box.initFrom(subjectControls(w, 4).activeBox);
        QCOMPARE(subjectControls(w, 4).activeBox->style()->pixelMetric(QStyle::PM_IndicatorWidth, &box,
                                                                         subjectControls(w, 4).activeBox),
                 qRound(QApplication::style()->pixelMetric(QStyle::PM_IndicatorWidth) * scale));

        // The layout fills the window in the direction that limits it, without scroll bars.
        const auto *area = control<QScrollArea>(w, "ScrollArea");
        // Scroll bar visibility changes only after the layout has run, hence the polling.
        QTRY_VERIFY(!area->horizontalScrollBar()->isVisible());
        QVERIFY(!area->verticalScrollBar()->isVisible());
        const QWidget *content = control<QWidget>(w, "Content");
        const QRect used = subjectControls(w, 10).panel->geometry();
        // Whichever direction limits the scale must be filled. A width-limited window leaves at
        // most 2 px beside scaled(1110). A height-limited window leaves at most 3 px below
        // scaled(604 - 25 - 23) = scaled(556), which is the design height less the tool bar and
        // status bar.
        if (widthLimits)
            QVERIFY(content->width() - scaled(1110) <= 2);
        else
            QVERIFY2(area->viewport()->height() - scaled(604 - 25 - 23) <= 3, qPrintable(QString::number(scale)));
        // The lowest panel must still end inside the content widget.
        QVERIFY(used.bottom() < content->height());
    }

    // Ctrl+Plus, Ctrl+Minus and Ctrl+0 change the scale in steps below the one
    // that fills the window, never below the design and never above the size
    // that fits: Ctrl+Plus there says so; the choice is remembered.
    void zoomCommandsAreRemembered()
    {
        {
            FormFixture f;
            TForm1 &w = *f.form;
            // The height is 906 plus the menu bar plus 2, which makes down = 906 / 604 = 1.5; the
            // width gives across = (1667 - 2) / 1110 = 1.5. The window therefore fills at exactly
            // 1.5.
            w.resize(1667, 906 + control<QMenuBar>(w, "MainMenu1")->height() + 2);
            QTRY_COMPARE(w.layoutScale(), 1.5);
            QVERIFY(QTest::qWaitForWindowActive(&w));
            // At the fill scale, zooming in leaves the scale unchanged and puts a notice in status
            // field 2.
            QTest::keySequence(&w, QKeySequence(QKeySequence::ZoomIn));
            QCOMPARE(w.layoutScale(), 1.5);
            QCOMPARE(w.statusText(2), text::kStatusZoomAtFit);
            QTRY_VERIFY(!control<QScrollArea>(w, "ScrollArea")->horizontalScrollBar()->isVisible());
            QTRY_VERIFY(!control<QScrollArea>(w, "ScrollArea")->verticalScrollBar()->isVisible());
            control<QAction>(w, "ZoomOutItem")->trigger();
            // Each zoom-out step multiplies the scale by 0.9, giving 1.35 here.
            QCOMPARE(w.layoutScale(), 1.5 * 0.9);
            // Ten more steps would give 1.5 × 0.9^11 ≈ 0.47, so the scale stops at the design
            // scale of 1.0.
            for (int i = 0; i < 10; ++i)
                control<QAction>(w, "ZoomOutItem")->trigger();
            QCOMPARE(w.layoutScale(), 1.0);   // 1.5 x 60 % would be below the design
            // Ctrl+0 returns to the scale that fills the window.
            QTest::keySequence(&w, QKeySequence(QStringLiteral("Ctrl+0")));
            QCOMPARE(w.layoutScale(), 1.5);
            // The window is left at 1.35 when the fixture goes out of scope, and that value must
            // come back in the next window.
            control<QAction>(w, "ZoomOutItem")->trigger();
            QCOMPARE(control<QAction>(w, "ZoomInItem")->shortcut(), QKeySequence(QKeySequence::ZoomIn));
            QCOMPARE(control<QAction>(w, "ZoomFitItem")->shortcut(), QKeySequence(QStringLiteral("Ctrl+0")));
        }
        // Built outside any fixture, after the first window is gone, so its 1.35 can only come
        // from the remembered choice.
        TForm1 again;
        again.resize(1667, 906 + control<QMenuBar>(again, "MainMenu1")->height() + 2);
        again.show();
        QTRY_COMPARE(again.layoutScale(), 1.5 * 0.9);
    }

    // The sizes lie below, at and above the 1110 x 604 design.
    void logoStaysInTheLowerRightCorner_data()
    {
        QTest::addColumn<QSize>("windowSize");
        QTest::newRow("small") << QSize(900, 500);
        QTest::newRow("design") << QSize(1110, 604);
        QTest::newRow("large") << QSize(1600, 1000);
    }

    void logoStaysInTheLowerRightCorner()
    {
        QFETCH(QSize, windowSize);
        FormFixture f;
        f.form->resize(windowSize);
        const QWidget *content = control<QWidget>(f.form, "Content");
        QTRY_COMPARE(f.form->size(), windowSize);
        // Lets pending layout events run, so the scale read next matches the new size.
        QApplication::processEvents();
        const double scale = f.form->layoutScale();
        // The logo's design size is 132 x 150, scaled like everything else.
        QCOMPARE(control<QLabel>(f.form, "Image2")->size(), QSize(qRound(132 * scale), qRound(150 * scale)));
        // QRect::bottomRight is inclusive, so a logo flush with the corner ends at width - 1 and
        // height - 1.
        QTRY_COMPARE(control<QLabel>(f.form, "Image2")->geometry().bottomRight(),
                     QPoint(content->width() - 1, content->height() - 1));
        // The content keeps at least the design size and scrolls in a smaller window.
        QVERIFY(content->width() >= 1110);
    }

    // The timer slot is called directly instead of waiting for the timer. Only the shape of status
    // field 0 is checked, a leading space and the "  -  " separator, because the clock text
    // depends on the current time.
    void clockTick()
    {
        FormFixture f;
        f.form->Timer1Timer();
        const QString clock = f.form->statusText(0);
        QVERIFY(clock.startsWith(u' '));
        QVERIFY(clock.contains(QStringLiteral("  -  ")));
        // The status bar uses bold navy text at 10 points.
        QCOMPARE(control<QStatusBar>(f.form, "StatusBar1")->palette().color(QPalette::WindowText), QColor(0, 0, 128));
        QVERIFY(control<QStatusBar>(f.form, "StatusBar1")->font().bold());
        QCOMPARE(control<QStatusBar>(f.form, "StatusBar1")->font().pointSize(), 10);
    }

    // A number label paints the panel beneath it from a picture of its own; the
    // panel must look as it does with a plain transparent label of the same kind,
    // also after the subject's panel was disabled and enabled again.
    void numberLabelLooksLikeAPlainLabel_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("enabled");
        // The rows vary the glyph widths, repeat digits, include an empty text, and one row leaves
        // the panel disabled.
        QTest::newRow("wide number") << QStringLiteral("488") << true;
        QTest::newRow("narrow number") << QStringLiteral("1") << true;
        QTest::newRow("every digit") << QStringLiteral("1234567890") << true;
        QTest::newRow("repeated digits") << QStringLiteral("111") << true;
        QTest::newRow("two digits") << QStringLiteral("47") << true;
        QTest::newRow("panel disabled") << QStringLiteral("250") << false;
        QTest::newRow("empty") << QString() << true;
    }

    void numberLabelLooksLikeAPlainLabel()
    {
        QFETCH(QString, number);
        QFETCH(bool, enabled);
        FormFixture f;
        f.showGenerator(10);
        for (int k = 1; k <= kSubjects; ++k) {
            const SubjectControls &s = subjectControls(f.form, k);
            // The panel is disabled before the text is set and then set to the row's state, so the
            // label repaints after a disable and re-enable.
            s.panel->setEnabled(false);
            s.numberLabel->setText(number);
            QApplication::processEvents();
            s.panel->setEnabled(enabled);
            // The grab captures the number panel with the number label on it, as the user sees it.
            const QImage shown = s.numberPanel->grab().toImage();

            // A stack QLabel with the number label's geometry, font and palette is the reference.
            // It lives in numberPanel only for this iteration and leaves the parent's children
            // when destroyed.
            QLabel plain(s.numberPanel);
            plain.setGeometry(s.numberLabel->geometry());
            plain.setFont(s.numberLabel->font());
            plain.setPalette(s.numberLabel->palette());
            plain.setText(number);
            s.numberLabel->hide();
            plain.show();
            const QImage expected = s.numberPanel->grab().toImage();
            s.numberLabel->show();
            // The two pictures must match pixel for pixel.
            QCOMPARE(shown, expected);
        }
    }

    // A lasting warning names a journal by its whole path: however long, it
    // never makes the window wider than it was (past the screen), and the tool
    // tip keeps the whole text.
    void aLongWarningDoesNotWidenTheWindow()
    {
        FormFixture f;
        f.showGenerator(4);
        auto *warning = control<QLabel>(f.form, "RecoveryWarning");
        warning->setText(QStringLiteral("Denník sa nedá zapísať."));
        warning->show();
        // The baseline is the form's minimum width while the warning holds a short text.
        const int widthBefore = f.form->minimumSizeHint().width();
        // The folder segment is repeated 12 times, which gives a path far wider than any window.
        const QString text = QStringLiteral("Denník „%1/4B.kvz.dennik“ sa nedá zapísať.")
                                 .arg(QStringLiteral("/média/veľmi dlhý priečinok").repeated(12));
        warning->setText(text);
        warning->show();
        QApplication::processEvents();
        QCOMPARE(f.form->minimumSizeHint().width(), widthBefore);
        // The label stays narrower than its full text, so the long text cannot push out the form's
        // minimum width.
        QVERIFY(warning->width() < warning->fontMetrics().horizontalAdvance(text));
    }
};

// QTEST_MAIN creates the application object and runs every private slot. The .moc include is
// needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(MainWindowTest)
#include "tst_main_window.moc"
