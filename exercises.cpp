/*
 * Registers one factory per exercise, each making a new window whenever it is called. Ex2a and
 * Ex2b get the same class built from the same argument, so the factory itself does not tell them
 * apart.
 */
#include "exercises.h"

#include "ex1/v02d1.h"
#include "ex2/v02d2.h"
#include "gapfill/v02d3.h"
#include "gapfill/v02d4.h"
#include "shell/app.h"

void registerExerciseWindows(App &app)
{
    app.setExerciseWindow(Exercise::Ex1, [](App &a) -> ExerciseFrame * { return new v02d1(a); });
    app.setExerciseWindow(Exercise::Ex2a, [](App &a) -> ExerciseFrame * { return new v02d2(a); });
    app.setExerciseWindow(Exercise::Ex2b, [](App &a) -> ExerciseFrame * { return new v02d2(a); });
    app.setExerciseWindow(Exercise::Ex3, [](App &a) -> ExerciseFrame * { return new v02d3(a); });
    app.setExerciseWindow(Exercise::Ex4, [](App &a) -> ExerciseFrame * { return new v02d4(a); });
}
