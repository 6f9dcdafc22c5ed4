#include "support/form_fixture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSignalBlocker>

using namespace kvz;
using namespace kvz::testing;

namespace {

// ByQt is a real mouse click. The other two values deliver the deselection and selection signals
// by hand in a fixed order.
enum class Report { ByQt, SelectionFirst, DeselectionFirst };

// Moves the subject count from its current button to `k`'s, with the two change
// notifications delivered in the given order.
void selectCount(TForm1 &w, int k, Report report)
{
    // The current count button is taken from subjectCount(), the count the form believes is
    // selected.
    QRadioButton *now = subjectControls(w, w.subjectCount()).countButton;
    QRadioButton *next = subjectControls(w, k).countButton;
    if (report == Report::ByQt) {
        QTest::mouseClick(next, Qt::LeftButton);
        return;
    }
    {
        // Both blockers end at the closing brace. They swallow the signals setChecked raises for
        // both buttons, including the unchecking of the old one, so only the hand-made emits below
        // reach the form.
        const QSignalBlocker blockNow(now);
        const QSignalBlocker blockNext(next);
        next->setChecked(true);
    }
    if (report == Report::SelectionFirst) {
        emit next->toggled(true);
        emit now->toggled(false);
    } else {
        emit now->toggled(false);
        emit next->toggled(true);
    }
}

QString shownPanels(const TForm1 &w)
{
    QString shown;
    for (int k = 1; k <= kSubjects; ++k)
        shown += subjectControls(w, k).panel->isVisible() ? u'1' : u'0';
    return shown;
}

// Character k-1 of the flags decides subject k; a shorter string would index past its end.
void setActive(TForm1 &w, const QString &flags)
{
    for (int k = 1; k <= kSubjects; ++k)
        subjectControls(w, k).activeBox->setChecked(flags[k - 1] == u'1');
}

bool editable(const SubjectControls &s)
{
    // editable and locked both need all four fields to agree, so a panel with mixed states fails
    // both.
    return s.fromEdit->isEnabled() && s.toEdit->isEnabled() && s.nameEdit->isEnabled() && s.historyList->isEnabled();
}

bool locked(const SubjectControls &s)
{
    return !s.fromEdit->isEnabled() && !s.toEdit->isEnabled() && !s.nameEdit->isEnabled()
        && !s.historyList->isEnabled();
}

} // namespace

Q_DECLARE_METATYPE(Report)

