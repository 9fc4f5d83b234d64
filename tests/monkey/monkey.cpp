// The monkey: random steps through the whole program, as a learner who clicks and types
// anything would take them, with checks after every step. Runs each seed in a child process
// and shrinks the steps of a failing run to the fewest that still fail.

#include "driver.h"
#include "runner.h"
#include "ui/look.h"

#include <QApplication>

#include <cstdio>
#include <cstring>

#ifdef __linux__
#include <csignal>
#include <sys/prctl.h>
#endif

namespace {

void quietOffscreen(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // The offscreen platform says so for each raise, grab and size hint.
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    const char *kind = type == QtDebugMsg ? "debug" : type == QtInfoMsg ? "info" : type == QtWarningMsg ? "warning"
                                                                                                       : "critical";
    std::fprintf(stderr, "qt %s: %s\n", kind, qPrintable(message));
    if (type == QtFatalMsg)
        std::abort();
}

int child(int argc, char *argv[], const RunnerOptions &options)
{
#ifdef __linux__
    // A child does not outlive its runner, when that is stopped: its steps would be no one's.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
#endif
    qInstallMessageHandler(quietOffscreen);
#ifdef Q_OS_WIN
    // The offscreen platform reads its fonts from a folder of the toolkit's own, which a
    // Windows install lacks: with none, all text is measured and drawn as empty boxes. The
    // system's fonts stand in.
    if (qEnvironmentVariableIsEmpty("QT_QPA_FONTDIR")) {
        const QString root = qEnvironmentVariable("SystemRoot", qEnvironmentVariable("WINDIR"));
        if (!root.isEmpty())
            qputenv("QT_QPA_FONTDIR", QString(root + QLatin1String("/Fonts")).toLocal8Bit());
    }
#endif
    look::setUpIdentity();
    QApplication application(argc, argv);
    look::setUpApplication();
    DriverOptions d;
    d.seed = options.seed;
    d.steps = options.steps;
    d.recordPath = options.record;
    d.limitMs = options.limitMs;
    if (!options.replay.isEmpty()) {
        QString error;
        d.replay = ActionList::load(options.replay, &error);
        if (!d.replay) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 2;
        }
    }
    Driver driver(std::move(d));
    return driver.run();
}

} // namespace

int main(int argc, char *argv[])
{
    RunnerOptions options;
    QString error;
    if (!parseOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "%s\n\n%s", qPrintable(error), usage());
        return 2;
    }
    if (options.help) {
        std::fputs(usage(), stdout);
        return 0;
    }
    if (options.child)
        return child(argc, argv, options);
    return runMonkey(options);
}
