// The one application object: shared state, the services the windows use, and the
// operations that move the learner between windows.
#pragma once

#include "app/lessonfiles.h"
#include "content/catalogue.h"
#include "content/lesson.h"
#include "content/lessoncatalogue.h"
#include "ui/host.h"
#include "ui/module1.h"

#include <QList>
#include <QPointer>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>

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

// Makes the window of a lesson file's exercise, given by its index in the lesson, its go-to
// row offering the lesson's rows.
using FileExerciseFactory =
    std::function<ExerciseFrame *(Host &, const lesson::Lesson &, int, std::span<const CatalogueEntry>)>;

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

    void setFileExerciseWindow(FileExerciseFactory factory) { m_fileFactory = std::move(factory); }

    // The lesson open now: the built-in one (read from its file when the object is made), or
    // a lesson file; the menus offer its exercises.
    bool builtInLessonOpen() const { return !m_fileLesson.has_value(); }
    const lesson::Lesson &currentLesson() const { return m_fileLesson ? *m_fileLesson : m_builtIn; }
    const lesson::Lesson &builtInLesson() const { return m_builtIn; }
    std::span<const CatalogueEntry> exercises() const { return m_catalogue.entries(); }

    // Where Open lesson asks for a file; the toolkit's dialog unless replaced.
    void setFilePicker(LessonFilePicker &picker) { m_picker = &picker; }
    // Opens the lesson file (or imports the exercise file) at path. A file that cannot be
    // opened leaves the open lesson as it is: its errors go to tellErrors, then into a
    // message box over `over`. A file imported with questions skipped shows the report.
    // Returns whether the lesson was opened.
    bool openLesson(const QString &path, QWidget *over,
                    const std::function<void(const QStringList &)> &tellErrors = {});
    // Open lesson...: the file picker, then openLesson.
    void chooseLesson(QWidget *over);
    void useBuiltInLesson();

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
    void lessonChanged();
    void makeMenu();

    Module1 m_module;
    Feedback &m_feedback;
    RandomSource &m_random;
    std::function<void()> m_quit;
    std::map<ExerciseKind, ExerciseFactory> m_factories;
    FileExerciseFactory m_fileFactory;
    FileDialogPicker m_fileDialog;
    LessonFilePicker *m_picker = &m_fileDialog;
    lesson::Lesson m_builtIn;
    std::optional<lesson::Lesson> m_fileLesson;
    LessonCatalogue m_catalogue;
    // The lesson and rows a window being replaced was made of, kept until it has gone.
    std::optional<lesson::Lesson> m_retiredLesson;
    LessonCatalogue m_retiredCatalogue;
    QPointer<sobre> m_about;
    QPointer<alap> m_menu;
    QPointer<hatter> m_background;
    // Declared after the background it keeps the other windows above.
    std::unique_ptr<BackgroundStacking> m_stacking;
    bool m_ending = false;
};
