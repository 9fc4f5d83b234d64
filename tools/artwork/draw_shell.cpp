// Draws the program's small pictures from scratch, so they can be regenerated and
// adjusted instead of being kept as opaque binaries.
//
//   draw_shell RES_DIR ICON_DIR [--preview SHEET.png]
//
// Writes RES_DIR/shell/*.png and RES_DIR/ex2/*.png, each also drawn at twice the resolution
// as NAME@2x.png for screens of device-pixel ratio 2, and the window icon for the desktop as
// ICON_DIR/vidoma-SIZE.png and ICON_DIR/vidoma.svg. The optional contact sheet shows every
// picture enlarged, for checking them by eye.

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QSvgGenerator>
#include <QSvgRenderer>
#include <QTextStream>

#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

namespace {

struct Picture {
    QString path; // relative to the output folder
    QImage image;
};

// Each picture is drawn in the units of its 1x size; a painter scaled by the resolution
// makes every other size from the same drawing.
using Drawing = std::function<void(QPainter &)>;

QImage raster(int units, qreal resolution, const Drawing &draw)
{
    const int size = int(std::lround(units * resolution));
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.scale(resolution, resolution);
    draw(p);
    return image;
}

// ---------------------------------------------------------------------------------
// A pencil lying with its point at `tip`, its body running off at `angle` degrees
// (0 = to the right, positive = clockwise on screen). Shared by the notepad and the
// menu buttons so both pencils look alike.
void drawPencil(QPainter &p, QPointF tip, qreal angle, qreal length, qreal width)
{
    p.save();
    p.translate(tip);
    p.rotate(angle);
    const qreal h = width / 2;
    const qreal cone = width * 1.5;
    const qreal eraser = width * 1.1;
    const qreal band = width * 0.5;
    const QColor outline(0x5a, 0x3c, 0x0a);
    QPen pen(outline, 0.7);
    pen.setJoinStyle(Qt::RoundJoin);

    // Eraser first so the metal band overlaps it.
    QPainterPath rubber;
    rubber.addRoundedRect(QRectF(length - eraser - 0.6, -h, eraser + 0.6, width), h * 0.7, h * 0.7);
    p.setPen(QPen(QColor(0x8a, 0x30, 0x40), 0.7));
    p.setBrush(QColor(0xee, 0x8c, 0x9c));
    p.drawPath(rubber);

    // Yellow body with a lighter facet along it.
    QLinearGradient body(0, -h, 0, h);
    body.setColorAt(0.0, QColor(0xff, 0xe0, 0x6a));
    body.setColorAt(0.45, QColor(0xf5, 0xbf, 0x22));
    body.setColorAt(1.0, QColor(0xc8, 0x8a, 0x10));
    p.setPen(pen);
    p.setBrush(body);
    p.drawRect(QRectF(cone, -h, length - cone - eraser - band, width));

    p.setPen(QPen(QColor(0x60, 0x60, 0x60), 0.6));
    p.setBrush(QColor(0xc4, 0xc4, 0xc8));
    p.drawRect(QRectF(length - eraser - band, -h, band, width));

    // Sharpened wood and the graphite point.
    QPolygonF wood{QPointF(0, 0), QPointF(cone, -h), QPointF(cone, h)};
    p.setPen(pen);
    p.setBrush(QColor(0xf0, 0xd2, 0xa6));
    p.drawPolygon(wood);
    QPolygonF lead{QPointF(0, 0), QPointF(cone * 0.4, -h * 0.4), QPointF(cone * 0.4, h * 0.4)};
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x30, 0x30, 0x30));
    p.drawPolygon(lead);
    p.restore();
}

