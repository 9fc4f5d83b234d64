// The window of exercises 2/a and 2/b: the learner completes the present-tense form of a
// verb for the pronoun on show, written out (2/a) or as a picture (2/b).
#pragma once

#include "core/diagnosis.h"
#include "kinds/conjugation.h"
#include "kinds/conjugationrun.h"
#include "ui/frame/exerciseframe.h"

#include <QString>

#include <optional>

class MultiLineBox;
class QLabel;
class QLineEdit;
class QPushButton;

// A lesson's conjugation exercise in place of the built-in 2/a and 2/b: its items, how it
// shows the person, its texts; the window keeps to that one mode.
struct ConjugationDesign {
    const FrameDesign &frame;
    std::span<const conjugation::Item> items{};
    conjugation::Mode mode = conjugation::Mode::Words;
    QString heading{}; // above the list of forms: "2. Put in the correct endings."
    QString caption{}; // after the title: " 2."
    QString solution{}; // Solution's message starts with it
    Exercise own{};     // its key in the go-to row
};

class v02d2 : public ExerciseFrame {
    Q_OBJECT
public:
    // The built-in 2/a and 2/b: items as their lesson gives them, which outlive the window;
    // solution: what Solution's message starts with; exercises: the go-to row's.
    v02d2(Host &app, std::span<const conjugation::Item> items, const QString &solution,
          std::span<const CatalogueEntry> exercises);
    // A lesson's exercise, which outlives the window.
    v02d2(Host &app, const ConjugationDesign &lessonExercise, std::span<const CatalogueEntry> exercises);
    // The frame of 2/a and 2/b, which a lesson's exercise starts from.
    static const FrameDesign &builtInFrame();

    void openedAs(Exercise exercise) override;

    // What the run has reached, for tests and tools that watch it.
    const conjugation::Run &run() const { return m_run; }
    int itemNo() const { return m_run.itemNo(); }
    int solvedCount() const { return m_run.solvedCount(); }

private:
    v02d2(Host &app, const FrameDesign &frame, std::span<const conjugation::Item> items, const QString &solution,
          std::span<const CatalogueEntry> exercises, const ConjugationDesign *lessonExercise);
    const conjugation::Item &item(int k) const { return m_items[std::size_t(k)]; }

    void Change(conjugation::Mode mode);
    void nevmas();
    void describeItem();

    void startClicked();
    void nextClicked();
    void solutionClicked();
    void mode2aClicked();
    void mode2bClicked();
    void focusStartAfterSwitch();

    void WrongAnswer(const QString &answer, int item, const QString &accepted);
    void RightAnswer(const QString &accepted, conjugation::Outcome outcome);
    void showItem();

    QPushButton *Command1;
    QPushButton *Command2;
    QPushButton *Command4;
    QPushButton *Command5; // the frame's "2&a", a mode button here
    QPushButton *Command6; // the frame's "2&b", a mode button here
    QLabel *Label2;
    QLabel *Label3;
    QLabel *Image1;
    QLabel *Label1;
    QLineEdit *Text1;
    MultiLineBox *Text2;

    std::span<const conjugation::Item> m_items;
    const ConjugationDesign *m_lesson = nullptr; // null for the built-in 2/a and 2/b
    QString m_solution;
    conjugation::Run m_run;
};
