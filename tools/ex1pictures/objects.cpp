/*
 * Draws the furniture, vehicles, buildings and scenery of the pictures, built from the basic
 * shapes in draw.h. Callers place an object by a few anchor coordinates, often the floor or ground
 * line it stands on; y grows downwards, so heights are subtracted from that line. Later shapes
 * paint over earlier ones, and many objects rely on this to hide joins and edges, so the order of
 * the calls is part of the drawing. The painter is the only shared state, and code that moves,
 * scales or clips it saves it first and restores it afterwards.
 */
#include "objects.h"

#include "draw.h"
#include "pixelfont.h"

#include <QPainterPath>
#include <QPolygon>

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace draw;

namespace obj {

// y is the line the furniture stands on. Both lines run the full 240 of the picture's width, so
// draw the floor before the things that stand on it.
void floor(QPainter &p, int y)
{
    line(p, 0, y, 240, y, brown);
    // A skirting board reads as "room" even with little furniture about.
    line(p, 0, y - 6, 240, y - 6, lightGrey, 1);
}

void ground(QPainter &p, int y, int x0, int x1)
{
    line(p, x0, y, x1, y, green);
    for (int x = x0 + 9; x < x1 - 4; x += 23) {
        // Shifts each tuft by 0 to 4 so that the row looks uneven yet comes out the same on every
        // run. From x0 = 0 the shifts go 3, 4, 0, 1, 2 and then repeat.
        const int dx = (x * 7) % 5;
        line(p, x + dx, y - 1, x + dx - 2, y - 5, green, 1);
        line(p, x + dx + 1, y - 1, x + dx + 3, y - 6, green, 1);
    }
}

// The ellipse is centred on y, so half of it lies above the floor line. Draw it before the object,
// which then covers the upper part. For 48 to 192 the centre is 120 and the half-width 72.
void shadow(QPainter &p, int x0, int x1, int y)
{
    ellipse(p, (x0 + x1) / 2, y, (x1 - x0) / 2, 3, none, grey);
}

void door(QPainter &p, int x, int top, int w, int floorY)
{
    const int h = floorY - top;
    // The frame is 5 wider on each side and 5 higher, but its height of h + 5 makes it end on the
    // same floor line as the leaf.
    rect(p, x - 5, top - 5, w + 10, h + 5, brown, white);
    rect(p, x, top, w, h, brown, white);
    // The panels are percentages of the height, so they follow the door's size. With h = 100 they
    // span 8 to 46 and 52 to 92 below the top, leaving a rail of 6 between them.
    rect(p, x + 7, top + 8, w - 14, h * 38 / 100, brown, none);
    rect(p, x + 7, top + h * 52 / 100, w - 14, h * 40 / 100, brown, none);
    ellipse(p, x + w - 7, top + h / 2 - 2, 3, 3, brown, brown);
    block(p, x + w - 8, top + h / 2 + 4, 2, 4, black);
}

void window(QPainter &p, int x, int top, int w, int h, bool curtains)
{
    rect(p, x, top, w, h, brown, lightGrey);
    rect(p, x + 4, top + 4, w - 8, h - 8, brown, none, 1);
    // The glass catches the light: a couple of white streaks per pane.
    const int midX = x + w / 2;
    // The crossbar sits at two fifths of the height, which makes the upper panes shorter than the
    // lower ones.
    const int midY = top + h * 2 / 5;
    for (int px : {x + 8, midX + 5}) {
        line(p, px + 2, top + 16, px + 10, top + 8, white);
        line(p, px + 2, midY + 14, px + 8, midY + 8, white);
    }
    // The bars come after the streaks so that they stay unbroken where the two meet.
    line(p, midX, top + 2, midX, top + h - 2, brown, 3);
    line(p, x + 2, midY, x + w - 2, midY, brown, 3);
    rect(p, x - 6, top + h, w + 12, 5, brown, white);
    if (curtains) {
        // The rod reaches 16 beyond the window on both sides and 8 above it, so a window with
        // curtains needs that much free wall.
        line(p, x - 16, top - 8, x + w + 16, top - 8, brown);
        const int bottom = top + h + 4;
        // Each curtain narrows at half height, as if tied back, and widens again below. It ends 4
        // below the window and so covers part of the sill drawn earlier.
        polygon(p, {{x - 14, top - 7}, {x + 10, top - 7}, {x + 2, top + h / 2}, {x + 6, bottom},
                    {x - 14, bottom}},
                green, white);
        line(p, x - 7, top - 5, x - 7, bottom - 2, green, 1);
        line(p, x + 1, top - 5, x - 3, top + h / 2, green, 1);
        const int r = x + w;
        polygon(p, {{r - 10, top - 7}, {r + 14, top - 7}, {r + 14, bottom}, {r - 6, bottom},
                    {r - 2, top + h / 2}},
                green, white);
        line(p, r + 7, top - 5, r + 7, bottom - 2, green, 1);
        line(p, r - 1, top - 5, r + 3, top + h / 2, green, 1);
    }
}

// top is the front edge of the table top; the surface recedes to 8 above it. Back legs stop 7
// short of the floor line, which makes them look further away. With top 100 and floorY 150 they
// end at 143, the front ones at 150.
void table(QPainter &p, int x, int top, int w, int floorY)
{
    // Back legs first, so the front ones and the top overlap them.
    block(p, x + 14, top + 6, 4, floorY - 7 - top - 6, brown);
    block(p, x + w - 18, top + 6, 4, floorY - 7 - top - 6, brown);
    polygon(p, {{x + 9, top - 8}, {x + w - 9, top - 8}, {x + w, top}, {x, top}}, brown, white);
    block(p, x - 1, top, w + 2, 6, brown);
    line(p, x + 6, top + 10, x + w - 6, top + 10, brown);
    block(p, x + 3, top + 6, 5, floorY - top - 6, brown);
    block(p, x + w - 8, top + 6, 5, floorY - top - 6, brown);
}

// Heights are worked out from both ends: the cornice hangs from top, while feet and drawer are
// measured up from floorY. For top 38 and floorY 150 the body spans 44 to 145 and the drawer
// starts at 129, so only the doors stretch when the height changes.
void wardrobe(QPainter &p, int x, int top, int w, int floorY)
{
    const int bodyTop = top + 6;
    const int bodyBottom = floorY - 5;
    rect(p, x, bodyTop, w, bodyBottom - bodyTop, brown, white);
    rect(p, x - 4, top, w + 8, 6, brown, white);
    const int drawerTop = bodyBottom - 16;
    line(p, x + w / 2, bodyTop, x + w / 2, drawerTop, brown);
    line(p, x, drawerTop, x + w, drawerTop, brown);
    // The door panels are inset by 6 at the sides and 7 above and below. Their width is w / 2 -
    // 12, so w has to be well over 24 for a panel to show.
    rect(p, x + 6, bodyTop + 7, w / 2 - 12, drawerTop - bodyTop - 14, brown, none, 1);
    rect(p, x + w / 2 + 6, bodyTop + 7, w / 2 - 12, drawerTop - bodyTop - 14, brown, none, 1);
    const int handleY = (bodyTop + drawerTop) / 2 - 6;
    block(p, x + w / 2 - 5, handleY, 2, 12, brown);
    block(p, x + w / 2 + 4, handleY, 2, 12, brown);
    block(p, x + w / 2 - 5, drawerTop + 6, 10, 2, brown);
    block(p, x + 2, bodyBottom, 6, floorY - bodyBottom, brown);
    block(p, x + w - 8, bodyBottom, 6, floorY - bodyBottom, brown);
}

// x and w cover the whole bed, headboard on the left. Fittings have fixed sizes, and extra length
// goes into the mattress and quilt. The hem of the quilt runs from x + w - 36 back to x + 52, so w
// must exceed 88 or the outline would double back on itself.
void bed(QPainter &p, int x, int w, int floorY)
{
    QPainterPath head;
    head.addRoundedRect(x, floorY - 70, 11, 70, 5, 5);
    path(p, head, brown, white);
    QPainterPath foot;
    foot.addRoundedRect(x + w - 11, floorY - 46, 11, 46, 5, 5);
    path(p, foot, brown, white);
    rect(p, x + 11, floorY - 24, w - 22, 7, brown, brown);
    rect(p, x + 11, floorY - 40, w - 22, 16, brown, white);
    QPainterPath pillow;
    pillow.addRoundedRect(x + 14, floorY - 54, 28, 15, 7, 7);
    path(p, pillow, brown, white);
    // The quilt covers the mattress and hangs over its side; green, like the soft things.
    QPainterPath quilt;
    // The quilt starts at x + 36 while the pillow reaches x + 42, so drawing it after the pillow
    // tucks the pillow's end under it.
    quilt.moveTo(x + 36, floorY - 46);
    quilt.quadTo(x + w / 2 + 10, floorY - 52, x + w - 11, floorY - 44);
    quilt.lineTo(x + w - 11, floorY - 20);
    quilt.quadTo(x + w - 24, floorY - 24, x + w - 36, floorY - 20);
    quilt.quadTo(x + w - 52, floorY - 24, x + 52, floorY - 20);
    quilt.quadTo(x + 44, floorY - 24, x + 36, floorY - 20);
    quilt.closeSubpath();
    path(p, quilt, green, white);
    line(p, x + 44, floorY - 46, x + 44, floorY - 22, green);
    line(p, x + 36, floorY - 38, x + w - 11, floorY - 38, green, 1);
    for (int fx = x + 56; fx < x + w - 16; fx += 14)
        line(p, fx, floorY - 34, fx + 4, floorY - 24, green, 1);
}

// The drawer line and knobs sit at fixed distances below top, down to top + 26, so the cabinet has
// to be clearly taller than that. The body stops 4 above the floor to leave room for the feet.
void nightstand(QPainter &p, int x, int top, int w, int floorY)
{
    rect(p, x - 2, top, w + 4, 5, brown, brown);
    rect(p, x, top + 5, w, floorY - 4 - top - 5, brown, white);
    line(p, x, top + 18, x + w, top + 18, brown);
    ellipse(p, x + w / 2, top + 12, 2, 2, brown, brown);
    ellipse(p, x + w / 2, top + 26, 2, 2, brown, brown);
    block(p, x + 1, floorY - 4, 4, 4, brown);
    block(p, x + w - 5, floorY - 4, 4, 4, brown);
}

// An old desk telephone: the dial and the handset on its cradle say "telephone" better
// than any modern handset at this size.
void telephone(QPainter &p, int atX, int atY, double scale)
{
    // Everything below is drawn around the middle of the base at (0, 0). The translation moves
    // that point to (atX, atY), and the scale then enlarges about it, so the phone keeps standing
    // on atY at any size.
    p.save();
    p.translate(atX, atY);
    p.scale(scale, scale);
    const int cx = 0, baseY = 0;
    QPainterPath body;
    body.moveTo(cx - 22, baseY);
    body.lineTo(cx + 22, baseY);
    body.lineTo(cx + 16, baseY - 20);
    body.lineTo(cx - 16, baseY - 20);
    body.closeSubpath();
    path(p, body, black, red);
    block(p, cx - 13, baseY - 25, 3, 6, black);
    block(p, cx + 10, baseY - 25, 3, 6, black);
    QPainterPath handset;
    handset.addRoundedRect(cx - 22, baseY - 31, 44, 7, 3, 3);
    handset.addEllipse(QPointF(cx - 20, baseY - 25), 7, 4.5);
    handset.addEllipse(QPointF(cx + 20, baseY - 25), 7, 4.5);
    // Merges the bar and the two ear pieces into one outline; without it their edges would show
    // inside the handset where they overlap.
    path(p, handset.simplified(), black, red);
    ellipse(p, cx, baseY - 10, 8, 8, black, white);
    for (int k = 0; k < 8; ++k) {
        // Eight holes at 36 degree steps, from 120 to 372, leave a gap at the lower right, since y
        // grows downwards. For k = 2 the angle is 192 degrees, which rounds to an offset of (-5,
        // -1) from the dial's centre.
        const double a = (k * 36 + 120) * std::numbers::pi / 180;
        const int hx = cx + static_cast<int>(std::lround(5 * std::cos(a)));
        const int hy = baseY - 10 + static_cast<int>(std::lround(5 * std::sin(a)));
        block(p, hx - 1, hy - 1, 2, 2, black);
    }
    ellipse(p, cx, baseY - 10, 1, 1, black, black);
    // A short curl of cord.
    QPainterPath cord;
    cord.moveTo(cx - 21, baseY - 5);
    cord.cubicTo(cx - 28, baseY - 7, cx - 30, baseY - 1, cx - 24, baseY - 1);
    path(p, cord, black, none, 1);
    p.restore();
}

// The key hangs from its ring: it reaches from ringY - 7 to ringY + 33, with both teeth on the
// right of the shaft.
void key(QPainter &p, int cx, int ringY)
{
    ellipse(p, cx, ringY, 7, 7, black, lightGrey);
    ellipse(p, cx, ringY - 1, 2, 2, black, white);
    rect(p, cx - 2, ringY + 7, 4, 26, black, lightGrey);
    rect(p, cx + 2, ringY + 24, 6, 3, black, lightGrey);
    rect(p, cx + 2, ringY + 30, 4, 3, black, lightGrey);
}

void lamp(QPainter &p, int cx, int ceilingY, int shadeY, int lightToY, int lightHalfWidth)
{
    // The light goes first, so that the bulb and the shade cover its top edge. With shadeY 34,
    // lightToY 92 and half-width 46, it widens from 32 at y = 52 to 92 at y = 92. Things it falls
    // on must be drawn after the lamp, or the yellow would cover them.
    polygon(p, {{cx - 16, shadeY + 18}, {cx + 16, shadeY + 18}, {cx + lightHalfWidth, lightToY},
                {cx - lightHalfWidth, lightToY}},
            none, yellow);
    block(p, cx - 8, ceilingY, 16, 4, brown);
    line(p, cx, ceilingY + 4, cx, shadeY, black, 1);
    // The bulb is centred just below the shade's rim; the shade drawn next hides its upper part.
    ellipse(p, cx, shadeY + 19, 6, 5, brown, yellow);
    polygon(p, {{cx - 8, shadeY}, {cx + 8, shadeY}, {cx + 24, shadeY + 18}, {cx - 24, shadeY + 18}},
            brown, green);
    line(p, cx - 20, shadeY + 14, cx + 20, shadeY + 14, brown, 1);
}

void bag(QPainter &p, int cx, int floorY)
{
    QPainterPath handle;
    // The handle's ends lie 1 below the top edge of the body, which is drawn over them. The
    // control points are 50 above the floor, but the curve itself peaks at 45.
    handle.moveTo(cx - 12, floorY - 30);
    handle.cubicTo(cx - 12, floorY - 50, cx + 12, floorY - 50, cx + 12, floorY - 30);
    path(p, handle, black, none, 3);
    polygon(p, {{cx - 25, floorY}, {cx + 25, floorY}, {cx + 21, floorY - 31}, {cx - 21, floorY - 31}},
            black, red);
    polygon(p, {{cx - 21, floorY - 31}, {cx + 21, floorY - 31}, {cx + 16, floorY - 16}, {cx - 16, floorY - 16}},
            black, red);
    // The clasp spans 19 to 14 above the floor and so straddles the flap's lower edge at 16. It
    // has to be drawn after the flap.
    rect(p, cx - 3, floorY - 19, 6, 5, black, yellow);
}

void framedPicture(QPainter &p, int x, int top, int w, int h)
{
    const int nailY = top - 16;
    // The cord ends 2 below the top of the frame, so the frame drawn afterwards hides its ends.
    // The nail makes the picture need about 18 of free wall above top.
    polyline(p, {{x + 8, top + 2}, {x + w / 2, nailY}, {x + w - 8, top + 2}}, black, 1);
    block(p, x + w / 2 - 1, nailY - 2, 3, 3, black);
    rect(p, x, top, w, h, brown, brown);
    rect(p, x + 5, top + 5, w - 10, h - 10, brown, white, 1);
    // A little landscape: sun over green hills.
    p.save();
    // Keeps the sun and hills inside the inner border. The hills are drawn from edge to edge of
    // the whole frame and would otherwise paint over it.
    p.setClipRect(x + 6, top + 6, w - 11, h - 11);
    ellipse(p, x + w - 20, top + 17, 6, 6, none, yellow);
    for (int k = 0; k < 8; ++k) {
        const double a = k * std::numbers::pi / 4;
        const int sx = x + w - 20, sy = top + 17;
        // Rays run from radius 8 to 11, clear of the disc of radius 6. For k = 1 the ends round to
        // offsets (6, 6) and (8, 8).
        line(p, sx + static_cast<int>(std::lround(8 * std::cos(a))),
             sy + static_cast<int>(std::lround(8 * std::sin(a))),
             sx + static_cast<int>(std::lround(11 * std::cos(a))),
             sy + static_cast<int>(std::lround(11 * std::sin(a))), yellow, 1);
    }
    QPainterPath hills;
    hills.moveTo(x, top + h);
    hills.lineTo(x, top + h * 3 / 5);
    // One control point lies above the ends and the other below, giving a hill followed by a dip.
    // With h = 50 the first curve starts at 30, has its control at 20 and peaks at 25 below the
    // top.
    hills.quadTo(x + w / 4, top + h * 2 / 5, x + w / 2, top + h * 3 / 5);
    hills.quadTo(x + w * 3 / 4, top + h * 4 / 5, x + w, top + h * 11 / 20);
    hills.lineTo(x + w, top + h);
    hills.closeSubpath();
    path(p, hills, green, green);
    p.restore();
}

// A car seen from the side, facing right, in local units: 98 long, 46 high, wheels on y = 0.
static void carBody(QPainter &p, int x, int groundY, double scale, const QColor &bodyFill)
{
    // The restore at the end takes the shift and scale off again, so callers can go on drawing in
    // picture coordinates.
    p.save();
    p.translate(x, groundY);
    p.scale(scale, scale);
    QPainterPath body;
    body.addRoundedRect(1, -31, 96, 20, 6, 6);
    QPainterPath cabin;
    cabin.moveTo(20, -28);
    cabin.lineTo(31, -46);
    cabin.lineTo(64, -46);
    cabin.lineTo(78, -28);
    cabin.closeSubpath();
    // Uniting the two shapes leaves one outline, with no line between cabin and body.
    path(p, body.united(cabin), brown, bodyFill);
    polygon(p, {{28, -30}, {35, -42}, {46, -42}, {46, -30}}, brown, lightGrey);
    polygon(p, {{51, -30}, {51, -42}, {62, -42}, {71, -30}}, brown, lightGrey);
    line(p, 48, -30, 48, -13, brown);
    block(p, 38, -25, 5, 2, brown);
    block(p, 56, -25, 5, 2, brown);
    for (int wx : {22, 75}) {
        // The white disc is 3 wider than the tyre and cuts a wheel arch out of the body's lower
        // edge, so it must come between body and tyre.
        ellipse(p, wx, -10, 13, 13, none, white);
        ellipse(p, wx, -10, 10, 10, black, black);
        ellipse(p, wx, -10, 4, 4, none, grey);
    }
    block(p, 92, -27, 5, 4, yellow);
    block(p, 1, -27, 3, 5, red);
    p.restore();
}

void taxi(QPainter &p, int x, int groundY)
{
    // The shadow comes first so that the wheels stand on top of it. car() draws none, so its
    // callers add one if they want it.
    shadow(p, x + 4, x + 96, groundY);
    // The scale stays at 1.0 because the band and the roof sign below are placed in unscaled
    // offsets from x and groundY.
    carBody(p, x, groundY, 1.0, yellow);
    // Checker band and roof sign: the two marks of a taxi.
    for (int k = 0; k < 11; ++k)
        if (k != 6)
            block(p, x + 12 + k * 6, groundY - 22, 3, 3, black);
    // The sign ends at 47 above the ground and the roof is at 46; the brown foot drawn next spans
    // 48 to 45 and joins them.
    rect(p, x + 34, groundY - 57, 30, 10, none, red);
    block(p, x + 40, groundY - 48, 18, 3, brown);
    pixelfont::drawTextCentred(p, x + 49, groundY - 55, QStringLiteral("TAXI"), white, 1);
}

// x is the left end of the car, not its middle, and scale grows it to the right and upwards from
// there, so the wheels stay on groundY.
void car(QPainter &p, int x, int groundY, double scale)
{
    carBody(p, x, groundY, scale, white);
}

void tree(QPainter &p, int trunkX, int groundY, int trunkTop, int crownCx, int crownCy, int crownRx,
          int crownRy)
{
    // A leafy outline: many small bumps around a slightly irregular oval. Few large bumps
    // would read as a cloud.
    const double perimeter = std::numbers::pi * (crownRx + crownRy);
    // About one bump per 13 of rim keeps the bumps alike in size on big and small trees. Radii 40
    // and 30 give 17; radii 20 and 15 would give 8 and are raised to 12.
    const int bumps = std::max(12, static_cast<int>(std::lround(perimeter / 13)));
    auto rim = [&](double t, double grow) {
        // The sines use whole multiples of t, so the rim meets itself after a full turn. Together
        // they change the radius by at most 11 percent.
        const double wobble = 1 + 0.07 * std::sin(3 * t + 0.6) + 0.04 * std::sin(5 * t + 1.9);
        return QPointF(crownCx + (crownRx * wobble + grow) * std::cos(t),
                       crownCy + (crownRy * wobble + grow) * std::sin(t));
    };
    QPainterPath crown;
    crown.moveTo(rim(0, 0));
    for (int k = 0; k < bumps; ++k) {
        const double t0 = 2 * std::numbers::pi * k / bumps;
        const double t1 = 2 * std::numbers::pi * (k + 1) / bumps;
        // The control point is pushed out by 9, but a quadratic curve goes only halfway to it, so
        // a bump stands out by about 4.5.
        crown.quadTo(rim((t0 + t1) / 2, 9), rim(t1, 0));
    }
    crown.closeSubpath();
    path(p, crown, green, white);
    // The trunk runs up into the leaves and splits into two boughs there.
    const double h = std::max(5, crownRx / 10);
    const double x = trunkX, g = groundY;
    // The smaller y is the higher point, so the fork lies at least as high as just below the
    // crown's centre, even if trunkTop is lower. With crownCy 60, crownRy 42 and trunkTop 90 it is
    // at 67.
    const double fork = std::min(trunkTop, crownCy + crownRy / 6);
    const QPointF leftTip(x - crownRx * 0.38, fork - crownRy * 0.35);
    const QPointF rightTip(x + crownRx * 0.36, fork - crownRy * 0.5);
    QPainterPath trunk;
    // The outline runs up the left side, around both boughs and down the right. h is half the
    // trunk's width, and the foot flares by 8 on each side over the last 12. Its white fill covers
    // the leaves behind it.
    trunk.moveTo(x - h - 8, g);
    trunk.quadTo(x - h, g - 2, x - h, g - 12);
    trunk.lineTo(x - h, fork);
    trunk.quadTo(x - h, fork - 6, leftTip.x(), leftTip.y());
    trunk.lineTo(leftTip.x() + 3, leftTip.y() - 6);
    trunk.quadTo(x - h + 2, fork - 14, x - 1, fork - 10);
    trunk.quadTo(x + h - 2, fork - 16, rightTip.x() - 3, rightTip.y() - 6);
    trunk.lineTo(rightTip.x(), rightTip.y() + 1);
    trunk.quadTo(x + h, fork - 8, x + h, fork);
    trunk.lineTo(x + h, g - 12);
    trunk.quadTo(x + h, g - 2, x + h + 8, g);
    trunk.closeSubpath();
    path(p, trunk, brown, white);
    line(p, static_cast<int>(x - h / 3), static_cast<int>(g - 20), static_cast<int>(x - h / 3),
         static_cast<int>(g - 34), brown, 1);
    line(p, static_cast<int>(x + h / 3), static_cast<int>(fork + 8), static_cast<int>(x + h / 3),
         static_cast<int>(fork + 20), brown, 1);
    // Tufts of leaves inside the crown.
    constexpr double spots[][2] = {{-0.55, -0.35}, {0.05, -0.6}, {0.55, -0.3}, {-0.3, 0.25},
                                   {0.35, 0.3},    {-0.75, 0.2}, {0.78, 0.15}, {0.0, 0.0}};
    for (const auto &s : spots) {
        // Spots are fractions of the crown's radii, so the tufts spread with its size. For radii
        // 40 and 30 the spot (0.55, -0.3) lies 22 right of the centre and 9 above it.
        const int lx = crownCx + static_cast<int>(std::lround(s[0] * crownRx));
        const int ly = crownCy + static_cast<int>(std::lround(s[1] * crownRy));
        QPainterPath leaf;
        leaf.moveTo(lx - 5, ly - 2);
        leaf.quadTo(lx - 3, ly + 4, lx, ly);
        leaf.quadTo(lx + 3, ly + 4, lx + 5, ly - 2);
        path(p, leaf, green, none, 1);
    }
}

void house(QPainter &p, int x, int w, int wallTop, int groundY)
{
    // The roof's height follows the width: for w = 112 and wallTop = 72 it is 50, so the apex is
    // at 22.
    const int apexY = wallTop - w * 45 / 100;
    // The chimney goes first because it reaches down behind the roof, which then hides its foot
    // along the slope.
    rect(p, x + w * 20 / 100, apexY + 8, 12, 30, brown, white);
    rect(p, x, wallTop, w, groundY - wallTop, brown, white);
    polygon(p, {{x - 12, wallTop + 2}, {x + w / 2, apexY}, {x + w + 12, wallTop + 2}}, brown, white);
    for (int k = 1; k <= 3; ++k) {
        const int y = apexY + (wallTop - apexY) * k / 4;
        // Both the drop from the apex and the half-width grow by quarters, so the lines follow the
        // slope. The 3 taken off each end keeps them within the roof's edges.
        const int half = (w / 2 + 12) * k / 4;
        line(p, x + w / 2 - half + 3, y, x + w / 2 + half - 3, y, brown, 1);
    }
    const int doorW = w / 5;
    rect(p, x + w / 2 - doorW / 2, groundY - 38, doorW, 38, brown, white);
    ellipse(p, x + w / 2 + doorW / 2 - 5, groundY - 19, 2, 2, brown, brown);
    // The windows mirror each other: one starts at an eighth of the width, the other ends at seven
    // eighths. For w = 112 that leaves 7 between each window and the door; a much narrower house
    // would make them overlap.
    for (int wx : {x + w / 8, x + w * 7 / 8 - 24}) {
        rect(p, wx, wallTop + 16, 24, 22, brown, lightGrey);
        line(p, wx + 12, wallTop + 16, wx + 12, wallTop + 38, brown);
        line(p, wx, wallTop + 27, wx + 24, wallTop + 27, brown);
    }
}

void signBoard(QPainter &p, int cx, int top, const QString &text, int scale, int pad,
               const QColor &border, const QColor &fill, const QColor &ink)
{
    // The accent on this capital letter needs room above the glyph. The board grows by this amount
    // and the text moves down by the same, so the padding stays even. Only this letter is looked
    // for.
    const int accent = text.contains(QChar(0x00C1)) ? 3 * scale : 0;
    // The board's size comes from the text, centred on cx, so callers must allow for its width
    // themselves.
    const int w = pixelfont::textWidth(text, scale) + 2 * pad;
    const int h = pixelfont::glyphHeight * scale + 2 * pad + accent;
    rect(p, cx - w / 2, top, w, h, border, fill);
    pixelfont::drawTextCentred(p, cx, top + pad + accent, text, ink, scale);
}

void signPost(QPainter &p, int x, int groundY, int boardTop, const QString &text)
{
    // The post runs up to the board's top edge and the board is drawn over it, so the post need
    // not know how high the board turns out.
    block(p, x - 2, boardTop, 4, groundY - boardTop, brown);
    signBoard(p, x, boardTop, text, 2, 4, red, yellow, black);
}

void parkingSign(QPainter &p, int x, int groundY, int boardTop)
{
    block(p, x - 2, boardTop, 4, groundY - boardTop, brown);
    rect(p, x - 15, boardTop, 30, 31, black, white);
    pixelfont::drawTextCentred(p, x + 1, boardTop + 5, QStringLiteral("P"), black, 3);
}

void hotel(QPainter &p, int x, int top, int w, int groundY)
{
    rect(p, x, top, w, groundY - top, brown, white);
    rect(p, x - 4, top - 5, w + 8, 5, brown, brown);
    signBoard(p, x + w / 2, top + 6, QStringLiteral("HOTEL"), 2, 4, red, white, black);
    // Each window takes 14 plus at least some gap. For w = 106 this gives 4 columns and a gap of
    // 10, which fills the width exactly; other widths leave the rounding remainder at the right.
    // Below w = 34 there are no columns.
    const int cols = (w - 12) / 22;
    const int gap = (w - cols * 14) / (cols + 1);
    // A row is drawn only if its windows end above groundY - 36, which keeps the canopy at groundY
    // - 34 clear. With top 20 and groundY 150, rows start at 54 and 78, and one at 102 would end
    // too low.
    for (int y = top + 34; y + 16 < groundY - 36; y += 24)
        for (int c = 0; c < cols; ++c)
            rect(p, x + gap + c * (14 + gap), y, 14, 16, brown, lightGrey);
    const int mid = x + w / 2;
    rect(p, mid - 12, groundY - 28, 24, 28, brown, lightGrey);
    line(p, mid, groundY - 28, mid, groundY, brown);
    rect(p, mid - 20, groundY - 34, 40, 5, brown, red);
    // These take the positions of the outermost columns, leaving the middle to the entrance.
    for (int wx : {x + gap, x + w - gap - 14})
        rect(p, wx, groundY - 26, 14, 16, brown, lightGrey);
}

void postOffice(QPainter &p, int x, int top, int w, int groundY)
{
    rect(p, x, top, w, groundY - top, brown, white);
    polygon(p, {{x - 5, top}, {x + 8, top - 12}, {x + w - 8, top - 12}, {x + w + 5, top}}, brown, white);
    signBoard(p, x + w / 2, top + 7, QStringLiteral("POSTA"), 2, 4, brown, yellow, black);
    // This is the door's centre line, 6 left of the building's middle, which gives the letter box
    // room on the right. For x = 0 and w = 100 the door spans 32 to 56, the box 61 to 73, and the
    // right window starts at 73.
    const int door = x + w / 2 - 6;
    // An envelope over the door, for anyone who reads the picture before the word.
    const int ey = top + 34;
    rect(p, door - 11, ey, 22, 14, black, white);
    polyline(p, {{door - 11, ey}, {door, ey + 8}, {door + 11, ey}}, black, 1);
    QPainterPath d;
    d.moveTo(door - 12, groundY);
    d.lineTo(door - 12, groundY - 26);
    // Starts at the left of the box (180 degrees) and sweeps clockwise over the top to the right.
    // The box's middle height has to match the end of the line before it, here groundY - 26, for
    // the side to run smoothly into the arch.
    d.arcTo(door - 12, groundY - 38, 24, 24, 180, -180);
    d.lineTo(door + 12, groundY);
    // The path stays open at the bottom: the fill closes it, but no line is drawn across the
    // threshold.
    path(p, d, brown, lightGrey);
    line(p, door, groundY - 36, door, groundY, brown);
    for (int wx : {x + 7, x + w - 27}) {
        QPainterPath win;
        win.moveTo(wx, groundY - 14);
        win.lineTo(wx, groundY - 36);
        win.arcTo(wx, groundY - 46, 20, 20, 180, -180);
        win.lineTo(wx + 20, groundY - 14);
        win.closeSubpath();
        path(p, win, brown, lightGrey);
        line(p, wx + 10, groundY - 45, wx + 10, groundY - 14, brown);
    }
    // The red letter box on the wall beside the door.
    const int bx = door + 17;
    rect(p, bx, groundY - 40, 12, 17, black, red);
    block(p, bx + 3, groundY - 35, 7, 2, black);
}

// The station fills the picture, so its x positions are fixed and only groundY can move. It needs
// 118 above the ground for the tip of the gable.
void station(QPainter &p, int groundY)
{
    const int wingTop = groundY - 58;
    const int hallTop = groundY - 96;
    // Wings with rows of arched windows.
    for (int wx : {10, 164}) {
        // The wings run from 10 to 76 and from 164 to 230, and the hall from 70 to 170. The hall
        // is drawn later and covers the overlap of 6 on each side.
        rect(p, wx, wingTop, 66, groundY - wingTop, brown, white);
        rect(p, wx - 3, wingTop - 4, 72, 4, brown, brown);
        for (int k = 0; k < 3; ++k) {
            const int px = wx + 8 + k * 20;
            QPainterPath win;
            win.moveTo(px, wingTop + 40);
            win.lineTo(px, wingTop + 20);
            win.arcTo(px, wingTop + 14, 12, 12, 180, -180);
            win.lineTo(px + 12, wingTop + 40);
            win.closeSubpath();
            path(p, win, brown, lightGrey);
        }
    }
    // The hall: a gable, a clock, a great arched window, and the name board.
    rect(p, 70, hallTop, 100, groundY - hallTop, brown, white);
    polygon(p, {{66, hallTop}, {120, hallTop - 22}, {174, hallTop}}, brown, white);
    // The clock reaches from 14 above the hall's top to 6 below it, over the base of the gable;
    // the name board starts at 8 below and so just clears it.
    ellipse(p, 120, hallTop - 4, 10, 10, brown, white);
    line(p, 120, hallTop - 4, 120, hallTop - 11, black);
    line(p, 120, hallTop - 4, 125, hallTop - 2, black);
    QPainterPath arch;
    arch.moveTo(88, groundY);
    arch.lineTo(88, hallTop + 58);
    // The arc's box is 64 by 40, so its sides meet the straight jambs at hallTop + 58, halfway
    // down the box.
    arch.arcTo(88, hallTop + 38, 64, 40, 180, -180);
    arch.lineTo(152, groundY);
    path(p, arch, brown, lightGrey);
    for (int lx : {104, 120, 136})
        line(p, lx, hallTop + 40, lx, groundY, brown, 1);
    line(p, 88, groundY - 30, 152, groundY - 30, brown, 1);
    signBoard(p, 120, hallTop + 8, QString::fromUtf8("PÁLYAUDVAR"), 2, 4, brown, white, black);
    // Drawn last and across the whole picture, it also closes the foot of the great arch, whose
    // path is left open.
    line(p, 0, groundY, 240, groundY, brown);
}

// x is the left side of the tower. The church reaches from x - 3 to x + 116, and the cross on the
// spire needs 156 above groundY.
void church(QPainter &p, int x, int groundY)
{
    const int g = groundY;
    // Nave first; the tower stands in front of its west end.
    polygon(p, {{x + 26, g - 60}, {x + 34, g - 80}, {x + 108, g - 80}, {x + 116, g - 60}}, brown, white);
    rect(p, x + 28, g - 60, 84, 60, brown, white);
    // The first window starts 14 to the right of the tower's edge at x + 30, so the tower drawn
    // later covers none of them.
    for (int wx : {x + 44, x + 66, x + 88}) {
        QPainterPath win;
        win.moveTo(wx, g - 16);
        win.lineTo(wx, g - 42);
        win.arcTo(wx, g - 48, 10, 12, 180, -180);
        win.lineTo(wx + 10, g - 16);
        win.closeSubpath();
        path(p, win, brown, lightGrey);
    }
    polygon(p, {{x - 3, g - 104}, {x + 15, g - 142}, {x + 33, g - 104}}, brown, white);
    rect(p, x, g - 104, 30, 104, brown, white);
    line(p, x + 15, g - 142, x + 15, g - 156, brown);
    line(p, x + 9, g - 151, x + 21, g - 151, brown);
    ellipse(p, x + 15, g - 86, 6, 6, brown, white);
    line(p, x + 15, g - 86, x + 15, g - 90, black, 1);
    line(p, x + 15, g - 86, x + 18, g - 86, black, 1);
    QPainterPath bell;
    bell.moveTo(x + 9, g - 58);
    bell.lineTo(x + 9, g - 68);
    bell.arcTo(x + 9, g - 74, 12, 12, 180, -180);
    bell.lineTo(x + 21, g - 58);
    bell.closeSubpath();
    path(p, bell, brown, lightGrey);
    QPainterPath door;
    door.moveTo(x + 7, g);
    door.lineTo(x + 7, g - 20);
    door.arcTo(x + 7, g - 28, 16, 16, 180, -180);
    door.lineTo(x + 23, g);
    path(p, door, brown, white);
    line(p, x + 15, g - 28, x + 15, g, brown, 1);
}

// Fills the area white, then covers it with waves clipped to its shape, so the area may have any
// outline. Draw whatever stands in or over the water afterwards.
void water(QPainter &p, const QPainterPath &area)
{
    path(p, area, none, white);
    p.save();
    p.setClipPath(area);
    // Rows of little waves; smaller and closer together towards the far side.
    const QRectF box = area.boundingRect();
    int row = 0;
    for (double y = box.top() + 4; y < box.bottom() + 4; ++row) {
        // Runs from 0 at the far edge to about 1 at the near one; the lower limit of 1.0 prevents
        // a division by zero for a flat area. Waves grow from 6 long and 1 high to 14 long and 3
        // high.
        const double depth = (y - box.top()) / std::max(1.0, box.height());
        const int len = 6 + static_cast<int>(std::lround(8 * depth));
        const int amp = 1 + static_cast<int>(std::lround(2 * depth));
        const int step = len * 2 + 4;
        // Starts one step before the left edge so that no gap shows there, and shifts every second
        // row by half a step so that the waves do not line up in columns.
        for (int x = static_cast<int>(box.left()) - step + (row % 2) * step / 2; x < box.right(); x += step) {
            QPainterPath wave;
            const int yy = static_cast<int>(std::lround(y));
            wave.moveTo(x, yy);
            // The control points lie at twice amp because the curve reaches only half that far:
            // first a crest, then a trough.
            wave.quadTo(x + len / 4.0, yy - amp * 2, x + len / 2.0, yy);
            wave.quadTo(x + len * 3 / 4.0, yy + amp * 2, x + len, yy);
            path(p, wave, grey, none, depth > 0.4 ? 2 : 1);
        }
        // Rows move apart from about 5 at the far edge to 11 at the near one. The loop runs 4 past
        // the bottom so that crests of a row just below still show.
        y += 5 + 6 * depth;
    }
    p.restore();
}

void bridge(QPainter &p, int deckY, int waterY)
{
    const int span = 60;
    QPainterPath openings;
    // Four openings of 46 fit in the 240 width. The 7 left free on each side makes piers of 14
    // between neighbours and half piers at the picture's edges.
    for (int px = 0; px < 240; px += span) {
        QPainterPath o;
        o.moveTo(px + 7, waterY + 4);
        o.lineTo(px + 7, deckY + 26);
        o.arcTo(px + 7, deckY + 14, span - 14, 26, 180, -180);
        o.lineTo(px + span - 7, waterY + 4);
        o.closeSubpath();
        openings = openings.united(o);
    }
    QPainterPath full;
    // The deck is wider than the picture, so its end lines fall outside. The openings reach 2
    // below its bottom edge and therefore cut right through, leaving no line across the water.
    full.addRect(-10, deckY, 260, waterY + 2 - deckY);
    // The arches are real holes, so water drawn before the bridge shows through them.
    path(p, full.subtracted(openings), brown, white);
    line(p, -2, deckY + 10, 242, deckY + 10, brown, 1);
    // Railing along the deck.
    line(p, 0, deckY - 10, 240, deckY - 10, brown);
    for (int rx = 4; rx < 240; rx += 8)
        line(p, rx, deckY - 10, rx, deckY, brown, 1);
}

void lift(QPainter &p, int x, int top, int w, int floorY)
{
    // Floor indicator: the current floor lit in red.
    const int panelTop = top - 28;
    rect(p, x + 2, panelTop, w - 4, 22, black, white);
    const int digitsW = 4 * 10;
    // Shares the free width among five gaps around four digits, each 10 wide. For w = 64 the gap
    // is 4 and the digits start 6, 20, 34 and 48 from x. The gap stays positive only from w = 49
    // up.
    const int gap = (w - 4 - digitsW) / 5;
    for (int k = 0; k < 4; ++k)
        pixelfont::drawText(p, x + 2 + gap + k * (10 + gap), panelTop + 4, QString::number(k),
                            k == 2 ? red : black, 2);
    const int h = floorY - top;
    rect(p, x, top, w, h, brown, white);
    rect(p, x + 5, top + 5, w / 2 - 5, h - 5, brown, lightGrey);
    rect(p, x + w / 2, top + 5, w / 2 - 5, h - 5, brown, lightGrey);
    line(p, x + w / 2, top + 5, x + w / 2, floorY, black);
    // Call buttons beside the doors.
    const int bx = x + w + 8, by = top + 44;
    rect(p, bx, by, 12, 24, brown, white);
    polygon(p, {{bx + 6, by + 4}, {bx + 9, by + 9}, {bx + 3, by + 9}}, black, black, 1);
    polygon(p, {{bx + 3, by + 15}, {bx + 9, by + 15}, {bx + 6, by + 20}}, black, black, 1);
}

void stairs(QPainter &p, int x, int floorY, int steps, int rise, int run)
{
    QPolygon profile;
    profile << QPoint(x, floorY);
    for (int k = 0; k < steps; ++k) {
        // Each step adds the top of its riser and the end of its tread. With x 40, floorY 150,
        // rise 10 and run 12 this gives (40, 140), (52, 140), (52, 130) and so on up to the right.
        profile << QPoint(x + k * run, floorY - (k + 1) * rise);
        profile << QPoint(x + (k + 1) * run, floorY - (k + 1) * rise);
    }
    profile << QPoint(x + steps * run, floorY);
    style(p, brown, white);
    // The number of points depends on steps, so the polygon is built at run time and drawn
    // directly, with pen and brush set through style().
    p.drawPolygon(profile);
    // The underside is solid; a few hatch lines make the side of the flight read as a wall.
    p.save();
    p.setClipRegion(QRegion(profile));
    const int tall = steps * rise;
    // The lines slope at 45 degrees, moving right as far as they climb. Starting tall to the left
    // of x makes them reach the upper left steps too; the clip cuts off the rest.
    for (int k = -tall; k < steps * run; k += 9)
        line(p, x + k, floorY, x + k + tall, floorY - tall, lightGrey, 1);
    p.restore();
    // The hatching runs over the outline, so it is drawn again, this time without a fill that
    // would wipe out the hatching.
    style(p, brown, none);
    p.drawPolygon(profile);
    // Handrail with balusters, one per step.
    const int railH = 28;
    for (int k = 0; k < steps; ++k) {
        const int bx = x + k * run + run / 2;
        const int by = floorY - (k + 1) * rise;
        line(p, bx, by, bx, by - railH + rise / 2, brown, 1);
    }
    // The rail passes through the baluster tops and a little beyond at both ends. In the example
    // with 5 steps the tops go from (46, 117) to (94, 77), and the rail from (44, 119) to (98,
    // 73).
    line(p, x + run / 2 - 2, floorY - rise - railH + rise / 2 + 2,
         x + steps * run - run / 2 + 4, floorY - steps * rise - railH + rise / 2 - 4, brown, 3);
    // The post at the foot goes from the floor to above the start of the rail, in the example from
    // 150 up to 106, and is drawn last to cover the rail's end.
    block(p, x + 1, floorY - rise - railH - 6, 4, railH + 6 + rise, brown);
}

} // namespace obj
