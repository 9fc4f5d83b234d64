/*
 * Measures time and peak memory and prints each figure as a line of its own. PaintWatch filters
 * the application's events and notes the first Paint that fits what arm() was given; the waiting
 * functions run the event loop until that flag is set. A probe that succeeds ends through
 * exitNow(), so code after it, destructors included, does not run.
 */
#include "bench/probe.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define VIDOMA_BENCH_TOGGLE_COLLECT() CALLGRIND_TOGGLE_COLLECT
#else
#define VIDOMA_BENCH_TOGGLE_COLLECT()
#endif

namespace bench {

qint64 nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

qint64 peakMemoryKiB()
{
    // VmHWM is the kernel's own record of the peak; getrusage rounds the same figure.
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        // A line such as "VmHWM:    5120 kB" loses its label of six characters and the blanks, and
        // its first word gives 5120.
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("VmHWM:"))
                return line.mid(6).trimmed().split(' ').value(0).toLongLong();
        }
    }
#ifdef Q_OS_UNIX
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) == 0)
        return usage.ru_maxrss;
#endif
    return -1;
}

void report(const QByteArray &name, qint64 value)
{
    std::printf("%s %lld\n", name.constData(), static_cast<long long>(value));
    // Output to a pipe is buffered in blocks, so without the flush the reader would wait for the
    // line.
    std::fflush(stdout);
}

void exitNow()
{
    std::fflush(stdout);
    std::_Exit(0);
}

// A filter on the application object sees the events of all widgets, so the application has to
// exist before the watch.
PaintWatch::PaintWatch()
{
    QCoreApplication::instance()->installEventFilter(this);
}

PaintWatch::~PaintWatch()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

// Clears the earlier result, so one watch can serve several windows in turn. Called directly from
// onPaint it would replace the function that is running; afterPaintPass() puts it off until later.
void PaintWatch::arm(QWidget *target, std::function<void()> onPaint)
{
    m_target = target;
    m_windowName.clear();
    m_painted = false;
    m_onPaint = std::move(onPaint);
}

void PaintWatch::arm(const QString &windowName, std::function<void()> onPaint)
{
    m_target = nullptr;
    m_windowName = windowName;
    m_painted = false;
    m_onPaint = std::move(onPaint);
}

bool PaintWatch::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Paint || m_painted || !watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    // If the target is deleted, the QPointer becomes null and the name is empty, so nothing
    // matches any more.
    const bool ours = m_target ? (widget == m_target || m_target->isAncestorOf(widget))
                               : (!m_windowName.isEmpty() && widget->window()->objectName() == m_windowName);
    if (ours) {
        // Set before the call, so that a Paint caused by onPaint cannot call it a second time.
        m_painted = true;
        if (m_onPaint)
            m_onPaint();
    }
    return false;
}

void afterPaintPass(std::function<void()> then)
{
    QMetaObject::invokeMethod(qApp, std::move(then), Qt::QueuedConnection);
}

void reportPaintAndExit()
{
    afterPaintPass([] {
        report("painted", nowNs());
        report("hwm", peakMemoryKiB());
        exitNow();
    });
}

void collectBegin()
{
    VIDOMA_BENCH_TOGGLE_COLLECT();
}

void collectEnd()
{
    VIDOMA_BENCH_TOGGLE_COLLECT();
}

void settle()
{
    // The dispatcher says whether a pass did anything; two idle passes in a row mean the
    // posted events, the update requests among them, are all handled.
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    int idle = 0;
    // The limit of 1000 passes ends the loop even if something keeps posting events.
    for (int pass = 0; idle < 2 && pass < 1000; ++pass)
        idle = dispatcher->processEvents(QEventLoop::AllEvents) ? 0 : idle + 1;
}

bool waitForPaint(PaintWatch &watch, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!watch.painted() && timer.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    return watch.painted();
}

// The watch must be armed by open(), or before it for a paint still to come: a flag left over from
// an earlier paint would end the wait at once.
int reportOpening(PaintWatch &watch, const std::function<void()> &open)
{
    collectBegin();
    const qint64 start = nowNs();
    open();
    const bool painted = waitForPaint(watch);
    const qint64 end = nowNs();
    collectEnd();
    if (!painted)
        return 1;
    report("open", end - start);
    report("hwm", peakMemoryKiB());
    exitNow();
}

} // namespace bench