// A wavy stroke that reads as handwriting at this size.
void drawScribble(QPainter &p, qreal x0, qreal x1, qreal y, const QColor &ink)
{
    if (x1 <= x0)
        return;
    QPainterPath path(QPointF(x0, y));
    for (qreal x = x0; x <= x1; x += 0.5)
        path.lineTo(x, y + 0.9 * std::sin((x - x0) * 1.6));
    QPen pen(ink, 1.0);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

// ---------------------------------------------------------------------------------
// Window icon: an old grey desk telephone, handset on the cradle, round dial.
void drawTelephone(QPainter &p)
{
    const QColor line(0x2e, 0x2e, 0x2e);

    // Body: a wide-bottomed trapezoid with rounded shoulders.
    QPainterPath body;
    body.moveTo(2.5, 29.5);
    body.lineTo(6.5, 16.0);
    body.quadTo(7.3, 13.5, 10.0, 13.5);
    body.lineTo(22.0, 13.5);
    body.quadTo(24.7, 13.5, 25.5, 16.0);
    body.lineTo(29.5, 29.5);
    body.closeSubpath();
    QLinearGradient bodyShade(0, 13, 0, 30);
    bodyShade.setColorAt(0.0, QColor(0xb4, 0xb4, 0xb4));
    bodyShade.setColorAt(1.0, QColor(0x7c, 0x7c, 0x7c));
    p.setPen(QPen(line, 1.0));
    p.setBrush(bodyShade);
    p.drawPath(body);

    // Cradle prongs the handset rests on.
    p.setBrush(QColor(0x6a, 0x6a, 0x6a));
    p.drawRoundedRect(QRectF(7.0, 10.5, 4.0, 4.0), 1.0, 1.0);
    p.drawRoundedRect(QRectF(21.0, 10.5, 4.0, 4.0), 1.0, 1.0);

    // Handset: a grip with an ear cup and a mouth cup hanging down at each end.
    QPainterPath handset;
    handset.moveTo(1.5, 11.5);
    handset.lineTo(1.5, 8.0);
    handset.quadTo(1.5, 3.5, 7.0, 3.5);
    handset.lineTo(25.0, 3.5);
    handset.quadTo(30.5, 3.5, 30.5, 8.0);
    handset.lineTo(30.5, 11.5);
    handset.quadTo(30.5, 12.5, 29.5, 12.5);
    handset.lineTo(23.0, 12.5);
    handset.quadTo(22.0, 12.5, 22.0, 11.5);
    handset.lineTo(22.0, 9.0);
    handset.quadTo(22.0, 8.0, 21.0, 8.0);
    handset.lineTo(11.0, 8.0);
    handset.quadTo(10.0, 8.0, 10.0, 9.0);
    handset.lineTo(10.0, 11.5);
    handset.quadTo(10.0, 12.5, 9.0, 12.5);
    handset.lineTo(2.5, 12.5);
    handset.quadTo(1.5, 12.5, 1.5, 11.5);
    handset.closeSubpath();
    QLinearGradient handShade(0, 3, 0, 13);
    handShade.setColorAt(0.0, QColor(0x9a, 0x9a, 0x9a));
    handShade.setColorAt(1.0, QColor(0x5e, 0x5e, 0x5e));
    p.setPen(QPen(line, 1.0));
    p.setBrush(handShade);
    p.drawPath(handset);
    // Highlight along the top of the grip.
    p.setPen(QPen(QColor(255, 255, 255, 110), 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(6.5, 5.0), QPointF(25.5, 5.0));

    // Dial: light face, a ring of finger holes and a dark hub.
    const QPointF centre(16.0, 22.0);
    QRadialGradient face(centre, 6.0, QPointF(14.5, 20.5));
    face.setColorAt(0.0, QColor(0xf4, 0xf4, 0xf4));
    face.setColorAt(1.0, QColor(0xc8, 0xc8, 0xc8));
    p.setPen(QPen(line, 1.0));
    p.setBrush(face);
    p.drawEllipse(centre, 5.8, 5.8);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x55, 0x55, 0x55));
    for (int i = 0; i < 8; ++i) {
        // Holes go round most of the way, leaving the finger stop's gap at lower right.
        const qreal a = (-150.0 + i * 33.0) * std::numbers::pi / 180.0;
        p.drawEllipse(QPointF(centre.x() + 3.7 * std::cos(a), centre.y() + 3.7 * std::sin(a)), 0.85, 0.85);
    }
    p.setBrush(QColor(0x40, 0x40, 0x40));
    p.drawEllipse(centre, 1.3, 1.3);
}

// ---------------------------------------------------------------------------------
// About window emblem: a badge with a red-white-green ring that turns a third of a
// circle per frame, a sparkle that travels round it, and "V!" in the middle.
void drawVBang(QPainter &p, const QColor &fill, const QColor &edge)
{
    QPainterPath mark;
    // V
    mark.moveTo(7.6, 9.6);
    mark.lineTo(10.6, 9.6);
    mark.lineTo(13.2, 18.6);
    mark.lineTo(15.8, 9.6);
    mark.lineTo(18.8, 9.6);
    mark.lineTo(14.8, 22.4);
    mark.lineTo(11.6, 22.4);
    mark.closeSubpath();
    // !
    QPainterPath bar;
    bar.addRoundedRect(QRectF(20.2, 9.6, 3.0, 9.0), 1.0, 1.0);
    mark.addPath(bar);
    mark.addEllipse(QPointF(21.7, 21.0), 1.6, 1.6);
    QPen pen(edge, 1.6);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(mark);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(mark);
}

