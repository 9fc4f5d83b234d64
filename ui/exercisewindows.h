// Which window shows each kind of exercise.
#pragma once

#include "content/catalogue.h"

class ExerciseFrame;
class Host;

using ExerciseWindowMaker = ExerciseFrame *(*)(Host &, const CatalogueEntry &);

ExerciseWindowMaker exerciseWindow(ExerciseKind kind);
