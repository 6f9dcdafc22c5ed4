#include "app/accessible_roles.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>

namespace kvz {

namespace {

const char *const kLinkProperty = "kvzAccessibleLink";
const char *const kResultProperty = "kvzAccessibleResult";

// A label that works as a link: named by its text, pressed with Space.
class LinkAccessible : public QAccessibleWidget
{
public:
    explicit LinkAccessible(QLabel *label)
        : QAccessibleWidget(label, QAccessible::Link)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return label()->text();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &actionName) override
    {
        if (actionName != pressAction()) {
            QAccessibleWidget::doAction(actionName);
            return;
        }
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QApplication::sendEvent(widget(), &press);
    }

private:
    QLabel *label() const { return static_cast<QLabel *>(widget()); }
};

// A label that shows a result: its name says what it shows, the description
// is the text it shows now.
class ResultAccessible : public QAccessibleWidget
{
public:
    explicit ResultAccessible(QLabel *label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description && widget()->accessibleDescription().isEmpty())
            return static_cast<QLabel *>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *programRoles(const QString &className, QObject *object)
{
    Q_UNUSED(className);   // the widget's own class decides, whichever class name is asked about
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        if (label->property(kLinkProperty).toBool())
            return new LinkAccessible(label);
        if (label->property(kResultProperty).toBool())
            return new ResultAccessible(label);
    }
    return nullptr;
}

} // namespace

void installAccessibleRoles()
{
    static const bool installed = [] {
        QAccessible::installFactory(programRoles);
        return true;
    }();
    Q_UNUSED(installed);
}

namespace {

// While assistive technology listens, a label may already have got its plain
// interface when its text was set; that one is dropped so that the next
// query makes the right one.
template<typename Wanted>
void replaceInterface(QLabel *label)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(label);
    if (iface && !dynamic_cast<Wanted *>(iface))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

} // namespace

void markAsLink(QLabel *label)
{
    label->setProperty(kLinkProperty, true);
    label->setFocusPolicy(Qt::StrongFocus);
    replaceInterface<LinkAccessible>(label);
}

void markAsResult(QLabel *label)
{
    label->setProperty(kResultProperty, true);
    replaceInterface<ResultAccessible>(label);
}

} // namespace kvz