void drawSparkle(QPainter &p, QPointF at, qreal r)
{
    QPainterPath star;
    star.moveTo(at.x(), at.y() - r);
    star.quadTo(at, QPointF(at.x() + r, at.y()));
    star.quadTo(at, QPointF(at.x(), at.y() + r));
    star.quadTo(at, QPointF(at.x() - r, at.y()));
    star.quadTo(at, QPointF(at.x(), at.y() - r));
    star.closeSubpath();
    p.setPen(QPen(QColor(0x9a, 0x6a, 0x00), 0.8));
    p.setBrush(QColor(0xff, 0xf2, 0x80));
    p.drawPath(star);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(at, r * 0.22, r * 0.22);
}

void drawEmblem(QPainter &p, int frame)
{
    const QPointF c(16, 16);
    const QRectF outer(c.x() - 14.5, c.y() - 14.5, 29, 29);
    const QColor colours[3] = {QColor(0xce, 0x29, 0x39), QColor(0xff, 0xff, 0xff), QColor(0x3f, 0x8a, 0x4e)};

    // Ring segments as pie slices; the inner disc covers their middles.
    const int turn = (frame - 1) * 120; // each frame turns the ring clockwise by a third
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 3; ++i) {
        p.setBrush(colours[i]);
        // Qt measures angles anticlockwise in 1/16 degree.
        const int start = 90 - turn - i * 120;
        p.drawPie(outer, start * 16, -120 * 16);
    }
    // Thin dark separators so the white third stays visible on a light window.
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 0.8));
    for (int i = 0; i < 3; ++i) {
        const qreal a = (-90.0 + turn + i * 120.0) * std::numbers::pi / 180.0;
        p.drawLine(QPointF(c.x() + 10.5 * std::cos(a), c.y() + 10.5 * std::sin(a)),
                   QPointF(c.x() + 14.5 * std::cos(a), c.y() + 14.5 * std::sin(a)));
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1.0));
    p.drawEllipse(outer);

    // Inner disc.
    QRadialGradient disc(c, 11, QPointF(13, 12));
    disc.setColorAt(0.0, QColor(0x3a, 0x5c, 0x9e));
    disc.setColorAt(1.0, QColor(0x1c, 0x2f, 0x5c));
    p.setPen(QPen(QColor(0x20, 0x20, 0x30), 0.9));
    p.setBrush(disc);
    p.drawEllipse(c, 10.5, 10.5);

    drawVBang(p, QColor(0xff, 0xd9, 0x4a), QColor(0x10, 0x18, 0x30));

    // The sparkle sits on the ring and moves round with it.
    const qreal a = (-45.0 + (frame - 1) * 120.0) * std::numbers::pi / 180.0;
    drawSparkle(p, QPointF(c.x() + 12.6 * std::cos(a), c.y() + 12.6 * std::sin(a)), 4.2);
}

// ---------------------------------------------------------------------------------
// "More information": a spiral-bound pad with ruled lines and a pencil.
void drawNotepad(QPainter &p)
{
    const QRectF sheet(2.5, 3.5, 15.0, 19.0);
    p.setPen(QPen(QColor(0x50, 0x50, 0x50), 1.0));
    p.setBrush(QColor(0xff, 0xfd, 0xe8));
    p.drawRect(sheet);

    // Ruled lines, a red margin.
    p.setPen(QPen(QColor(0x6a, 0x90, 0xd8), 1.0));
    for (int y = 9; y <= 20; y += 3)
        p.drawLine(QPointF(4.0, y + 0.5), QPointF(16.0, y + 0.5));
    p.setPen(QPen(QColor(0xe0, 0x60, 0x60), 0.8));
    p.drawLine(QPointF(5.5, 6.5), QPointF(5.5, 21.5));

    // Spiral: loops that pass over the top edge.
    QPen wire(QColor(0x40, 0x40, 0x48), 1.0);
    wire.setCapStyle(Qt::RoundCap);
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 5; ++i) {
        const qreal x = 4.5 + i * 2.8;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x50, 0x50, 0x50));
        p.drawEllipse(QPointF(x + 0.4, 5.3), 0.55, 0.55); // punched hole
        p.setBrush(Qt::NoBrush);
        p.setPen(wire);
        QPainterPath loop(QPointF(x + 0.4, 5.3));
        loop.cubicTo(QPointF(x + 0.4, 2.2), QPointF(x - 1.0, 1.4), QPointF(x - 0.9, 3.6));
        p.drawPath(loop);
    }

    drawPencil(p, QPointF(10.5, 18.5), -52.0, 15.0, 3.4);
}

