#include "exercises.h"
#include "shell/app.h"
#include "shell/feedback.h"
#include "shell/look.h"
#include "shell/randomsource.h"

#include <QApplication>
#include <QPointer>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    look::setUpApplication();

    MessageBoxFeedback feedback;
    ClockRandom random;
    App app(feedback, random);
    registerExerciseWindows(app);
    app.start();
    const int status = QApplication::exec();
    // Menus are top-level widgets owned by their windows: delete only the windows.
    QList<QPointer<QWidget>> windows;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (!w->parentWidget())
            windows << w;
    }
    for (const QPointer<QWidget> &w : windows)
        delete w.data();
    return status;
}
