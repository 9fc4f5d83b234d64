// The program started as main() starts it, with a watch that says when a window is first
// painted: the figure side of the start-up, window and memory rows.
//   vidoma_bench_start splash     when the splash is first painted
//   vidoma_bench_start menu       when the main menu is first painted, the splash's hold cut to 0
//                                 once the splash has painted, as a learner's start paints it
//   vidoma_bench_start window EX  the menu first, then how long exercise EX takes to open
//   vidoma_bench_start session    the peak memory along a session through every exercise
//   vidoma_bench_start filegaps N the menu first, then how long a file lesson's gap-fill text
//                                 of N gaps takes to open
//   vidoma_bench_start lessonread how long reading and checking a lesson file as large as a
//                                 lesson may be takes, the first read of the process
//   vidoma_bench_start wrongs N   in each exercise, the heap in use before and after N wrong
//                                 answers, each with its message box (not in the tables: it
//                                 takes minutes; run by hand to see whether anything grows)
#include "app/app.h"
#include "app/clockrandom.h"
#include "app/messageboxfeedback.h"
#include "bench/drive.h"
#include "bench/probe.h"
#include "content/exercises.h"
#include "content/lessoncatalogue.h"
#include "content/lessonreader.h"
#include "ui/alap.h"
#include "ui/filelessonwindows.h"
#include "ui/frame/exerciseframe.h"
#include "ui/look.h"
#include "ui/sobre.h"

#include <QApplication>
#include <QMessageBox>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// The splash hands over to the menu at once.
void cutSplashHold(App &app)
{
    if (sobre *splash = app.aboutWindow()) {
        if (auto *hold = splash->findChild<QTimer *>(QStringLiteral("Timer1")))
            hold->setInterval(0);
    }
}

bool waitForMenu(App &app, bench::PaintWatch &watch)
{
    watch.arm(QStringLiteral("alap"));
    cutSplashHold(app);
    const bool painted = bench::waitForPaint(watch);
    // The splash closed itself; it goes now, outside any figure.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    bench::settle();
    return painted && app.mainMenu();
}

// Closes the exercise and waits until the main menu has painted again, the window gone.
bool closeToMenu(QWidget *w, bench::PaintWatch &watch)
{
    watch.arm(QStringLiteral("alap"));
    drive::closeExercise(w);
    if (!bench::waitForPaint(watch))
        return false;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return true;
}

int openWindow(App &app, const drive::ExerciseRow &row)
{
    bench::PaintWatch watch;
    if (!waitForMenu(app, watch))
        return 1;
    auto *button = app.mainMenu()->exerciseButton(row.exercise);
    if (!button)
        return 1;
    watch.arm(row.window);
    return bench::reportOpening(watch, [button] { button->click(); });
}

// Closes every message box as soon as it is up, as a learner pressing Enter would.
class BoxCloser : public QObject {
public:
    BoxCloser()
    {
        connect(&m_timer, &QTimer::timeout, this, [] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                box->accept();
        });
        m_timer.start(1);
    }

private:
    QTimer m_timer;
};

int session(App &app)
{
    BoxCloser closer;
    bench::PaintWatch watch;
    watch.arm(QStringLiteral("sobre"));
    if (!bench::waitForPaint(watch))
        return 1;
    bench::report("splash", bench::peakMemoryKiB());
    if (!waitForMenu(app, watch))
        return 1;
    bench::report("menu", bench::peakMemoryKiB());

    for (const drive::ExerciseRow &row : drive::exercises()) {
        auto *button = app.mainMenu()->exerciseButton(row.exercise);
        watch.arm(row.window);
        button->click();
        if (!bench::waitForPaint(watch))
            return 1;
        QWidget *w = drive::findWindow(row.window);
        // Exercise 1 in its extended run, which shows every picture.
        if (auto *plus = w->findChild<QPushButton *>(QStringLiteral("Plusd1")))
            plus->click();
        drive::startRun(w);
        bench::settle();
        // One wrong answer with its boxes, then the whole run.
        drive::typeText(drive::answerBox(w), QStringLiteral("x"));
        drive::pressEnter(drive::answerBox(w));
        bench::settle();
        drive::clearBox(drive::answerBox(w));
        drive::playRun(w);
        bench::settle();
        if (!drive::runDone(w))
            std::fprintf(stderr, "%s: the run did not end\n", qPrintable(row.label));
        if (!closeToMenu(w, watch))
            return 1;
        bench::settle();
        bench::report(QByteArray("after-") + row.key.toLatin1(), bench::peakMemoryKiB());
    }
    bench::exitNow();
}

