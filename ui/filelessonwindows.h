// The window of an exercise of a lesson file, of the exercise's kind.
#pragma once

#include "content/lesson.h"

class ExerciseFrame;
class Host;

// Null where the exercise cannot be shown; pictures' paths are as the lesson gives them.
ExerciseFrame *makeFileExercise(Host &host, const lesson::Lesson &lesson, int exerciseIndex);
