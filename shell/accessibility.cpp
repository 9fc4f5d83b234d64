/*
 * Widgets are marked with dynamic properties, and a factory reads those marks to give the toolkit
 * a custom accessible interface for each marked widget. A label marked as a list gets a LabelList
 * with one ListItem for each entry; other marked widgets get an ArrangedWidget, which lists only
 * shown children, in a chosen order if there is one. The toolkit caches interfaces, so the marking
 * functions also drop one of the wrong type that was made earlier. install() must have run before
 * a marked widget is next asked for its interface, or the toolkit's standard one is cached again.
 */
#include "shell/accessibility.h"

#include <QAccessibleWidget>
#include <QFocusFrame>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <functional>

namespace accessibility {

namespace {

// The marks are properties so that they go away with the widget and factory() can find them from
// the object alone.
const char *const RoleProperty = "vidomaAccessibleRole";
const char *const ArrangedProperty = "vidomaShownChildrenOnly";
const char *const OrderProperty = "vidomaReadingOrder";
const char *const ListItemsProperty = "vidomaListItems";
const char *const ListSeparatorProperty = "vidomaListSeparator";

using Order = QList<QPointer<QWidget>>;

// The children that the toolkit itself would list, less those that are hidden.
QList<QWidget *> shownChildren(const QWidget *container)
{
    QList<QWidget *> shown;
    // isHidden() speaks of the child itself: one that is invisible merely because its parent is
    // not shown yet stays in the list.
    for (QObject *o : container->children()) {
        auto *w = qobject_cast<QWidget *>(o);
        if (!w || w->isWindow() || w->isHidden() || qobject_cast<QMenu *>(w) || qobject_cast<QFocusFrame *>(w))
            continue;
        shown << w;
    }
    return shown;
}

// The child list is built afresh for each question, so showing, hiding or destroying a child needs
// no update here. Count, child and index all come from children() and therefore agree.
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
        // An interface without a widget casts to null, which the list never holds, so the answer
        // is -1.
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
        // Widgets that were destroyed, hidden or moved to another parent are left out, so that
        // ordered holds only members of list, as the exchange below requires.
        for (const QPointer<QWidget> &w : stored.value<Order>()) {
            if (w && list.contains(w.data()))
                ordered << w.data();
        }
        // The ordered widgets take the places that they hold among the children between them.
        qsizetype next = 0;
        // With children A, B, C, D and the order D, B, the second and fourth places are refilled
        // with D and then B, giving A, D, C, B. The order should name each widget once, since a
        // repeated one would take another's place.
        for (QWidget *&w : list) {
            if (ordered.contains(w))
                w = ordered.at(next++);
        }
        return list;
    }
};

// One item of a label read as a list; it has no object of its own, and its list owns it.
class ListItem : public QAccessibleInterface {
public:
    ListItem(QAccessibleInterface *list, int index, QString text)
        : m_list(list)
        , m_index(index)
        , m_text(std::move(text))
    {
    }

    bool isValid() const override { return m_list->isValid(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_list->window(); }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override { return m_list; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? m_text : QString(); }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override { return m_rect(m_index); }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        // Starting from the list's state lets a disabled or invisible label show in its items;
        // focus and selection are taken out because an item can have neither.
        QAccessible::State s = m_list->state();
        s.focusable = false;
        s.focused = false;
        s.selectable = false;
        return s;
    }

    // LabelList sets this right after construction. rect() calls it without a check, and an empty
    // std::function would throw.
    std::function<QRect(int)> m_rect;

private:
    QAccessibleInterface *m_list;
    int m_index;
    QString m_text;
};

class LabelList : public QAccessibleWidget {
public:
    explicit LabelList(QLabel *label)
        : QAccessibleWidget(label, QAccessible::List)
    {
        const QStringList items = label->property(ListItemsProperty).toStringList();
        for (int i = 0; i < items.size(); ++i) {
            auto *item = new ListItem(this, i, items.at(i));
            item->m_rect = [this](int k) { return itemRect(k); };
            m_items << item;
            m_ids << 0;
        }
    }

    ~LabelList() override
    {
        // A registered item belongs to the toolkit's cache and is deleted through its id, which
        // clears the cache entry too; a plain delete would leave the id pointing at freed memory.
        // An item never asked for has id 0 and is freed directly.
        for (qsizetype i = 0; i < m_items.size(); ++i) {
            if (m_ids[i])
                QAccessible::deleteAccessibleInterface(m_ids[i]);
            else
                delete m_items[i];
        }
    }