qint64 heapInUseKiB()
{
#if defined(__GLIBC__)
    return qint64(mallinfo2().uordblks) / 1024;
#else
    return -1;
#endif
}

int wrongAnswers(App &app, int count)
{
    BoxCloser closer;
    bench::PaintWatch watch;
    if (!waitForMenu(app, watch))
        return 1;
    for (const drive::ExerciseRow &row : drive::exercises()) {
        watch.arm(row.window);
        app.mainMenu()->exerciseButton(row.exercise)->click();
        if (!bench::waitForPaint(watch))
            return 1;
        QWidget *w = drive::findWindow(row.window);
        drive::startRun(w);
        bench::settle();
        const auto wrongs = [w](int n) {
            for (int i = 0; i < n; ++i) {
                QWidget *box = drive::answerBox(w);
                drive::clearBox(box);
                drive::typeText(box, QStringLiteral("x"));
                drive::pressEnter(box);
                bench::settle();
            }
        };
        // The first ones set up what every later one reuses (the box, its fonts, the diagnosis).
        wrongs(100);
        const qint64 before = heapInUseKiB();
        wrongs(count);
        const qint64 after = heapInUseKiB();
        std::printf("%s: heap in use %lld KiB after 100 wrong answers, %lld KiB after %d more (%+.1f bytes each)\n",
                    qPrintable(row.label), static_cast<long long>(before), static_cast<long long>(after), count,
                    double(after - before) * 1024.0 / count);
        std::fflush(stdout);
        if (!closeToMenu(w, watch))
            return 1;
    }
    bench::exitNow();
}

// A teacher's long text: N gaps, ten to a paragraph, each after a few words.
lesson::Lesson longGapFill(int gaps)
{
    lesson::Lesson l{.title = QStringLiteral("Hosszú szöveg"), .language = QStringLiteral("hu")};
    lesson::Exercise e{.id = QStringLiteral("1"), .kind = lesson::Kind::GapFill,
                       .title = QStringLiteral("Fill in the gaps.")};
    QList<lesson::Piece> paragraph;
    for (int k = 0; k < gaps; ++k) {
        paragraph << lesson::Piece{.text = QStringLiteral("A %1. mondatban a lámpa az asztal ").arg(k + 1)}
                  << lesson::Piece{.gap = k} << lesson::Piece{.text = QStringLiteral(" van.")};
        e.gapFill.gaps << lesson::Gap{.answers = {QStringLiteral("fölött"), QStringLiteral("felett")}};
        if (k % 10 == 9) {
            e.gapFill.paragraphs << paragraph;
            paragraph.clear();
        }
    }
    if (!paragraph.isEmpty())
        e.gapFill.paragraphs << paragraph;
    l.exercises << e;
    return l;
}

int openFileGapFill(App &app, int gaps)
{
    bench::PaintWatch watch;
    if (!waitForMenu(app, watch))
        return 1;
    const lesson::Lesson l = longGapFill(gaps);
    const LessonCatalogue rows = LessonCatalogue::of(l);
    watch.arm(QStringLiteral("v02d4"));
    return bench::reportOpening(watch, [&app, &l, &rows] {
        if (ExerciseFrame *w = makeFileExercise(app, l, 0, rows.entries())) {
            w->show();
            w->openedAs(Exercise(0));
        }
    });
}

