// Renders the program's windows to PNG files, for the README and for looking at layouts.
#include "app/app.h"
#include "content/catalogue.h"
#include "content/lessoncatalogue.h"
#include "content/lessoncontent.h"
#include "content/lessonreader.h"
#include "core/randomsource.h"
#include "ui/filelessonwindows.h"
#include "ui/frame/exerciseframe.h"
#include "ui/feedback.h"
#include "ui/look.h"

#include <QApplication>
#include <QPalette>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

#include <cstdio>
#include <map>
#include <random>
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

// Each exercise of a teacher's lesson in its window, a moment after starting, as
// lesson-KIND.png: what the learner sees of a lesson opened from a file.
int saveLesson(App &app, const QString &file, const QString &out)
{
    const lesson::ReadResult r = lesson::readFile(file);
    if (!r.ok()) {
        std::fputs(qPrintable(r.messages().join(QLatin1Char('\n')) + QLatin1Char('\n')), stderr);
        return 1;
    }
    const std::map<lesson::Kind, std::pair<const char *, QString>> kinds{
        {lesson::Kind::Sentences, {"sentences", QStringLiteral("Az aut= a h'z el")}},
        {lesson::Kind::Conjugation, {"conjugation", QStringLiteral("ok")}},
        {lesson::Kind::GapFill, {"gapfill", QStringLiteral("f0l0tt")}},
    };
    lesson::Lesson joined = *r.lesson;
    lessoncontent::joinPictures(joined, QFileInfo(file).absolutePath());
    const LessonCatalogue rows = LessonCatalogue::of(joined);
    for (int i = 0; i < int(joined.exercises.size()); ++i) {
        const lesson::Kind kind = joined.exercises[i].kind;
        ExerciseFrame *w = makeFileExercise(app, joined, i, rows.entries());
        if (!w)
            continue;
        w->show();
        w->openedAs(Exercise(i));
        QCoreApplication::processEvents();
        const char *start = kind == lesson::Kind::Sentences ? "Comenzar" : "Command1";
        const char *box = kind == lesson::Kind::Sentences     ? "Text1"
                        : kind == lesson::Kind::Conjugation ? "Text2"
                                                            : "Text1(0)";
        if (auto *button = w->findChild<QPushButton *>(QLatin1String(start)))
            button->click();
        if (auto *answer = w->findChild<QWidget *>(QLatin1String(box))) {
            QTest::keyClicks(answer, kinds.at(kind).second);
            if (kind == lesson::Kind::GapFill)
                QTest::keyClick(answer, Qt::Key_Return);
        }
        QCoreApplication::processEvents();
        w->grab().save(out + QStringLiteral("/lesson-%1.png").arg(QLatin1String(kinds.at(kind).first)));
        delete w;
    }
    return 0;
}

} // namespace

// Usage: vidoma_screenshots [--dark-desktop] [OUTPUT_DIR]
//        vidoma_screenshots --lesson FILE [OUTPUT_DIR]
// The same draws on every run, so that the pictures of two builds can be compared byte by byte.
class SeededRandom final : public RandomSource {
public:
    double uniform() override { return std::generate_canonical<double, 53>(m_engine); }

private:
    std::mt19937_64 m_engine{20260101};
};

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    if (args.removeAll(QStringLiteral("--dark-desktop")) > 0)
        QApplication::setPalette(darkDesktop());
    look::setUpApplication();
    QString lessonFile;
    if (const qsizetype at = args.indexOf(QStringLiteral("--lesson")); at >= 0 && at + 1 < args.size()) {
        lessonFile = args.at(at + 1);
        args.remove(at, 2);
    }
    const QString out = args.isEmpty() ? QStringLiteral(".") : args.constFirst();
    QDir().mkpath(out);

    Silent feedback;
    SeededRandom random;
    App app(feedback, random);
    registerExerciseWindows(app);
    if (!lessonFile.isEmpty())
        return saveLesson(app, lessonFile, out);

    app.start();
    save("sobre", out + QStringLiteral("/splash.png"));
    app.module().AboutSeen = 1;
    app.showMainMenu();
    save("alap", out + QStringLiteral("/main-menu.png"));
    app.ShowAboutWindow();
    save("sobre", out + QStringLiteral("/about.png"));

    // Each exercise as a learner sees it a moment after starting: what to click, what to type.
    // What the learner types into the first box of each exercise; one with none shows its
    // empty boxes.
    const std::map<QString, QString> typed{
        {QStringLiteral("1"), QStringLiteral("A taxi a fa alatt")},
        {QStringLiteral("3"), QStringLiteral("fent")},
        {QStringLiteral("4"), QStringLiteral("vagyok")},
    };
    for (const CatalogueEntry &e : catalogue::entries()) {
        const char *name = e.windowName;
        // Where each kind of window starts a run and takes its answer.
        const char *start = e.kind == ExerciseKind::Sentences ? "Comenzar" : "Command1";
        const char *box = e.kind == ExerciseKind::Sentences     ? "Text1"
                        : e.kind == ExerciseKind::Conjugation ? "Text2"
                                                              : "Text1(0)";
        app.OpenExercise(e.key, window("alap"));
        if (QWidget *w = window(name)) {
            if (auto *button = w->findChild<QPushButton *>(QLatin1String(start)))
                button->click();
            if (auto *answer = w->findChild<QWidget *>(QLatin1String(box))) {
                const auto text = typed.find(QLatin1String(e.id));
                QTest::keyClicks(answer, text == typed.end() ? QString() : text->second);
                if (qobject_cast<QLineEdit *>(answer) && e.kind == ExerciseKind::GapFill)
                    QTest::keyClick(answer, Qt::Key_Return);
            }
        }
        save(name, out + QStringLiteral("/exercise-%1.png").arg(QLatin1String(e.id)));
        if (QWidget *w = window(name)) {
            app.showMainMenu();
            w->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return 0;
}
