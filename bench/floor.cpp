// A bare Qt process, the floor of the start-up, window and memory rows: it shows a window
// built from a blueprint with plain Qt classes and says when it is first painted.
//   vidoma_bench_floor start bare|texts PRINT   when the window is first painted
//   vidoma_bench_floor menu SPLASH MENU         the splash's texts painted, then a full-screen
//                                               window of one colour and the menu's texts:
//                                               when the menu's texts are first painted
//   vidoma_bench_floor window MENU PRINT        a menu-like window first, then how long
//                                               the window of PRINT takes to open
#include "bench/blueprint.h"
#include "bench/probe.h"

#include <QApplication>
#include <QJsonDocument>
#include <QScreen>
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
        watch.arm(window, bench::reportPaintAndExit);
        window->show();
        return QApplication::exec();
    }

    if (mode == QLatin1String("menu")) {
        QWidget *splash = blueprint::build(parse(args.value(2)), blueprint::Floor::Texts);
        const QJsonObject menuPrint = parse(args.value(3));
        watch.arm(splash, [&watch, splash, menuPrint] {
            bench::afterPaintPass([&watch, splash, menuPrint] {
                // What any start must show next: a window of one colour over the whole
                // screen, and the menu's texts in front of it.
                auto *background = new QWidget;
                background->setObjectName(QStringLiteral("floorBackground"));
                QPalette p = background->palette();
                p.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
                background->setPalette(p);
                background->setAutoFillBackground(true);
                if (const QScreen *screen = QGuiApplication::primaryScreen())
                    background->setGeometry(screen->availableGeometry());
                background->showMaximized();
                QWidget *menu = blueprint::build(menuPrint, blueprint::Floor::Texts);
                watch.arm(menu, bench::reportPaintAndExit);
                menu->show();
                splash->close();
            });
        });
        splash->show();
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
        return bench::reportOpening(watch, [&watch, &print, menu] {
            QWidget *window = blueprint::build(print, blueprint::Floor::Controls);
            watch.arm(window);
            window->show();
            menu->close();
        });
    }

    std::fprintf(stderr, "usage: vidoma_bench_floor start bare|texts PRINT | menu SPLASH MENU | window MENU PRINT\n");
    return 2;
}
