// Renders the program's windows to PNG files, for the README and for looking at layouts.
#include "app/app.h"
#include "app/clockrandom.h"
#include "content/exercises.h"
#include "ui/feedback.h"
#include "ui/look.h"

#include <QApplication>
#include <QPalette>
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
    void showMessage(QMessageBox::Icon, const QString &, const QString &, const QString &) override {}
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

// A dark desktop scheme, in force before the program sets itself up, as a dark theme would be.
QPalette darkDesktop()
{
    QPalette p(QColor(0x35, 0x35, 0x35));
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(group, QPalette::Base, QColor(0x2A, 0x2A, 0x2A));
        for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            p.setColor(group, role, QColor(0xE6, 0xE6, 0xE6));
    }
    return p;
}

} // namespace

// Usage: vidoma_screenshots [--dark-desktop] [OUTPUT_DIR]
int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    if (args.removeAll(QStringLiteral("--dark-desktop")) > 0)
        QApplication::setPalette(darkDesktop());
    look::setUpApplication();
    const QString out = args.isEmpty() ? QStringLiteral(".") : args.constFirst();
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
