// What a screen reader and a keyboard-only user get from the main window and
// the secondary windows.
#include "support/form_fixture.h"
#include "app/subject_controls.h"
#include "app/ui_texts.h"
#include "app/view_texts.h"
#include "dialogs/information_windows.h"
#include "dialogs/tform2.h"
#include "dialogs/tform4.h"
#include "dialogs/tform5.h"
#include "results/tform6.h"
#include "results/tform7.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QScrollArea>
#include <QSet>
#include <QToolButton>
#include <QtTest>

using namespace kvz;
using namespace kvz::testing;

namespace {

// Looks up the interface Qt provides for the object. The assertion stops a debug run here, before
// a null interface reaches the callers, which all dereference it.
QAccessibleInterface *accessible(QObject *object)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    Q_ASSERT(iface);
    return iface;
}

// Appends every descendant of iface depth first, each child before its own children. iface itself
// is not added, and null children are skipped.
void collect(QAccessibleInterface *iface, QList<QAccessibleInterface *> &out)
{
    for (int i = 0; i < iface->childCount(); ++i) {
        if (QAccessibleInterface *child = iface->child(i)) {
            out << child;
            collect(child, out);
        }
    }
}

// Builds the text used in failure messages: the class name, the object name and the role as a
// number. An interface with no QObject behind it shows as "(item)".
QString describe(QAccessibleInterface *iface)
{
    const QObject *o = iface->object();
    return QStringLiteral("%1 %2 role %3")
        .arg(o ? QString::fromLatin1(o->metaObject()->className()) : QStringLiteral("(item)"),
             o ? o->objectName() : QString())
        .arg(int(iface->role()));
}

// Activates the window so that its shortcuts and focus work on the offscreen platform.
void activate(QWidget *window)
{
    window->show();
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
}

} // namespace

// Each slot named with _data fills a table, and QTest runs the slot of the same name once per row.
// Every test slot builds its own FormFixture.
class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void everyFocusableControlHasItsOwnName();
    void namesOfSubjectControls_data();
    void namesOfSubjectControls();
    void numberLabelOffersTheNumberShown();
    void secondaryWindowsAreDialogs_data();
    void secondaryWindowsAreDialogs();
    void rangeLabelsAreBuddiesOfTheirEdits();
    void tabRunsThroughASubjectPanelInReadingOrder_data();
    void tabRunsThroughASubjectPanelInReadingOrder();
    void tabNeverStopsOnAContainer();
    void altKeysOpenTheMenus_data();
    void altKeysOpenTheMenus();
    void altKeysOpenNoMenuDuringADraw();
    void menuTitlesReadAsBefore();
    void mailLinkWorksFromTheKeyboard_data();
    void mailLinkWorksFromTheKeyboard();
    void escapeClosesInformationWindows_data();
    void escapeClosesInformationWindows();
    void printButtonsArePressedByScreenReaders();
};

void TestAccessibility::everyFocusableControlHasItsOwnName()
{
    FormFixture f;
    f.showGenerator(10);
    QList<QAccessibleInterface *> all;
    collect(accessible(f.form.get()), all);

    // Keyed by accessible name. The value is the describe() text of the first control seen with
    // that name, so a duplicate's failure message can point at both controls.
    QHash<QString, QString> owners;   // name -> first control with it
    int focusable = 0;
    for (QAccessibleInterface *iface : std::as_const(all)) {
        const QAccessible::State state = iface->state();
        // Only controls that can take focus and are shown are checked, so plain labels and hidden
        // panels are passed over.
        if (!state.focusable || state.invisible)
            continue;
        ++focusable;
        const QString name = iface->text(QAccessible::Name);
        // A name made only of spaces counts as empty.
        QVERIFY2(!name.trimmed().isEmpty(), qPrintable(describe(iface)));
        QVERIFY2(!owners.contains(name),
                 qPrintable(QStringLiteral("\"%1\" names %2 and %3").arg(name, owners.value(name), describe(iface))));
        owners.insert(name, describe(iface));
    }
    // Ten subject panels of six controls each, besides the rest of the window.
    QVERIFY2(focusable > 60, qPrintable(QString::number(focusable)));
}

