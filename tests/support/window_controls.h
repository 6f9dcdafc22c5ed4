#pragma once

#include "app/subject_controls.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QObject>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QToolBar>
#include <QToolButton>
#include <initializer_list>
#include <memory>

namespace kvz::testing {

// A window given as a reference, a pointer or the pointer that owns it.
inline const QObject &rootOf(const QObject &root) { return root; }
inline const QObject &rootOf(const QObject *root) { return *root; }
template <typename W>
const QObject &rootOf(const std::unique_ptr<W> &root) { return *root; }

// Whether `object` is part of the window `root` itself, not of a window opened
// over it: the results window has its own "GroupBox1" and "Label1", the
// question editor its own "Button1". Menus are part of the window they drop from.
inline bool inOwnWindow(const QObject &root, const QObject &object)
{
    for (const QObject *o = object.parent(); o && o != &root; o = o->parent()) {
        const auto *widget = qobject_cast<const QWidget *>(o);
        if (widget && widget->isWindow() && !qobject_cast<const QMenu *>(o))
            return false;
    }
    return true;
}

// The control named `name` of the window `root`, found by its object name as
// assistive tools find it. A control that is missing, of another type or named
// twice in the window ends the run at once, naming it.
template <typename T, typename Root>
T *control(const Root &root, const char *name)
{
    const QObject &r = rootOf(root);
    QList<T *> found = r.findChildren<T *>(QString::fromLatin1(name));
    found.removeIf([&r](const T *candidate) { return !inOwnWindow(r, *candidate); });
    if (found.isEmpty())
        qFatal("No %s named \"%s\" in %s", T::staticMetaObject.className(), name, qPrintable(r.objectName()));
    if (found.size() > 1)
        qFatal("%lld controls named \"%s\" in %s", static_cast<long long>(found.size()), name,
               qPrintable(r.objectName()));
    return found.constFirst();
}

// The actions named, in this order; a menu stands for its entry in the menu above it.
template <typename Root>
QList<QAction *> actionsNamed(const Root &root, std::initializer_list<const char *> names)
{
    QList<QAction *> found;
    for (const char *name : names) {
        QObject *object = control<QObject>(root, name);
        if (auto *menu = qobject_cast<QMenu *>(object))
            found << menu->menuAction();
        else if (auto *action = qobject_cast<QAction *>(object))
            found << action;
        else
            qFatal("\"%s\" is neither an action nor a menu", name);
    }
    return found;
}

// The newest child window of type T named `name`, or null while none is open.
// A window closed a moment ago may still wait for deletion; the newest one is the open one.
template <typename T, typename Root>
T *openWindow(const Root &root, const char *name)
{
    const QList<T *> found = rootOf(root).template findChildren<T *>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
    return found.isEmpty() ? nullptr : found.last();
}

// Subject k's controls (k = 1..10), each found by its object name.
template <typename Root>
SubjectControls subjectControls(const Root &root, int k)
{
    const SubjectControlNames &n = kSubjectControlNames[static_cast<size_t>(k - 1)];
    SubjectControls s;
    s.panel = control<QGroupBox>(root, n.panel);
    s.nameEdit = control<QLineEdit>(root, n.nameEdit);
    s.fromEdit = control<QLineEdit>(root, n.fromEdit);
    s.toEdit = control<QLineEdit>(root, n.toEdit);
    s.activeBox = control<QCheckBox>(root, n.activeBox);
    s.numberLabel = control<QLabel>(root, n.numberLabel);
    s.numberPanel = control<QGroupBox>(root, n.numberPanel);
    s.historyList = control<QListWidget>(root, n.historyList);
    s.rangePanel = control<QGroupBox>(root, n.rangePanel);
    s.questionButton = control<QPushButton>(root, n.questionButton);
    s.countButton = control<QRadioButton>(root, n.countButton);
    return s;
}

// The digit above count button k.
template <typename Root>
QLabel *countLabel(const Root &root, int k)
{
    return control<QLabel>(root, kSubjectControlNames[static_cast<size_t>(k - 1)].countLabel);
}

// Tool-bar button n ("SpeedButton1" .. "SpeedButton6").
template <typename Root>
QToolButton *speedButton(const Root &root, int n)
{
    return control<QToolButton>(root, qPrintable(QStringLiteral("SpeedButton%1").arg(n)));
}

// The place of tool-bar button n on its tool bar, which shows or hides it there.
template <typename Root>
QAction *toolBarPlace(const Root &root, int n)
{
    const QToolBar *bar = control<QToolBar>(root, "ToolBar1");
    const QToolButton *button = speedButton(root, n);
    for (QAction *a : bar->actions()) {
        if (bar->widgetForAction(a) == button)
            return a;
    }
    qFatal("SpeedButton%d has no place on ToolBar1", n);
    return nullptr;
}

} // namespace kvz::testing
