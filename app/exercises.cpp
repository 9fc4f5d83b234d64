#include "app/app.h"

#include "ui/exercisewindows.h"

void registerExerciseWindows(App &app)
{
    for (const ExerciseKind kind : {ExerciseKind::Sentences, ExerciseKind::Conjugation, ExerciseKind::GapFill})
        app.setExerciseWindow(kind, [kind](App &a, const CatalogueEntry &exercise) {
            return exerciseWindow(kind)(a, exercise, catalogue::entries());
        });
}