void TestAccessibility::namesOfSubjectControls_data()
{
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("role");
    // Each row is tagged with its object name. The expected name is decoded as UTF-8 because it
    // holds characters outside Latin-1, such as the dash, while object names are plain ASCII.
    const auto row = [](const char *object, const char *name, QAccessible::Role role) {
        QTest::addRow("%s", object) << QString::fromLatin1(object) << QString::fromUtf8(name) << int(role);
    };
    // The rows cover the first and tenth subject panels, one subject-count radio button from each
    // end, and the three status panels.
    row("GroupBox1", "Predmet I.", QAccessible::Grouping);
    row("Edit1", "Predmet I. – od", QAccessible::EditableText);
    row("Edit2", "Predmet I. – do", QAccessible::EditableText);
    row("Edit3", "Predmet I. – názov", QAccessible::EditableText);
    row("CheckBox1", "Predmet I. – aktívny", QAccessible::CheckBox);
    row("Label1", "Predmet I. – číslo otázky", QAccessible::StaticText);
    row("ListBox1", "Predmet I. – história", QAccessible::List);
    row("Button6", "Predmet I. – otázky zadať/upraviť", QAccessible::Button);
    row("RadioButton3", "Počet predmetov 1", QAccessible::RadioButton);
    row("GroupBox23", "Predmet X.", QAccessible::Grouping);
    row("Edit28", "Predmet X. – od", QAccessible::EditableText);
    row("Edit29", "Predmet X. – do", QAccessible::EditableText);
    row("Edit30", "Predmet X. – názov", QAccessible::EditableText);
    row("CheckBox10", "Predmet X. – aktívny", QAccessible::CheckBox);
    row("Label60", "Predmet X. – číslo otázky", QAccessible::StaticText);
    row("ListBox10", "Predmet X. – história", QAccessible::List);
    row("Button14", "Predmet X. – otázky zadať/upraviť", QAccessible::Button);
    row("RadioButton12", "Počet predmetov 10", QAccessible::RadioButton);
    row("StatusPanel0", "Dátum a čas", QAccessible::StaticText);
    row("StatusPanel1", "Čas uloženia súboru", QAccessible::StaticText);
    row("StatusPanel2", "Správa programu", QAccessible::StaticText);
}

void TestAccessibility::namesOfSubjectControls()
{
    QFETCH(QString, objectName);
    QFETCH(QString, name);
    QFETCH(int, role);
    FormFixture f;
    f.showGenerator(10);
    auto *control = f.form->findChild<QWidget *>(objectName);
    QVERIFY(control);
    QAccessibleInterface *iface = accessible(control);
    // Both the name and the role must match. Roles travel through the table as int and are
    // compared as int.
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(int(iface->role()), role);
}

void TestAccessibility::numberLabelOffersTheNumberShown()
{
    FormFixture f;
    f.showGenerator(2);
    QLabel *number = subjectControls(f.form, 2).numberLabel;
    // The label's Name stays the fixed caption, and the number it shows is offered as its
    // Description, so a reader can announce both.
    number->setText(QStringLiteral("17"));
    QAccessibleInterface *iface = accessible(number);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Predmet II. – číslo otázky"));
    QCOMPARE(iface->text(QAccessible::Description), QStringLiteral("17"));
    // Status panel 2 keeps the same split: the text set through setStatusText becomes its
    // Description.
    f.form->setStatusText(2, text::kStatusReady);
    QCOMPARE(accessible(control<QLabel>(f.form, "StatusPanel2"))->text(QAccessible::Description), text::kStatusReady);
}

void TestAccessibility::secondaryWindowsAreDialogs_data()
{
    QTest::addColumn<QString>("window");
    // There is one row per secondary window, and the row tag is the same word the test compares
    // against.
    for (const char *w : {"contact", "terms", "about", "results", "questions"})
        QTest::newRow(w) << QString::fromLatin1(w);
}

void TestAccessibility::secondaryWindowsAreDialogs()
{
    QFETCH(QString, window);
    FormFixture f;
    f.showGenerator(2);
    QWidget *shown = nullptr;
    // Each window is opened through a form handler, or for the questions window by a click on
    // subject 1's question button. It is then fetched either from informationWindows or by its
    // object name.
    if (window == QLatin1String("contact")) {
        f.form->MenuItem11Click();
        shown = f.form->informationWindows().contact();
    } else if (window == QLatin1String("terms")) {
        f.form->MenuItem10Click();
        shown = f.form->informationWindows().terms();
    } else if (window == QLatin1String("about")) {
        f.form->MenuItem21Click();
        shown = f.form->informationWindows().about();
    } else if (window == QLatin1String("results")) {
        f.form->openResultsWindow();
        shown = openWindow<TForm6>(f.form, "Form6");
    } else {
        QTest::mouseClick(subjectControls(f.form, 1).questionButton, Qt::LeftButton);
        shown = openWindow<TForm7>(f.form, "Form7");
    }
    QVERIFY(shown);
    QAccessibleInterface *iface = accessible(shown);
    // The window must read as a dialog whose accessible name is its title.
    QCOMPARE(iface->role(), QAccessible::Dialog);
    QCOMPARE(iface->text(QAccessible::Name), shown->windowTitle());
    // Whatever takes the focus in it, and every picture, has a name.
    QList<QAccessibleInterface *> all;
    collect(iface, all);
    for (QAccessibleInterface *child : std::as_const(all)) {
        const QAccessible::State state = child->state();
        // Hidden children are passed over. Of the rest, only those that can take focus or have the
        // Graphic role must carry a name.
        if (state.invisible || !(state.focusable || child->role() == QAccessible::Graphic))
            continue;
        QVERIFY2(!child->text(QAccessible::Name).trimmed().isEmpty(), qPrintable(describe(child)));
    }
    shown->close();
}

