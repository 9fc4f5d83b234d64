// What the program settles before it connects to a window system: the platform it asks for
// on a Wayland desktop, the one line it gives when there is none, and when it keeps the bus
// library from starting a session bus.
#include "platform/windowsystem.h"

#include <QTest>

using windowsystem::Environment;
// Environment is a column type in the data tables below, and addColumn takes only types known to
// Qt's meta-object system. The macro has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Environment)

namespace {

// Sets the three session variables and leaves the other fields at their defaults, so no platform
// is chosen unless chosen() adds one. In the tables an empty string stands for a variable that is
// not set.
Environment desktop(const char *sessionType, const char *waylandDisplay, const char *display)
{
    Environment e;
    e.sessionType = sessionType;
    e.waylandDisplay = waylandDisplay;
    e.display = display;
    return e;
}

// Works on its own copy, so a row can derive a variant of a shared Environment such as
// gnomeWayland without changing it for the rows after it. The platform is overwritten even when
// only the argument matters: chosen(e, "", true) is a -platform argument with QT_QPA_PLATFORM
// empty.
Environment chosen(Environment e, const char *platform, bool argument = false)
{
    e.platform = platform;
    e.platformArgument = argument;
    return e;
}

// What the toolkit prints before it aborts, as Qt 6.4 words it.
const QString noneInitialised = QStringLiteral(
    "This application failed to start because no Qt platform plugin could be initialized. Reinstalling the "
    "application may fix this problem.\n\nAvailable platform plugins are: minimal, offscreen, xcb, wayland.\n");
QString notFound(const char *name)
{
    return QStringLiteral("Could not find the Qt platform plugin \"%1\" in \"\"").arg(QLatin1String(name));
}
// The plugin is there but refused to start. The rows below expect other advice for this than for
// notFound(): a display to check rather than a package to install.
QString notLoaded(const char *name)
{
    return QStringLiteral("Could not load the Qt platform plugin \"%1\" in \"\" even though it was found.")
        .arg(QLatin1String(name));
}

} // namespace

// Qt Test runs each _data slot before the test of the same name, then the test once per row. The
// tests pass in an Environment built here, so a row describes a desktop without the machine having
// it.
class tst_windowsystem : public QObject {
    Q_OBJECT
private slots:
    void platform_data();
    void platform();
    void missingDisplay_data();
    void missingDisplay();
    void failedPlatform_data();
    void failedPlatform();
    void busMissing_data();
    void busMissing();
};

// A platform is expected only when three things hold: the session is Wayland by its type or its
// socket, an X display is set, and the user chose nothing. An empty result means that none is
// asked for.
void tst_windowsystem::platform_data()
{
    QTest::addColumn<Environment>("environment");
    QTest::addColumn<QByteArray>("platform");
    const Environment gnomeWayland = desktop("wayland", "wayland-0", ":0");
    // Qt tries a semicolon-separated list from left to right, so XWayland comes first and native
    // Wayland is the fallback.
    QTest::newRow("Wayland session with XWayland") << gnomeWayland << QByteArray("xcb;wayland");
    QTest::newRow("Wayland socket alone names the session") << desktop("", "wayland-0", ":0")
                                                            << QByteArray("xcb;wayland");
    QTest::newRow("Wayland session type, no socket yet") << desktop("wayland", "", ":1")
                                                         << QByteArray("xcb;wayland");
    // Without DISPLAY the xcb plugin has nothing to connect to, so it is not put first.
    QTest::newRow("Wayland without an X display") << desktop("wayland", "wayland-0", "") << QByteArray();
    QTest::newRow("X11 session") << desktop("x11", "", ":0") << QByteArray();
    QTest::newRow("no session at all") << desktop("", "", "") << QByteArray();
    QTest::newRow("the user's QT_QPA_PLATFORM wins") << chosen(gnomeWayland, "wayland") << QByteArray();
    QTest::newRow("the user's -platform wins") << chosen(gnomeWayland, "", true) << QByteArray();
}

void tst_windowsystem::platform()
{
    QFETCH(Environment, environment);
    QFETCH(QByteArray, platform);
    QCOMPARE(windowsystem::platformFor(environment), platform);
}

// The line is due only when both display variables are empty, the session type is not Wayland and
// no platform was chosen.
void tst_windowsystem::missingDisplay_data()
{
    QTest::addColumn<Environment>("environment");
    QTest::addColumn<bool>("missing");
    QTest::newRow("ssh without X forwarding, cron") << desktop("", "", "") << true;
    QTest::newRow("tty session") << desktop("tty", "", "") << true;
    QTest::newRow("X display") << desktop("", "", ":0") << false;
    QTest::newRow("Wayland socket") << desktop("", "wayland-0", "") << false;
    // The compositor's socket has a usual name that the toolkit finds without the variable.
    QTest::newRow("Wayland session without the variable") << desktop("wayland", "", "") << false;
    // A platform such as offscreen opens no window on a display, so a chosen one silences the
    // line.
    QTest::newRow("offscreen chosen") << chosen(desktop("", "", ""), "offscreen") << false;
    QTest::newRow("-platform vnc given") << chosen(desktop("", "", ""), "", true) << false;
}

void tst_windowsystem::missingDisplay()
{
    QFETCH(Environment, environment);
    QFETCH(bool, missing);
    const QString line = windowsystem::missingDisplay(environment);
    // An empty line means that nothing is missing.
    QCOMPARE(!line.isEmpty(), missing);
    if (missing) {
        QVERIFY(!line.contains(QLatin1Char('\n')));
        QVERIFY(line.startsWith(QLatin1String("vidoma: no display")));
        QVERIFY(line.contains(QLatin1String("DISPLAY and WAYLAND_DISPLAY are not set")));
        QVERIFY(line.contains(QLatin1String("ssh -X")));
    }
}