// A teacher's lesson file at the size limit: gap-fill texts of 300 gaps, with stems, accented
// words and paragraphs, then comment lines up to the last byte allowed.
QByteArray largestLessonFile()
{
    QByteArray file = "vidoma = 1\ntitle = \"Hossz\u00fa lecke\"\nlanguage = \"hu\"\n";
    const auto round = [](int c) {
        return QStringLiteral("A %1. mondatban a l\u00e1mpa az asztal {f\u00f6l\u00f6tt|felett} van, mint tegnap \u00e9s "
                              "tegnapel\u0151tt is. \u00c9n [francia]{ul} besz\u00e9lek a %1. \u00f3r\u00e1n, a bar\u00e1taimmal "
                              "egy\u00fctt, de otthon angolul is szoktam besz\u00e9lni a csal\u00e1dommal. A k\u00e9p a fal "
                              "{mellett} l\u00f3g, a sz\u00e9k {alatt|lent} pedig egy fekete macska alszik a puha, piros "
                              "sz\u0151nyegen eg\u00e9sz d\u00e9lut\u00e1n.\n")
            .arg(c + 1)
            .toUtf8();
    };
    QByteArray exercise;
    for (int e = 1; file.size() + exercise.size() < lesson::limits::fileBytes; ++e) {
        file += exercise;
        exercise = "\n[[exercise]]\nid = \"" + QByteArray::number(e) + "\"\nkind = \"gapfill\"\n"
                   "title = \"Put in the right word.\"\ntext = \"\"\"\n";
        for (int c = 0; c < 75; ++c)
            exercise += round(c) + (c % 10 == 9 ? "\n" : "");
        exercise += "\"\"\"\n";
    }
    const QByteArray comment = "# " + QByteArray(77, 'x') + '\n';
    while (file.size() + comment.size() <= lesson::limits::fileBytes)
        file += comment;
    file += QByteArray(lesson::limits::fileBytes - file.size() - 1, '#') + '\n';
    return file;
}

int readLargestLesson()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("long.vidoma.toml"));
    QFile out(path);
    const QByteArray bytes = largestLessonFile();
    if (!dir.isValid() || !out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
        return 1;
    out.close();
    const qint64 begin = bench::nowNs();
    const lesson::ReadResult read = lesson::readFile(path);
    const qint64 end = bench::nowNs();
    if (!read.ok()) {
        for (const QString &m : read.messages())
            std::fprintf(stderr, "%s\n", qPrintable(m));
        return 1;
    }
    bench::report("bytes", bytes.size());
    bench::report("exercises", read.lesson->exercises.size());
    bench::report("read", end - begin);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // As main() does, in the same order.
    QApplication application(argc, argv);
    look::setUpApplication();

    MessageBoxFeedback feedback;
    ClockRandom random;
    App app(feedback, random);
    registerExerciseWindows(app);

    const QStringList args = QCoreApplication::arguments();
    const QString mode = args.value(1);
    bench::PaintWatch watch;
    if (mode == QLatin1String("splash")) {
        watch.arm(QStringLiteral("sobre"), bench::reportPaintAndExit);
        app.start();
        return QApplication::exec();
    }
    if (mode == QLatin1String("menu")) {
        // The splash is painted first, as on every start; only the wait after it goes.
        watch.arm(QStringLiteral("sobre"), [&app, &watch] {
            bench::afterPaintPass([&app, &watch] {
                watch.arm(QStringLiteral("alap"), bench::reportPaintAndExit);
                cutSplashHold(app);
            });
        });
        app.start();
        return QApplication::exec();
    }
    if (mode == QLatin1String("window")) {
        const drive::ExerciseRow *row = drive::findExercise(args.value(2));
        if (!row)
            return 2;
        app.start();
        return openWindow(app, *row);
    }
    if (mode == QLatin1String("filegaps")) {
        app.start();
        return openFileGapFill(app, args.value(2).toInt());
    }
    if (mode == QLatin1String("lessonread"))
        return readLargestLesson();
    if (mode == QLatin1String("wrongs")) {
        app.start();
        return wrongAnswers(app, args.value(2).toInt());
    }
    if (mode == QLatin1String("session")) {
        app.start();
        return session(app);
    }
    std::fprintf(stderr, "usage: vidoma_bench_start splash|menu|window EX|filegaps N|lessonread|wrongs N|session\n");
    return 2;
}
