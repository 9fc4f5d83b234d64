#include "shell/accessibility.h"

#include <QAccessibleWidget>
#include <QFocusFrame>
#include <QMenu>
#include <QPointer>
#include <QVariant>
#include <QWidget>

namespace accessibility {

namespace {

const char *const RoleProperty = "vidomaAccessibleRole";
const char *const ArrangedProperty = "vidomaShownChildrenOnly";
const char *const OrderProperty = "vidomaReadingOrder";

using Order = QList<QPointer<QWidget>>;

// The children that the toolkit itself would list, less those that are hidden.
QList<QWidget *> shownChildren(const QWidget *container)
{
    QList<QWidget *> shown;
    for (QObject *o : container->children()) {
        auto *w = qobject_cast<QWidget *>(o);
        if (!w || w->isWindow() || w->isHidden() || qobject_cast<QMenu *>(w) || qobject_cast<QFocusFrame *>(w))
            continue;
        shown << w;
    }
    return shown;
}

class ArrangedWidget : public QAccessibleWidget {
public:
    ArrangedWidget(QWidget *w, QAccessible::Role role)
        : QAccessibleWidget(w, role)
    {
    }

    int childCount() const override { return int(children().size()); }

    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> list = children();
        if (index < 0 || index >= list.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(list.at(index));
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        return int(children().indexOf(qobject_cast<QWidget *>(child->object())));
    }

private:
    QList<QWidget *> children() const
    {
        QList<QWidget *> list = shownChildren(widget());
        const QVariant stored = widget()->property(OrderProperty);
        if (!stored.isValid())
            return list;
        QList<QWidget *> ordered;
        for (const QPointer<QWidget> &w : stored.value<Order>()) {
            if (w && list.contains(w.data()))
                ordered << w.data();
        }
        // The ordered widgets take the places that they hold among the children between them.
        qsizetype next = 0;
        for (QWidget *&w : list) {
            if (ordered.contains(w))
                w = ordered.at(next++);
        }
        return list;
    }
};

QAccessibleInterface *factory(const QString &, QObject *object)
{
    auto *w = qobject_cast<QWidget *>(object);
    if (!w)
        return nullptr;
    const QVariant role = w->property(RoleProperty);
    if (role.isValid())
        return new ArrangedWidget(w, QAccessible::Role(role.toInt()));
    if (w->property(ArrangedProperty).toBool())
        return new ArrangedWidget(w, QAccessible::Client);
    return nullptr;
}

} // namespace

void install()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(factory);
}

void setRole(QWidget *window, QAccessible::Role role)
{
    window->setProperty(RoleProperty, int(role));
}

void listShownChildrenOnly(QWidget *container)
{
    container->setProperty(ArrangedProperty, true);
}

void setReadingOrder(QWidget *container, const QList<QWidget *> &order)
{
    listShownChildrenOnly(container);
    Order kept(order.cbegin(), order.cend());
    container->setProperty(OrderProperty, QVariant::fromValue(kept));
}

void describe(QWidget *widget, const QString &name, const QString &description)
{
    // Each setter reports its own change to an active screen reader.
    widget->setAccessibleDescription(description);
    widget->setAccessibleName(name);
}

} // namespace accessibility
