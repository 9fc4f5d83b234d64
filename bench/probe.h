// What every program of the benchmark shares: one clock for all its processes, the peak
// memory of the process, and a watch for a window's paint.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

namespace bench {

// Nanoseconds of the system's monotonic clock, the same in every process.
qint64 nowNs();

// The peak resident memory of this process so far, in KiB.
qint64 peakMemoryKiB();

// Prints "name value" on standard output at once, for the process that started this one.
void report(const QByteArray &name, qint64 value);

// Ends the process at once: a probe has said what it had to say, and tearing down the
// toolkit is no part of any figure.
[[noreturn]] void exitNow();

// Runs what is given once the paint pass under way is done: a watch's onPaint is called from
// the pass's first Paint.
void afterPaintPass(std::function<void()> then);

// The onPaint of a probe whose figure is the first paint: when it was, the peak memory, and
// the end of the process, after the whole paint pass.
void reportPaintAndExit();

// Notes the Paint events that reach a window or any control in it. The toolkit paints
// everything that is due in one pass, so the first Paint marks the pass that shows the
// window or the change.
class PaintWatch : public QObject {
public:
    PaintWatch();
    ~PaintWatch() override;

    // Watches the window, or the first window of that objectName to paint; calls onPaint
    // (if any) from the first Paint seen.
    void arm(QWidget *target, std::function<void()> onPaint = {});
    void arm(const QString &windowName, std::function<void()> onPaint = {});
    bool painted() const { return m_painted; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> m_target;
    QString m_windowName;
    bool m_painted = false;
    std::function<void()> m_onPaint;
};

// Mark the stretch that a figure measures, so that a run under callgrind with
// --collect-atstart=no counts that stretch alone; they do nothing outside callgrind.
void collectBegin();
void collectEnd();

// Runs the event loop until what it holds is done: the paints that are due included.
void settle();

// Runs the event loop until the watch has seen a paint, or for at most timeoutMs.
bool waitForPaint(PaintWatch &watch, int timeoutMs = 5000);

// The open row's figure: how long from open() until the watch sees a paint, and the peak
// memory; the process then ends. Returns 1 if nothing was painted.
int reportOpening(PaintWatch &watch, const std::function<void()> &open);

} // namespace bench
