// A bare Qt process, the floor of the start-up, window and memory rows: it shows a window
// built from a blueprint with plain Qt classes and says when it is first painted.
//   vidoma_bench_floor start bare|texts PRINT   when the window is first painted
//   vidoma_bench_floor window MENU PRINT        a menu-like window first, then how long
//                                               the window of PRINT takes to open
#include "bench/blueprint.h"
#include "bench/probe.h"

#include <QApplication>
#include <QJsonDocument>
#include <QWidget>

#include <cstdio>

namespace {

QJsonObject parse(const QString &text)
{
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const QString mode = args.value(1);
    bench::PaintWatch watch;

    if (mode == QLatin1String("start")) {
        const auto floor = args.value(2) == QLatin1String("bare") ? blueprint::Floor::Bare : blueprint::Floor::Texts;
        QWidget *window = blueprint::build(parse(args.value(3)), floor);
        watch.arm(window, [] {
            QMetaObject::invokeMethod(
                qApp,
                [] {
                    bench::report("painted", bench::nowNs());
                    bench::report("hwm", bench::peakMemoryKiB());
                    bench::exitNow();
                },
                Qt::QueuedConnection);
        });
        window->show();
        return QApplication::exec();
    }

    if (mode == QLatin1String("window")) {
        QWidget *menu = blueprint::build(parse(args.value(2)), blueprint::Floor::Controls);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        watch.arm(menu);
        menu->show();
        if (!bench::waitForPaint(watch))
            return 1;
        bench::settle();
        const QJsonObject print = parse(args.value(3));
        bench::collectBegin();
        const qint64 start = bench::nowNs();
        QWidget *window = blueprint::build(print, blueprint::Floor::Controls);
        watch.arm(window);
        window->show();
        menu->close();
        const bool painted = bench::waitForPaint(watch);
        const qint64 end = bench::nowNs();
        bench::collectEnd();
        if (!painted)
            return 1;
        bench::report("open", end - start);
        bench::report("hwm", bench::peakMemoryKiB());
        bench::exitNow();
    }

    std::fprintf(stderr, "usage: vidoma_bench_floor start bare|texts PRINT | window MENU PRINT\n");
    return 2;
}
