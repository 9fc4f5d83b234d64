/*
 * Runs the monkey in child processes of this same executable and judges each from outside, so that
 * a crash or a hang ends the child and not the whole run. runMonkey() fills a Child per seed or
 * replay, runAll() starts and watches them, and classify() boils the log down to a signature.
 * reduceFailure() then replays shorter lists through the same path and keeps those with an equal
 * signature, which makes the signature the link between all stages. The record file has three
 * uses: its growth shows progress, its length gives the failing step, and its contents are the
 * list to shrink.
 */
#include "runner.h"

#include "actions.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <cstdio>
#include <memory>

namespace {

// Exit codes of a child. A broken rule is recognised by its line in the log, so only hang is
// compared with the code.
constexpr int brokenRule = 3;
constexpr int hang = 4;

void say(const QString &text)
{
    std::fprintf(stderr, "%s\n", qPrintable(text));
    std::fflush(stderr);
}

// A file that cannot be read gives the same empty text as an empty one; classify() then has the
// exit status alone to go by.
QString readText(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

// One child process: a seed's random steps or a replayed list.
struct Child {
    QStringList arguments;
    // The list of steps the child writes. runAll() takes a change in its size as a sign of life.
    QString record;
    QString log;     // the child's stderr
    QString summary; // the child's stdout

    // Filled when it has ended.
    bool passed = false;
    QString signature; // what failed, the same for the same defect
    QString headline;
    QStringList frames;
    // Counted from 1, so the first failingStep entries of the list include the failing one; 0 if
    // no step is known.
    int failingStep = 0;
    double seconds = 0;
    QString result;    // the child's own summary line
};

// For a crashed child QProcess gives the signal number as exit code. The numbers are those of
// Linux, where 7 is SIGBUS.
QString signalName(int number)
{
    switch (number) {
    case 6:
        return QStringLiteral("SIGABRT");
    case 11:
        return QStringLiteral("SIGSEGV");
    case 7:
        return QStringLiteral("SIGBUS");
    case 8:
        return QStringLiteral("SIGFPE");
    case 9:
        return QStringLiteral("SIGKILL");
    default:
        return QStringLiteral("signal %1").arg(number);
    }
}

// Stores only seed and steps; the marks for skipped steps and program starts, which a recorded run
// may have, are not carried over.
bool saveSteps(const QString &path, quint64 seed, const QList<Action> &steps)
{
    ActionList list;
    list.seed = seed;
    list.actions = steps;
    return list.save(path);
}

int recordedSteps(const QString &path)
{
    const std::optional<ActionList> list = ActionList::load(path);
    return list ? int(list->actions.size()) : 0;
}

// A frame of the program's own code: not the toolkit's or the system's, not the monkey's.
bool isProgramFrame(const QString &frame)
{
    // A frame without " in " has no function name and would be of no use to functionOf().
    return !frame.contains(QLatin1String(".so")) && !frame.contains(QLatin1String("libsanitizer"))
        && !frame.contains(QLatin1String("tests/monkey/")) && frame.contains(QLatin1String(" in "));
}

// From "#3 0x55d1 in Form::show(int) ui/form.cpp:12" this takes "Form::show"; a name without
// parentheses ends at the first space. Address and line number are left out, so the signature
// stays the same from one run to the next.
QString functionOf(const QString &frame)
{
    QString f = frame.section(QLatin1String(" in "), 1);
    const qsizetype paren = f.indexOf(u'(');
    return paren > 0 ? f.left(paren) : f.section(u' ', 0, 0);
}

// Causes are tried from the most to the least telling: stopped from outside, the first known line
// in the log, a signal, a good end, any other exit code. The first that fits sets signature and
// headline and returns. The signature must hold nothing that changes between replays, such as
// values or addresses, or the Reducer would take the same failure for another.
void classify(Child &c, QProcess::ExitStatus status, int code, bool killed)
{
    const QString log = readText(c.log);
    c.result = readText(c.summary).trimmed();
    const QStringList lines = log.split(u'\n');
    static const QRegularExpression frame(QStringLiteral("^\\s+#\\d+ "));
    QStringList frames;
    for (const QString &l : lines) {
        // Lines between the frames are passed over; a blank line after the first frame ends the
        // stack.
        if (frame.match(l).hasMatch())
            frames << l.trimmed();
        else if (!frames.isEmpty() && l.trimmed().isEmpty())
            break; // the first stack only
    }
    // Stays empty if no frame is the program's own; the signature then ends in "in " with no
    // function after it.
    QString firstOwn;
    for (const QString &f : frames) {
        if (isProgramFrame(f)) {
            firstOwn = functionOf(f);
            break;
        }
    }
    // The top of the stack, then the program's own frames under it.
    for (qsizetype i = 0; i < frames.size(); ++i) {
        // With 20 frames of which 0, 5 and 7 are the program's, this keeps 0, 1, 2, 5 and 7. The
        // program's frames stop being added once ten are kept.
        if (i < 3 || (isProgramFrame(frames[i]) && c.frames.size() < 10))
            c.frames << frames[i];
    }
    // The last recorded step counts as the failing one unless the child's report names another
    // below.
    c.failingStep = recordedSteps(c.record);
    c.passed = false;
    // Must come before the exit status, as a killed child would otherwise be put down as a crash
    // with SIGKILL.
    if (killed) {
        c.signature = QStringLiteral("hang");
        c.headline = QStringLiteral("no progress: the child was stopped");
        return;
    }
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &l = lines[i];
        if (l.startsWith(QLatin1String("MONKEY FAILURE "))) {
            c.headline = l.mid(15);
            // "MONKEY FAILURE modified-accent: ..." gives "rule modified-accent". What follows the
            // colon tells of the one case and stays in the headline.
            c.signature = QStringLiteral("rule ") + c.headline.section(u':', 0, 0);
            if (i + 1 < lines.size()) {
                static const QRegularExpression at(QStringLiteral("at step (\\d+)"));
                const auto m = at.match(lines[i + 1]);
                if (m.hasMatch())
                    c.failingStep = m.captured(1).toInt();
            }
            return;
        }
        if (l.contains(QLatin1String("ERROR: AddressSanitizer: "))) {
            c.headline = l.mid(l.indexOf(QLatin1String("AddressSanitizer")));
            // The summary names the kind in one word ("bad-free", "heap-use-after-free").
            QString kind = l.section(QLatin1String("AddressSanitizer: "), 1).section(u' ', 0, 0);
            // The ERROR line may describe the fault in a sentence, of which the first word says
            // little, so the word from the SUMMARY line replaces it where there is one.
            for (const QString &s : lines) {
                if (s.startsWith(QLatin1String("SUMMARY: AddressSanitizer: ")))
                    kind = s.section(QLatin1String("AddressSanitizer: "), 1).section(u' ', 0, 0);
            }
            c.signature = QStringLiteral("asan ") + kind + QStringLiteral(" in ") + firstOwn;
            return;
        }
        if (l.contains(QLatin1String("ERROR: LeakSanitizer"))) {
            c.headline = l.mid(l.indexOf(QLatin1String("LeakSanitizer")));
            // No function is named here, so any leak counts as the same failure as any other.
            c.signature = QStringLiteral("leak");
            return;
        }
        if (l.contains(QLatin1String("runtime error: "))) {
            c.headline = l;
            // Three words are enough to tell the kind: "signed integer overflow: 2147483647 + 1"
            // gives "signed integer overflow:", without the operands.
            c.signature = QStringLiteral("ubsan ") + l.section(QLatin1String("runtime error: "), 1).section(u' ', 0, 2)
                + QStringLiteral(" in ") + firstOwn;
            return;
        }
    }
    if (status == QProcess::CrashExit) {
        c.signature = QStringLiteral("crash ") + signalName(code);
        c.headline = QStringLiteral("crashed with %1").arg(signalName(code));
        // The C library's own message about the heap is added to the headline only; the signature
        // stays with the signal.
        for (const QString &l : lines) {
            if (l.contains(QLatin1String("free()")) || l.contains(QLatin1String("corrupted")) || l.contains(QLatin1String("double free"))) {
                c.headline += QStringLiteral(" (") + l.trimmed() + u')';
                break;
            }
        }
        return;
    }
    // Exit code 0 alone is no pass: the child must also have written its closing line. Without it
    // the run fails as "exit 0".
    if (code == 0 && c.result.startsWith(QLatin1String("MONKEY OK"))) {
        c.passed = true;
        return;
    }
    c.signature = QStringLiteral("exit %1").arg(code);
    c.headline = QStringLiteral("ended with exit code %1").arg(code);
    // A child stopped by its own watchdog gets the signature of one killed by runAll(), so either
    // form of the hang matches the other while shrinking.
    if (code == hang)
        c.signature = QStringLiteral("hang");
    Q_UNUSED(brokenRule);
}

// Runs the children, at most jobs at a time; stops one that makes no progress for long.
void runAll(std::vector<Child> &children, int jobs, const std::function<void(Child &)> &ended = {})
{
    // The child pointer leads into the caller's vector, which must not grow while runAll() is at
    // work. QProcess cannot be moved, hence the unique_ptr. Starting at -1, lastSize makes the
    // first look count as a change even when the record does not exist yet.
    struct Running {
        std::unique_ptr<QProcess> process;
        Child *child;
        QElapsedTimer started;
        qint64 lastSize = -1;
        QElapsedTimer quiet;
    };
    std::vector<Running> running;
    std::size_t next = 0;
    const QString self = QCoreApplication::applicationFilePath();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A platform set by the user is kept; otherwise the children run without a display.
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Goes on until all are started and all have ended. jobs must be at least 1, or nothing would
    // start and the loop would not end.
    while (next < children.size() || !running.empty()) {
        while (next < children.size() && int(running.size()) < jobs) {
            Child &c = children[next++];
            Running r;
            r.child = &c;
            r.process = std::make_unique<QProcess>();
            r.process->setProcessEnvironment(env);
            r.process->setStandardOutputFile(c.summary);
            r.process->setStandardErrorFile(c.log);
            r.process->start(self, c.arguments);
            r.started.start();
            r.quiet.start();
            running.push_back(std::move(r));
        }
        QThread::msleep(40);
        for (auto it = running.begin(); it != running.end();) {
            QProcess &p = *it->process;
            const qint64 size = QFileInfo(it->child->record).size();
            if (size != it->lastSize) {
                it->lastSize = size;
                it->quiet.restart();
            }
            bool killed = false;
            if (p.state() != QProcess::NotRunning && it->quiet.elapsed() > 120000) {
                // The child's own watchdog did not fire: it is stopped from here.
                p.kill();
                killed = true;
            }
            // No event loop runs here, so QProcess learns that the child has ended only through a
            // wait call; waiting 1 ms gives it that chance on each round.
            if (p.state() == QProcess::NotRunning || p.waitForFinished(1) || killed) {
                if (killed)
                    p.waitForFinished(5000);
                it->child->seconds = double(it->started.elapsed()) / 1000.0;
                // Comes before erase(), which destroys the process the status is read from. The
                // callback follows, so it sees the finished verdict; it is called in the order the
                // children end, not in that of the vector.
                classify(*it->child, p.exitStatus(), p.exitCode(), killed);
                if (ended)
                    ended(*it->child);
                it = running.erase(it);
            } else {
                ++it;
            }
        }
    }
}

// What every child is given; the caller adds the seed or the list to replay, and the record.
QStringList childArguments(const RunnerOptions &o)
{
    return {QStringLiteral("--child"), QStringLiteral("--limit-ms"), QString::number(o.limitMs)};
}

// Shrinks the list to fewer steps that still fail the same way (delta debugging), each
// candidate replayed in a child of its own, several side by side.
struct Reducer {
    Reducer(const RunnerOptions &options, const QString &directory, const QString &failure, quint64 listSeed, int j)
        : o(options), dir(directory), signature(failure), seed(listSeed), jobs(j)
    {
        clock.start();
    }

