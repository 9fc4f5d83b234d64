/*
 * Drives the program with a chain of timer ticks, each of which takes one step and then has the
 * rules checked. run() builds an App, enters the event loop and builds another App whenever that
 * loop ends, until finish() sets m_finished. A tick schedules its successor before it acts, so
 * ticks can nest inside the loops of modal boxes. Steps come from a replayed list or the
 * generator, and are recorded before they are taken. A second thread watches m_beat and ends the
 * process when ticks stop coming.
 */
#include "driver.h"

#include "content/exercises.h"
#include "perform.h"
#include "rng.h"
#include "app/app.h"
#include "app/messageboxfeedback.h"

#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

// Flushed at once: after a crash the list ends with the step that was running.
void writeAll(std::FILE *file, const QByteArray &bytes)
{
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), file);
    std::fflush(file);
}

// Open lesson hands out a good lesson, a faulty one, a teacher's file to import and, in
// turn, nothing: the toolkit's own dialog is not the program's to test, and would wait.
class CyclingPicker final : public LessonFilePicker {
public:
    QString chooseLessonFile(QWidget *, const QString &, const QString &) override
    {
        static const char *const files[] = {"lessons/good.vidoma.toml", "lessons/bad.vidoma.toml",
                                            "import/skipped.gift.txt", ""};
        // The fifth call gives the good lesson again. The picker is made once per run, so the turn
        // carries on over program starts.
        const char *file = files[m_next++ % std::size(files)];
        return *file ? QStringLiteral(VIDOMA_MONKEY_FIXTURES "/") + QLatin1String(file) : QString();
    }

private:
    std::size_t m_next = 0;
};

} // namespace

Driver::Driver(DriverOptions options)
    : m_o(std::move(options))
    , m_generator(m_o.seed)
{
    // The generator was already built from the old seed, which does not matter: a replay draws no
    // steps from it. The new seed is for the record's header and the program's random draws.
    if (m_o.replay)
        m_o.seed = m_o.replay->seed;
}

void Driver::schedule(int ms)
{
    // Remembers when the tick is owed, so that tick() can tell how late it came. Scheduled at 1000
    // for 250 ms, it is due at 1250; with a limit of 1000 ms, an arrival at 2300 is 1050 late and
    // fails.
    m_due = m_clock.elapsed() + ms;
    QTimer::singleShot(ms, Qt::PreciseTimer, this, &Driver::tick);
}

void Driver::record(Action action)
{
    ++m_step;
    // The time is set on this function's own copy, so a replay's record holds the times of the
    // replay.
    action.time = m_clock.elapsed();
    const QByteArray line = action.toLine().toUtf8() + '\n';
    if (m_record)
        writeAll(m_record, line);
    const std::lock_guard<std::mutex> lock(m_lastLineLock);
    // The file gets the whole line; the copy for failure reports is cut to 300 bytes. The lock is
    // needed because the watchdog thread reads it.
    m_lastLine = line.left(300).trimmed();
}

void Driver::fail(const QString &problem)
{
    QByteArray last;
    {
        const std::lock_guard<std::mutex> lock(m_lastLineLock);
        last = m_lastLine;
    }
    writeAll(stderr, "MONKEY FAILURE " + problem.toUtf8() + "\n  at step " + QByteArray::number(m_step) + ": " + last
                    + "\n");
    // Ends the process on the spot, even deep inside nested event loops: no destructors run and no
    // buffers are flushed, so everything must be written out before this.
    std::_Exit(brokenRule);
}

// Runs on its own thread, since a blocked event loop could not report itself. It looks every 200
// ms, so a hang is noticed a little after hangMs. A Wait or Busy step must be shorter than hangMs,
// as it may bring no tick meanwhile.
void Driver::watchdog()
{
    while (!m_stopWatchdog.load()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        const qint64 quiet = m_clock.elapsed() - m_beat.load();
        if (quiet > m_o.hangMs) {
            QByteArray last;
            {
                const std::lock_guard<std::mutex> lock(m_lastLineLock);
                last = m_lastLine;
            }
            writeAll(stderr, "MONKEY FAILURE hang: no step for " + QByteArray::number(quiet)
                            + " ms, the last one still running\n  at step "
                            + QByteArray::number(m_step) + ": " + last + "\n");
            std::_Exit(hang);
        }
    }
}