void TestAccessibility::rangeLabelsAreBuddiesOfTheirEdits()
{
    FormFixture f;
    // This runs over all kSubjects panels without showing the generator, so the buddy links must
    // already exist on a freshly built form.
    for (int k = 1; k <= kSubjects; ++k) {
        const SubjectControls &s = subjectControls(f.form, k);
        QSet<QWidget *> buddies;
        // Every label in the range panel is visited. A caption equal to kFrom or kTo must point at
        // its own edit.
        for (QLabel *label : s.rangePanel->findChildren<QLabel *>()) {
            if (label->text() == text::kFrom)
                QCOMPARE(label->buddy(), static_cast<QWidget *>(s.fromEdit));
            else if (label->text() == text::kTo)
                QCOMPARE(label->buddy(), static_cast<QWidget *>(s.toEdit));
            buddies.insert(label->buddy());
        }
        // A label with no buddy adds null to the set. With both captions present, a third label
        // that lacks a buddy or points elsewhere makes the size 3 and fails.
        QCOMPARE(buddies.size(), 2);
        // Assistive technology reads the caption as the edit's label.
        QStringList labels;
        // Asks the to-edit which interfaces label it; the kTo caption must be among their names.
        for (const auto &relation : accessible(s.toEdit)->relations(QAccessible::Label))
            labels << relation.first->text(QAccessible::Name);
        QVERIFY2(labels.contains(text::kTo), qPrintable(labels.join(u',')));
    }
}

void TestAccessibility::tabRunsThroughASubjectPanelInReadingOrder_data()
{
    QTest::addColumn<int>("k");
    QTest::newRow("subject II") << 2;
    // Subject VII puts the walk in a panel of the right column, and its last step lands in subject
    // VIII.
    QTest::newRow("subject VII, right column") << 7;
}

void TestAccessibility::tabRunsThroughASubjectPanelInReadingOrder()
{
    QFETCH(int, k);
    FormFixture f;
    f.showGenerator(10);
    activate(f.form.get());
    const SubjectControls &s = subjectControls(f.form, k);
    // The expected order counts the history list as a stop, here with one entry in it.
    s.historyList->addItem(QStringLiteral("3"));
    // Six stops inside panel k in reading order, skipping the number label, then the first edit of
    // panel k + 1. This way the Tab that leaves the panel is checked too.
    const QList<QWidget *> expected = {s.fromEdit, s.toEdit, s.activeBox, s.nameEdit, s.questionButton,
                                       s.historyList, subjectControls(f.form, k + 1).fromEdit};
    s.fromEdit->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(s.fromEdit));
    for (qsizetype i = 1; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // Object names are compared so that a failure prints which control took the focus. A null
        // focus gives an empty name.
        QCOMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(),
                 expected[i]->objectName());
    }
    // Shift+Tab goes the same way back.
    for (qsizetype i = expected.size() - 2; i >= 0; --i) {
        // After the forward walk, focus sits on the last expected widget, so going back starts at
        // index size - 2. With seven entries that is six Shift+Tab presses, down to index 0.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), expected[i]->objectName());
    }
}