    // A reference, so the options must outlive the Reducer.
    const RunnerOptions &o;
    QString dir;
    QString signature;
    quint64 seed;
    int jobs;
    // Also numbers the try files, which keeps each replay's files apart within one directory.
    int replays = 0;
    QElapsedTimer clock;
    // Every shorter list that failed once, in the order found: a failure that depends on
    // timing may have failed by chance, and a longer one is then tried again.
    QList<QList<Action>> accepted;

    // Asked between batches, not within one. With a limit of 100, 96 replays done and 8 jobs, the
    // last batch may bring the count to 104.
    bool outOfBudget() const { return replays >= o.reduceReplays || clock.elapsed() / 1000 >= o.reduceSeconds; }

    // Which of the candidates fail the same way; each one's list is cut at the failing step.
    std::vector<std::optional<QList<Action>>> test(const std::vector<QList<Action>> &candidates)
    {
        std::vector<Child> children;
        for (const QList<Action> &steps : candidates) {
            const int n = replays++;
            Child c;
            const QString base = QStringLiteral("%1/try-%2").arg(dir).arg(n);
            saveSteps(base + QStringLiteral(".txt"), seed, steps);
            c.record = base + QStringLiteral(".rec");
            c.log = base + QStringLiteral(".err");
            c.summary = base + QStringLiteral(".out");
            c.arguments = childArguments(o) << QStringLiteral("--replay") << base + QStringLiteral(".txt")
                                            << QStringLiteral("--record") << c.record;
            children.push_back(c);
        }
        runAll(children, jobs);
        std::vector<std::optional<QList<Action>>> out;
        for (std::size_t i = 0; i < children.size(); ++i) {
            const Child &c = children[i];
            // A failure of another kind counts as no failure, or the list would drift from the
            // defect being shrunk to a different one.
            if (c.passed || c.signature != signature) {
                out.push_back(std::nullopt);
                continue;
            }
            QList<Action> steps = candidates[i];
            // A replay skips nothing, so its n-th step is the candidate's n-th.
            if (c.failingStep > 0 && c.failingStep < steps.size())
                steps = steps.mid(0, c.failingStep);
            out.push_back(steps);
        }
        return out;
    }