// ---------------------------------------------------------------------------------
// Main menu buttons: a pencil writing on a sheet; the second frame has written further.
void drawMenuButton(QPainter &p, int frame)
{
    // Sheet with a folded top-right corner.
    const qreal l = 3.5, t = 2.5, r = 22.5, b = 29.5, fold = 5.0;
    QPainterPath sheet;
    sheet.moveTo(l, t);
    sheet.lineTo(r - fold, t);
    sheet.lineTo(r, t + fold);
    sheet.lineTo(r, b);
    sheet.lineTo(l, b);
    sheet.closeSubpath();
    p.setPen(QPen(QColor(0x60, 0x60, 0x60), 1.0));
    p.setBrush(Qt::white);
    p.drawPath(sheet);
    QPolygonF corner{QPointF(r - fold, t), QPointF(r - fold, t + fold), QPointF(r, t + fold)};
    p.setBrush(QColor(0xd4, 0xd4, 0xd4));
    p.drawPolygon(corner);

    const QColor ink(0x20, 0x3c, 0xa0);
    drawScribble(p, 6.5, 15.5, 8.5, ink);
    drawScribble(p, 6.5, 19.5, 13.5, ink);
    drawScribble(p, 6.5, 18.0, 18.5, ink);
    const qreal penX = frame == 1 ? 10.0 : 16.0;
    drawScribble(p, 6.5, penX, 23.5, ink);

    drawPencil(p, QPointF(penX + 0.3, 23.8), -55.0, 19.0, 4.0);
}

// ---------------------------------------------------------------------------------
// Exercise 2 pronoun figures: 16 colours at most, so drawn without antialiasing
// straight in palette colours and stored as a palette image.
const QList<QRgb> &vgaPalette()
{
    static const QList<QRgb> table{
        qRgb(0x00, 0x00, 0x00), qRgb(0x00, 0x00, 0x80), qRgb(0x00, 0x80, 0x00), qRgb(0x00, 0x80, 0x80),
        qRgb(0x80, 0x00, 0x00), qRgb(0x80, 0x00, 0x80), qRgb(0x80, 0x80, 0x00), qRgb(0xc0, 0xc0, 0xc0),
        qRgb(0x80, 0x80, 0x80), qRgb(0x00, 0x00, 0xff), qRgb(0x00, 0xff, 0x00), qRgb(0x00, 0xff, 0xff),
        qRgb(0xff, 0x00, 0x00), qRgb(0xff, 0x00, 0xff), qRgb(0xff, 0xff, 0x00), qRgb(0xff, 0xff, 0xff),
    };
    return table;
}

// Hand-set digits, 8 x 11, because a font's hinting at this size varies between machines.
using Glyph = std::array<const char *, 11>;
constexpr Glyph digitOne{
    "...##...", "..###...", ".####...", "...##...", "...##...", "...##...",
    "...##...", "...##...", "...##...", "...##...", ".######.",
};
constexpr Glyph digitTwo{
    ".######.", "##....##", "......##", "......##", ".....##.", "....##..",
    "...##...", "..##....", ".##.....", "##......", "########",
};
constexpr Glyph digitThree{
    ".######.", "##....##", "......##", "......##", "...####.", "......##",
    "......##", "......##", "......##", "##....##", ".######.",
};

QImage pronounFigure(int digit, int resolution)
{
    const QRgb white = qRgb(0xff, 0xff, 0xff), black = qRgb(0, 0, 0);
    const QRgb darkRed = qRgb(0x80, 0, 0), green = qRgb(0, 0x80, 0);
    QImage image(32 * resolution, 32 * resolution, QImage::Format_RGB32);
    image.fill(white);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.scale(resolution, resolution);
        p.setPen(Qt::NoPen);
        // Body: a green trunk.
        p.fillRect(QRect(13, 13, 6, 10), QColor(green));
        // Arms, dark red, from the shoulders down and out.
        QPen arm{QColor(darkRed), 2.0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin};
        p.setPen(arm);
        p.drawLine(QPoint(12, 14), QPoint(6, 21));
        p.drawLine(QPoint(19, 14), QPoint(25, 21));
        // Legs, black.
        QPen leg{QColor(black), 2.0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin};
        p.setPen(leg);
        p.drawLine(QPoint(14, 23), QPoint(10, 30));
        p.drawLine(QPoint(17, 23), QPoint(21, 30));
        // Neck, so the digit reads as the figure's head rather than a caption.
        p.fillRect(QRect(15, 12, 2, 1), QColor(black));
        // Head: the digit itself, one block per glyph cell.
        const Glyph &g = digit == 1 ? digitOne : digit == 2 ? digitTwo : digitThree;
        for (int y = 0; y < 11; ++y)
            for (int x = 0; x < 8; ++x)
                if (g[y][x] == '#')
                    p.fillRect(QRect(12 + x, 1 + y, 1, 1), QColor(black));
    }
    return image;
}

