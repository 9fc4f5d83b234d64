#include "ui/filelessonwindows.h"

// Placeholder until the windows of file lessons are built: nothing opens yet.
ExerciseFrame *makeFileExercise(Host &, const lesson::Lesson &, int)
{
    return nullptr;
}
