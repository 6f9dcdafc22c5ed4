#include "support/form_fixture.h"

#include "engine/random_source.h"
#include "engine/range_syntax.h"

#include <QAction>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QToolButton>

using namespace kvz;
using namespace kvz::testing;

class DrawCycleTest : public QObject
{
    Q_OBJECT

private slots:
    void failingRangeCheck_data()
    {
        QTest::addColumn<int>("subject");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("fromEmptied");
        QTest::addColumn<QString>("title");   // names the subject, which may be hidden

        QTest::newRow("from 0") << 1 << "0" << "10" << "Chybné zadanie hodnoty!!!" << true
                                << "Upozornenie – Predmet I.";
        QTest::newRow("from 501") << 2 << "501" << "10" << "Chybné zadanie hodnoty!!!" << true
                                  << "Upozornenie – Predmet II.";
        QTest::newRow("from abc") << 3 << "abc" << "10" << "Chybné zadanie hodnoty!!!" << true
                                  << "Upozornenie – Predmet III.";
        QTest::newRow("to empty") << 4 << "1" << "" << "Chybné zadanie hodnoty!!!" << false
                                  << "Upozornenie – Predmet IV.";
        QTest::newRow("to below from") << 1 << "5" << "3" << "Chybné zadanie rozpätia!!!" << false
                                       << "Upozornenie – Predmet I.";
        QTest::newRow("subject not in use") << 9 << "5" << "3" << "Chybné zadanie rozpätia!!!" << false
                                            << "Upozornenie – Predmet IX.";
    }

    void failingRangeCheck()
    {
        QFETCH(int, subject);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, message);
        QFETCH(bool, fromEmptied);
        QFETCH(QString, title);

        FormFixture f;
        f.showGenerator(4);
        const SubjectControls &s = subjectControls(f.form, subject);
        s.fromEdit->setText(from);
        s.toEdit->setText(to);
        QTest::mouseClick(control<QPushButton>(f.form, "Button1"), Qt::LeftButton);