    // Cuts the list into n parts and tries each part alone, then the list without each part. A
    // success restarts with the shorter list, a round without one makes the parts smaller. It ends
    // when single steps have been tried without success, or when the budget is spent.
    QList<Action> run(QList<Action> steps)
    {
        int n = 2;
        while (steps.size() >= 2 && !outOfBudget()) {
            const qsizetype size = steps.size();
            n = int(std::min<qsizetype>(n, size));
            std::vector<QList<Action>> subsets;
            std::vector<QList<Action>> complements;
            for (int i = 0; i < n; ++i) {
                // Multiplying before dividing spreads the remainder: 10 steps in 4 parts give 0-2,
                // 2-5, 5-7 and 7-10, with no gap or overlap. As n is at most the size, no part is
                // empty.
                const qsizetype from = size * i / n;
                const qsizetype to = size * (i + 1) / n;
                subsets.push_back(steps.mid(from, to - from));
                complements.push_back(steps.mid(0, from) + steps.mid(to));
            }
            bool reduced = false;
            // Single parts come first because a success there shortens the list the most.
            for (auto *group : {&subsets, &complements}) {
                if (group == &complements && n == 2)
                    continue; // the complements of two halves are the halves
                for (std::size_t at = 0; at < group->size() && !reduced && !outOfBudget(); at += std::size_t(jobs)) {
                    const std::vector<QList<Action>> batch(group->begin() + qsizetype(at),
                                                           group->begin() + qsizetype(std::min(group->size(), at + std::size_t(jobs))));
                    const auto results = test(batch);
                    for (const auto &r : results) {
                        // The first success in order is taken and the rest of the batch dropped,
                        // since those candidates were cut from the longer list.
                        if (r) {
                            steps = *r;
                            accepted << steps;
                            reduced = true;
                            break;
                        }
                    }
                }
                if (reduced) {
                    // After one part did, start over with halves. After leaving one part out, n -
                    // 1 keeps the remaining parts at about the size they had.
                    n = group == &subsets ? 2 : std::max(n - 1, 2);
                    break;
                }
            }
            if (!reduced) {
                // Each part is then one step, so finer cuts do not exist. Otherwise the parts are
                // halved, up to one per step: a list of 7 goes through 2, 4 and 7.
                if (n >= steps.size())
                    break;
                n = int(std::min<qsizetype>(steps.size(), qsizetype(n) * 2));
            }
        }
        return steps;
    }
};

void printFailure(const Child &c, const QString &what)
{
    say(QStringLiteral("MONKEY FAILED %1: %2").arg(what, c.headline));
    for (const QString &f : c.frames.mid(0, 8))
        say(QStringLiteral("    ") + f);
}

// Reports and shrinks one failing run; returns the shortest list's path.
void reduceFailure(const RunnerOptions &o, const Child &failed, quint64 seed, const QString &name, int jobs)
{
    std::optional<ActionList> full = ActionList::load(failed.record);
    if (!full) {
        say(QStringLiteral("  (no list was recorded)"));
        return;
    }
    // At least one step is kept when the failing step is unknown.
    QList<Action> steps = full->actions.mid(0, std::max(1, failed.failingStep));
    const QString fullPath = QStringLiteral("%1/%2-full.txt").arg(o.out, name);
    saveSteps(fullPath, seed, steps);
    say(QStringLiteral("  the run's %1 steps up to the failure: %2").arg(steps.size()).arg(fullPath));
    if (!o.reduce) {
        say(QStringLiteral("  replay: %1 --replay %2").arg(QCoreApplication::applicationFilePath(), fullPath));
        return;
    }
    Reducer r(o, QStringLiteral("%1/%2-reduce").arg(o.out, name), failed.signature, seed, jobs);
    QDir().mkpath(r.dir);
    // The list must fail again when replayed before it can be shrunk. Tried at the same time:
    // the list without the steps that acted on nothing, and from the last program start on.
    std::vector<QList<Action>> first(3, steps);
    QList<Action> acting;
    for (qsizetype i = 0; i < steps.size(); ++i) {
        // Two kinds of step are kept whatever their mark: the last, where the failure showed, and
        // any beyond the end of the skipped marks.
        if (i + 1 == steps.size() || i >= full->skipped.size() || !full->skipped[i])
            acting << steps[i];
    }
    first.push_back(acting);
    int lastStart = 0;
    // Leaves the last start that lies within the cut list; 0 means there is nothing before it to
    // drop.
    for (int s : full->starts) {
        if (s < steps.size())
            lastStart = s;
    }
    if (lastStart > 0) {
        first.push_back(steps.mid(lastStart));
        QList<Action> fromStart;
        for (qsizetype i = lastStart; i < steps.size(); ++i) {
            if (i + 1 == steps.size() || i >= full->skipped.size() || !full->skipped[i])
                fromStart << steps[i];
        }
        first.push_back(fromStart);
    }
    std::optional<QList<Action>> again;
    // Several of the first candidates may fail again; the shortest of them is where shrinking
    // begins.
    for (const auto &result : r.test(first)) {
        if (result && (!again || result->size() < again->size()))
            again = result;
    }
    if (!again) {
        say(QStringLiteral("  the failure did not come back in 3 replays of the list; it depends on timing"));
        say(QStringLiteral("  replay: %1 --replay %2").arg(QCoreApplication::applicationFilePath(), fullPath));
        return;
    }
    // Puts the starting list in as well, so that accepted is not empty when last() is called and
    // the confirmation below has something to fall back on.
    r.accepted << *again;
    // The result is not used: each list that failed on the way is in accepted, with the shortest
    // at the end.
    r.run(*again);
    // The shortest list that fails again, trying back through the longer ones.
    QList<Action> shortest = r.accepted.last();
    int reproduced = 0;
    r.jobs = 3;
    // Replays each list three times, side by side, outside the budget. If accepted holds lists of
    // 40, 20 and 5 steps and the 5 do not fail again, the 20 are tried next, for at most five
    // lists. If none fails again, the last one tried is written with 0 of 3.
    for (qsizetype i = r.accepted.size() - 1, tries = 0; i >= 0 && tries < 5; --i, ++tries) {
        shortest = r.accepted[i];
        reproduced = 0;
        for (const auto &result : r.test(std::vector<QList<Action>>(3, shortest)))
            reproduced += result ? 1 : 0;
        if (reproduced > 0)
            break;
    }
    const QString minPath = QStringLiteral("%1/%2-min.txt").arg(o.out, name);
    saveSteps(minPath, seed, shortest);
    say(QStringLiteral("  shortest list: %1 steps (from %2; %3 replays, %4 s), failed again in %5 of 3 replays: %6")
            .arg(shortest.size())
            .arg(steps.size())
            .arg(r.replays)
            .arg(r.clock.elapsed() / 1000)
            .arg(reproduced)
            .arg(minPath));
    if (shortest.size() <= 40) {
        for (const Action &a : shortest)
            say(QStringLiteral("    ") + a.toLine().left(160));
    }
    say(QStringLiteral("  replay: %1 --replay %2").arg(QCoreApplication::applicationFilePath(), minPath));
}

} // namespace

