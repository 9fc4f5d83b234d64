/*
 * Declares the painting calls that scenes.cpp combines into pictures, one call for each thing
 * shown. Nothing here sorts by depth: a call paints over what the painter already holds, so
 * callers work from back to front, as with the tree drawn before the house that hides it. The
 * painter arrives scaled by drawScene, so the same coordinates serve both resolutions.
 */
#pragma once

#include <QPainter>
#include <QPainterPath>
#include <QString>

// The things the pictures are made of. Positions are in picture pixels; where an object
// stands on something, y is the line it stands on.
namespace obj {

void floor(QPainter &p, int y);
void ground(QPainter &p, int y, int x0 = 0, int x1 = 240);
// Goes before the object that casts it. Callers let it reach two pixels past each side: a table at
// x 110, 86 wide, ends at 196 and gets a shadow from 108 to 198.
void shadow(QPainter &p, int x0, int x1, int y);

void door(QPainter &p, int x, int top, int w, int floorY);
void window(QPainter &p, int x, int top, int w, int h, bool curtains);
void table(QPainter &p, int x, int top, int w, int floorY);
void wardrobe(QPainter &p, int x, int top, int w, int floorY);
void bed(QPainter &p, int x, int w, int floorY);
void nightstand(QPainter &p, int x, int top, int w, int floorY);
void telephone(QPainter &p, int cx, int baseY, double scale = 1.0);
void key(QPainter &p, int cx, int ringY);
void lamp(QPainter &p, int cx, int ceilingY, int shadeY, int lightToY, int lightHalfWidth);
void bag(QPainter &p, int cx, int floorY);
void framedPicture(QPainter &p, int x, int top, int w, int h);

void taxi(QPainter &p, int x, int groundY);
void car(QPainter &p, int x, int groundY, double scale);
void tree(QPainter &p, int trunkX, int groundY, int trunkTop, int crownCx, int crownCy, int crownRx,
          int crownRy);
void house(QPainter &p, int x, int w, int wallTop, int groundY);
void signBoard(QPainter &p, int cx, int top, const QString &text, int scale, int pad,
               const QColor &border, const QColor &fill, const QColor &ink);
void signPost(QPainter &p, int x, int groundY, int boardTop, const QString &text);
void parkingSign(QPainter &p, int x, int groundY, int boardTop);
void hotel(QPainter &p, int x, int top, int w, int groundY);
void postOffice(QPainter &p, int x, int top, int w, int groundY);
void station(QPainter &p, int groundY);
void church(QPainter &p, int x, int groundY);
void bridge(QPainter &p, int deckY, int waterY);
// The caller shapes the area and strokes the banks itself, after this call so that the lines stay
// on top.
void water(QPainter &p, const QPainterPath &area);
void lift(QPainter &p, int x, int top, int w, int floorY);
void stairs(QPainter &p, int x, int floorY, int steps, int rise, int run);

} // namespace obj
