#pragma once

#include "app/tform1.h"
#include "support/scripted_prompts.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <memory>

namespace kvz::testing {

// Replaces the edit's text by typing, key by key; any characters, unlike QTest::keyClicks.
inline void typeInto(QLineEdit *edit, const QString &text)
{
    edit->selectAll();
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// A main window on the offscreen platform whose dialogs are answered by a script.
struct FormFixture
{
    std::unique_ptr<TForm1> form = std::make_unique<TForm1>();
    ScriptedPrompts *prompts = nullptr;

    FormFixture()
    {
        auto scripted = std::make_unique<ScriptedPrompts>();
        prompts = scripted.get();
        form->setPrompts(std::move(scripted));
        form->resize(1200, 760);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }

    // Shows the panels as an open generator does.
    void showGenerator(int count = 4)
    {
        form->GroupBox2->show();
        form->GroupBox3->show();
        form->subjectCountChange(count);
        form->subject(count).countButton->setChecked(true);
        form->state().OPEN = true;
    }

    // One START/STOP cycle through the real buttons.
    void drawOnce(int stopAfterMs = 60)
    {
        QTimer::singleShot(stopAfterMs, form.get(), [this] { QTest::mouseClick(form->Button2, Qt::LeftButton); });
        QTest::mouseClick(form->Button1, Qt::LeftButton);
    }

    QStringList history(int k) const
    {
        QStringList items;
        const QListWidget *list = form->subject(k).historyList;
        for (int i = 0; i < list->count(); ++i)
            items << list->item(i)->text();
        return items;
    }

    QString number(int k) const { return form->subject(k).numberLabel->text(); }
};

} // namespace kvz::testing
