/*
 * An application-wide event filter turns show, hide and close events into stacking links between
 * the program's windows and the background window. With Way::Toolkit the filter itself sets or
 * clears the transient parent while the event is being delivered. With Way::WindowSystem it only
 * queues update(), which later goes over the top-level windows and rewrites their native marks
 * through mark(). The background is asked from the callback at each use, so it may be null or
 * change between calls.
 */
#include "platform/stacking.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#if QT_CONFIG(xcb)
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#endif
#ifdef Q_OS_WIN
#include "platform/winowner.h"
#endif

namespace {

#if QT_CONFIG(xcb)
// Null on any platform but xcb, so callers use the result both as the connection and as the test
// for X11. A build with xcb support may still be running on another platform.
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

void mark(QWidget *window, QWidget *background)
{
#if QT_CONFIG(xcb)
    if (xcb_connection_t *c = connection()) {
        const xcb_window_t target = xcb_window_t(window->winId());
        if (background) {
            // The property holds a single 32-bit window id; xcb copies it into the request, so the
            // address of a local is enough.
            const xcb_window_t owner = xcb_window_t(background->winId());
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, target, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW,
                                32, 1, &owner);
        } else {
            xcb_delete_property(c, target, XCB_ATOM_WM_TRANSIENT_FOR);
        }
        // xcb buffers its requests: without the flush the change could wait until something else
        // is sent on this connection.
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

BackgroundStacking::BackgroundStacking(std::function<QWidget *()> background, std::optional<Way> way)
    : m_background(std::move(background))
    , m_way(way.value_or(wayHere()))
{
    // With Way::None no filter is installed, and as update() is only reached from the filter, no
    // window is ever marked.
    if (m_way != Way::None)
        qApp->installEventFilter(this);
#ifdef Q_OS_WIN
    if (m_way == Way::WindowSystem)
        winowner::keepOwnedAbove(this);
#endif
}

BackgroundStacking::Way BackgroundStacking::wayHere()
{
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return Way::Toolkit;
#if QT_CONFIG(xcb)
    if (connection())
        return Way::WindowSystem;
#elif defined(Q_OS_WIN)
    if (winowner::available())
        return Way::WindowSystem;
#endif
    return Way::None;
}

bool BackgroundStacking::supported()
{
    return wayHere() != Way::None;
}

unsigned long BackgroundStacking::transientFor(QWidget *window)
{
#if QT_CONFIG(xcb)
    xcb_connection_t *c = connection();
    // winId() would create a native window for a widget that has none, so such a widget is turned
    // away before it is asked.
    if (!c || !window || !window->windowHandle())
        return 0;
    // Offset 0 and length 1 count in 32-bit units, so at most one window id of 4 bytes comes back.
    // An unset property has length 0 and leaves the owner at 0.
    const xcb_get_property_cookie_t cookie = xcb_get_property(
        c, 0, xcb_window_t(window->winId()), XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 0, 1);
    xcb_get_property_reply_t *reply = xcb_get_property_reply(c, cookie, nullptr);
    unsigned long owner = 0;
    if (reply && xcb_get_property_value_length(reply) == 4)
        owner = *static_cast<const xcb_window_t *>(xcb_get_property_value(reply));
    // The caller owns the reply; free() also takes the null of a failed request.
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
    if (m_way == Way::Toolkit) {
        if (!watched->isWidgetType())
            return QObject::eventFilter(watched, event);
        auto *w = static_cast<QWidget *>(watched);
        // The show event comes before the window is mapped, the close event before the
        // toolkit counts the windows left.
        if (type == QEvent::Show && isProgramWindow(w))
            linkBeforeShow(w);
        else if ((type == QEvent::Close || type == QEvent::Hide) && w == m_background())
            unlinkFrom(w);
        return QObject::eventFilter(watched, event);
    }
#ifdef Q_OS_WIN
    winowner::watch(watched, event);
#endif
    // Several events share one pass: if three windows are shown in a row, the first sets m_queued
    // and the other two find it set.
    if ((type == QEvent::Show || type == QEvent::Hide) && watched->isWidgetType()
        && isProgramWindow(static_cast<QWidget *>(watched)) && !m_queued) {
        // The toolkit clears the mark each time it maps a window, after the show event;
        // marking once the event has been handled keeps the mark.
        m_queued = true;
        QTimer::singleShot(0, this, [this] {
            // Cleared before update() runs, so that a show or hide raised during the pass queues
            // another one.
            m_queued = false;
            update();
        });
    }
    return QObject::eventFilter(watched, event);
}

void BackgroundStacking::linkBeforeShow(QWidget *window)
{
    QWidget *background = m_background();
    QWindow *native = window->windowHandle();
    if (!native || window == background)
        return;
    // A missing or hidden background gives a null parent, which also clears a link left from an
    // earlier show.
    QWindow *parent = background && background->isVisible() ? background->windowHandle() : nullptr;
    native->setTransientParent(parent);
}

void BackgroundStacking::unlinkFrom(QWidget *background)
{
    const QWindow *parent = background->windowHandle();
    if (!parent)
        return;
    // Only links to this background are cut; a window that is transient for some other window
    // keeps its parent.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (QWindow *native = w->windowHandle(); native && native->transientParent() == parent && isProgramWindow(w))
            native->setTransientParent(nullptr);
    }
}

void BackgroundStacking::update()
{
    QWidget *background = m_background();
    // A hidden background counts as none, so the loop below takes the marks away instead of
    // setting them.
    if (background && (!background->isVisible() || !background->windowHandle()))
        background = nullptr;
    QList<QPointer<QWidget>> marked;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w == m_background() || !isProgramWindow(w) || !w->isVisible() || !w->windowHandle())
            continue;
        if (background) {
            mark(w, background);
            // Only windows marked in the pass before are cleared later, so a transient-for hint
            // that was not set here stays. Windows now hidden or destroyed drop out of the list.
            marked << w;
        } else if (m_marked.contains(w)) {
            mark(w, nullptr);
        }
    }
    m_marked = marked;
}
