// How the benchmark plays the exercises as a learner would: which window each one is, how
// a run starts, where the answer goes and what the right answer is.
#pragma once

#include "app/app.h"

#include <QList>
#include <QString>

class QWidget;

namespace drive {

struct ExerciseRow {
    QString key;    // as given on the command line: the catalogue's id
    QString label;  // in the table: the window, and the exercise where a window shows several
    Exercise exercise;
    QString window; // the window's objectName
};

// Every exercise of the catalogue, in its order.
const QList<ExerciseRow> &exercises();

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
