// Renders the program's windows to PNG files, for the README and for looking at layouts.
#include "exercises.h"
#include "shell/app.h"
#include "shell/feedback.h"
#include "shell/look.h"
#include "shell/randomsource.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>

namespace {

class Silent final : public Feedback {
public:
    void beep() override {}

protected:
    void showMessage(QMessageBox::Icon, const QString &, const QString &) override {}
};

QWidget *window(const char *name)
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String(name) && !w->parentWidget() && w->isVisible())
            return w;
    }
    return nullptr;
}

void save(const char *name, const QString &file)
{
    QCoreApplication::processEvents();
    if (QWidget *w = window(name))
        w->grab().save(file);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    look::setUpApplication();
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(out);

    Silent feedback;
    ClockRandom random;
    App app(feedback, random);
    registerExerciseWindows(app);

    app.start();
    save("sobre", out + QStringLiteral("/splash.png"));
    app.module().AboutSeen = 1;
    app.showMainMenu();
    save("alap", out + QStringLiteral("/main-menu.png"));
    app.ShowAboutWindow();
    save("sobre", out + QStringLiteral("/about.png"));

    // Each exercise as a learner sees it a moment after starting: what to click, what to type.
    const struct {
        Exercise exercise;
        const char *name;
        const char *file;
        const char *start;
        const char *box;
        const char *typed;
    } exercises[] = {
        {Exercise::Ex1, "v02d1", "/exercise-1.png", "Comenzar", "Text1", "A taxi a fa alatt"},
        {Exercise::Ex2a, "v02d2", "/exercise-2a.png", "Command1", "Text2", ""},
        {Exercise::Ex2b, "v02d2", "/exercise-2b.png", "Command1", "Text2", ""},
        {Exercise::Ex3, "v02d3", "/exercise-3.png", "Command1", "Text1(0)", "fent"},
        {Exercise::Ex4, "v02d4", "/exercise-4.png", "Command1", "Text1(0)", "vagyok"},
    };
    for (const auto &e : exercises) {
        app.OpenExercise(e.exercise, window("alap"));
        if (QWidget *w = window(e.name)) {
            if (auto *start = w->findChild<QPushButton *>(QLatin1String(e.start)))
                start->click();
            if (auto *box = w->findChild<QWidget *>(QLatin1String(e.box))) {
                QTest::keyClicks(box, QLatin1String(e.typed));
                if (qobject_cast<QLineEdit *>(box) && e.exercise >= Exercise::Ex3)
                    QTest::keyClick(box, Qt::Key_Return);
            }
        }
        save(e.name, out + QLatin1String(e.file));
        if (QWidget *w = window(e.name)) {
            app.showMainMenu();
            w->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return 0;
}
