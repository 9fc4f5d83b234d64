// The monkey inside the program: a chain of timer-driven steps that goes on inside every
// message box's own event loop, the checks after each step, and a fresh program start
// whenever the program ends.
#pragma once

#include "actions.h"
#include "checks.h"
#include "generator.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>

#include <atomic>
#include <cstdio>
#include <mutex>
#include <optional>

class App;

struct DriverOptions {
    quint64 seed = 1;
    int steps = 1000;                  // steps to generate, unless a list is replayed
    std::optional<ActionList> replay;
    QString recordPath;                // every step is written here before it is taken
    int limitMs = 1000;                // each step returns, and the next arrives, within this
    int hangMs = 20000;                // no step for this long: the program hangs
};

class Driver : public QObject {
public:
    explicit Driver(DriverOptions options);

    // Runs program starts until the steps are done; the process's exit code.
    int run();

    // Exit codes of a child: a broken rule and a hang.
    static constexpr int brokenRule = 3;
    static constexpr int hang = 4;

private:
    void tick();
    void schedule(int ms);
    std::optional<Action> nextStep();
    bool settleFocus();
    QWidget *windowManagersChoice() const;
    void finish();
    void record(Action action);
    [[noreturn]] void fail(const QString &problem);
    void watchdog();

    DriverOptions m_o;
    Generator m_generator;
    Checks m_checks;
    QElapsedTimer m_clock;
    std::FILE *m_record = nullptr;
    int m_step = 0;
    int m_replayIndex = 0;
    int m_skipped = 0;
    int m_depth = 0;
    int m_maxDepth = 0;
    qint64 m_ticks = 0;
    qint64 m_due = -1;
    std::optional<Action> m_again;
    int m_attempt = 0;
    int m_settleTries = 0;
    int m_closing = 0;
    bool m_finished = false;
    int m_starts = 0;
    int m_ends = 0;
    QList<QPointer<QWidget>> m_activated; // the order in which windows were last active

    std::atomic<qint64> m_beat{0};
    std::atomic<bool> m_stopWatchdog{false};
    std::mutex m_lastLineLock;
    QByteArray m_lastLine;
};