class SubjectSwitchesTest : public QObject
{
    Q_OBJECT

private slots:
    void countShowsPanelsOneToK_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<Report>("report");
        const std::pair<const char *, Report> orders[] = {
            {"clicked", Report::ByQt},
            {"selection reported first", Report::SelectionFirst},
            {"deselection reported first", Report::DeselectionFirst},
        };
        // Ten counts times three orders make 30 rows.
        for (int k = 1; k <= kSubjects; ++k)
            for (const auto &[name, report] : orders)
                QTest::addRow("%d, %s", k, name) << k << report;
    }

    void countShowsPanelsOneToK()
    {
        QFETCH(int, k);
        QFETCH(Report, report);

        FormFixture f;
        // 11-k always differs from k (k=1 starts from 10, k=10 from 1), so each row really
        // switches.
        f.showGenerator(11 - k);   // start from another count
        selectCount(*f.form, k, report);

        QCOMPARE(f.form->subjectCount(), k);
        // For k=4 the expected pattern is "1111000000".
        QCOMPARE(shownPanels(*f.form), QString(k, u'1') + QString(kSubjects - k, u'0'));
        QVERIFY(control<QPushButton>(f.form, "Button1")->isEnabled());
    }

    void startFollowsActiveShownSubjects_data()
    {
        QTest::addColumn<QString>("active");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("start");

        QTest::newRow("only II active, one subject") << "0100000000" << 1 << false;
        QTest::newRow("only II active, two subjects") << "0100000000" << 2 << true;
        QTest::newRow("only I active, one subject") << "1000000000" << 1 << true;
        QTest::newRow("only X active, nine subjects") << "0000000001" << 9 << false;
        QTest::newRow("only X active, ten subjects") << "0000000001" << 10 << true;
        QTest::newRow("III to V active, five subjects") << "0011100000" << 5 << true;
        QTest::newRow("III to V active, two subjects") << "0011100000" << 2 << false;
        QTest::newRow("none active") << "0000000000" << 10 << false;
    }

    void startFollowsActiveShownSubjects()
    {
        QFETCH(QString, active);
        QFETCH(int, count);
        QFETCH(bool, start);

        FormFixture f;
        f.showGenerator(10);
        setActive(*f.form, active);
        // The count is clicked after the flags are set, so START is judged for the new count.
        QTest::mouseClick(subjectControls(f.form, count).countButton, Qt::LeftButton);
        QCOMPARE(control<QPushButton>(f.form, "Button1")->isEnabled(), start);
    }

    void clearingAndTickingActiveBoxes()
    {
        FormFixture f;
        f.showGenerator(3);   // I..III shown; IV..X hidden but active
        TForm1 &w = *f.form;

        QTest::mouseClick(subjectControls(w, 1).activeBox, Qt::LeftButton);
        QVERIFY(locked(subjectControls(w, 1)));
        QVERIFY(control<QPushButton>(w, "Button1")->isEnabled());

        subjectControls(w, 2).activeBox->setChecked(false);
        QVERIFY(control<QPushButton>(w, "Button1")->isEnabled());
        subjectControls(w, 3).activeBox->setChecked(false);   // the last active shown subject
        QVERIFY(!control<QPushButton>(w, "Button1")->isEnabled());
        QVERIFY(locked(subjectControls(w, 3)));

        QTest::mouseClick(subjectControls(w, 2).activeBox, Qt::LeftButton);   // ticking enables at once
        QVERIFY(control<QPushButton>(w, "Button1")->isEnabled());
        QVERIFY(editable(subjectControls(w, 2)));
        QVERIFY(locked(subjectControls(w, 1)));

        // The question button and the number stay as they were.
        QVERIFY(subjectControls(w, 1).questionButton->isEnabled());
    }

    void repetitionSwitchResetsCountersOnRealChange_data()
    {
        QTest::addColumn<QStringList>("clicks");   // RadioButton1 / RadioButton2, in order
        QTest::addColumn<bool>("reset");

        QTest::newRow("forbidden clicked again") << QStringList{"RadioButton2"} << false;
        QTest::newRow("allowed") << QStringList{"RadioButton1"} << true;
        QTest::newRow("allowed and back to forbidden") << QStringList{"RadioButton1", "RadioButton2"} << true;
    }

    void repetitionSwitchResetsCountersOnRealChange()
    {
        QFETCH(QStringList, clicks);
        QFETCH(bool, reset);

        FormFixture f;
        f.showGenerator(4);
        TForm1 &w = *f.form;
        // Counter k and first entry 100+k give every subject its own values, so a reset of any one
        // of them shows.
        for (int k = 1; k <= kSubjects; ++k) {
            w.generator().state().draw(k).counter = k;
            w.generator().state().draw(k).setEntry(1, 100 + k);
        }
        for (const QString &name : clicks)
            QTest::mouseClick(w.findChild<QRadioButton *>(name), Qt::LeftButton);
        control<QRadioButton>(w, "RadioButton2")->setChecked(true);   // selecting the selected one again from code

        QVERIFY(control<QRadioButton>(w, "RadioButton2")->isChecked());
        QVERIFY(!control<QRadioButton>(w, "RadioButton1")->isChecked());
        for (int k = 1; k <= kSubjects; ++k) {
            // Counters fall back to 0 only in rows where the setting really changed; entries
            // always stay.
            QCOMPARE(w.generator().state().draw(k).counter, reset ? 0 : k);
            QCOMPARE(w.generator().state().draw(k).entry(1), 100 + k);   // tables are left alone
        }
    }

    void repetitionAndCountSwitchesStayApart_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<int>("count");

        QTest::newRow("forbidden clicked again, then allowed")
            << QStringList{"RadioButton2", "RadioButton1"} << true << 4;
        QTest::newRow("allowed clicked twice") << QStringList{"RadioButton1", "RadioButton1"} << true << 4;
        // The count ends at seven after RadioButton9, and the later repetition clicks leave it
        // there.
        QTest::newRow("count, then repetition") << QStringList{"RadioButton9", "RadioButton1", "RadioButton2"} << false << 7;
        // RadioButton6 is the count already selected, four, clicked again.
        QTest::newRow("selected count clicked again") << QStringList{"RadioButton6", "RadioButton2"} << false << 4;
    }

    // The count buttons sit inside the settings panel with the repetition
    // buttons; each switch keeps exactly one button of its own selected.
    void repetitionAndCountSwitchesStayApart()
    {
        QFETCH(QStringList, clicks);
        QFETCH(bool, allowed);
        QFETCH(int, count);

        FormFixture f;
        f.showGenerator(4);
        TForm1 &w = *f.form;
        for (const QString &name : clicks)
            QTest::mouseClick(w.findChild<QRadioButton *>(name), Qt::LeftButton);

        QCOMPARE(control<QRadioButton>(w, "RadioButton1")->isChecked(), allowed);
        QCOMPARE(control<QRadioButton>(w, "RadioButton2")->isChecked(), !allowed);
        // Exactly one count button is checked, so the repetition buttons never took part in the
        // count's exclusive group.
        int selected = 0;
        for (int k = 1; k <= kSubjects; ++k)
            selected += subjectControls(w, k).countButton->isChecked() ? 1 : 0;
        QCOMPARE(selected, 1);
        QVERIFY(subjectControls(w, count).countButton->isChecked());
        QCOMPARE(shownPanels(w), QString(count, u'1') + QString(kSubjects - count, u'0'));
    }

    void switchingRepetitionMarksTheNextForbiddenRecording_data()
    {
        QTest::addColumn<bool>("switchTwice");
        QTest::newRow("switched to allowed and back") << true;
        QTest::newRow("left alone") << false;
    }

    void switchingRepetitionMarksTheNextForbiddenRecording()
    {
        QFETCH(bool, switchTwice);

        FormFixture f;
        f.showGenerator(2);
        TForm1 &w = *f.form;
        // Subject II is inactive for the first draw, so its list records only "-".
        subjectControls(w, 2).activeBox->setChecked(false);
        f.drawOnce();
        const QString first = f.number(1);
        QCOMPARE(f.history(1), QStringList{first});
        QCOMPARE(f.history(2), QStringList{"-"});

        if (switchTwice) {
            QTest::mouseClick(control<QRadioButton>(w, "RadioButton1"), Qt::LeftButton);
            QTest::mouseClick(control<QRadioButton>(w, "RadioButton2"), Qt::LeftButton);
        }
        subjectControls(w, 2).activeBox->setChecked(true);
        f.drawOnce();

        const QString second = f.number(1);
        const QStringList expected1 =
            switchTwice ? QStringList{first, QStringLiteral("---"), second} : QStringList{first, second};
        QCOMPARE(f.history(1), expected1);
        // Subject II's list held only "-": its first number also begins a cycle.
        QCOMPARE(f.history(2), (QStringList{"-", "---", f.number(2)}));
    }

    void hiddenSubjectsComeBackUnchanged()
    {
        FormFixture f;
        f.showGenerator(5);
        TForm1 &w = *f.form;
        struct Kept
        {
            QString name, from, to, number;
            QStringList history;
            bool active;
        };
        // The second subject is inactive with an empty name and number, so a panel that should
        // stay locked is also checked.
        std::array<Kept, 3> kept = {{
            {"Chémia", "3", "12", "7", {"4", "9"}, true},
            {"", "1", "1", "", {"-"}, false},
            {"Dejepis a občianska náuka", "20", "40", "33", {"21", "---", "33"}, true},
        }};
        for (int k = 3; k <= 5; ++k) {
            const Kept &v = kept[static_cast<size_t>(k - 3)];
            const SubjectControls &s = subjectControls(w, k);
            s.nameEdit->setText(v.name);
            s.fromEdit->setText(v.from);
            s.toEdit->setText(v.to);
            s.numberLabel->setText(v.number);
            s.historyList->addItems(v.history);
            s.activeBox->setChecked(v.active);
        }

        QTest::mouseClick(subjectControls(w, 2).countButton, Qt::LeftButton);
        QCOMPARE(shownPanels(w), QStringLiteral("1100000000"));
        f.drawOnce();   // a draw with two subjects leaves III..V alone
        QTest::mouseClick(subjectControls(w, 5).countButton, Qt::LeftButton);

        QCOMPARE(shownPanels(w), QStringLiteral("1111100000"));
        // START is enabled again, since the restored subjects III and V are active.
        QVERIFY(control<QPushButton>(w, "Button1")->isEnabled());
        for (int k = 3; k <= 5; ++k) {
            const Kept &v = kept[static_cast<size_t>(k - 3)];
            const SubjectControls &s = subjectControls(w, k);
            QCOMPARE(s.nameEdit->text(), v.name);
            QCOMPARE(s.fromEdit->text(), v.from);
            QCOMPARE(s.toEdit->text(), v.to);
            QCOMPARE(s.numberLabel->text(), v.number);
            QCOMPARE(f.history(k), v.history);
            QCOMPARE(s.activeBox->isChecked(), v.active);
            // Once shown again, each panel is editable exactly when its Active box is ticked.
            QCOMPARE(editable(s), v.active);
        }
    }
};

QTEST_MAIN(SubjectSwitchesTest)
#include "tst_subject_switches.moc"
