#pragma once

#include "window/tform1.h"
#include "app/layout_scale.h"
#include "app/style_table.h"
#include "app/view_settings.h"
#include "support/scripted_prompts.h"
#include "support/scripted_waits.h"
#include "support/window_controls.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

namespace kvz::testing {

// Replaces the edit's text by typing, key by key; any characters, unlike QTest::keyClicks.
inline void typeInto(QLineEdit *edit, const QString &text)
{
    edit->selectAll();
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// How the window's commands wait: stepped by the test, or for real time.
enum class Waiting { Scripted, Real };

// A main window that draws its layout as designed, whose results window opens
// at its designed size: the zoom and the results window's size another test
// chose and the program remembered are put back first.
inline std::unique_ptr<TForm1> windowAsDesigned()
{
    view_settings::setLayoutZoom(layout_scale::kFitPercent);
    view_settings::setResultsWindow({});
    return std::make_unique<TForm1>();
}

// A main window on the offscreen platform whose dialogs are answered by a
// script, and whose waits return at once unless real time is asked for.
struct FormFixture
{
    std::unique_ptr<TForm1> form = windowAsDesigned();
    ScriptedPrompts *prompts = nullptr;
    ScriptedWaits *waits = nullptr;   // null with real waits

    explicit FormFixture(Waiting waiting = Waiting::Scripted)
    {
        auto scripted = std::make_unique<ScriptedPrompts>();
        prompts = scripted.get();
        form->setPrompts(std::move(scripted));
        if (waiting == Waiting::Scripted) {
            auto steps = std::make_unique<ScriptedWaits>();
            waits = steps.get();
            form->setWaits(std::move(steps));
        }
        // The designed size: the layout is drawn as designed, at scale 1.
        form->resize(style::kDesignClientSize);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }

    // Shows the panels as an open generator does.
    void showGenerator(int count = 4)
    {
        control<QGroupBox>(form, "GroupBox2")->show();
        control<QGroupBox>(form, "GroupBox3")->show();
        form->subjectCountChange(count);
        subjectControls(form, count).countButton->setChecked(true);
        form->generator().setOpen(true);
    }

    // One START/STOP cycle through the real buttons: STOP is pressed in the
    // wait after the given pass (after about as many times 10 ms with real waits).
    void drawOnce(int passes = 6)
    {
        const auto stop = [this] { QTest::mouseClick(control<QPushButton>(form, "Button2"), Qt::LeftButton); };
        if (waits)
            waits->onWait(passes, stop);
        else
            QTimer::singleShot(passes * 10, form.get(), stop);
        QTest::mouseClick(control<QPushButton>(form, "Button1"), Qt::LeftButton);
    }

    // "Ulož" answered with `path` in the save dialog.
    void saveAs(const QString &path)
    {
        prompts->saveNames.enqueue(path);
        form->UlozAkoKVZClick();
    }

    // Runs `action` inside the START loop's wait after the given pass; real
    // waits run it after about as many times 10 ms.
    void duringDraw(int passes, std::function<void()> action)
    {
        if (waits)
            waits->onWait(passes, std::move(action));
        else
            QTimer::singleShot(passes * 10, form.get(), std::move(action));
    }

    QStringList history(int k) const
    {
        QStringList items;
        const QListWidget *list = subjectControls(form, k).historyList;
        for (int i = 0; i < list->count(); ++i)
            items << list->item(i)->text();
        return items;
    }

    QString number(int k) const { return subjectControls(form, k).numberLabel->text(); }
};

} // namespace kvz::testing