void TestAccessibility::tabNeverStopsOnAContainer()
{
    FormFixture f;
    f.showGenerator(10);
    activate(f.form.get());
    subjectControls(f.form, 1).fromEdit->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(subjectControls(f.form, 1).fromEdit->hasFocus());
    QSet<QWidget *> visited;
    // Tab is pressed until focus returns to a widget already visited, which closes the cycle, with
    // 200 presses as an upper bound.
    for (int i = 0; i < 200; ++i) {
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        // A stop on the scroll area, on its Content widget or on any group box fails with that
        // widget's object name.
        QVERIFY2(focus != control<QScrollArea>(f.form, "ScrollArea") && focus != control<QWidget>(f.form, "Content")
                     && !qobject_cast<QGroupBox *>(focus),
                 qPrintable(focus->objectName()));
        if (visited.contains(focus))
            break;
        visited.insert(focus);
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    // Every range edit of the ten shown subjects is on the way round.
    for (int k = 1; k <= kSubjects; ++k) {
        QVERIFY(visited.contains(subjectControls(f.form, k).fromEdit));
        QVERIFY(visited.contains(subjectControls(f.form, k).toEdit));
    }
}

void TestAccessibility::altKeysOpenTheMenus_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("title");
    QTest::newRow("Alt+S") << int(Qt::Key_S) << QStringLiteral("Súbor");
    QTest::newRow("Alt+G") << int(Qt::Key_G) << QStringLiteral("Generátor");
    QTest::newRow("Alt+O") << int(Qt::Key_O) << QStringLiteral("O programe");
}

void TestAccessibility::altKeysOpenTheMenus()
{
    QFETCH(int, key);
    QFETCH(QString, title);
    FormFixture f;
    f.form->MenuItem6Click();   // New: the "Generátor" menu is usable only with an open generator
    activate(f.form.get());
    QMenu *menu = nullptr;
    // The three top menus are searched for the one whose title matches the row. If none matches,
    // menu stays null and the next check fails.
    for (const char *name : {"MenuItem1", "MenuItem13", "MenuItem8"}) {
        QMenu *m = control<QMenu>(f.form, name);
        if (m->title() == title)
            menu = m;
    }
    QVERIFY(menu);
    // The menu must start closed, so that its being visible afterwards comes from the Alt key
    // alone.
    QVERIFY(!menu->isVisible());
    QTest::keyClick(f.form.get(), Qt::Key(key), Qt::AltModifier);
    QTRY_VERIFY(menu->isVisible());
    // Once shown, the menu must read as a popup menu.
    QCOMPARE(accessible(menu)->role(), QAccessible::PopupMenu);
    menu->close();
}

// While the numbers spin the menus are hidden, and their keys open nothing.
void TestAccessibility::altKeysOpenNoMenuDuringADraw()
{
    FormFixture f;
    f.form->MenuItem6Click();
    activate(f.form.get());
    // Starts true, so that if the callback never runs during the draw, the final check fails
    // instead of passing.
    bool opened = true;
    f.duringDraw(5, [&] {
        QTest::keyClick(f.form.get(), Qt::Key_S, Qt::AltModifier);
        // The wait gives a menu time to appear, so a hidden menu here is not merely a slow one.
        QTest::qWait(100);
        opened = control<QMenu>(f.form, "MenuItem1")->isVisible();
        // STOP inside the callback ends the draw that the Button1 click below starts.
        QTest::mouseClick(control<QPushButton>(f.form, "Button2"), Qt::LeftButton);
    });
    QTest::mouseClick(control<QPushButton>(f.form, "Button1"), Qt::LeftButton);
    QVERIFY(!f.form->isDrawing());
    QVERIFY(!opened);
    // Afterwards the key works again.
    QTest::keyClick(f.form.get(), Qt::Key_S, Qt::AltModifier);
    QTRY_VERIFY(control<QMenu>(f.form, "MenuItem1")->isVisible());
    control<QMenu>(f.form, "MenuItem1")->close();
}

void TestAccessibility::menuTitlesReadAsBefore()
{
    FormFixture f;
    QCOMPARE(control<QMenu>(f.form, "MenuItem1")->title(), QStringLiteral("Súbor"));
    QCOMPARE(control<QMenu>(f.form, "MenuItem13")->title(), QStringLiteral("Generátor"));
    QCOMPARE(control<QMenu>(f.form, "MenuItem8")->title(), QStringLiteral("O programe"));
    // The key is announced with the menu.
    QCOMPARE(control<QMenu>(f.form, "MenuItem1")->menuAction()->shortcut(), QKeySequence(Qt::ALT | Qt::Key_S));
}

void TestAccessibility::mailLinkWorksFromTheKeyboard_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

