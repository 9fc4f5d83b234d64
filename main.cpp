#include "exercises.h"
#include "shell/app.h"
#include "shell/feedback.h"
#include "shell/look.h"
#include "shell/randomsource.h"

#include <QApplication>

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
    for (const QPointer<QWidget> &w : App::windows())
        delete w.data();
    return status;
}
