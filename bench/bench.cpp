// The benchmark: start-up, window opening, keys, checks, pastes and peak memory of Vidoma!,
// each measured beside a floor that plain Qt code reaches, printed as one table.
//   vidoma_bench [--runs N] [--only start|windows|memory|keys] [--exercise 1|2a|2b|3|4]
//   vidoma_bench --blueprint splash|menu|1|2a|2b|3|4   prints what the floor probe is given
#include "app/app.h"
#include "bench/blueprint.h"
#include "bench/drive.h"
#include "bench/probe.h"
#include "content/exercises.h"
#include "core/randomsource.h"
#include "ui/alap.h"
#include "ui/feedback.h"
#include "ui/hatter.h"
#include "ui/look.h"
#include "ui/sobre.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QProcess>
#include <QScreen>
#include <QSysInfo>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <random>

namespace {

// The boxes and beeps are counted, not shown: a check's figure is the program's own work.
class SilentFeedback final : public Feedback {
public:
    // The counts run on across every exercise and run in this process; keyRows prints them in its
    // last note. The children have counts of their own, which are not added here.
    void beep() override { ++m_beeps; }
    int beeps() const { return m_beeps; }
    int messages() const { return m_messages; }

protected:
    void showMessage(QMessageBox::Icon, const QString &, const QString &, const QString &) override { ++m_messages; }

private:
    int m_beeps = 0;
    int m_messages = 0;
};

// The seed is fixed, so two invocations of the benchmark draw the same sequence as long as the
// calls come in the same order. The engine is not reset between runs: a later run in the same
// process goes on where the one before it stopped.
class FixedRandom final : public RandomSource {
public:
    // The distribution is made anew for each call; the state that must last is the engine's.
    // Results run from 0 up to but not including 1.
    double uniform() override { return std::uniform_real_distribution<double>(0.0, 1.0)(m_engine); }

private:
    std::mt19937_64 m_engine{20250101};
};

// The figure and its floors take turns in going first, so that drift favours neither: in the
// order given in even runs, the other way round in odd ones.
void takeTurns(int run, std::initializer_list<std::function<void()>> steps)
{
    // With steps A, B, C, run 0 calls A, B, C and run 1 calls C, B, A; the middle one keeps its
    // place. The steps are finished when this returns, so callers may pass lambdas that capture
    // their loop variables by reference.
    if (run % 2 == 0) {
        for (const auto &step : steps)
            step();
    } else {
        for (auto step = std::rbegin(steps); step != std::rend(steps); ++step)
            (*step)();
    }
}

// The list is taken by value because it is sorted here. The caller's list must keep its run order,
// since ratioSpread pairs two lists by index.
double median(QList<double> values)
{
    // An empty list gives 0, which is what a memory mark that no child printed comes out as.
    if (values.isEmpty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    // For 20 values this is the mean of the 10th and 11th (indexes 9 and 10); for 3 it is the
    // value at index 1.
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

// The middle half of the runs (first to third quartile), and the whole range.
QString spreadOf(QList<double> values, const std::function<QString(double)> &shown)
{
    if (values.isEmpty())
        return QStringLiteral("no runs");
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    // The quartiles are picked by index, without interpolation. For n = 20 they are indexes 5 and
    // 14, which leaves five values outside on either side; for n = 4 they are 1 and 2. Under four
    // runs the 1 is not taken off, so n = 3 gives indexes 0 and 2, the whole range, and n = 1
    // gives index 0 twice.
    return QStringLiteral("%1–%2, all %3–%4")
        .arg(shown(values[n / 4]), shown(values[(3 * n) / 4 - (n >= 4 ? 1 : 0)]), shown(values.first()),
             shown(values.last()));
}

QString spread(const QList<double> &ms)
{
    // Three significant digits, whatever the size: 12.345 is shown as 12.3 and 0.01234 as 0.0123.
    return spreadOf(ms, [](double v) { return QString::number(v, 'g', 3); }) + QStringLiteral(" ms");
}

// The values come in KiB, as the probes' memory readings do, and are divided by 1024 only for
// display.
QString spreadMiB(const QList<double> &kib)
{
    return spreadOf(kib, [](double v) { return QString::number(v / 1024.0, 'f', 1); }) + QStringLiteral(" MiB");
}

// The ratio of each run to the floor's run beside it.
QString ratioSpread(const QList<double> &figure, const QList<double> &floor)
{
    // Index i must be the same run in both lists. That holds because each run appends once to
    // either list, whichever step goes first. Figures of 110 and 120 beside floors of 100 and 100
    // give 1.10 and 1.20, and the spread is then taken over these ratios, not over the two
    // medians.
    QList<double> ratios;
    for (qsizetype i = 0; i < std::min(figure.size(), floor.size()); ++i)
        ratios << figure[i] / floor[i];
    return spreadOf(ratios, [](double v) { return QString::number(v, 'f', 2); }) + QStringLiteral("×");
}

// Clock readings stay in whole nanoseconds until a difference has been taken; only the difference
// is turned into milliseconds.
constexpr double msPerNs = 1e-6;
// About 16.7 ms, one frame at 60 Hz. It is the limit for keys, checks and pastes, and for the
// first open of the 300-gap text.
constexpr double frameMs = 1000.0 / 60.0;
constexpr double lessonReadGoalMs = 50.0;

// One child process: what it printed, name by name, and when it was started.
struct Child {
    std::map<QByteArray, qint64> values;
    // Read from bench::nowNs in this process and subtracted from a time the child reports, so
    // parent and child must read the same clock.
    qint64 startedNs = 0;
    bool ok = false;
    qint64 value(const char *name) const
    {
        // A lookup with find adds no entry and works on a const map. A result of -1 means that the
        // child printed no such name.
        const auto found = values.find(name);
        return found == values.end() ? -1 : found->second;
    }
};

// This blocks until the child has ended, so the children run one after another and do not compete
// with each other for the processor.
Child runChild(const QString &program, const QStringList &args)
{
    QProcess process;
    // The children run on the benchmark's own platform: offscreen, or a real X display.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QGuiApplication::platformName());
    process.setProcessEnvironment(env);
    // Only standard output is parsed for figures. With the channels apart, messages on standard
    // error cannot break into a line, and they can still be shown if the child fails.
    process.setProcessChannelMode(QProcess::SeparateChannels);
    Child child;
    // Taken before the process is started, so that creating and loading it counts towards a start
    // figure.
    child.startedNs = bench::nowNs();
    process.start(program, args);
    // A child gets 60 seconds. After that it is killed, and the second wait lets QProcess collect
    // its end before the output and exit status are read.
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
    }
    // A figure is a line of exactly two words, such as "painted 123456", which sets
    // values["painted"] to 123456. Lines of any other shape are skipped, and a name printed twice
    // keeps its last value.
    for (const QByteArray &line : process.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> parts = line.trimmed().split(' ');
        if (parts.size() == 2)
            child.values[parts[0]] = parts[1].toLongLong();
    }
    child.ok = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (!child.ok) {
        // The arguments are cut to 40 characters because a blueprint is passed as a whole JSON
        // text and would fill the terminal.
        std::fprintf(stderr, "failed: %s %s\n%s", qPrintable(program), qPrintable(args.join(u' ').left(40)),
                     process.readAllStandardError().constData());
    }
    return child;
}

// One line of the printed table, with its cells already formatted. The fields stand in the order
// of the table's columns, and the row functions below fill them by position.
struct Row {
    QString figure;
    QString vidoma;
    QString floor;
    QString ratio;
    QString goal;
};

QString ms(double value)
{
    return value < 1.0 ? QString::number(value, 'f', 3) + QStringLiteral(" ms")
         : value < 10.0 ? QString::number(value, 'f', 2) + QStringLiteral(" ms")
                        : QString::number(value, 'f', 1) + QStringLiteral(" ms");
}

QString mib(double kib)
{
    return QString::number(kib / 1024.0, 'f', 1) + QStringLiteral(" MiB");
}

// A row that is only there to show how much of a figure one part of its floor explains (the
// fonts, say) is marked "reference": the goal is judged against the full floor.
enum class Judged { Goal, Reference };

constexpr double timeGoal = 1.3;
// A learner's start to the main menu has a tighter goal than the other times.
constexpr double startGoal = 1.15;
// Memory is judged by the difference from the bare window's peak, not by a ratio.
constexpr double memoryGoalMiB = 10.0;
constexpr double menuMemoryGoalMiB = 8.0;
// Exercise 1's right answer shows the next picture; the check must leave room for it.
constexpr double ex1CheckGoalMs = 0.3;

QString met(bool yes, const QString &goal)
{
    return (yes ? QStringLiteral("yes") : QStringLiteral("no")) + QStringLiteral(" (") + goal + u')';
}

Row timeRow(const QString &figure, double vidoma, double floor, const QString &floorName,
            Judged judged = Judged::Goal, double goal = timeGoal)
{
    // The goal is judged on the unrounded ratio: 1.304 is shown as 1.30× and still misses a goal
    // of 1.3.
    const double ratio = vidoma / floor;
    return {figure, ms(vidoma), ms(floor) + QStringLiteral(" (") + floorName + u')',
            QString::number(ratio, 'f', 2) + QStringLiteral("×"),
            judged == Judged::Reference ? QStringLiteral("reference")
                                        : met(ratio <= goal, QStringLiteral("≤ %1×").arg(goal, 0, 'f', 2))};
}

Row memoryRow(const QString &figure, double vidomaKiB, double floorKiB, const QString &floorName,
              Judged judged = Judged::Goal, double goalMiB = memoryGoalMiB)
{
    // 61440 KiB beside a floor of 51200 KiB gives 10.0, shown as "+10.0 MiB", which just meets a
    // goal of 10. The plus is added by hand because number formatting writes only a minus, which
    // appears when the figure is below its floor.
    const double over = (vidomaKiB - floorKiB) / 1024.0;
    return {figure, mib(vidomaKiB), mib(floorKiB) + QStringLiteral(" (") + floorName + u')',
            QStringLiteral("%1%2 MiB").arg(over >= 0 ? "+" : "").arg(over, 0, 'f', 1),
            judged == Judged::Reference ? QStringLiteral("reference")
                                        : met(over <= goalMiB, QStringLiteral("≤ +%1 MiB").arg(goalMiB, 0, 'f', 0))};
}

Row frameRow(const QString &figure, const QList<double> &values)
{
    // The unit is cut from each value and added once at the end, as in "0.123 / 4.56 / 12.0 ms".
    // One value at or over a frame turns the whole row to "no".
    QStringList shown;
    bool within = true;
    for (double v : values) {
        shown << ms(v).chopped(3);
        within = within && v < frameMs;
    }
    return {figure, shown.join(QStringLiteral(" / ")) + QStringLiteral(" ms"), QStringLiteral("—"),
            QStringLiteral("—"), met(within, QStringLiteral("< 1 frame"))};
}

// A figure with a goal of its own in milliseconds, with the spread of its runs.
Row msGoalRow(const QString &figure, double value, const QString &spread, double goalMs)
{
    return {figure, ms(value) + QStringLiteral(" (") + spread + u')', QStringLiteral("—"), QStringLiteral("—"),
            met(value <= goalMs, QStringLiteral("≤ %1 ms").arg(goalMs, 0, 'f', 1))};
}

// describeWindows must run first: the later steps pass the blueprints it stores to the floor
// probe. After it, startRows, windowRows, memoryRows and keyRows can each be left out. They add to
// m_rows and m_notes in the order they are called, and print writes both out at the end.
class Bench {
public:
    Bench(int runs, const QString &exercise)
        : m_runs(runs)
        , m_exercise(exercise)
        , m_app(m_feedback, m_random)
    {
        // The exercise windows are registered here, before open asks m_app for one of them.
        registerExerciseWindows(m_app);
        const QString dir = QCoreApplication::applicationDirPath();
        // Both probes are looked for in the benchmark's own directory, whatever the current
        // directory is.
        m_startProbe = dir + QStringLiteral("/vidoma_bench_start");
        m_floorProbe = dir + QStringLiteral("/vidoma_bench_floor");
    }

    void describeWindows();
    void startRows();
    void windowRows();
    void memoryRows();
    void keyRows();
    void print() const;
    // The blueprint of "splash", "menu" or an exercise key, for running a floor by hand.
    QString blueprintOf(const QString &name) const
    {
        if (name == QLatin1String("splash"))
            return json(m_splash);
        if (name == QLatin1String("menu"))
            return json(m_menu);
        const auto found = m_windows.find(name);
        // An unknown name gives an empty string, so main prints an empty line for it.
        return found == m_windows.end() ? QString() : json(found->second);
    }

private:
    QWidget *open(const drive::ExerciseRow &row);
    bool chosen(const drive::ExerciseRow &row) const
    {
        return m_exercise.isEmpty() || m_exercise == row.key;
    }
    double timed(const std::function<void()> &action, QWidget *painted = nullptr, bool *sawPaint = nullptr);
    double timedToPaint(const std::function<void()> &action, QWidget *painted, bool *sawPaint, double *idleMs);
    QString json(const QJsonObject &print) const
    {
        // The compact form has no line breaks or indentation; the text is handed to the floor
        // probe as a single argument.
        return QString::fromUtf8(QJsonDocument(print).toJson(QJsonDocument::Compact));
    }

    int m_runs;
    QString m_exercise; // empty for all
    // m_feedback and m_random must stay declared above m_app. Members are built in order of
    // declaration and m_app's constructor is given both; on the way out m_app is destroyed first.
    SilentFeedback m_feedback;
    FixedRandom m_random;
    App m_app;
    QString m_startProbe;
    QString m_floorProbe;
    QJsonObject m_splash;
    QJsonObject m_menu;
    std::map<QString, QJsonObject> m_windows; // by key
    QList<Row> m_rows;
    QStringList m_notes;
    // Peak memory of the bare splash window, in KiB. startRows and memoryRows both add to it, so
    // readings taken by the first also serve the second.
    QList<double> m_bareFloorKiB;
};

void Bench::describeWindows()
{
    m_app.start();
    // Only its controls are wanted: no hand-over to the menu, however slow this run is.
    if (auto *hold = m_app.aboutWindow()->findChild<QTimer *>(QStringLiteral("Timer1")))
        hold->stop();
    bench::settle();
    m_splash = blueprint::describe(m_app.aboutWindow());
    // Each window is deleted as soon as it has been described, so that it is not still around when
    // the next one is shown.
    delete m_app.aboutWindow();
    m_app.showMainMenu();
    bench::settle();
    m_menu = blueprint::describe(m_app.mainMenu());
    delete m_app.mainMenu();
    delete m_app.background();
    // Every exercise is described, even when --exercise names one, because memoryRows uses all the
    // blueprints and blueprintOf may be asked for any of them.
    for (const drive::ExerciseRow &row : drive::exercises()) {
        QWidget *w = open(row);
        m_windows[row.key] = blueprint::describe(w);
        delete w;
    }
    for (const drive::ExerciseRow &row : drive::exercises()) {
        m_notes << QStringLiteral("%1 floor: QMainWindow with its menus; %2")
                       .arg(row.label, blueprint::census(m_windows[row.key]));
    }
}

// Opens the exercise through the application and then looks its window up by row.window. The
// callers delete the window themselves when they are done with it.
QWidget *Bench::open(const drive::ExerciseRow &row)
{
    m_app.OpenExercise(row.exercise, nullptr);
    QWidget *w = drive::findWindow(row.window);
    // Focus moves, and the gaps' checks with them, need the window to be the active one.
    QElapsedTimer timer;
    // The wait is bounded: after 2 seconds it goes on even if the window has not become active.
    timer.start();
    while (QApplication::activeWindow() != w && timer.elapsed() < 2000)
        QCoreApplication::processEvents();
    bench::settle();
    return w;
}

void Bench::startRows()
{
    const QString splash = json(m_splash);
    const QString menu = json(m_menu);
    // Index 0 is the splash and index 1 the main menu, in these lists and in figureArgs, prints
    // and names alike.
    QList<double> figure[2], texts[2], bare[2];
    QList<double> menuFloor;
    const QStringList figureArgs[2] = {{QStringLiteral("splash")}, {QStringLiteral("menu")}};
    const QString *prints[2] = {&splash, &menu};
    for (int i = 0; i < m_runs; ++i) {
        for (int which = 0; which < 2; ++which) {
            // The time from just before the child's start to its first paint. A start at
            // 1,300,000,000 ns and a paint at 1,500,000,000 ns give 200 ms.
            const auto elapsed = [](const Child &c) { return double(c.value("painted") - c.startedNs) * msPerNs; };
            takeTurns(i, {
                [&] { figure[which] << elapsed(runChild(m_startProbe, figureArgs[which])); },
                [&] {
                    // The menu's floor is the whole of a start: the splash, then the
                    // background and the menu.
                    if (which == 0) {
                        texts[0] << elapsed(runChild(m_floorProbe, {QStringLiteral("start"), QStringLiteral("texts"), splash}));
                    } else {
                        menuFloor << elapsed(runChild(m_floorProbe, {QStringLiteral("menu"), splash, menu}));
                    }
                },
                [&] {
                    const Child c = runChild(m_floorProbe, {QStringLiteral("start"), QStringLiteral("bare"), *prints[which]});
                    bare[which] << elapsed(c);
                    // Only the splash's reading is kept, because memoryRows measures its floor
                    // with the same bare splash window and the two sets are joined.
                    if (which == 0)
                        m_bareFloorKiB << double(c.value("hwm"));
                },
            });
        }
    }
    const QString names[2] = {QStringLiteral("start → splash painted"),
                              QStringLiteral("start → main menu painted, splash hold cut to 0 after the splash has painted")};
    // The first row of each pair is judged against a floor that shows the same texts; the second
    // sets the same median beside a bare window, for reference only.
    m_rows << timeRow(names[0], median(figure[0]), median(texts[0]), QStringLiteral("same texts"));
    m_rows << timeRow(names[0] + QStringLiteral(", beside a bare window"), median(figure[0]), median(bare[0]),
                      QStringLiteral("bare window"), Judged::Reference);
    m_rows << timeRow(names[1], median(figure[1]), median(menuFloor),
                      QStringLiteral("splash's texts, then a full-screen colour and the menu's texts"), Judged::Goal,
                      startGoal);
    m_rows << timeRow(names[1] + QStringLiteral(", beside a bare window"), median(figure[1]), median(bare[1]),
                      QStringLiteral("bare window"), Judged::Reference);
    m_notes << QStringLiteral("start → main menu, spread of the runs: Vidoma! %1, floor %2; ratio of each pair: %3")
                   .arg(spread(figure[1]), spread(menuFloor), ratioSpread(figure[1], menuFloor));
}

void Bench::windowRows()
{
    const QString menu = json(m_menu);
    for (const drive::ExerciseRow &row : drive::exercises()) {
        if (!chosen(row))
            continue;
        const QString print = json(m_windows[row.key]);
        QList<double> figure, floor;
        for (int i = 0; i < m_runs; ++i) {
            const auto one = [&] {
                // "open" is a duration that the child has measured itself, so nothing is
                // subtracted here and the start of the process is not part of it.
                figure << double(runChild(m_startProbe, {QStringLiteral("window"), row.key})
                                     .value("open"))
                              * msPerNs;
            };
            const auto other = [&] {
                // The floor is given the menu's blueprint as well as the exercise's, in that
                // order.
                floor << double(runChild(m_floorProbe, {QStringLiteral("window"), menu, print}).value("open"))
                             * msPerNs;
            };
            takeTurns(i, {one, other});
        }
        m_rows << timeRow(QStringLiteral("first open of %1: create, show, first paint").arg(row.label),
                          median(figure), median(floor), QStringLiteral("same controls"));
    }
    // The file lesson's figures belong to no single exercise, so they are left out when one has
    // been chosen.
    if (!m_exercise.isEmpty())
        return;
    // A teacher's text at the most gaps a lesson allows, laid out as it flows.
    QList<double> fileGaps;
    // These runs have no floor beside them; the median is held against a fixed time instead.
    for (int i = 0; i < m_runs; ++i)
        fileGaps << double(runChild(m_startProbe, {QStringLiteral("filegaps"), QStringLiteral("300")}).value("open"))
                        * msPerNs;
    m_rows << msGoalRow(QStringLiteral("first open of a file lesson's gap-fill text of 300 gaps: create, show, first paint"),
                        median(fileGaps), spread(fileGaps), frameMs);
    // The largest lesson file a teacher may give, read and checked as Open lesson does.
    QList<double> reads;
    qint64 bytes = 0;
    for (int i = 0; i < m_runs; ++i) {
        const Child child = runChild(m_startProbe, {QStringLiteral("lessonread")});
        // Overwritten in each run; the last value goes into the row's name.
        bytes = child.value("bytes");
        reads << double(child.value("read")) * msPerNs;
    }
    m_rows << msGoalRow(QStringLiteral("reading and checking a lesson file of %1 bytes").arg(bytes), median(reads),
                        spread(reads), lessonReadGoalMs);
}

void Bench::memoryRows()
{
    const QString splash = json(m_splash);
    const QString menu = json(m_menu);
    std::map<QByteArray, QList<double>> marks;
    // A reference, not a copy. After startRows with 20 runs it already holds 20 readings, and the
    // loop below brings it to 40; with --only memory it starts empty and ends at 20.
    QList<double> &floor = m_bareFloorKiB;
    // What plain Qt holds once it has shown the texts, or the menu's controls and then an
    // exercise's: how much of the figure the fonts and the toolkit's widgets alone explain.
    std::map<QByteArray, QList<double>> references;
    for (int i = 0; i < m_runs; ++i) {
        const auto one = [&] {
            // One session child gives a reading for each of its marks at once, such as "splash",
            // "menu" and "after-" with an exercise key.
            const Child c = runChild(m_startProbe, {QStringLiteral("session")});
            for (const auto &[name, value] : c.values)
                marks[name] << double(value);
        };
        const auto other = [&] {
            floor << double(
                runChild(m_floorProbe, {QStringLiteral("start"), QStringLiteral("bare"), splash}).value("hwm"));
            references["splash"] << double(
                runChild(m_floorProbe, {QStringLiteral("start"), QStringLiteral("texts"), splash}).value("hwm"));
            references["menu"] << double(
                runChild(m_floorProbe, {QStringLiteral("start"), QStringLiteral("texts"), menu}).value("hwm"));
            for (const drive::ExerciseRow &row : drive::exercises()) {
                // The key must be built just like the session's mark, since rows looks up marks
                // and references with the same name.
                references[QByteArray("after-") + row.key.toLatin1()] << double(
                    runChild(m_floorProbe, {QStringLiteral("window"), menu, json(m_windows[row.key])})
                        .value("hwm"));
            }
        };
        takeTurns(i, {one, other});
    }
    // Taken after the loop, so that it covers all the readings, those from startRows included. The
    // same median is the floor of every judged memory row.
    const double floorKiB = median(floor);
    const auto rows = [&](const QString &figure, const QByteArray &mark, const QString &referenceName) {
        // Each mark gives two rows and a note: the judged row against the bare window, its spread,
        // and a reference row against plain Qt with the same texts or controls. Only the "menu"
        // mark has the tighter goal.
        m_rows << memoryRow(figure, median(marks[mark]), floorKiB, QStringLiteral("bare window"), Judged::Goal,
                            mark == "menu" ? menuMemoryGoalMiB : memoryGoalMiB);
        m_notes << QStringLiteral("%1, spread of the runs: Vidoma! %2, floor %3")
                       .arg(figure, spreadMiB(marks[mark]), spreadMiB(floor));
        m_rows << memoryRow(figure + QStringLiteral(", beside ") + referenceName, median(marks[mark]),
                            median(references[mark]), referenceName, Judged::Reference);
    };
    rows(QStringLiteral("peak memory at the splash"), "splash", QStringLiteral("same texts"));
    rows(QStringLiteral("peak memory at the main menu"), "menu", QStringLiteral("same texts"));
    for (const drive::ExerciseRow &row : drive::exercises()) {
        rows(QStringLiteral("peak memory after %1").arg(row.label), QByteArray("after-") + row.key.toLatin1(),
             QStringLiteral("plain menu, then its controls"));
    }
}

// Times an action together with everything settle then handles, so work the action puts off is
// part of the figure. With painted left null no paint is watched, which suits callers that want
// only the time.
double Bench::timed(const std::function<void()> &action, QWidget *painted, bool *sawPaint)
{
    // The watch is armed before the action, so that a paint made during the action itself is seen
    // too.
    bench::PaintWatch watch;
    if (painted)
        watch.arm(painted);
    // collectBegin and collectEnd stand outside the two clock readings, so their own cost is not
    // in the figure.
    bench::collectBegin();
    const qint64 start = bench::nowNs();
    action();
    bench::settle();
    const qint64 end = bench::nowNs();
    bench::collectEnd();
    if (sawPaint)
        *sawPaint = watch.painted();
    return double(end - start) * msPerNs;
}

// Until the window has painted the action's result, which is when the learner sees it: only
// posted events are handled, the update request among them, so that what the program leaves
// for the idle window (its zero timers) is timed apart, as idleMs.
double Bench::timedToPaint(const std::function<void()> &action, QWidget *painted, bool *sawPaint, double *idleMs)
{
    bench::PaintWatch watch;
    watch.arm(painted);
    bench::collectBegin();
    const qint64 start = bench::nowNs();
    action();
    // Handling one posted event can post another, hence the repeated passes. The loop stops at the
    // first paint, and 100 passes bound it on a platform where posted events alone bring none.
    for (int pass = 0; pass < 100 && !watch.painted(); ++pass)
        QCoreApplication::sendPostedEvents();
    // A platform that paints only from the event loop: then the whole of it, idle work included.
    if (!watch.painted())
        bench::settle();
    const qint64 end = bench::nowNs();
    bench::collectEnd();
    *sawPaint = watch.painted();
    // What was left for the idle window runs now and is counted from the end reading. If settle
    // already had to run above, that work is in the returned time instead and idleMs has little
    // left to show.
    bench::settle();
    *idleMs = double(bench::nowNs() - end) * msPerNs;
    return double(end - start) * msPerNs;
}

void Bench::keyRows()
{
    // Words with blanks, as text copied from elsewhere would be: 1 MiB of characters.
    QString big;
    // Whole sentences are added until the length is reached or passed; the cut below then brings
    // it to exactly 1,048,576 characters.
    while (big.size() < 1024 * 1024)
        big += QStringLiteral("Az asztal az ajt\u00F3 mellett van. ");
    big.truncate(1024 * 1024);
    // Set once, before the loop; each run's Ctrl+V pastes this same text.
    QGuiApplication::clipboard()->setText(big);

    for (const drive::ExerciseRow &row : drive::exercises()) {
        if (!chosen(row))
            continue;
        QList<double> typed, accent, check, idle, paste, afterPaste, pasteCheck;
        int unpainted = 0;
        qsizetype pastedLength = 0;
        for (int i = 0; i < m_runs; ++i) {
            // Each run works on a window of its own, so text and progress from one run do not
            // reach the next.
            QWidget *w = open(row);
            drive::startRun(w);
            bench::settle();
            QWidget *box = drive::answerBox(w);
            bool sawPaint = false;
            typed << timed([&] { drive::typeText(box, QStringLiteral("a")); }, box, &sawPaint);
            unpainted += sawPaint ? 0 : 1;
            // The semicolon key is expected to put é in the box, and the text is tested for it
            // just below. That test stands outside the timed action.
            accent << timed([&] { drive::key(box, Qt::Key_Semicolon, Qt::NoModifier, QStringLiteral(";")); }, box,
                            &sawPaint);
            unpainted += sawPaint ? 0 : 1;
            if (!drive::boxText(box).endsWith(QChar(0x00E9)))
                m_notes << QStringLiteral("%1: the accent key did not give \u00E9").arg(row.label);
            // The typed "a" and the accent must go before the right answer is filled in, or they
            // would be part of what is checked.
            drive::clearBox(box);
            drive::fillRightAnswer(w);
            bench::settle();
            double idleMs = 0;
            // The window is watched here rather than the box, and the time ends at its paint; the
            // work left for afterwards goes to idle.
            check << timedToPaint([&] { drive::pressEnter(box); }, w, &sawPaint, &idleMs);
            idle << idleMs;
            unpainted += sawPaint ? 0 : 1;

            // The box is asked for again after the check, so that the paste does not depend on the
            // earlier box still being the one to type in.
            QWidget *next = drive::answerBox(w);
            drive::clearBox(next);
            bench::settle();
            // "\x16" is the control character that Ctrl+V carries as its text, so the event looks
            // like one from a real keyboard.
            paste << timed([&] { drive::key(next, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16")); }, next,
                           &sawPaint);
            unpainted += sawPaint ? 0 : 1;
            // Read before the next key is typed, so that it is the length left by the paste alone.
            // The note below shows the last run's value.
            pastedLength = drive::boxText(next).size();
            // This key and the check after it are timed without a paint watch, so they do not
            // count towards unpainted.
            afterPaste << timed([&] { drive::typeText(next, QStringLiteral("a")); });
            pasteCheck << timed([&] { drive::pressEnter(next); });
            delete w;
            // main does not enter the event loop with exec, so objects handed to deleteLater are
            // deleted here on request, before the next run opens its window.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        m_rows << frameRow(QStringLiteral("%1: typed key / accent key / right answer checked").arg(row.label),
                           {median(typed), median(accent), median(check)});
        m_rows << frameRow(QStringLiteral("%1: 1 MiB paste / a key after it / its check").arg(row.label),
                           {median(paste), median(afterPaste), median(pasteCheck)});
        // Exercise 1's check is judged twice from the same runs: within a frame in the row above,
        // and against its own tighter limit here.
        if (row.exercise == Exercise::Ex1) {
            m_rows << msGoalRow(QStringLiteral("v02d1: right answer checked"), median(check), spread(check),
                                ex1CheckGoalMs);
            m_notes << QStringLiteral("v02d1: after the check's paint, the idle window's own work (the next "
                                      "picture made ready) took %1 (%2)")
                           .arg(ms(median(idle)), spread(idle));
        }
        m_notes << QStringLiteral("%1: the paste left %2 characters in the box").arg(row.label).arg(pastedLength);
        // Four actions in each run are watched: the typed key, the accent key, the check and the
        // paste. With 20 runs the count can reach 80.
        if (unpainted)
            m_notes << QStringLiteral("%1: %2 actions that should repaint did not").arg(row.label).arg(unpainted);
    }
    m_notes << QStringLiteral("checks: %1 beeps and %2 messages counted, not shown")
                   .arg(m_feedback.beeps())
                   .arg(m_feedback.messages());
}

void Bench::print() const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Without a screen the default size is invalid and the heading shows -1x-1.
    const QSize size = screen ? screen->size() : QSize();
    std::printf("Vidoma! benchmark: Qt %s, %s, QT_QPA_PLATFORM=%s, screen %dx%d, medians of %d runs, "
                "each figure interleaved with its floor\n\n",
                qVersion(), qPrintable(QSysInfo::prettyProductName()), qPrintable(QGuiApplication::platformName()),
                size.width(), size.height(), m_runs);
    std::printf("| Figure | Vidoma! | Floor | Ratio | Goal met |\n|---|---|---|---|---|\n");
    for (const Row &r : m_rows) {
        std::printf("| %s | %s | %s | %s | %s |\n", qPrintable(r.figure), qPrintable(r.vidoma), qPrintable(r.floor),
                    qPrintable(r.ratio), qPrintable(r.goal));
    }
    std::printf("\nGoals: time at most %.2f× its floor, start to the main menu %.2f×; peak memory at most the bare "
                "window's + %.0f MiB, at the main menu + %.0f MiB; keys, checks and pastes within one 60 Hz frame "
                "(%.1f ms), exercise 1's right-answer check %.1f ms. Rows marked reference set a figure beside a "
                "part of its floor. Under X the memory includes what is shared with the X server.\n",
                timeGoal, startGoal, memoryGoalMiB, menuMemoryGoalMiB, frameMs, ex1CheckGoalMs);
    for (const QString &note : m_notes)
        std::printf("- %s\n", qPrintable(note));
    std::fflush(stdout);
}

} // namespace

QtMessageHandler defaultHandler = nullptr;

// The offscreen platform's notes on what it cannot do say nothing about the figures.
void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // A message with either text is dropped whatever its type; the rest go on to the handler that
    // was there before.
    if (message.contains(QLatin1String("propagateSizeHints")) || message.contains(QLatin1String("XDG_RUNTIME_DIR")))
        return;
    // The pointer is still null between the installing of this handler and the assignment in main;
    // a message in that gap is dropped.
    if (defaultHandler)
        defaultHandler(type, context, message);
}

int main(int argc, char *argv[])
{
    // This must come before QApplication is built, because its constructor picks the platform. A
    // value already set by the caller is kept, which is how a run on a real display is chosen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Installed ahead of QApplication, so that messages from the platform's own start are filtered
    // too.
    defaultHandler = qInstallMessageHandler(quietHandler);
    QApplication application(argc, argv);
    look::setUpApplication();

    int runs = 20;
    QString only;
    QString blueprintName;
    QString exercise;
    const QStringList args = QCoreApplication::arguments();
    for (qsizetype i = 1; i < args.size(); ++i) {
        // A text that is no number is read as 0 and raised to 1, so there is at least one run. The
        // ++i takes the value along with its option; an option that comes last, without a value,
        // is ignored, as is an unknown one.
        if (args[i] == QLatin1String("--runs") && i + 1 < args.size())
            runs = std::max(1, args[++i].toInt());
        else if (args[i] == QLatin1String("--only") && i + 1 < args.size())
            only = args[++i];
        else if (args[i] == QLatin1String("--blueprint") && i + 1 < args.size())
            blueprintName = args[++i];
        else if (args[i] == QLatin1String("--exercise") && i + 1 < args.size())
            exercise = args[++i];
    }

    // Bench builds the App and asks for the application's directory, so it has to come after
    // QApplication and the look's set-up.
    Bench bench(runs, exercise);
    bench.describeWindows();
    // With --blueprint the windows are described and one description is printed; nothing is timed.
    if (!blueprintName.isEmpty()) {
        std::printf("%s\n", qPrintable(bench.blueprintOf(blueprintName)));
        return 0;
    }
    // Without --only all four parts run. A name that matches none of them skips them all, and
    // print still writes the heading, the goals and the notes from describeWindows.
    if (only.isEmpty() || only == QLatin1String("start"))
        bench.startRows();
    if (only.isEmpty() || only == QLatin1String("windows"))
        bench.windowRows();
    if (only.isEmpty() || only == QLatin1String("memory"))
        bench.memoryRows();
    if (only.isEmpty() || only == QLatin1String("keys"))
        bench.keyRows();
    bench.print();
    return 0;
}
