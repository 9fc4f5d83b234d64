// Carries out one step on whatever the program shows at that moment; a step whose window or
// control is not there does nothing, as a click on an empty spot would.
#pragma once

#include "actions.h"

#include <QString>

class QWidget;

struct Performed {
    enum Outcome {
        Done,
        Skipped, // nothing to act on
        Again,   // the window was first activated, as a window manager does on a click; the
                 // step runs once the event loop has handled that
    };
    Outcome outcome = Done;
    QString problem; // a check made around the step itself failed
};

Performed perform(const Action &action, int attempt);

// The visible window with that objectName; the most recently shown if there are several.
QWidget *findWindow(const QString &name);
