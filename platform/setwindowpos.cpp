#include "platform/setwindowpos.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace winpos {

bool SetWindowPos(QWidget *window, InsertAfter insertAfter, int, int, int, int, unsigned)
{
    if (!window)
        return false;
    const bool onTop = insertAfter == InsertAfter::TopMost;
    Qt::WindowFlags flags = window->windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, onTop);
#ifdef Q_OS_WIN
    // Only the Windows platform's window ids are window handles: another platform's (offscreen,
    // minimal) are small counters, which the system may take for some other program's window
    // and then wait on that window's thread.
    if (QGuiApplication::platformName() == QLatin1String("windows")) {
        // Qt keeps its flags in step; the window system is told by the call itself.
        window->overrideWindowFlags(flags);
        const HWND handle = reinterpret_cast<HWND>(window->winId());
        // A window owned by the background and lying just above it would stay top-most under
        // Wine, which places it after itself; without its owner for the call it does not, but
        // may land below its owner, so it is then put back above every ordinary window, where
        // the call places it on Windows.
        const HWND owner = onTop ? nullptr : GetWindow(handle, GW_OWNER);
        if (owner)
            SetWindowLongPtrW(handle, GWLP_HWNDPARENT, 0);
        const bool done = ::SetWindowPos(handle, onTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                                         SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE)
            != 0;
        if (owner) {
            SetWindowLongPtrW(handle, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner));
            ::SetWindowPos(handle, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        }
        return done;
    }
#endif
    if (QWindow *native = window->windowHandle()) {
        // Changing a created widget's flags would hide and re-create its native window,
        // which moves it on some window managers; tell the native window directly instead.
        window->overrideWindowFlags(flags);
        native->setFlags(flags);
    } else {
        window->setWindowFlags(flags);
    }
    return true;
}

bool topMostAvailable()
{
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace winpos