        QCOMPARE(f.prompts->warnings, QStringList{message});
        QCOMPARE(f.prompts->warningTitles, QStringList{title});
        QLineEdit *emptied = fromEmptied ? s.fromEdit : s.toEdit;
        QLineEdit *kept = fromEmptied ? s.toEdit : s.fromEdit;
        QVERIFY(emptied->text().isEmpty());
        QCOMPARE(kept->text(), fromEmptied ? to : from);
        if (subject <= 4)
            QTRY_VERIFY(emptied->hasFocus());
        // Nothing else changed: no draw started.
        QVERIFY(control<QPushButton>(f.form, "Button1")->isEnabled());
        QVERIFY(!control<QPushButton>(f.form, "Button2")->isEnabled());
        QVERIFY(f.form->statusText(2).isEmpty());
        QVERIFY(f.number(1).isEmpty());
    }

    void realWarningBoxIsAnswered()
    {
        TForm1 form;   // with the real message boxes
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        subjectControls(form, 1).fromEdit->setText(QStringLiteral("0"));
        QString shown, title;
        QTimer::singleShot(100, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            shown = box->text();
            title = box->windowTitle();
            QCOMPARE(box->icon(), QMessageBox::Warning);
            QCOMPARE(box->buttons().size(), 1);
            box->button(QMessageBox::Ok)->click();
        });
        form.Button1Click();
        QCOMPARE(shown, QStringLiteral("Chybné zadanie hodnoty!!!"));
        QCOMPARE(title, QStringLiteral("Upozornenie – Predmet I."));
        QVERIFY(subjectControls(form, 1).fromEdit->text().isEmpty());
    }

    void locksWhileSpinningAndUnlocksAfterStop()
    {
        FormFixture f;
        f.showGenerator(4);
        TForm1 &w = *f.form;
        control<QAction>(w, "MenuItem3")->setEnabled(true);
        bool checked = false;
        f.duringDraw(8, [&] {
            checked = true;
            QCOMPARE(w.statusText(2), QStringLiteral("Generujem stlač STOP!"));
            QCOMPARE(w.generator().state().I, 0);
            QVERIFY(!control<QMenu>(w, "MenuItem1")->menuAction()->isVisible());
            QVERIFY(!control<QMenu>(w, "MenuItem8")->menuAction()->isVisible());
            QVERIFY(!control<QMenu>(w, "MenuItem13")->menuAction()->isVisible());
            QVERIFY(!control<QPushButton>(w, "Button1")->isEnabled());
            QVERIFY(control<QPushButton>(w, "Button2")->isEnabled());
            QVERIFY(!control<QPushButton>(w, "Button3")->isEnabled());
            QVERIFY(!control<QPushButton>(w, "Button4")->isEnabled());
            QVERIFY(!control<QGroupBox>(w, "GroupBox2")->isEnabled());
            for (int k = 1; k <= kSubjects; ++k) {
                const SubjectControls &s = subjectControls(w, k);
                QVERIFY(!s.questionButton->isEnabled());
                QVERIFY(!s.activeBox->isEnabled());
                QVERIFY(!s.historyList->isEnabled());
                QVERIFY(s.fromEdit->isReadOnly() && s.toEdit->isReadOnly() && s.nameEdit->isReadOnly());
            }
            for (QAction *a : actionsNamed(w, {"MenuItem14", "MenuItem16", "MenuItem17"}))
                QVERIFY(!a->isEnabled());
            // Shortcuts of the hidden menus do not act during the draw.
            for (QAction *a :
                 actionsNamed(w, {"MenuItem6", "MenuItem2", "MenuItem3", "MenuItem15", "MenuItem18", "MenuItem7", "MenuItem5"}))
                QVERIFY(!a->isEnabled());
            for (int i = 1; i <= 5; ++i)
                QVERIFY(!speedButton(w, i)->isEnabled());
            QVERIFY(speedButton(w, 6)->isEnabled());
            for (int k = 1; k <= 4; ++k)
                QVERIFY(!f.number(k).isEmpty());
            QTest::mouseClick(control<QPushButton>(w, "Button2"), Qt::LeftButton);
        });
        QTest::mouseClick(control<QPushButton>(w, "Button1"), Qt::LeftButton);
        QVERIFY(checked);

        QCOMPARE(w.statusText(2), QStringLiteral("Výsledky / pre ďalší pokus stlač ŠTART!"));
        QCOMPARE(w.generator().state().I, 1);
        QVERIFY(control<QPushButton>(w, "Button1")->isEnabled());
        QVERIFY(!control<QPushButton>(w, "Button2")->isEnabled());
        QVERIFY(control<QPushButton>(w, "Button3")->isEnabled());
        QVERIFY(control<QPushButton>(w, "Button4")->isEnabled());
        QVERIFY(control<QMenu>(w, "MenuItem1")->menuAction()->isVisible());
        QVERIFY(control<QGroupBox>(w, "GroupBox2")->isEnabled());
        QVERIFY(control<QGroupBox>(w, "GroupBox5")->isEnabled());
        for (int k = 1; k <= kSubjects; ++k)
            QVERIFY(!subjectControls(w, k).fromEdit->isReadOnly());
        for (QAction *a : actionsNamed(w, {"MenuItem14", "MenuItem16", "MenuItem17"}))
            QVERIFY(a->isEnabled());
        // Commands held during the draw come back as they were before it.
        QVERIFY(control<QAction>(w, "MenuItem3")->isEnabled());
        QVERIFY(control<QAction>(w, "MenuItem6")->isEnabled());
        QVERIFY(!control<QAction>(w, "MenuItem7")->isEnabled());
        for (int i = 1; i <= 5; ++i)
            QVERIFY(speedButton(w, i)->isEnabled());
        QVERIFY(!speedButton(w, 6)->isEnabled());
    }

    // With the program's own waits: STOP, a timer's event, is handled inside a
    // wait of the running loop, and the loop keeps its beat of one pass every
    // 10 ms. A loaded machine may make it slower, never faster.
    void realWaitsKeepTheBeat()
    {
        FormFixture f(Waiting::Real);
        f.showGenerator(4);
        QElapsedTimer clock;
        QTimer::singleShot(300, f.form.get(),
                           [&] { QTest::mouseClick(control<QPushButton>(f.form, "Button2"), Qt::LeftButton); });
        clock.start();
        QTest::mouseClick(control<QPushButton>(f.form, "Button1"), Qt::LeftButton);
        const qint64 elapsed = clock.elapsed();
        const qint64 passes = f.form->drawPassCount();
        QVERIFY(!f.form->isDrawing());
        QCOMPARE(f.history(1).size(), 1);
        const QByteArray figures = QByteArray::number(passes) + " passes in " + QByteArray::number(elapsed) + " ms";
        QVERIFY2(passes <= elapsed / 10 + 1, figures.constData());
        QVERIFY2(passes >= elapsed / 40, figures.constData());
    }

    void shortcutsActNotInsideAPassWait_data()
    {
        QTest::addColumn<QKeySequence>("keys");
        for (const char *keys : {"Ctrl+N", "Ctrl+O", "Ctrl+S", "Ctrl+Alt+P", "Ctrl+Alt+G", "Ctrl+Q", "Ctrl+E"})
            QTest::newRow(keys) << QKeySequence(QString::fromLatin1(keys));
    }

    // A command's keys pressed while the numbers spin start nothing: any
    // question or dialog would fail the test, and the loop keeps its passes.
    void shortcutsActNotInsideAPassWait()
    {
        QFETCH(QKeySequence, keys);
        FormFixture f;
        f.form->MenuItem6Click();
        QApplication::setActiveWindow(f.form.get());
        QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
        f.duringDraw(3, [&] { QTest::keySequence(f.form.get(), keys); });
        f.drawOnce(6);
        QCOMPARE(f.form->drawPassCount(), 6);
        QVERIFY(f.prompts->questions.isEmpty());
        QVERIFY(f.prompts->proposedSaveNames.isEmpty());
        QCOMPARE(f.prompts->openDialogs + f.prompts->printerDialogs, 0);
        QVERIFY(f.form->generator().isOpen());
        QCOMPARE(f.history(1).size(), 1);

        // The keys reach the window: after STOP, New asks about the open generator.
        f.prompts->answers << false;
        QTest::keySequence(f.form.get(), QKeySequence(QStringLiteral("Ctrl+N")));
        QCOMPARE(f.prompts->questions.size(), 1);
    }

    // The labels show new numbers at most once per refresh of the screen; STOP
    // shows and records the numbers of the last pass, drawn from the program's
    // one random source as before (the window's first draw: the source's
    // fixed start, one output per active subject and pass in a fresh cycle).
    void stopShowsAndRecordsTheLastPass()
    {
        FormFixture f;
        f.showGenerator(4);
        subjectControls(f.form, 2).activeBox->setChecked(false);
        qint64 framesAtStop = -1;
        f.duringDraw(7, [&] {
            framesAtStop = f.form->drawFrameCount();
            f.form->Button2Click();
        });
        f.form->Button1Click();
        QCOMPARE(f.form->drawPassCount(), 7);   // no pass after STOP
        // The stepped waits take no time: the first pass was shown, the others
        // fell within the same refresh, until STOP showed the last one.
        QVERIFY(framesAtStop >= 1 && framesAtStop < 7);

        RandomSource random;
        QStringList lastPass;
        for (int pass = 1; pass <= 7; ++pass) {
            lastPass.clear();
            for (int k = 1; k <= 4; ++k)
                lastPass << (k == 2 ? QString() : QString::number(random.draw(10) + 1));
        }
        QStringList after;
        for (int k = 1; k <= 4; ++k)
            after << f.number(k);
        QCOMPARE(after, lastPass);
        // Layout C: one item per active subject, "-" for the inactive one.
        QCOMPARE(f.history(1), QStringList{after[0]});
        QCOMPARE(f.history(2), QStringList{QStringLiteral("-")});
        QCOMPARE(f.history(3), QStringList{after[2]});
        QVERIFY(f.history(5).isEmpty());
    }

    // With real time the numbers are shown at most once per refresh period of
    // the screen (60 Hz when the screen does not say), while the passes keep
    // their pace of one every 10 ms.
    void numbersAreShownOncePerRefresh()
    {
        FormFixture f(Waiting::Real);
        f.showGenerator(10);
        const QScreen *screen = f.form->screen();
        const double refresh = screen && screen->refreshRate() > 0 ? screen->refreshRate() : 60.0;
        QElapsedTimer clock;
        f.duringDraw(50, [&] { f.form->Button2Click(); });
        clock.start();
        f.form->Button1Click();
        const double seconds = clock.nsecsElapsed() / 1e9;
        const qint64 frames = f.form->drawFrameCount();
        QVERIFY2(frames <= seconds * refresh + 2, qPrintable(QStringLiteral("%1 frames in %2 s").arg(frames).arg(seconds)));
        QVERIFY(frames >= 2);
        QVERIFY(f.form->drawPassCount() > frames);
    }

    void historiesOfSeveralCycles_data()
    {
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<int>("count");
        QTest::newRow("layout A") << true << 1;
        QTest::newRow("layout B") << true << 3;
        QTest::newRow("layout C") << false << 2;
    }

    void historiesOfSeveralCycles()
    {
        QFETCH(bool, allowed);
        QFETCH(int, count);
        FormFixture f;
        f.showGenerator(count);
        control<QRadioButton>(f.form, allowed ? "RadioButton1" : "RadioButton2")->setChecked(true);
        for (int k = 1; k <= count; ++k)
            subjectControls(f.form, k).toEdit->setText(QStringLiteral("3"));

        QList<QStringList> drawn;
        for (int cycle = 0; cycle < 5; ++cycle) {
            f.drawOnce(3 + cycle);
            QStringList numbers;
            for (int k = 1; k <= count; ++k)
                numbers << f.number(k);
            drawn << numbers;
        }

        if (count == 1 && allowed) {
            QString expected;
            for (const QStringList &n : drawn)
                expected += n[0] + u',';
            QCOMPARE(f.history(1), QStringList{expected});
            return;
        }
        for (int k = 1; k <= count; ++k) {
            QStringList numbers;
            for (const QStringList &n : drawn)
                numbers << n[k - 1];
            if (allowed) {
                QCOMPARE(f.history(k), numbers);
                continue;
            }
            // Range 1..3 forbidden: within each run between markers no number repeats,
            // and a run is cut only after all three numbers came.
            const QStringList items = f.history(k);
            QStringList run;
            for (const QString &item : items) {
                if (item == QStringLiteral("---")) {
                    QCOMPARE(run.size(), 3);
                    run.clear();
                    continue;
                }
                QVERIFY2(!run.contains(item), qPrintable(items.join(u'/')));
                run << item;
            }
            QCOMPARE(items.size(), 5 + 1);   // five numbers and one marker after the third
            QCOMPARE(items[3], QStringLiteral("---"));
        }
    }

    void narrowedRangeMidCycleGivesEveryNumberBeforeTheMarker_data()
    {
        QTest::addColumn<int>("width");   // numbers in the narrowed range
        QTest::newRow("two numbers") << 2;
        QTest::newRow("three numbers") << 3;
    }

    void narrowedRangeMidCycleGivesEveryNumberBeforeTheMarker()
    {
        QFETCH(int, width);
        FormFixture f;
        f.showGenerator(1);
        const SubjectControls &s = subjectControls(f.form, 1);
        s.toEdit->setText(QStringLiteral("10"));
        f.drawOnce();
        const int first = f.number(1).toInt();
        // A new range that leaves the first number out, as an edit in mid-cycle does.
        const int from = first <= 5 ? 7 : 2;
        s.fromEdit->setText(QString::number(from));
        s.toEdit->setText(QString::number(from + width - 1));
        for (int i = 0; i <= width; ++i)
            f.drawOnce(3 + i);

        const QStringList items = f.history(1);
        QCOMPARE(items.size(), width + 3);   // first, the new range, marker, one more
        QStringList range;
        for (int n = from; n < from + width; ++n)
            range << QString::number(n);
        QStringList drawn = items.mid(1, width);
        drawn.sort();
        range.sort();
        QCOMPARE(drawn, range);
        QCOMPARE(items.at(width + 1), QStringLiteral("---"));
        QVERIFY(range.contains(items.last()));
    }

    void mixedLayoutsReadInDrawOrder()
    {
        FormFixture f;
        f.showGenerator(1);
        TForm1 &w = *f.form;
        control<QRadioButton>(w, "RadioButton1")->setChecked(true);
        QStringList expected;
        QString run;
        // The last layout-A run is long enough to take several slots of the file.
        for (int count : {1, 1, 2, 1, 1, 1, 1, 1, 1}) {
            subjectControls(w, count).countButton->setChecked(true);
            f.drawOnce();
            if (count == 1) {
                run += f.number(1) + u',';
                continue;
            }
            expected << run << f.number(1);
            run.clear();
        }
        expected << run;
        QCOMPARE(f.history(1), expected);
        QCOMPARE(f.history(2), QStringList{subjectControls(f.form, 2).numberLabel->text()});
        QVERIFY(run.size() > 10);

        // Saved and opened again, the list comes back whole and in order.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("zmiesane.kvz"));
        w.generator().setOpen(true);
        f.prompts->saveNames << path;
        w.UlozAkoKVZClick();
        QVERIFY(f.prompts->errors.isEmpty());
        f.prompts->answers << true << false;   // close without saving again
        f.prompts->openNames << path;
        w.OtvorKVZClick();
        QVERIFY(f.prompts->errors.isEmpty());
        QCOMPARE(f.history(1), expected);
    }

    void windowKeepsItsPlaceDuringTheDraw()
    {
        FormFixture f;
        f.showGenerator(4);
        TForm1 &w = *f.form;
        const int barHeight = w.menuBar()->height();
        QVERIFY(barHeight > 0);
        const QPoint stopAt = control<QPushButton>(w, "Button2")->mapTo(&w, QPoint());
        int heightDuring = -1;
        QPoint stopDuring;
        f.duringDraw(8, [&] {
            heightDuring = w.menuBar()->height();
            stopDuring = control<QPushButton>(w, "Button2")->mapTo(&w, QPoint());
            QTest::mouseClick(control<QPushButton>(w, "Button2"), Qt::LeftButton);
        });
        QTest::mouseClick(control<QPushButton>(w, "Button1"), Qt::LeftButton);
        QCOMPARE(heightDuring, barHeight);
        QCOMPARE(stopDuring, stopAt);
        QCoreApplication::processEvents();
        QCOMPARE(w.menuBar()->height(), barHeight);
        QCOMPARE(control<QPushButton>(w, "Button2")->mapTo(&w, QPoint()), stopAt);
        // The menus are back and the bar can follow them again.
        QVERIFY(control<QMenu>(w, "MenuItem1")->menuAction()->isVisible());
        QCOMPARE(w.menuBar()->maximumHeight(), QWIDGETSIZE_MAX);
    }

    void singleNumberRangeWritesMarkersEveryTime()
    {
        FormFixture f;
        f.showGenerator(1);
        subjectControls(f.form, 1).fromEdit->setText(QStringLiteral("5"));
        subjectControls(f.form, 1).toEdit->setText(QStringLiteral("5"));
        for (int i = 0; i < 3; ++i)
            f.drawOnce();
        QCOMPARE(f.history(1), (QStringList{"5", "---", "5", "---", "5"}));
    }

    void noActiveSubjectStillRunsAndRecordsDashes()
    {
        FormFixture f;
        f.showGenerator(2);
        subjectControls(f.form, 1).activeBox->setChecked(false);
        subjectControls(f.form, 2).activeBox->setChecked(false);
        QVERIFY(!control<QPushButton>(f.form, "Button1")->isEnabled());
        control<QAction>(f.form, "MenuItem14")->setEnabled(true);
        f.duringDraw(4, [&] { f.form->Button2Click(); });
        control<QAction>(f.form, "MenuItem14")->trigger();   // the menu command stays available
        QCOMPARE(f.history(1), QStringList{"-"});
        QCOMPARE(f.history(2), QStringList{"-"});
        QVERIFY(f.number(1).isEmpty());
    }

    void closingDuringTheDrawEndsTheLoop()
    {
        FormFixture f;
        f.showGenerator(4);
        f.form->generator().markModified();   // something to save
        f.prompts->answers << true << false;   // "Skončiť program ?!!", then not saved
        bool closed = false;
        f.duringDraw(5, [&] { closed = f.form->close(); });
        f.form->Button1Click();   // returns because the window closed
        QVERIFY(closed);
        QCOMPARE(f.prompts->questions,
                 (QStringList{QStringLiteral("Skončiť program ?!!"), QStringLiteral("Uložiť nastavenia generátora ?")}));
        // No STOP: nothing was recorded, and no pass followed the wait the window closed in.
        QVERIFY(f.history(1).isEmpty());
        QVERIFY(!f.number(1).isEmpty());
        QCOMPARE(f.form->drawPassCount(), 5);
        QCOMPARE(f.waits->count(), 5);
    }

    void refusedCloseKeepsDrawing()
    {
        FormFixture f;
        f.showGenerator(1);
        f.prompts->answers << false;
        f.duringDraw(3, [&] { QVERIFY(!f.form->close()); });
        f.duringDraw(9, [&] { f.form->Button2Click(); });
        f.form->Button1Click();
        QCOMPARE(f.form->drawPassCount(), 9);   // the passes went on after the refusal
        QCOMPARE(f.history(1).size(), 1);
        QVERIFY(f.form->isVisible());
    }
};

QTEST_MAIN(DrawCycleTest)
#include "tst_draw_cycle.moc"
