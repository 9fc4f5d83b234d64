#include "exercises.h"

#include "shell/app.h"

void registerExerciseWindows(App &app)
{
    (void)app;
}
