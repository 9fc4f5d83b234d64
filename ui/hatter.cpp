#include "ui/hatter.h"

#include "ui/accessibility.h"
#include "ui/look/palette.h"

#include <QEvent>

#include <optional>

#if QT_CONFIG(xcb)
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#endif

namespace {

const QColor colour(0xE0, 0xE0, 0xE0);

#if QT_CONFIG(xcb)
// The colour as a pixel of the screen's own visual, where its colours are red, green and blue
// bits (every screen of this century); none elsewhere.
std::optional<uint32_t> pixelOf(xcb_connection_t *c, const QColor &rgb)
{
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (!screen)
        return std::nullopt;
    for (xcb_depth_iterator_t d = xcb_screen_allowed_depths_iterator(screen); d.rem; xcb_depth_next(&d)) {
        for (xcb_visualtype_iterator_t v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v)) {
            const xcb_visualtype_t *visual = v.data;
            if (visual->visual_id != screen->root_visual)
                continue;
            if (visual->_class != XCB_VISUAL_CLASS_TRUE_COLOR && visual->_class != XCB_VISUAL_CLASS_DIRECT_COLOR)
                return std::nullopt;
            // Each 8-bit channel scaled into its mask.
            const auto channel = [](int value, uint32_t mask) -> uint32_t {
                if (!mask)
                    return 0;
                const int shift = __builtin_ctz(mask);
                const uint32_t top = mask >> shift;
                return ((uint32_t(value) * top + 127) / 255) << shift;
            };
            return channel(rgb.red(), visual->red_mask) | channel(rgb.green(), visual->green_mask)
                 | channel(rgb.blue(), visual->blue_mask);
        }
    }
    return std::nullopt;
}
#endif

} // namespace

hatter::hatter()
{
    accessibility::setRole(this, QAccessible::Window);
    setObjectName(QStringLiteral("hatter"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("   V I D O M A  !"));
    look::setBackground(this, colour);
}

bool hatter::event(QEvent *event)
{
    // A new native window (made as the window is first shown, or again) is given the colour.
    if (event->type() == QEvent::WinIdChange)
        letWindowSystemFill();
    return QWidget::event(event);
}

void hatter::letWindowSystemFill()
{
    bool filled = false;
#if QT_CONFIG(xcb)
    auto *x11 = QGuiApplication::platformName() == QLatin1String("xcb")
                    ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                    : nullptr;
    if (x11 && x11->connection() && internalWinId()) {
        xcb_connection_t *c = x11->connection();
        if (const std::optional<uint32_t> pixel = pixelOf(c, colour)) {
            // The X server paints the colour wherever the window is shown or uncovered, before
            // the program could; the program then paints nothing and holds no picture of it.
            xcb_change_window_attributes(c, xcb_window_t(internalWinId()), XCB_CW_BACK_PIXEL, &*pixel);
            xcb_flush(c);
            filled = true;
        }
    }
#endif
    m_filledBySystem = filled;
    // Elsewhere the toolkit paints it, as any window.
    setUpdatesEnabled(!filled);
}
