// The monkey's outer process: its command line, the child processes that run the steps
// (so that a crash, a sanitizer's report or a hang is seen from outside), and the shrinking
// of a failing list.
#pragma once

#include <QString>
#include <QtGlobal>

struct RunnerOptions {
    bool help = false;
    bool child = false;
    bool seedGiven = false;
    quint64 seed = 0;
    int seeds = 1;
    int steps = 2500;
    int jobs = 0;           // children at a time; 0: one per core
    QString replay;         // a list to replay instead of random steps
    QString record;         // where the steps are written
    QString out;            // where lists and logs go
    int limitMs = 1000;
    bool reduce = true;     // shrink a failing run's list (replays: only when asked)
    bool reduceAsked = false;
    int reduceReplays = 600;
    int reduceSeconds = 900;
};

bool parseOptions(int argc, char *argv[], RunnerOptions &options, QString &error);
const char *usage();

// Runs the seeds (or the replay) in children; 0 if every run passed.
int runMonkey(const RunnerOptions &options);
