/*
 * Builds by hand the AT-SPI PropertyChange signal for a widget's new name or description and sends
 * it over D-Bus; built without VIDOMA_ATSPI_EVENTS, the function does nothing.
 */
#include "ui/atspievents.h"

#include <QAccessible>
#include <QString>
#include <QWidget>

#ifdef VIDOMA_ATSPI_EVENTS
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#endif

namespace atspievents {

void propertyChanged([[maybe_unused]] QWidget *widget, [[maybe_unused]] Property property,
                     [[maybe_unused]] const QString &text)
{
#ifdef VIDOMA_ATSPI_EVENTS
    if (!QAccessible::isActive())
        return;
    // The name under which the bridge opens its connection to the accessibility bus.
    const QDBusConnection bus(QStringLiteral("a11y"));
    // Constructing a connection from a name alone opens nothing, it only finds one already opened
    // under that name; when there is none, the object is disconnected and the call ends here.
    if (!bus.isConnected())
        return;
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
    if (!iface)
        return;
    const QString prefix = QStringLiteral("/org/a11y/atspi/accessible/");
    const QString path = prefix + QString::number(QAccessible::uniqueId(iface));
    QDBusMessage event = QDBusMessage::createSignal(path, QStringLiteral("org.a11y.atspi.Event.Object"),
                                                    QStringLiteral("PropertyChange"));
    QDBusArgument application;
    application.beginStructure();
    application << bus.baseService() << QDBusObjectPath(prefix + QStringLiteral("root"));
    application.endStructure();
    // The arguments go out with the signature siiv(so): which property changed, two unused
    // integers, the text wrapped in a variant, and the sender's bus name with its root path.
    event << (property == Property::Name ? QStringLiteral("accessible-name") : QStringLiteral("accessible-description"))
          << 0 << 0 << QVariant::fromValue(QDBusVariant(text)) << QVariant::fromValue(application);
    bus.send(event);
#endif
}

} // namespace atspievents
