// Which window shows each kind of exercise.
#pragma once

#include "content/catalogue.h"
#include "content/lesson.h"

#include <span>

class ExerciseFrame;
class Host;

// The window showing a built-in exercise with its content from the built-in lesson as it was
// read, its go-to row offering exercises; null where the exercise's content has no window.
// The window keeps what it needs of the lesson.
using ExerciseWindowMaker = ExerciseFrame *(*)(Host &, const lesson::Lesson &builtIn, const CatalogueEntry &exercise,
                                              std::span<const CatalogueEntry> exercises);

struct KindWindow {
    ExerciseKind kind;
    ExerciseWindowMaker make;
};

// Every kind with the window that shows it, one row each.
std::span<const KindWindow> kindWindows();
ExerciseWindowMaker exerciseWindow(ExerciseKind kind);
