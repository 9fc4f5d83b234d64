#pragma once

#include <QColor>
#include <QString>

class QPainter;

// A tiny 5x7 block font for sign lettering. Real fonts are antialiased and would bring
// in colours the fixed palette does not have; blocks stay exact at any whole scale.
namespace pixelfont {

int textWidth(const QString &text, int scale);
inline constexpr int glyphHeight = 7;
// Draws text with its top-left corner at (x, y). Accents sit above y.
void drawText(QPainter &p, int x, int y, const QString &text, const QColor &colour, int scale);
// Centred horizontally on cx, top at y.
void drawTextCentred(QPainter &p, int cx, int y, const QString &text, const QColor &colour, int scale);

} // namespace pixelfont