std::optional<Action> Driver::nextStep()
{
    // A replay ends with its list, whatever m_o.steps says.
    if (m_o.replay) {
        if (m_replayIndex >= m_o.replay->actions.size())
            return std::nullopt;
        return m_o.replay->actions[m_replayIndex++];
    }
    if (m_step >= m_o.steps)
        return std::nullopt;
    return m_generator.next();
}

// Prefers the visible modal widget, then the window active most recently, then another visible
// top-level that is no popup or tooltip. "hatter" is the last resort in that final search.
QWidget *Driver::windowManagersChoice() const
{
    if (QWidget *modal = QApplication::activeModalWidget(); modal && modal->isVisible())
        return modal;
    for (auto it = m_activated.crbegin(); it != m_activated.crend(); ++it) {
        if (*it && (*it)->isVisible())
            return *it;
    }
    QWidget *last = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip)
            continue;
        if (w->objectName() != u"hatter")
            return w;
        last = w;
    }
    return last;
}

bool Driver::settleFocus()
{
    // The window system here leaves no window active when the active one goes, where a
    // desktop's window manager activates the next one: that is done here, as it would be.
    const QWindow *focus = QGuiApplication::focusWindow();
    if (focus && focus->isVisible()) {
        m_settleTries = 0;
        return false;
    }
    // After three requests without a focused window the steps go on regardless, so a window that
    // cannot be activated does not stall the run. The count starts again once a visible window has
    // the focus.
    if (m_settleTries >= 3)
        return false;
    QWidget *choice = windowManagersChoice();
    if (!choice)
        return false;
    ++m_settleTries;
    choice->activateWindow();
    return true;
}

void Driver::finish()
{
    // Boxes and menus still open are closed first, so the program ends from its main loop.
    QWidget *modal = QApplication::activeModalWidget();
    QWidget *popup = QApplication::activePopupWidget();
    // Each round closes one popup or box and comes back 10 ms later, so that nested loops can
    // return. After 200 rounds the run ends even if something is still open.
    if ((modal || popup || m_depth > 1) && m_closing < 200) {
        ++m_closing;
        if (popup)
            popup->close();
        else if (modal)
            modal->close();
        schedule(10);
        return;
    }
    // Set before the exit, so that run() builds no further App and a late tick returns at once.
    m_finished = true;
    QCoreApplication::exit(0);
}

void Driver::tick()
{
    const qint64 fired = m_clock.elapsed();
    m_beat = fired;
    ++m_ticks;
    if (m_finished)
        return;
    if (m_due >= 0 && fired - m_due > m_o.limitMs)
        fail(QStringLiteral("slow: the event loop delivered the next step %1 ms late").arg(fired - m_due));
    // Counts the ticks now on the stack: a step taken inside a box opened from the main loop has
    // depth 2. The destructor lowers the count on every way out of tick().
    struct Depth {
        int &depth;
        explicit Depth(int &d, int &max) : depth(d) { max = std::max(max, ++depth); }
        ~Depth() { --depth; }
    } depth(m_depth, m_maxDepth);

    Action action;
    // A step that asked to be tried again keeps its place: it is not fetched, counted or recorded
    // a second time, and only the attempt number grows.
    if (m_again) {
        action = *m_again;
        m_again.reset();
    } else {
        // Activation needs a turn of the event loop, so the step is put off to a new tick. Each
        // early return before the end of the run must schedule one, or the chain would stop.
        if (settleFocus()) {
            schedule(0);
            return;
        }
        // A replayed step waits for its time.
        if (m_o.replay && m_replayIndex < m_o.replay->actions.size()) {
            // Only looks at the step without taking it from the list. A step recorded at 5000 and
            // reached at 4200 waits 800 ms; one already late runs at once.
            const qint64 at = m_o.replay->actions[m_replayIndex].time;
            if (at > fired) {
                schedule(int(at - fired));
                return;
            }
        }
        const std::optional<Action> next = nextStep();
        if (!next) {
            finish();
            return;
        }
        action = *next;
        record(action);
        m_attempt = 0;
    }
    // The next step is due before this one runs: a step that opens a modal box returns only
    // when the box is closed, and it is the next steps that close it.
    schedule(action.kind == Action::Wait ? action.ms : 0);
    const qint64 ticksBefore = m_ticks;
    const Performed done = perform(action, m_attempt);
    // The blocking a Busy step asks for is not held against it: 450 ms spent on a Busy of 400
    // leaves 50.
    const qint64 own = m_clock.elapsed() - fired - (action.kind == Action::Busy ? action.ms : 0);
    // The next tick could not arrive while the loop was blocked, so its lateness is measured from
    // the end of the block.
    if (action.kind == Action::Busy)
        m_due = std::max(m_due, m_clock.elapsed());
    if (done.outcome == Performed::Again) {
        m_again = action;
        ++m_attempt;
    } else if (done.outcome == Performed::Skipped) {
        ++m_skipped;
        if (m_record)
            writeAll(m_record, "# skipped\n");
    }
    // If other ticks ran meanwhile, the step was waiting in a nested event loop and its duration
    // says nothing about its speed.
    if (m_ticks == ticksBefore && own > m_o.limitMs)
        fail(QStringLiteral("slow: the step took %1 ms").arg(own));
    if (!done.problem.isEmpty())
        fail(done.problem);
    const QString broken = m_checks.afterStep();
    if (!broken.isEmpty())
        fail(broken);
}