// The messages stand in the order the toolkit prints them. An empty expected line means that the
// failure is not one of a platform plugin.
void tst_windowsystem::failedPlatform_data()
{
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<Environment>("environment");
    QTest::addColumn<QString>("line");
    const Environment x = desktop("", "", ":7");
    // The bracketed names repeat the list at the end of noneInitialised, and the package depends
    // on the plugin: qt6-wayland here, qt6-qpa-plugins for "xbc" below.
    QTest::newRow("plugin not installed")
        << QStringList{notFound("wayland"), noneInitialised} << chosen(x, "wayland")
        << QStringLiteral("vidoma: the Qt platform plugin \"wayland\" is not installed; install qt6-wayland, or "
                          "start it with QT_QPA_PLATFORM set to one that is (minimal, offscreen, xcb, wayland).");
    QTest::newRow("misspelt platform")
        << QStringList{notFound("xbc"), noneInitialised} << chosen(x, "xbc")
        << QStringLiteral("vidoma: the Qt platform plugin \"xbc\" is not installed; install qt6-qpa-plugins, or "
                          "start it with QT_QPA_PLATFORM set to one that is (minimal, offscreen, xcb, wayland).");
    QTest::newRow("X display not running")
        << QStringList{QStringLiteral("could not connect to display :7"), notLoaded("xcb"), noneInitialised} << x
        << QStringLiteral("vidoma: no window could be opened: the Qt platform plugin \"xcb\" found no X display at "
                          "DISPLAY=\":7\", or the plugin is broken; start it from a desktop session whose display "
                          "is running, or reinstall qt6-qpa-plugins.");
    // Both failures go into one sentence in message order. The empty DISPLAY gives "(DISPLAY is
    // not set)", while a set one is quoted, as ":7" is above.
    QTest::newRow("neither XWayland nor Wayland")
        << QStringList{notLoaded("xcb"), notLoaded("wayland"), noneInitialised} << desktop("wayland", "wayland-9", "")
        << QStringLiteral("vidoma: no window could be opened: the Qt platform plugin \"xcb\" found no X display "
                          "(DISPLAY is not set), and \"wayland\" found no Wayland compositor at "
                          "WAYLAND_DISPLAY=\"wayland-9\", or the plugin is broken; start it from a desktop session "
                          "whose display is running, or reinstall qt6-qpa-plugins.");
    // A plugin that was found but failed outweighs one that is not installed: the line leaves
    // "wayland" out.
    QTest::newRow("XWayland not running, no Wayland plugin")
        << QStringList{notLoaded("xcb"), notFound("wayland"), noneInitialised} << desktop("wayland", "wayland-0", ":7")
        << QStringLiteral("vidoma: no window could be opened: the Qt platform plugin \"xcb\" found no X display at "
                          "DISPLAY=\":7\", or the plugin is broken; start it from a desktop session whose display "
                          "is running, or reinstall qt6-qpa-plugins.");
    // Only xcb and wayland have a display variable to name, so another plugin just "could not be
    // started".
    QTest::newRow("another plugin that would not start")
        << QStringList{notLoaded("eglfs"), noneInitialised} << chosen(x, "eglfs")
        << QStringLiteral("vidoma: no window could be opened: the Qt platform plugin \"eglfs\" could not be "
                          "started, or the plugin is broken; start it from a desktop session whose display is "
                          "running, or reinstall qt6-qpa-plugins.");
    QTest::newRow("some other fatal message") << QStringList{QStringLiteral("Out of memory")} << x << QString();
    // One plugin's failure is not the end: with "xcb;wayland" the toolkit can still start the
    // second. Only the noneInitialised message settles it.
    QTest::newRow("warnings without the failure") << QStringList{notLoaded("xcb")} << x << QString();
}

void tst_windowsystem::failedPlatform()
{
    QFETCH(QStringList, messages);
    QFETCH(Environment, environment);
    QFETCH(QString, line);
    // The whole line is compared, so a change of wording or punctuation has to be made in the
    // table too.
    QCOMPARE(windowsystem::failedPlatform(messages, environment), line);
}

// The bus is missing only when there is neither an address nor a user bus in the runtime folder;
// either one is enough.
void tst_windowsystem::busMissing_data()
{
    QTest::addColumn<QByteArray>("address");
    QTest::addColumn<bool>("runtimeBus");
    QTest::addColumn<bool>("missing");
    QTest::newRow("ssh -X: no address, no user bus") << QByteArray() << false << true;
    QTest::newRow("the session's address") << QByteArray("unix:abstract=session-bus") << false << false;
    QTest::newRow("the user bus in the runtime folder") << QByteArray() << true << false;
}

void tst_windowsystem::busMissing()
{
    QFETCH(QByteArray, address);
    QFETCH(bool, runtimeBus);
    QFETCH(bool, missing);
    // The display is set in each row, as under ssh -X, so only the two bus fields vary.
    Environment e = desktop("", "", ":0");
    e.busAddress = address;
    e.runtimeBus = runtimeBus;
    QCOMPARE(windowsystem::busMissing(e), missing);
}

// Runs on a QCoreApplication, so the test itself needs no display or platform plugin.
QTEST_GUILESS_MAIN(tst_windowsystem)
#include "tst_windowsystem.moc"
