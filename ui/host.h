// What the windows ask of the application that shows them: the shared state and services,
// and the moves between windows.
#pragma once

#include "content/exercises.h"

class Feedback;
class Module1;
class QWidget;
class RandomSource;

class Host {
public:
    virtual Module1 &module() = 0;
    virtual Feedback &feedback() const = 0;
    virtual RandomSource &random() const = 0;

    virtual void OpenExercise(Exercise target, QWidget *caller) = 0;
    virtual void ShowAboutWindow() = 0;
    virtual void showMainMenu() = 0;
    virtual void showBackground() = 0;

    // The End button: every window goes at once, with no close handling.
    virtual void endProgram() = 0;
    virtual bool ending() const = 0;

protected:
    ~Host() = default;
};