void TestAccessibility::mailLinkWorksFromTheKeyboard()
{
    QFETCH(int, key);
    FormFixture f;
    f.form->MenuItem11Click();
    TForm2 *contact = f.form->informationWindows().contact();
    QVERIFY(contact);
    // The contact window is activated itself, because the link's focus and keys are tested inside
    // it.
    activate(contact);
    // OK has the focus first; Tab reaches the link.
    QTRY_VERIFY(control<QPushButton>(*contact, "Button1")->hasFocus());
    QTest::keyClick(control<QPushButton>(*contact, "Button1"), Qt::Key_Tab);
    QTRY_VERIFY(control<QLabel>(*contact, "MailLabel1")->hasFocus());
    QAccessibleInterface *link = accessible(control<QLabel>(*contact, "MailLabel1"));
    QCOMPARE(link->role(), QAccessible::Link);
    // The link's accessible name is the label's own text.
    QCOMPARE(link->text(QAccessible::Name), control<QLabel>(*contact, "MailLabel1")->text());

    // Opened URLs are counted through the fixture's prompts, starting from none.
    QVERIFY(f.prompts->openedUrls.isEmpty());
    // Return, keypad Enter and Space must each open exactly one URL, with the mailto scheme.
    QTest::keyClick(control<QLabel>(*contact, "MailLabel1"), Qt::Key(key));
    QCOMPARE(f.prompts->openedUrls.size(), 1);
    QCOMPARE(f.prompts->openedUrls.first().scheme(), QStringLiteral("mailto"));
    // Pressing it through assistive technology does the same.
    link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The press action adds a second URL, so the count goes from 1 to 2.
    QCOMPARE(f.prompts->openedUrls.size(), 2);
    contact->close();
}

void TestAccessibility::escapeClosesInformationWindows_data()
{
    QTest::addColumn<int>("window");
    QTest::newRow("contact") << 0;
    QTest::newRow("terms") << 1;
    QTest::newRow("about") << 2;
}

void TestAccessibility::escapeClosesInformationWindows()
{
    QFETCH(int, window);
    FormFixture f;
    // The row's number indexes both this list and the flag list below, both in the order contact,
    // terms, about.
    const InformationWindows::Window which[] = {InformationWindows::Window::Contact, InformationWindows::Window::Terms,
                                                InformationWindows::Window::About};
    f.form->informationWindows().open(which[window]);
    // A QPointer becomes null when its widget is destroyed, so the wait below checks that the
    // window is deleted, not just hidden.
    QPointer<QWidget> shown = f.form->informationWindows().widget(which[window]);
    QVERIFY(shown);
    activate(shown);
    // Points at the generator-state flag of each window. The flag must be set while its window is
    // open and cleared once Escape closes it.
    const bool *flags[] = {&f.form->generator().state().F2, &f.form->generator().state().F4, &f.form->generator().state().F5};
    QVERIFY(*flags[window]);
    // From whichever control has the focus, the memo included.
    QWidget *focus = QApplication::focusWidget() ? QApplication::focusWidget() : shown.data();
    QTest::keyClick(focus, Qt::Key_Escape);
    QTRY_VERIFY(!shown);
    QVERIFY(!*flags[window]);
}

// Screen readers press a button through its press action. The tool bar's
// "Tlač" prints the text protocol that way; the arrow beside it shows the menu
// of every print-out.
void TestAccessibility::printButtonsArePressedByScreenReaders()
{
    FormFixture f;
    f.showGenerator(2);
    auto *print = control<QToolButton>(f.form, "SpeedButton4");
    auto *arrow = control<QToolButton>(f.form, "PrintMenuButton");
    print->setEnabled(true);   // as New and Open leave them
    arrow->setEnabled(true);

    QAccessibleActionInterface *printActions = accessible(print)->actionInterface();
    QVERIFY(printActions);
    QVERIFY(printActions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    f.prompts->printerSetups << [](QPrinter &) { return false; };   // the printer dialog: cancelled
    printActions->doAction(QAccessibleActionInterface::pressAction());
    // The press action must reach the printer dialog exactly once. QTRY_COMPARE keeps polling in
    // case the dialog comes after the action returns.
    QTRY_COMPARE(f.prompts->printerDialogs, 1);

    QAccessibleInterface *arrowIface = accessible(arrow);
    // The arrow has its own accessible name and offers the show-menu action, and its menu is
    // MenuItem4.
    QCOMPARE(arrowIface->text(QAccessible::Name), text::kPrintMenuButtonName);
    QVERIFY(arrowIface->actionInterface()->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
    QCOMPARE(arrow->menu(), control<QMenu>(f.form, "MenuItem4"));
}

// QTEST_MAIN builds a full application object for these widget tests, where the core test uses the
// GUI-less main.
QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
