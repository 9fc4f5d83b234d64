// The one application object: shared state, the services the windows use, and the
// operations that move the learner between windows.
#pragma once

#include "content/catalogue.h"
#include "ui/host.h"
#include "ui/module1.h"

#include <QList>
#include <QPointer>

#include <functional>
#include <map>
#include <memory>

class Feedback;
class QWidget;
class BackgroundStacking;
class ExerciseFrame;
class RandomSource;
class alap;
class hatter;
class sobre;

// Makes a fresh window of one kind for the exercise of the catalogue it is given; the
// window's load runs in it.
class App;
using ExerciseFactory = std::function<ExerciseFrame *(App &, const CatalogueEntry &)>;

// Makes every kind's window known to the application object.
void registerExerciseWindows(App &app);

class App final : public Host {
public:
    App(Feedback &feedback, RandomSource &random);
    App(const App &) = delete;
    App &operator=(const App &) = delete;
    ~App();

    Module1 &module() override { return m_module; }
    Feedback &feedback() const override { return m_feedback; }
    RandomSource &random() const override { return m_random; }

    // Each kind's window makes itself known here; until then the buttons of its exercises
    // open nothing.
    void setExerciseWindow(ExerciseKind kind, ExerciseFactory factory);

    // Program start: the About window in splash mode.
    void start();

    void OpenExercise(Exercise target, QWidget *caller) override;
    void ShowAboutWindow() override;
    void showMainMenu() override;
    void showBackground() override;

    // The program's open windows; menus and other popups belong to them and are left out.
    static QList<QPointer<QWidget>> windows();

    // The End button: every window goes at once, with no close handling.
    void endProgram() override;
    bool ending() const override { return m_ending; }
    // What End finally does; the event loop's quit unless replaced.
    void setQuit(std::function<void()> quit) { m_quit = std::move(quit); }

    sobre *aboutWindow() const;
    alap *mainMenu() const;
    hatter *background() const;

private:
    Module1 m_module;
    Feedback &m_feedback;
    RandomSource &m_random;
    std::function<void()> m_quit;
    std::map<ExerciseKind, ExerciseFactory> m_factories;
    QPointer<sobre> m_about;
    QPointer<alap> m_menu;
    QPointer<hatter> m_background;
    // Declared after the background it keeps the other windows above.
    std::unique_ptr<BackgroundStacking> m_stacking;
    bool m_ending = false;
};