int Driver::run()
{
    m_clock.start();
    if (!m_o.recordPath.isEmpty()) {
        m_record = std::fopen(QFile::encodeName(m_o.recordPath).constData(), "wb");
        if (!m_record) {
            qCritical("cannot write %s", qPrintable(m_o.recordPath));
            // Returns before the watchdog is started, as leaving with an unjoined thread would
            // terminate the process.
            return 2;
        }
        writeAll(m_record, actionListHeader(m_o.seed).toUtf8());
    }
    m_beat = m_clock.elapsed();
    std::thread dog([this] { watchdog(); });

    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow *window) {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (window && w->windowHandle() == window) {
                // Moves the window to the end, so the list runs from the oldest activation to the
                // latest. Deleted windows are dropped, and 20 are kept at most.
                m_activated.removeAll(w);
                m_activated << w;
            }
        }
        m_activated.removeAll(nullptr);
        while (m_activated.size() > 20)
            m_activated.removeFirst();
    });

    // These are declared outside the loop, so they outlive each App, and the seed is set once per
    // run, not at each start.
    MessageBoxFeedback feedback;
    SeededRandom random(m_o.seed);
    CyclingPicker picker;
    schedule(0);
    while (!m_finished) {
        // A program start as main() makes it, except that End comes back here.
        App app(feedback, random);
        app.setQuit([this] {
            ++m_ends;
            QCoreApplication::quit();
        });
        registerExerciseWindows(app);
        app.setFilePicker(picker);
        ++m_starts;
        if (m_record)
            writeAll(m_record, "# start\n");
        app.start();
        // The start's own time is not the event loop's delay; a wait that ran when End came
        // is still due at its own time.
        m_due = std::max(m_due, m_clock.elapsed());
        m_beat = m_clock.elapsed();
        // Returns on End or from finish(). After End, the pending tick belongs to the driver and
        // not to the App, so it fires in the next round's loop.
        QApplication::exec();
        // Windows left over must not reach the next start. A pointer to one already gone is null,
        // which delete ignores.
        for (const QPointer<QWidget> &w : App::windows())
            delete w.data();
        m_beat = m_clock.elapsed();
    }

    // The flag must come before the join, or the join would wait for ever. The thread uses this
    // object's members, so it has to end before run() returns.
    m_stopWatchdog = true;
    dog.join();
    if (m_record)
        std::fclose(m_record);

    QStringList seen;
    for (auto it = m_checks.seen.cbegin(); it != m_checks.seen.cend(); ++it)
        seen << QStringLiteral("%1=%2").arg(it.key()).arg(it.value());
    const QString summary = QStringLiteral("MONKEY OK seed=%1 steps=%2 skipped=%3 starts=%4 ends=%5 depth=%6 "
                                           "windows=%7 toplevels=%8 ms=%9 | %10\n")
                                .arg(m_o.seed)
                                .arg(m_step)
                                .arg(m_skipped)
                                .arg(m_starts)
                                .arg(m_ends)
                                .arg(m_maxDepth)
                                .arg(m_checks.maxWindows)
                                .arg(m_checks.maxTopLevels)
                                .arg(m_clock.elapsed())
                                .arg(seen.join(QStringLiteral(", ")));
    writeAll(stdout, summary.toUtf8());
    // Reached only by a run without failures, since fail() and the watchdog end the process with
    // their own codes.
    return 0;
}