const char *usage()
{
    return "usage: vidoma_monkey [--seed N] [--seeds K] [--actions N] [--jobs J] [--out DIR]\n"
           "                     [--record FILE] [--replay FILE [--reduce]] [--no-reduce]\n"
           "                     [--limit-ms MS] [--reduce-replays N] [--reduce-seconds S]\n"
           "Runs K seeds from N (default: a seed from the clock), each for N random actions\n"
           "(--steps is the same) in a child process, J at a time. A failing run's list of actions\n"
           "is shrunk to the fewest that still fail; both lists are written to DIR (default:\n"
           "monkey-out) and can be run again with --replay. --record names the list of a single\n"
           "seed's run (default: DIR/seed-N.txt).\n";
}

// On false, error holds the message and o may be partly filled. Later options overwrite earlier
// ones.
bool parseOptions(int argc, char *argv[], RunnerOptions &o, QString &error)
{
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        // Moves i on to the value, so the loop does not read it as an option of its own.
        const auto value = [&](QString &into) {
            if (i + 1 >= argc) {
                error = arg + QStringLiteral(" needs a value");
                return false;
            }
            into = QString::fromLocal8Bit(argv[++i]);
            return true;
        };
        // Works for number fields of any type: the parsed value is converted to the field's own
        // type, for which the reference has to be stripped from decltype.
        const auto number = [&](auto &into) {
            QString v;
            if (!value(v))
                return false;
            bool ok = false;
            const qlonglong n = v.toLongLong(&ok);
            if (!ok || n < 0) {
                error = arg + QStringLiteral(" needs a number");
                return false;
            }
            into = std::remove_reference_t<decltype(into)>(n);
            return true;
        };
        bool ok = true;
        if (arg == u"--help" || arg == u"-h")
            o.help = true;
        else if (arg == u"--child")
            o.child = true;
        else if (arg == u"--seed") {
            ok = number(o.seed);
            // Tells a given seed of 0 from no seed at all.
            o.seedGiven = true;
        } else if (arg == u"--seeds")
            ok = number(o.seeds);
        else if (arg == u"--steps" || arg == u"--actions")
            ok = number(o.steps);
        else if (arg == u"--jobs")
            ok = number(o.jobs);
        else if (arg == u"--limit-ms")
            ok = number(o.limitMs);
        else if (arg == u"--replay")
            ok = value(o.replay);
        else if (arg == u"--record")
            ok = value(o.record);
        else if (arg == u"--out")
            ok = value(o.out);
        else if (arg == u"--reduce")
            o.reduceAsked = true;
        else if (arg == u"--no-reduce")
            o.reduce = false;
        else if (arg == u"--reduce-replays")
            ok = number(o.reduceReplays);
        else if (arg == u"--reduce-seconds")
            ok = number(o.reduceSeconds);
        else {
            error = QStringLiteral("unknown argument: ") + arg;
            return false;
        }
        if (!ok)
            return false;
    }
    // number() lets 0 through, so "--seeds 0" is turned down here; zero steps are allowed.
    if (o.seeds < 1 || o.steps < 0) {
        error = QStringLiteral("--seeds must be at least 1");
        return false;
    }
    return true;
}