    int childCount() const override { return int(m_items.size()); }

    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= m_items.size())
            return nullptr;
        // Registered once asked for, so that the toolkit's cache knows the item by an id.
        if (!m_ids[index])
            m_ids[index] = QAccessible::registerAccessibleInterface(m_items[index]);
        return m_items[index];
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return int(m_items.indexOf(static_cast<const ListItem *>(child)));
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        // The item is returned through child() so that it is registered as well. A point on a
        // separator lies in no item's rectangle and gives null.
        for (int i = 0; i < childCount(); ++i) {
            if (itemRect(i).contains(x, y))
                return child(i);
        }
        return nullptr;
    }

private:
    // Where the part of the text that the item stands for is drawn, on the screen.
    QRect itemRect(int index) const
    {
        const auto *label = static_cast<const QLabel *>(widget());
        const QString separator = label->property(ListSeparatorProperty).toString();
        const QStringList parts = label->text().split(separator);
        const QFontMetrics metrics(label->font());
        const QRect inside = label->contentsRect();
        const int whole = metrics.horizontalAdvance(label->text());
        // Text that is not centred is taken to start at the left edge. Example: in a width of 200,
        // a centred text 80 wide starts at 60; if the first part takes 30 and the separator 20,
        // item 1 starts at 110.
        int x = inside.left() + (label->alignment() & Qt::AlignHCenter ? (inside.width() - whole) / 2 : 0);
        for (int i = 0; i < index && i < parts.size(); ++i)
            x += metrics.horizontalAdvance(parts.at(i) + separator);
        // An index beyond the parts of the text gets width 0, an empty rectangle that contains no
        // point.
        const int width = index < parts.size() ? metrics.horizontalAdvance(parts.at(index)) : 0;
        const QRect local(x, inside.top(), width, inside.height());
        return QRect(label->mapToGlobal(local.topLeft()), local.size());
    }

    QList<ListItem *> m_items;
    // Runs parallel to m_items, with 0 for an item not registered yet. It is mutable because
    // child() is const but registers on first use.
    mutable QList<QAccessible::Id> m_ids;
};

QAccessibleInterface *factory(const QString &, QObject *object)
{
    auto *w = qobject_cast<QWidget *>(object);
    if (!w)
        return nullptr;
    // The list mark is tested first and so wins over a role, as a role wins over the plain
    // shown-children mark. Null leaves the widget to the toolkit's own interface.
    if (auto *label = qobject_cast<QLabel *>(w); label && label->property(ListItemsProperty).isValid())
        return new LabelList(label);
    const QVariant role = w->property(RoleProperty);
    if (role.isValid())
        return new ArrangedWidget(w, QAccessible::Role(role.toInt()));
    if (w->property(ArrangedProperty).toBool())
        return new ArrangedWidget(w, QAccessible::Client);
    return nullptr;
}

// A widget may have been asked for its interface before it was marked (a label reports its
// text as it is made): that one is dropped, so that the next question gets the marked one.
template<typename Wanted>
void takeMarkedInterface(QWidget *widget)
{
    // The query creates an interface if there was none; with the factory installed that is already
    // the marked type, and nothing is dropped.
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
    if (iface && !dynamic_cast<Wanted *>(iface))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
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
    // The property has to be set first, because the query in takeMarkedInterface() may run
    // factory(), which reads it.
    window->setProperty(RoleProperty, int(role));
    takeMarkedInterface<ArrangedWidget>(window);
}

void listShownChildrenOnly(QWidget *container)
{
    container->setProperty(ArrangedProperty, true);
    takeMarkedInterface<ArrangedWidget>(container);
}

void setReadingOrder(QWidget *container, const QList<QWidget *> &order)
{
    // Only an ArrangedWidget looks at the order, so the container is marked as one first. The
    // order itself may change later without a new interface, as children() reads the property each
    // time.
    listShownChildrenOnly(container);
    Order kept(order.cbegin(), order.cend());
    container->setProperty(OrderProperty, QVariant::fromValue(kept));
}

void readAsList(QLabel *label, const QStringList &items, const QString &separator)
{
    // Items and the parts of the label's text are matched by index: the third item may be worded
    // differently, but it gets the rectangle of the third part. Both properties come before the
    // query, since LabelList copies the items when it is constructed.
    label->setProperty(ListItemsProperty, items);
    label->setProperty(ListSeparatorProperty, separator);
    takeMarkedInterface<LabelList>(label);
}

void describe(QWidget *widget, const QString &name, const QString &description)
{
    // Each setter reports a change to an active screen reader, even to the same text; only
    // real changes are worth its hearing.
    if (widget->accessibleDescription() != description)
        widget->setAccessibleDescription(description);
    if (widget->accessibleName() != name)
        widget->setAccessibleName(name);
}

} // namespace accessibility
