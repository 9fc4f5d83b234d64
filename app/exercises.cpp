#include "app/app.h"

#include "ui/exercisewindows.h"
#include "ui/filelessonwindows.h"

void registerExerciseWindows(App &app)
{
    for (const KindWindow &w : kindWindows())
        app.setExerciseWindow(w.kind, [make = w.make](App &a, const CatalogueEntry &exercise) {
            return make(a, a.builtInLesson(), exercise, a.exercises());
        });
    // The lesson App hands over has its picture paths joined to the file's folder already.
    app.setFileExerciseWindow(makeFileExercise);
}
