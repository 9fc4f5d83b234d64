// The window of an exercise of a lesson file, of the exercise's kind.
#pragma once

#include "content/lesson.h"

class ExerciseFrame;
class Host;

// Null where the exercise cannot be shown. The application gives a lesson file's pictures
// with their paths joined to the file's folder, so they open as they are.
ExerciseFrame *makeFileExercise(Host &host, const lesson::Lesson &lesson, int exerciseIndex);
