// Keeps every window of the program above the background window, also when the learner
// clicks the background and the windows are not top-most.
#pragma once

#include <QObject>
#include <QPointer>
#include <QList>

#include <functional>
#include <optional>

class QWidget;

// Each of the program's windows is marked as transient for the background window, which
// window managers and compositors honour by stacking it above that window. No window's
// lifetime is tied to the background: closing it leaves the others running.
//
// On X11 the mark is set at the window-system level only and the toolkit's own links stay
// untouched; on Windows the background's native window becomes their owner instead. On
// Wayland a window's parent can only be given when the window is mapped, and only through the
// toolkit: there each window gets the background as its transient parent just before it is
// shown, and loses it before the background closes, so that the toolkit does not take it for
// a secondary window and end the program with the background. Elsewhere this does nothing.
class BackgroundStacking : public QObject {
public:
    // The window system's own link (X11's transient-for, Windows' owner), or the toolkit's.
    enum class Way { None, WindowSystem, Toolkit };

    // The way of the running window system unless one is given (tests give one).
    explicit BackgroundStacking(std::function<QWidget *()> background, std::optional<Way> way = {});

    // How windows are marked on this window system.
    static Way wayHere();

    // Whether windows are marked on this window system.
    static bool supported();

    // The native window a window is marked as transient for, or 0 if none; for tests.
    static unsigned long transientFor(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void update();
    void linkBeforeShow(QWidget *window);
    void unlinkFrom(QWidget *background);

    std::function<QWidget *()> m_background;
    Way m_way;
    QList<QPointer<QWidget>> m_marked;
    bool m_queued = false;
};
