/*
 * Watches the application's show and hide events and then marks the visible program windows as
 * belonging to the background window. The event filter queues one update; update asks the callback
 * for the current background, sets or removes the marks and remembers which windows carry one.
 * Under X11 the mark is the WM_TRANSIENT_FOR property, on Windows winowner sets it, and elsewhere
 * no filter is installed.
 */
#include "shell/stacking.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#if QT_CONFIG(xcb)
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#endif
#ifdef Q_OS_WIN
#include "shell/winowner.h"
#endif

namespace {

#if QT_CONFIG(xcb)
// A build with xcb can still run on another platform, such as Wayland or offscreen; null then
// means that nothing can be marked.
xcb_connection_t *connection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}
#endif

// The program's own windows: top-level, without a parent widget (message boxes and menus
// have one and are placed by the toolkit), and ordinary windows rather than dialogs or popups.
bool isProgramWindow(const QWidget *w)
{
    return w->isWindow() && !w->parentWidget() && w->windowType() == Qt::Window;
}

// A null background removes the mark.
void mark(QWidget *window, QWidget *background)
{
#if QT_CONFIG(xcb)
    if (xcb_connection_t *c = connection()) {
        const xcb_window_t target = xcb_window_t(window->winId());
        if (background) {
            const xcb_window_t owner = xcb_window_t(background->winId());
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, target, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW,
                                32, 1, &owner);
        } else {
            xcb_delete_property(c, target, XCB_ATOM_WM_TRANSIENT_FOR);
        }
        // xcb buffers requests; without the flush the change could wait for later traffic.
        xcb_flush(c);
    }
#elif defined(Q_OS_WIN)
    winowner::setOwner(window, background);
#else
    Q_UNUSED(window);
    Q_UNUSED(background);
#endif
}

} // namespace

BackgroundStacking::BackgroundStacking(std::function<QWidget *()> background)
    : m_background(std::move(background))
{
    // The filter sits on qApp, so the application object must exist first.
    if (supported())
        qApp->installEventFilter(this);
}

bool BackgroundStacking::supported()
{
#if QT_CONFIG(xcb)
    return connection() != nullptr;
#elif defined(Q_OS_WIN)
    return winowner::available();
#else
    return false;
#endif
}

unsigned long BackgroundStacking::transientFor(QWidget *window)
{
#if QT_CONFIG(xcb)
    xcb_connection_t *c = connection();
    // winId would create a native window where there is none, so a window without a handle is
    // answered with 0.
    if (!c || !window || !window->windowHandle())
        return 0;
    const xcb_get_property_cookie_t cookie = xcb_get_property(
        c, 0, xcb_window_t(window->winId()), XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 0, 1);
    xcb_get_property_reply_t *reply = xcb_get_property_reply(c, cookie, nullptr);
    unsigned long owner = 0;
    // One 32-bit window id makes 4 bytes; a property that is not set has length 0.
    if (reply && xcb_get_property_value_length(reply) == 4)
        owner = *static_cast<const xcb_window_t *>(xcb_get_property_value(reply));
    // The caller owns the xcb reply, and free accepts null.
    free(reply);
    return owner;
#elif defined(Q_OS_WIN)
    // Window handles keep to 32 bits, also in 64-bit programs.
    return static_cast<unsigned long>(winowner::ownerOf(window));
#else
    Q_UNUSED(window);
    return 0;
#endif
}

bool BackgroundStacking::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
#ifdef Q_OS_WIN
    winowner::watch(watched, event);
#endif
    if ((type == QEvent::Show || type == QEvent::Hide) && watched->isWidgetType()
        && isProgramWindow(static_cast<QWidget *>(watched)) && !m_queued) {
        // The toolkit clears the mark each time it maps a window, after the show event;
        // marking once the event has been handled keeps the mark.
        m_queued = true;
        QTimer::singleShot(0, this, [this] {
            m_queued = false;
            update();
        });
    }
    return QObject::eventFilter(watched, event);
}

void BackgroundStacking::update()
{
    // A hidden background counts as none, so that windows marked earlier lose their mark.
    QWidget *background = m_background();
    if (background && (!background->isVisible() || !background->windowHandle()))
        background = nullptr;
    // Rebuilt on each pass, which drops closed and hidden windows.
    QList<QPointer<QWidget>> marked;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w == m_background() || !isProgramWindow(w) || !w->isVisible() || !w->windowHandle())
            continue;
        if (background) {
            mark(w, background);
            marked << w;
        } else if (m_marked.contains(w)) {
            mark(w, nullptr);
        }
    }
    m_marked = marked;
}
