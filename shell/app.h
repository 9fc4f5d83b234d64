// The one application object: shared state, the services the windows use, and the
// operations that move the learner between windows.
#pragma once

#include "shell/alap.h"
#include "shell/hatter.h"
#include "shell/module1.h"
#include "shell/sobre.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>

class Feedback;
class RandomSource;

enum class Exercise { Ex1, Ex2a, Ex2b, Ex3, Ex4 };

class App {
public:
    using WindowFactory = std::function<QWidget *(App &)>;

    App(Feedback &feedback, RandomSource &random);
    App(const App &) = delete;
    App &operator=(const App &) = delete;

    Module1 m;
    Feedback &feedback;
    RandomSource &random;

    // Each exercise window makes itself known here; until then its buttons open nothing.
    void setExerciseWindow(Exercise exercise, WindowFactory factory);

    // Program start: the About window in splash mode.
    void start();

    void OpenExercise(Exercise target, QWidget *caller);
    void ShowAboutWindow();
    void showMainMenu();
    void showBackground();

    // The program's open windows; menus and other popups belong to them and are left out.
    static QList<QPointer<QWidget>> windows();

    // The End button: every window goes at once, with no close handling.
    void endProgram();
    bool ending() const { return m_ending; }
    std::function<void()> quit;

    sobre *aboutWindow() const;
    alap *mainMenu() const;
    hatter *background() const;

private:
    std::map<Exercise, WindowFactory> m_factories;
    QPointer<sobre> m_about;
    QPointer<alap> m_menu;
    QPointer<hatter> m_background;
    bool m_ending = false;
};
