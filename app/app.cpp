#include "app/app.h"

#include "platform/stacking.h"
#include "ui/alap.h"
#include "ui/frame/exerciseframe.h"
#include "ui/hatter.h"
#include "ui/sobre.h"

#include <QApplication>
#include <QScreen>

App::App(Feedback &feedback, RandomSource &random)
    : m_feedback(feedback)
    , m_random(random)
    , m_quit([] { QCoreApplication::quit(); })
    , m_stacking(std::make_unique<BackgroundStacking>([this]() -> QWidget * { return m_background.data(); }))
{
}

App::~App() = default;

sobre *App::aboutWindow() const
{
    return m_about;
}

alap *App::mainMenu() const
{
    return m_menu;
}

hatter *App::background() const
{
    return m_background;
}

void App::setExerciseWindow(ExerciseKind kind, ExerciseFactory factory)
{
    m_factories[kind] = std::move(factory);
}

void App::start()
{
    m_about = new sobre(*this);
}

void App::OpenExercise(Exercise target, QWidget *caller)
{
    const CatalogueEntry &exercise = catalogue::entry(target);
    const auto found = m_factories.find(exercise.kind);
    if (found == m_factories.end())
        return;
    // A window that is already closing has been replaced: a second request from it would
    // leave two exercise windows open.
    if (caller && !caller->isVisible())
        return;
    if (target == Exercise::Ex2a)
        m_module.ConjMode = 2;
    else if (target == Exercise::Ex2b)
        m_module.ConjMode = 3;
    ExerciseFrame *window = found->second(*this, exercise);
    // Content without a window of its own opens nothing, and the caller stays.
    if (!window)
        return;
    window->show();
    // The load has run; the window's own step after it (the conjugation window fixes its
    // mode there) comes before the caller goes.
    window->openedAs(target);
    if (caller)
        caller->close();
}

void App::ShowAboutWindow()
{
    if (m_about) {
        m_about->show();
        m_about->raise();
        m_about->activateWindow();
    } else {
        m_about = new sobre(*this);
    }
    m_about->enterAboutMode();
}

void App::showMainMenu()
{
    if (m_menu) {
        m_menu->raise();
        m_menu->activateWindow();
        return;
    }
    m_menu = new alap(*this);
    m_menu->show();
}

void App::showBackground()
{
    if (!m_background) {
        m_background = new hatter;
        // Where no window manager maximises it, the window still covers the screen.
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            m_background->setGeometry(screen->availableGeometry());
    }
    m_background->showMaximized();
}

QList<QPointer<QWidget>> App::windows()
{
    QList<QPointer<QWidget>> open;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (!w->parentWidget())
            open << w;
    }
    return open;
}

void App::endProgram()
{
    m_ending = true;
    // Hidden at once and deleted, never closed: no close handling runs, so AboutSeen stays
    // as it is. The deletion waits for the event loop because the End button's own window
    // is among them.
    for (const QPointer<QWidget> &w : windows()) {
        w->hide();
        w->deleteLater();
    }
    m_quit();
}
