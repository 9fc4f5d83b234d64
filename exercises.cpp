#include "exercises.h"

#include "ex1/v02d1.h"
#include "shell/app.h"

void registerExerciseWindows(App &app)
{
    (void)app;
    app.setExerciseWindow(Exercise::Ex1, [](App &a) -> QWidget * { return new v02d1(a); });
}
