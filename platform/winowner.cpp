#include "platform/winowner.h"

#include <QGuiApplication>
#include <QPlatformSurfaceEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <windows.h>

namespace winowner {

namespace {

HWND handleOf(QWindow *window)
{
    return reinterpret_cast<HWND>(window->winId());
}

void own(HWND window, HWND owner)
{
    SetWindowLongPtrW(window, GWLP_HWNDPARENT, LONG_PTR(owner));
    // An owned window has no taskbar button and is left out of Alt+Tab; the program's windows
    // keep theirs. The toolkit never sets this style on them, so clearing it gives back theirs.
    const LONG_PTR style = GetWindowLongPtrW(window, GWL_EXSTYLE);
    const LONG_PTR wanted = owner ? style | WS_EX_APPWINDOW : style & ~LONG_PTR(WS_EX_APPWINDOW);
    if (wanted != style)
        SetWindowLongPtrW(window, GWL_EXSTYLE, wanted);
}

// The visible windows that this one owns, from the lowest to the highest in the window order,
// and whether one of them lies below it.
bool ownedBelow(HWND owner, QList<HWND> &owned)
{
    bool below = false, ownerSeen = false;
    for (HWND w = GetTopWindow(nullptr); w; w = GetWindow(w, GW_HWNDNEXT)) {
        if (w == owner)
            ownerSeen = true;
        else if (IsWindowVisible(w) && GetWindow(w, GW_OWNER) == owner) {
            owned.prepend(w);
            below = below || ownerSeen;
        }
    }
    return below;
}

bool ownsVisible(HWND owner)
{
    QList<HWND> owned;
    ownedBelow(owner, owned);
    return !owned.isEmpty();
}

// Windows itself keeps owned windows above their owner when it is activated; Wine, on a click,
// does not, and is helped here.
void raiseOwned(HWND owner)
{
    QList<HWND> owned;
    if (!IsWindow(owner) || !ownedBelow(owner, owned))
        return;
    for (HWND w : owned)
        SetWindowPos(w, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// Wine raises a clicked window at some point of the click's handling, on a loaded machine
// mostly after its activation, and tells the window nothing of it: the order is looked at as
// long as the window stays active.
class ActiveOwnerWatch : public QObject {
public:
    explicit ActiveOwnerWatch(QObject *parent)
        : QObject(parent)
    {
        m_timer.setInterval(100);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            if (m_window && m_window->isActiveWindow() && ownsVisible(m_owner))
                raiseOwned(m_owner);
            else
                m_timer.stop();
        });
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::WindowActivate || !watched->isWidgetType())
            return false;
        auto *window = static_cast<QWidget *>(watched);
        if (!window->isWindow() || !window->windowHandle() || !window->windowHandle()->handle())
            return false;
        m_window = window;
        m_owner = handleOf(window->windowHandle());
        // Once the activation is done, with the window where it then lies, and on while it
        // owns any window to keep above it (a window that owns none is not looked at).
        QTimer::singleShot(0, this, [this] {
            if (m_window)
                raiseOwned(m_owner);
        });
        if (ownsVisible(m_owner))
            m_timer.start();
        else
            m_timer.stop();
        return false;
    }

private:
    QPointer<QWidget> m_window;
    HWND m_owner = nullptr;
    QTimer m_timer;
};

} // namespace

bool available()
{
    return QGuiApplication::platformName() == QLatin1String("windows");
}

void setOwner(QWidget *window, QWidget *owner)
{
    if (!available() || !window || !window->windowHandle())
        return;
    own(reinterpret_cast<HWND>(window->winId()), owner ? reinterpret_cast<HWND>(owner->winId()) : nullptr);
}

void keepOwnedAbove(QObject *parent)
{
    if (available())
        new ActiveOwnerWatch(parent);
}

quintptr ownerOf(QWidget *window)
{
    if (!available() || !window || !window->windowHandle() || !window->windowHandle()->handle())
        return 0;
    return reinterpret_cast<quintptr>(GetWindow(reinterpret_cast<HWND>(window->winId()), GW_OWNER));
}

void watch(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::PlatformSurface || !watched->isWindowType() || !available())
        return;
    if (static_cast<QPlatformSurfaceEvent *>(event)->surfaceEventType()
        != QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed)
        return;
    auto *going = static_cast<QWindow *>(watched);
    if (!going->handle())
        return;
    const HWND owner = handleOf(going);
    for (QWindow *w : QGuiApplication::topLevelWindows()) {
        // The toolkit frees the windows it made transient itself.
        if (w == going || !w->handle() || w->transientParent() == going)
            continue;
        const HWND window = handleOf(w);
        if (GetWindow(window, GW_OWNER) == owner)
            own(window, nullptr);
    }
}

} // namespace winowner
