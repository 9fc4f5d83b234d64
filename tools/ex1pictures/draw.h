#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPoint>
#include <QRect>

#include <initializer_list>

// Drawing helpers for the exercise pictures. Everything is aliased and uses only the
// palette colours, so the image converts to palette indices without any guessing.
namespace draw {

// Device pixels per picture pixel of the picture being drawn: 1, or 2 for the @2x files.
// The painter is scaled by it; line widths, which do not follow the painter, use it too.
inline int resolution = 1;

inline const QColor grey{0xC0, 0xC0, 0xC0};
inline const QColor green{0x72, 0xDF, 0x85};
inline const QColor yellow{0xF0, 0xF0, 0x96};
inline const QColor brown{0xB8, 0x88, 0x63};
inline const QColor red{0xFF, 0x00, 0x00};
inline const QColor white{0xFF, 0xFF, 0xFF};
inline const QColor lightGrey{0xCC, 0xCC, 0xCC};
inline const QColor black{0x00, 0x00, 0x00};
inline const QColor none; // no outline or no fill

void style(QPainter &p, const QColor &line, const QColor &fill, int width = 2);

void line(QPainter &p, int x1, int y1, int x2, int y2, const QColor &c, int width = 2);
void polyline(QPainter &p, std::initializer_list<QPoint> pts, const QColor &c, int width = 2);
void rect(QPainter &p, int x, int y, int w, int h, const QColor &line, const QColor &fill, int width = 2);
void ellipse(QPainter &p, int cx, int cy, int rx, int ry, const QColor &line, const QColor &fill,
             int width = 2);
void polygon(QPainter &p, std::initializer_list<QPoint> pts, const QColor &line, const QColor &fill,
             int width = 2);
void path(QPainter &p, const QPainterPath &path, const QColor &line, const QColor &fill, int width = 2);
// A solid block of fill with no outline; handy for thick strokes and small details.
void block(QPainter &p, int x, int y, int w, int h, const QColor &c);

} // namespace draw
