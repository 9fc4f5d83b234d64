// Draws the pictures of the example lesson in examples/ with the first exercise's things,
// as PNG files: new scenes, so that the example is not the built-in lesson again.
// Usage: example_pictures OUTPUT_DIR

#include "draw.h"
#include "objects.h"
#include "scenes.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

using namespace draw;

namespace {

// The car at the kerb, the house set back behind it.
void carInFrontOfHouse(QPainter &p)
{
    obj::ground(p, 132);
    obj::house(p, 64, 112, 72, 132);
    line(p, 0, 162, 240, 162, brown);
    obj::car(p, 70, 162, 1.0);
}

// The lamp hangs from the ceiling over the bed and lights it.
void lampAboveBed(QPainter &p)
{
    line(p, 0, 6, 240, 6, brown);
    obj::floor(p, 152);
    obj::lamp(p, 120, 6, 34, 92, 46);
    obj::shadow(p, 48, 192, 152);
    obj::bed(p, 50, 140, 152);
}

// The bag stands on the floor beside the wardrobe.
void bagBesideWardrobe(QPainter &p)
{
    obj::floor(p, 150);
    obj::shadow(p, 58, 126, 150);
    obj::wardrobe(p, 60, 38, 64, 150);
    obj::shadow(p, 140, 180, 150);
    obj::bag(p, 160, 150);
}

struct Scene {
    const char *file;
    void (*draw)(QPainter &);
};

const Scene scenes[] = {
    {"car-house.png", carInFrontOfHouse},
    {"lamp-bed.png", lampAboveBed},
    {"bag-wardrobe.png", bagBesideWardrobe},
};

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: example_pictures OUTPUT_DIR\n");
        return 2;
    }
    const QDir out(args[1]);
    int failures = 0;
    for (const Scene &s : scenes) {
        QImage img(pictureWidth, pictureHeight, QImage::Format_RGB32);
        img.fill(white);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing, false);
        s.draw(p);
        p.end();
        if (!img.convertToFormat(QImage::Format_Indexed8).save(out.filePath(QString::fromLatin1(s.file)), "PNG")) {
            std::fprintf(stderr, "example_pictures: cannot write %s\n", s.file);
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
