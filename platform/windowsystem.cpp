/*
 * These functions choose the platform and word the start-up errors from one snapshot of the
 * environment and command line. Environment::current() takes the snapshot, and the others work
 * from it alone, so they can be tried with made-up values. An empty result means that there is
 * nothing to ask for or to report. A platform chosen by the user silences platformFor() and
 * missingDisplay(), while failedPlatform() goes by the toolkit's messages whoever chose.
 */
#include "platform/windowsystem.h"

#include <QRegularExpression>

#include <cstring>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace windowsystem {

namespace {

bool userChose(const Environment &e)
{
    // A variable that is set but empty counts as no choice.
    return !e.platform.isEmpty() || e.platformArgument;
}

// Where a plugin looked: the variable and its value, or that it is not set.
QString at(const char *variable, const QByteArray &value)
{
    return value.isEmpty() ? QStringLiteral("(%1 is not set)").arg(QLatin1String(variable))
                           : QStringLiteral("at %1=\"%2\"").arg(QLatin1String(variable), QString::fromLocal8Bit(value));
}

} // namespace

Environment Environment::current(int argc, char *argv[])
{
    Environment e;
    e.platform = qgetenv("QT_QPA_PLATFORM");
    // This has to run before QGuiApplication is constructed, which removes the options it handles
    // from argv. Only the presence of the option is recorded, not its value.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            e.platformArgument = true;
    }
    e.sessionType = qgetenv("XDG_SESSION_TYPE");
    e.waylandDisplay = qgetenv("WAYLAND_DISPLAY");
    e.display = qgetenv("DISPLAY");
    e.busAddress = qgetenv("DBUS_SESSION_BUS_ADDRESS");
#ifdef Q_OS_UNIX
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    struct stat bus {};
    // The mode is looked at only once stat() has succeeded and filled the structure. With
    // XDG_RUNTIME_DIR=/run/user/1000 the path tried is /run/user/1000/bus, and an ordinary file of
    // that name does not count.
    e.runtimeBus = !runtime.isEmpty() && ::stat((runtime + "/bus").constData(), &bus) == 0 && S_ISSOCK(bus.st_mode);
#endif
    return e;
}

QByteArray platformFor(const Environment &e)
{
    if (userChose(e))
        return {};
    // Either sign of Wayland is enough. With WAYLAND_DISPLAY=wayland-0 and DISPLAY=:0 the answer
    // is "xcb;wayland", where the toolkit falls back to the second if the first fails; without
    // DISPLAY it is empty.
    const bool waylandSession = e.sessionType == "wayland" || !e.waylandDisplay.isEmpty();
    if (waylandSession && !e.display.isEmpty())
        return QByteArrayLiteral("xcb;wayland");
    return {};
}

QString missingDisplay(const Environment &e)
{
    // A Wayland session may still be found at the compositor's usual socket.
    if (userChose(e) || !e.display.isEmpty() || !e.waylandDisplay.isEmpty() || e.sessionType == "wayland")
        return {};
    return QStringLiteral("vidoma: no display to open the windows on (DISPLAY and WAYLAND_DISPLAY are not set); "
                          "start it from a desktop session, or over ssh with X forwarding (ssh -X).");
}

QString failedPlatform(const QStringList &messages, const Environment &e)
{
    static const QRegularExpression notFound(QStringLiteral("Could not find the Qt platform plugin \"([^\"]*)\""));
    // The dot does not match a line break, so the plugin's name and "even though it was found"
    // must stand on the same line.
    static const QRegularExpression notStarted(
        QStringLiteral("Could not load the Qt platform plugin \"([^\"]*)\".* even though it was found"));
    static const QRegularExpression available(QStringLiteral("Available platform plugins are: ([^\\n]*)\\."));
    bool failed = false;
    QStringList missing;
    QStringList unreachable;
    QString plugins;
    // The tests are independent because one message may match several patterns.
    for (const QString &m : messages) {
        if (const QRegularExpressionMatch found = notFound.match(m); found.hasMatch())
            missing << found.captured(1);
        if (const QRegularExpressionMatch found = notStarted.match(m); found.hasMatch())
            unreachable << found.captured(1);
        if (const QRegularExpressionMatch found = available.match(m); found.hasMatch())
            plugins = found.captured(1);
        if (m.contains(QLatin1String("no Qt platform plugin could be initialized")))
            failed = true;
    }
    // Plugin names alone prove nothing, since a later plugin in the list may have started; only
    // the final message means that all failed.
    if (!failed)
        return {};
    // A plugin that was there but could not connect says more than a fallback that is not
    // installed.
    if (!missing.isEmpty() && unreachable.isEmpty()) {
        const QString name = missing.constFirst();
        return QStringLiteral("vidoma: the Qt platform plugin \"%1\" is not installed; install %2, or start it with "
                              "QT_QPA_PLATFORM set to one that is (%3).")
            .arg(name,
                 name.startsWith(QLatin1String("wayland")) ? QStringLiteral("qt6-wayland")
                                                           : QStringLiteral("qt6-qpa-plugins"),
                 plugins.isEmpty() ? QStringLiteral("none found") : plugins);
    }
    QStringList where;
    // For "xcb" with DISPLAY=:0 this gives: "xcb" found no X display at DISPLAY=":0". The list
    // stays empty when the failure came without any plugin's name, and a general wording is used
    // then.
    for (const QString &name : unreachable) {
        if (name == QLatin1String("xcb"))
            where << QStringLiteral("\"xcb\" found no X display %1").arg(at("DISPLAY", e.display));
        else if (name.startsWith(QLatin1String("wayland")))
            where << QStringLiteral("\"%1\" found no Wayland compositor %2").arg(name, at("WAYLAND_DISPLAY", e.waylandDisplay));
        else
            where << QStringLiteral("\"%1\" could not be started").arg(name);
    }
    return QStringLiteral("vidoma: no window could be opened: the Qt platform plugin %1, or the plugin is broken; "
                          "start it from a desktop session whose display is running, or reinstall qt6-qpa-plugins.")
        .arg(where.isEmpty() ? QStringLiteral("could not be started") : where.join(QLatin1String(", and ")));
}

bool busMissing(const Environment &e)
{
    // Either source is enough: with the variable unset but a socket in the runtime directory, the
    // bus is not missing.
    return e.busAddress.isEmpty() && !e.runtimeBus;
}

} // namespace windowsystem
