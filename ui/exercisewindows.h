// Which window shows each kind of exercise.
#pragma once

#include "content/catalogue.h"

#include <span>

class ExerciseFrame;
class Host;

// The window showing exercise, its go-to row offering exercises; null where the exercise's
// content has no window.
using ExerciseWindowMaker = ExerciseFrame *(*)(Host &, const CatalogueEntry &exercise,
                                              std::span<const CatalogueEntry> exercises);

struct KindWindow {
    ExerciseKind kind;
    ExerciseWindowMaker make;
};

// Every kind with the window that shows it, one row each.
std::span<const KindWindow> kindWindows();
ExerciseWindowMaker exerciseWindow(ExerciseKind kind);
