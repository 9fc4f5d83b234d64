#include "app/app.h"

#include "content/builtincontent.h"
#include "platform/stacking.h"
#include "ui/feedback.h"
#include "ui/alap.h"
#include "ui/frame/exerciseframe.h"
#include "ui/hatter.h"
#include "ui/sobre.h"

#include <QApplication>
#include <QScreen>

#include <utility>

namespace {

// A box shows at most this many lines of a long list; the rest are counted.
QString listed(const QStringList &lines)
{
    constexpr qsizetype shown = 20;
    if (lines.size() <= shown)
        return lines.join(QLatin1Char('\n'));
    return lines.first(shown).join(QLatin1Char('\n'))
        + QStringLiteral("\n... and %1 more").arg(lines.size() - shown);
}

} // namespace

App::App(Feedback &feedback, RandomSource &random)
    : m_feedback(feedback)
    , m_random(random)
    , m_quit([] { QCoreApplication::quit(); })
    // Read once in the process: a file that does not read, or does not fit the built-in
    // windows' tables, stops the program there.
    , m_builtIn(builtin::loaded())
    , m_catalogue(LessonCatalogue::builtIn(m_builtIn))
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

bool App::openLesson(const QString &path, QWidget *over, const std::function<void(const QStringList &)> &tellErrors)
{
    const lessonfiles::Opened opened = lessonfiles::open(path);
    const QString title = m_module.TitleText + QStringLiteral("     Open lesson");
    if (!opened.lesson) {
        if (tellErrors)
            tellErrors(opened.errors);
        m_feedback.message(QMessageBox::Warning, title,
                           QStringLiteral("This file cannot be opened as a lesson; the lesson stays as it was."),
                           listed(opened.errors), over);
        return false;
    }
    m_retiredLesson = std::exchange(m_fileLesson, opened.lesson);
    m_retiredCatalogue = std::exchange(m_catalogue, LessonCatalogue::of(*m_fileLesson));
    lessonChanged();
    if (!opened.skippedReport.isEmpty()) {
        m_feedback.message(QMessageBox::Information, title,
                           QStringLiteral("Some questions of this file were not imported:"),
                           listed(opened.skippedReport.split(QLatin1Char('\n'), Qt::SkipEmptyParts)), m_menu.data());
    }
    return true;
}

void App::chooseLesson(QWidget *over)
{
    const QString path = m_picker->chooseLessonFile(over, QStringLiteral("Open lesson"), lessonfiles::dialogFilter());
    if (!path.isEmpty())
        openLesson(path, over);
}

void App::useBuiltInLesson()
{
    if (!m_fileLesson)
        return;
    m_retiredLesson = std::exchange(m_fileLesson, std::nullopt);
    m_retiredCatalogue = std::exchange(m_catalogue, LessonCatalogue::builtIn(m_builtIn));
    lessonChanged();
}

// The menu's rows are laid out when it is made: an open menu is replaced by one of the new
// lesson, where the old one stood.
void App::lessonChanged()
{
    if (!m_menu)
        return;
    QPointer<alap> old = m_menu;
    makeMenu();
    old->close();
}

void App::makeMenu()
{
    m_menu = new alap(*this, exercises());
    QObject::connect(m_menu, &alap::openLessonRequested, m_menu, [this] { chooseLesson(m_menu); });
    QObject::connect(m_menu, &alap::builtInLessonRequested, m_menu, [this] { useBuiltInLesson(); });
    m_menu->show();
}

void App::OpenExercise(Exercise target, QWidget *caller)
{
    if (m_fileLesson) {
        const int index = int(target);
        // A window that is already closing has been replaced, as below.
        if (!m_fileFactory || index < 0 || index >= m_fileLesson->exercises.size() || (caller && !caller->isVisible()))
            return;
        ExerciseFrame *window = m_fileFactory(*this, *m_fileLesson, index, exercises());
        if (!window)
            return;
        window->show();
        if (caller)
            caller->close();
        return;
    }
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
    makeMenu();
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
