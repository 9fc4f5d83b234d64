// How the benchmark plays the exercises as a learner would: which window each one is, how
// a run starts, where the answer goes and what the right answer is.
#pragma once

#include "app/app.h"

#include <QString>

class QWidget;

namespace drive {

struct ExerciseRow {
    const char *key;        // as given on the command line: 1, 2a, 2b, 3, 4
    const char *label;      // in the table
    Exercise exercise;
    const char *menuButton; // the main menu's button that opens it
    const char *window;     // the window's objectName
};

inline constexpr ExerciseRow exercises[] = {
    {"1", "v02d1", Exercise::Ex1, "Button1", "v02d1"},
    {"2a", "v02d2 2/a", Exercise::Ex2a, "Button2", "v02d2"},
    {"2b", "v02d2 2/b", Exercise::Ex2b, "AniPushButton1", "v02d2"},
    {"3", "v02d3", Exercise::Ex3, "Button3", "v02d3"},
    {"4", "v02d4", Exercise::Ex4, "Button4", "v02d4"},
};

const ExerciseRow *findExercise(const QString &key);

// The open top-level window of that objectName, or nullptr.
QWidget *findWindow(const QString &name);

// A key press and its release, carrying the typed text, as a keyboard sends them.
void key(QWidget *target, int key, Qt::KeyboardModifiers modifiers, const QString &text);
void typeText(QWidget *target, const QString &text);
void pressEnter(QWidget *target);

// Clicks Start (or Restart).
void startRun(QWidget *exercise);
// The box the learner types the current answer into.
QWidget *answerBox(QWidget *exercise);
// Puts the right answer of the current item into its box (and the stem box, if it has one).
void fillRightAnswer(QWidget *exercise);
// Whether the run is over: every item or gap answered.
bool runDone(QWidget *exercise);
// Answers every item of a run right, one Enter each; returns how many it answered.
int playRun(QWidget *exercise);
// The window's Close button.
void closeExercise(QWidget *exercise);

// Empties a text box.
void clearBox(QWidget *box);
// The text a box holds.
QString boxText(const QWidget *box);

} // namespace drive