// Returns 0 if all passed, 1 if a run or the replay failed and 2 if the list to replay cannot be
// read.
int runMonkey(const RunnerOptions &given)
{
    // QCoreApplication keeps references to argc and argv, so both are declared before it and
    // outlive it.
    int argc = 1;
    char name[] = "vidoma_monkey";
    char *argv[] = {name, nullptr};
    QCoreApplication application(argc, argv);
    RunnerOptions o = given;
    if (o.out.isEmpty())
        o.out = QStringLiteral("monkey-out");
    QDir().mkpath(o.out);
    o.out = QDir(o.out).absolutePath();
    const int cores = std::max(1, QThread::idealThreadCount());
    QElapsedTimer clock;
    clock.start();

    if (!o.replay.isEmpty()) {
        const std::optional<ActionList> list = ActionList::load(o.replay);
        if (!list) {
            say(QStringLiteral("cannot read the list %1").arg(o.replay));
            return 2;
        }
        say(QStringLiteral("monkey: replaying %1 (%2 steps, seed %3)").arg(o.replay).arg(list->actions.size()).arg(list->seed));
        std::vector<Child> one(1);
        Child &c = one[0];
        const QString base = QStringLiteral("%1/replay").arg(o.out);
        // The new record goes to a file of its own by default and leaves the replayed list as it
        // was.
        c.record = o.record.isEmpty() ? base + QStringLiteral(".rec") : o.record;
        c.log = base + QStringLiteral(".err");
        c.summary = base + QStringLiteral(".out");
        c.arguments = childArguments(o) << QStringLiteral("--replay") << QFileInfo(o.replay).absoluteFilePath()
                                        << QStringLiteral("--record") << c.record;
        runAll(one, 1);
        if (c.passed) {
            say(QStringLiteral("monkey: the replay passed (%1 s): %2").arg(c.seconds, 0, 'f', 1).arg(c.result));
            return 0;
        }
        printFailure(c, QStringLiteral("replay of ") + o.replay);
        say(QStringLiteral("  the child's report: %1").arg(c.log));
        // A replay is shrunk only on request, while failing seeds further down are shrunk unless
        // --no-reduce was given.
        if (o.reduceAsked)
            reduceFailure(o, c, list->seed, QStringLiteral("replay"), o.jobs > 0 ? o.jobs : cores);
        return 1;
    }

    // A seed from the clock stays below 1000000000, short enough to type again by hand.
    const quint64 first = o.seedGiven ? o.seed : quint64(QDateTime::currentMSecsSinceEpoch() % 1000000000);
    const int jobs = o.jobs > 0 ? o.jobs : std::min(cores, o.seeds);
    say(QStringLiteral("monkey: seeds %1..%2, %3 steps each, %4 at a time; lists and logs in %5")
            .arg(first)
            .arg(first + quint64(o.seeds) - 1)
            .arg(o.steps)
            .arg(jobs)
            .arg(o.out));
    std::vector<Child> children;
    for (int i = 0; i < o.seeds; ++i) {
        const quint64 seed = first + quint64(i);
        Child c;
        const QString base = QStringLiteral("%1/seed-%2").arg(o.out).arg(seed);
        // The name from --record is used for a single seed only, as several children would write
        // over each other's list.
        c.record = (o.seeds == 1 && !o.record.isEmpty()) ? o.record : base + QStringLiteral(".txt");
        c.log = base + QStringLiteral(".err");
        c.summary = base + QStringLiteral(".out");
        c.arguments = childArguments(o) << QStringLiteral("--seed") << QString::number(seed) << QStringLiteral("--steps")
                                        << QString::number(o.steps) << QStringLiteral("--record") << c.record;
        children.push_back(c);
    }
    qint64 steps = 0;
    runAll(children, jobs, [&](Child &c) {
        // The children end in any order, so the seed is read back from the arguments instead of
        // being counted.
        const QString seed = c.arguments.at(c.arguments.indexOf(QStringLiteral("--seed")) + 1);
        if (c.passed) {
            static const QRegularExpression count(QStringLiteral("steps=(\\d+)"));
            // A summary without "steps=" gives an empty capture, which converts to 0. Failed runs
            // count up to their failing step.
            steps += count.match(c.result).captured(1).toLongLong();
            say(QStringLiteral("seed %1: passed in %2 s: %3").arg(seed).arg(c.seconds, 0, 'f', 1).arg(c.result.mid(10)));
        } else {
            steps += c.failingStep;
            say(QStringLiteral("seed %1: FAILED at step %2 after %3 s: %4 [%5]")
                    .arg(seed)
                    .arg(c.failingStep)
                    .arg(c.seconds, 0, 'f', 1)
                    .arg(c.headline, c.signature));
        }
    });
    // The rate of the runs themselves, without the shrinking that follows a failure.
    const double runSeconds = double(clock.elapsed()) / 1000.0;
    int failures = 0;
    // Shrinking waits until all seeds are done, so its replays do not compete with the runs. It
    // goes by index, which gives back the seed because the children were added in seed order.
    for (std::size_t i = 0; i < children.size(); ++i) {
        const Child &c = children[i];
        if (c.passed)
            continue;
        ++failures;
        const quint64 seed = first + quint64(i);
        printFailure(c, QStringLiteral("seed %1").arg(seed));
        say(QStringLiteral("  the child's report: %1").arg(c.log));
        reduceFailure(o, c, seed, QStringLiteral("seed-%1").arg(seed), o.jobs > 0 ? o.jobs : cores);
    }
    // The rate uses the runs' time alone: 12000 actions in 60 s give 200 per second however long
    // the shrinking took. The lower bound of 0.001 s avoids a division by zero.
    say(QStringLiteral("monkey: %1 seeds, %2 actions, %3 failed, %4 s (runs %5 s, %6 actions/s)")
            .arg(o.seeds)
            .arg(steps)
            .arg(failures)
            .arg(double(clock.elapsed()) / 1000.0, 0, 'f', 1)
            .arg(runSeconds, 0, 'f', 1)
            .arg(double(steps) / std::max(runSeconds, 0.001), 0, 'f', 0));
    return failures == 0 ? 0 : 1;
}
