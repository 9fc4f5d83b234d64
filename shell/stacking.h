// Keeps every window of the program above the background window, also when the learner
// clicks the background and the windows are not top-most.
#pragma once

#include <QObject>
#include <QPointer>
#include <QList>

#include <functional>

class QWidget;

// Each of the program's windows is marked, at the window-system level only, as transient for
// the background window, which window managers honour by stacking it above that window.
// The toolkit's own parent and transient links stay untouched, so no window's lifetime is
// tied to the background: closing it leaves the others running. On Windows the background's
// native window becomes their owner instead. Only X11 and Windows are told; elsewhere this
// does nothing.
class BackgroundStacking : public QObject {
public:
    explicit BackgroundStacking(std::function<QWidget *()> background);

    // Whether windows are marked on this window system.
    static bool supported();

    // The native window a window is marked as transient for, or 0 if none; for tests.
    static unsigned long transientFor(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void update();

    std::function<QWidget *()> m_background;
    QList<QPointer<QWidget>> m_marked;
    bool m_queued = false;
};
