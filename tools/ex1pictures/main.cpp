// Draws the pictures of the first exercise and writes them as GIFs with the fixed palette:
// pictureNN.gif at 240x170 and, drawn again at twice the resolution for screens of
// device-pixel ratio 2, pictureNN@2x.gif.
// Usage: ex1pictures OUTPUT_DIR [PREVIEW_DIR]
// With PREVIEW_DIR, also writes each picture enlarged 2x as PNG, for looking at.

#include "gifwriter.h"
#include "palette.h"
#include "scenes.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>
#include <vector>

namespace {

// Maps every pixel to its palette index; a colour outside the palette is a drawing bug,
// so it fails loudly instead of being rounded to the nearest entry.
bool toIndices(const QImage &img, std::vector<std::uint8_t> &out, int picture)
{
    out.clear();
    out.reserve(static_cast<std::size_t>(img.width()) * img.height());
    for (int y = 0; y < img.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const std::uint32_t rgb = row[x] & 0xFFFFFF;
            std::size_t i = 0;
            while (i < pal::colours.size() && pal::colours[i] != rgb)
                ++i;
            if (i == pal::colours.size()) {
                std::fprintf(stderr, "picture%02d: colour %06X at (%d,%d) is not in the palette\n",
                             picture, static_cast<unsigned>(rgb), x, y);
                return false;
            }
            out.push_back(static_cast<std::uint8_t>(i));
        }
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2 || args.size() > 3) {
        std::fprintf(stderr, "usage: ex1pictures OUTPUT_DIR [PREVIEW_DIR]\n");
        return 2;
    }
    const QDir outDir(args[1]);
    const QString previewDir = args.size() == 3 ? args[2] : QString();
    if (!outDir.exists()) {
        std::fprintf(stderr, "ex1pictures: %s does not exist\n", qPrintable(args[1]));
        return 2;
    }
    int failures = 0;
    std::vector<std::uint8_t> indices;
    for (int i = 0; i < pictureCount; ++i) {
        for (int resolution : {1, 2}) {
            const QImage img = drawScene(i, resolution);
            const QString name = QStringLiteral("picture%1%2").arg(i, 2, 10, QLatin1Char('0'))
                                     .arg(resolution == 1 ? "" : "@2x");
            if (!toIndices(img, indices, i)) {
                ++failures;
                continue;
            }
            const std::string err = writeGif(outDir.filePath(name + QStringLiteral(".gif")).toStdString(),
                                             img.width(), img.height(), indices);
            if (!err.empty()) {
                std::fprintf(stderr, "%s: %s\n", qPrintable(name), err.c_str());
                ++failures;
            }
            if (!previewDir.isEmpty())
                img.scaled(img.size() * (3 - resolution))
                    .save(QDir(previewDir).filePath(name + QStringLiteral(".png")));
        }
    }
    return failures == 0 ? 0 : 1;
}
