// What the program settles before the toolkit connects to a window system: which platform to
// ask for on a Wayland desktop, what to say when there is no window system to connect to,
// and whether a session bus of its own must be kept from starting.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace windowsystem {

// The parts of the environment and command line that these choices depend on.
struct Environment {
    QByteArray platform;            // QT_QPA_PLATFORM
    bool platformArgument = false;  // -platform given on the command line
    QByteArray sessionType;         // XDG_SESSION_TYPE
    QByteArray waylandDisplay;      // WAYLAND_DISPLAY
    QByteArray display;             // DISPLAY
    QByteArray busAddress;          // DBUS_SESSION_BUS_ADDRESS
    bool runtimeBus = false;        // a socket "bus" in XDG_RUNTIME_DIR, the user's own bus

    static Environment current(int argc, char *argv[]);
};

// The platforms to ask the toolkit for, in order, or empty to leave its own choice. On a
// Wayland session with an X display, XWayland comes first: only there do the windows keep
// the places and the stacking they are given. The user's own choice always wins.
QByteArray platformFor(const Environment &environment);

// One line saying that no window system can be reached and how to start the program, or
// empty when one may be there. Only when the toolkit would look for one of its own accord:
// a platform the user chose (offscreen, vnc...) may need none.
QString missingDisplay(const Environment &environment);

// One line for the toolkit's messages that end with its platform plugins failing, saying
// what is missing and how to start the program; empty when they say nothing of the kind.
QString failedPlatform(const QStringList &toolkitMessages, const Environment &environment);

// Whether no session bus can be found without starting one: the bus library would then
// start a bus for the display (dbus-launch and a dbus-daemon) that outlives the program.
bool busMissing(const Environment &environment);

// A bus address that no transport serves, so that the bus library gives up at once.
inline constexpr char noBus[] = "disabled:";

} // namespace windowsystem
