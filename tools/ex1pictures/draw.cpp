/*
 * Draws basic shapes with a QPainter, taking colours and line width as arguments with each call.
 * Outlined shapes first go through style, which replaces the painter's pen and brush, so nothing
 * set earlier carries over and the new settings stay behind afterwards. block bypasses style and
 * fills directly.
 */
#include "draw.h"

#include <QPolygon>

namespace draw {

// An invalid colour switches off the outline or the fill. A width of 1 at resolution 2 gives a pen
// 2 device pixels wide.
void style(QPainter &p, const QColor &line, const QColor &fill, int width)
{
    if (line.isValid()) {
        // Cosmetic pens keep their width when an object is drawn scaled; only the picture's
        // resolution widens them.
        QPen pen(line, width * resolution, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
        pen.setCosmetic(true);
        p.setPen(pen);
    } else {
        p.setPen(Qt::NoPen);
    }
    if (fill.isValid())
        p.setBrush(fill);
    else
        p.setBrush(Qt::NoBrush);
}

void line(QPainter &p, int x1, int y1, int x2, int y2, const QColor &c, int width)
{
    style(p, c, none, width);
    p.drawLine(x1, y1, x2, y2);
}

void polyline(QPainter &p, std::initializer_list<QPoint> pts, const QColor &c, int width)
{
    style(p, c, none, width);
    const QPolygon poly(QList<QPoint>(pts.begin(), pts.end()));
    p.drawPolyline(poly);
}

void rect(QPainter &p, int x, int y, int w, int h, const QColor &line, const QColor &fill, int width)
{
    style(p, line, fill, width);
    p.drawRect(x, y, w, h);
}

void ellipse(QPainter &p, int cx, int cy, int rx, int ry, const QColor &line, const QColor &fill,
             int width)
{
    style(p, line, fill, width);
    p.drawEllipse(QPoint(cx, cy), rx, ry);
}

void polygon(QPainter &p, std::initializer_list<QPoint> pts, const QColor &line, const QColor &fill,
             int width)
{
    style(p, line, fill, width);
    const QPolygon poly(QList<QPoint>(pts.begin(), pts.end()));
    p.drawPolygon(poly);
}

void path(QPainter &p, const QPainterPath &pp, const QColor &line, const QColor &fill, int width)
{
    style(p, line, fill, width);
    p.drawPath(pp);
}

// Covers exactly w by h units with no outline, whereas an outlined rect extends beyond that by its
// pen.
void block(QPainter &p, int x, int y, int w, int h, const QColor &c)
{
    p.fillRect(x, y, w, h, c);
}

} // namespace draw