QImage toPalette(const QImage &figure)
{
    return figure.convertToFormat(QImage::Format_Indexed8, vgaPalette(),
                                  Qt::ThresholdDither | Qt::AvoidDither);
}

bool onPalette(const QImage &original, const QImage &indexed)
{
    if (indexed.format() != QImage::Format_Indexed8 || indexed.colorCount() > 16)
        return false;
    for (int y = 0; y < original.height(); ++y)
        for (int x = 0; x < original.width(); ++x)
            if (indexed.pixel(x, y) != original.pixel(x, y))
                return false;
    return true;
}

// ---------------------------------------------------------------------------------
// Contact sheet: each picture at 8x on a checkerboard (transparency shows), once on
// white and once on the menu buttons' grey, plus the icon at 16 px as a title bar shows it.
QImage contactSheet(const std::vector<Picture> &pictures)
{
    const int scale = 8, cell = 32 * scale + 16;
    const int columns = int(pictures.size());
    QImage sheet(columns * cell + 16, 3 * cell + 16, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(0x70, 0x70, 0x70));
    QPainter p(&sheet);
    for (int i = 0; i < columns; ++i) {
        const QImage &img = pictures[size_t(i)].image;
        const QSize big = img.size() * scale;
        for (int row = 0; row < 2; ++row) {
            const QRect area(16 + i * cell, 16 + row * cell, big.width(), big.height());
            if (row == 0) {
                for (int y = 0; y < big.height(); y += 16)
                    for (int x = 0; x < big.width(); x += 16)
                        p.fillRect(area.x() + x, area.y() + y, 16, 16,
                                   ((x + y) / 16) % 2 ? QColor(0xcc, 0xcc, 0xcc) : QColor(Qt::white));
            } else {
                p.fillRect(area, QColor(0xe0, 0xe0, 0xe0));
            }
            p.drawImage(area, img.convertToFormat(QImage::Format_ARGB32).scaled(big));
        }
        // Actual size and half size, on both backgrounds.
        const int y0 = 16 + 2 * cell;
        p.fillRect(16 + i * cell, y0, 80, 40, Qt::white);
        p.fillRect(16 + i * cell + 80, y0, 80, 40, QColor(0xe0, 0xe0, 0xe0));
        const QImage argb = img.convertToFormat(QImage::Format_ARGB32);
        const QImage half = argb.scaled(img.size() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        p.drawImage(20 + i * cell, y0 + 4, argb);
        p.drawImage(56 + i * cell, y0 + 4, half);
        p.drawImage(100 + i * cell, y0 + 4, argb);
        p.drawImage(136 + i * cell, y0 + 4, half);
        // And the 1x picture enlarged 4x from its half size, to judge the 16 px icon.
        p.drawImage(QRect(16 + i * cell, y0 + 48, 64 * 2, 64 * 2), half.scaled(half.size() * 8));
    }
    return sheet;
}

// The window icon as a scalable drawing for the desktop: the same paths, written as SVG.
bool writeIconSvg(const QString &file)
{
    QSvgGenerator svg;
    svg.setFileName(file);
    svg.setSize(QSize(32, 32));
    svg.setViewBox(QRect(0, 0, 32, 32));
    svg.setTitle(QStringLiteral("Vidoma!"));
    svg.setDescription(QStringLiteral("A grey desk telephone"));
    QPainter p;
    if (!p.begin(&svg))
        return false;
    p.setRenderHint(QPainter::Antialiasing, true);
    drawTelephone(p);
    return p.end();
}

// How far the SVG, drawn by an SVG renderer, strays from the raster drawing at that size:
// the mean difference per channel, 0 to 255.
double svgDeviation(const QString &file, const QImage &raster)
{
    QSvgRenderer renderer(file);
    if (!renderer.isValid())
        return 255;
    QImage drawn(raster.size(), QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    {
        QPainter p(&drawn);
        p.setRenderHint(QPainter::Antialiasing, true);
        renderer.render(&p);
    }
    const QImage a = raster.convertToFormat(QImage::Format_ARGB32);
    const QImage b = drawn.convertToFormat(QImage::Format_ARGB32);
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb u = a.pixel(x, y), v = b.pixel(x, y);
            sum += std::abs(qRed(u) - qRed(v)) + std::abs(qGreen(u) - qGreen(v))
                 + std::abs(qBlue(u) - qBlue(v)) + std::abs(qAlpha(u) - qAlpha(v));
        }
    return sum / (4.0 * a.width() * a.height());
}

bool save(const QDir &out, const Picture &pic, QTextStream &err)
{
    const QString file = out.filePath(pic.path);
    if (!QDir().mkpath(QFileInfo(file).absolutePath())) {
        err << "cannot create folder for " << file << "\n";
        return false;
    }
    // The straight format stores real alpha values rather than premultiplied ones.
    const QImage toSave = pic.image.format() == QImage::Format_Indexed8
                              ? pic.image
                              : pic.image.convertToFormat(QImage::Format_ARGB32);
    if (!toSave.save(file, "PNG")) {
        err << "cannot write " << file << "\n";
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);

    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 3 && !(args.size() == 5 && args[3] == QLatin1String("--preview"))) {
        err << "usage: draw_shell RES_DIR ICON_DIR [--preview SHEET.png]\n";
        return 2;
    }
    const QDir out(args[1]);
    const QDir icons(args[2]);

    struct Drawn {
        QString name; // without ".png"
        int units;
        Drawing draw;
    };
    std::vector<Drawn> drawn{{QStringLiteral("shell/telephone"), 32, drawTelephone}};
    for (int f = 1; f <= 3; ++f)
        drawn.push_back({QStringLiteral("shell/emblem%1").arg(f), 32, [f](QPainter &p) { drawEmblem(p, f); }});
    drawn.push_back({QStringLiteral("shell/notepad"), 24, drawNotepad});
    for (int f = 1; f <= 2; ++f)
        drawn.push_back({QStringLiteral("shell/button%1").arg(f), 32, [f](QPainter &p) { drawMenuButton(p, f); }});

    std::vector<Picture> pictures; // the 1x ones, for the contact sheet
    std::vector<Picture> doubled;
    for (const Drawn &d : drawn) {
        pictures.push_back({d.name + QStringLiteral(".png"), raster(d.units, 1, d.draw)});
        doubled.push_back({d.name + QStringLiteral("@2x.png"), raster(d.units, 2, d.draw)});
    }
    for (int d = 1; d <= 3; ++d) {
        for (int resolution : {1, 2}) {
            const QImage figure = pronounFigure(d, resolution);
            const QImage indexed = toPalette(figure);
            // Nothing may have been approximated by the palette mapping.
            if (!onPalette(figure, indexed)) {
                err << "pronoun " << d << " at " << resolution << "x does not fit the 16-colour palette\n";
                return 1;
            }
            const QString name = QStringLiteral("ex2/pronoun5%1%2.png").arg(d).arg(resolution == 1 ? "" : "@2x");
            (resolution == 1 ? pictures : doubled).push_back({name, indexed});
        }
    }

    for (const std::vector<Picture> *set : {&pictures, &doubled})
        for (const Picture &pic : *set)
            if (!save(out, pic, err))
                return 1;

    // The desktop's icon theme wants the window icon at these sizes and as SVG.
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        if (!save(icons, {QStringLiteral("vidoma-%1.png").arg(size), raster(32, size / 32.0, drawTelephone)}, err))
            return 1;
    const QString svg = icons.filePath(QStringLiteral("vidoma.svg"));
    if (!writeIconSvg(svg)) {
        err << "cannot write " << svg << "\n";
        return 1;
    }
    // The SVG must show what the PNGs show; a feature the SVG writer drops would show here.
    const double deviation = svgDeviation(svg, raster(32, 8, drawTelephone));
    if (deviation > 2.0) {
        err << "the SVG icon differs from the drawing by " << deviation << " per channel on average\n";
        return 1;
    }

    if (args.size() == 5 && !contactSheet(pictures).save(args[4], "PNG")) {
        err << "cannot write " << args[4] << "\n";
        return 1;
    }
    return 0;
}
