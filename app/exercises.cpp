#include "app/app.h"

#include "ui/exercisewindows.h"

void registerExerciseWindows(App &app)
{
    for (const KindWindow &w : kindWindows())
        app.setExerciseWindow(w.kind, [make = w.make](App &a, const CatalogueEntry &exercise) {
            return make(a, exercise, catalogue::entries());
        });
}
