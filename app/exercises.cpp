#include "app/app.h"

#include "ui/ex1/v02d1.h"
#include "ui/ex2/v02d2.h"
#include "ui/gapfill/v02d3.h"
#include "ui/gapfill/v02d4.h"

void registerExerciseWindows(App &app)
{
    app.setExerciseWindow(Exercise::Ex1, [](App &a) -> ExerciseFrame * { return new v02d1(a); });
    app.setExerciseWindow(Exercise::Ex2a, [](App &a) -> ExerciseFrame * { return new v02d2(a); });
    app.setExerciseWindow(Exercise::Ex2b, [](App &a) -> ExerciseFrame * { return new v02d2(a); });
    app.setExerciseWindow(Exercise::Ex3, [](App &a) -> ExerciseFrame * { return new v02d3(a); });
    app.setExerciseWindow(Exercise::Ex4, [](App &a) -> ExerciseFrame * { return new v02d4(a); });
}
