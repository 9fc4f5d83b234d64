#include "scenes.h"

#include "draw.h"
#include "objects.h"

#include <QPainter>
#include <QPolygon>
#include <QString>

using namespace draw;

namespace {

// 0: the table stands beside the door, both on the same floor line.
void tableBesideDoor(QPainter &p)
{
    obj::floor(p, 150);
    obj::door(p, 34, 44, 52, 150);
    obj::shadow(p, 108, 198, 150);
    obj::table(p, 110, 106, 86, 150);
}

// 1: a wide crown with the taxi parked in its shade.
void taxiUnderTree(QPainter &p)
{
    obj::ground(p, 162);
    ellipse(p, 124, 162, 96, 4, none, grey);
    obj::tree(p, 78, 162, 84, 124, 48, 90, 38);
    obj::taxi(p, 120, 162);
}

// 2: bed on the left, wardrobe on the right, the telephone on a small stand between them.
void telephoneBetweenBedAndWardrobe(QPainter &p)
{
    obj::floor(p, 150);
    obj::bed(p, 4, 104, 150);
    obj::nightstand(p, 116, 114, 38, 150);
    obj::telephone(p, 135, 114, 0.8);
    obj::wardrobe(p, 164, 38, 64, 150);
}

// 3: the station stands back; the taxi rank sign and a taxi are on the pavement in front.
void taxiRankInFrontOfStation(QPainter &p)
{
    obj::station(p, 124);
    line(p, 0, 162, 240, 162, brown);
    line(p, 0, 166, 240, 166, lightGrey, 1);
    obj::signPost(p, 50, 162, 96, QStringLiteral("TAXI"));
    obj::taxi(p, 112, 162);
}

// 4: a key hangs from a hook board on the wall, right above the telephone.
void keyAboveTelephone(QPainter &p)
{
    obj::floor(p, 150);
    rect(p, 92, 18, 56, 10, brown, brown);
    for (int hx : {102, 119, 136})
        block(p, hx, 28, 3, hx == 119 ? 8 : 5, black);
    obj::key(p, 120, 40);
    obj::shadow(p, 74, 166, 150);
    obj::table(p, 76, 124, 88, 150);
    obj::telephone(p, 120, 116);
}

// 5: the house hides the trunk and part of the crown, so the tree is behind it.
void treeBehindHouse(QPainter &p)
{
    obj::ground(p, 152);
    obj::tree(p, 152, 150, 80, 164, 50, 48, 40);
    obj::house(p, 54, 112, 92, 152);
}

// 6: a lamp hangs from the ceiling over the table and lights it.
void lampAboveTable(QPainter &p)
{
    line(p, 0, 6, 240, 6, brown);
    obj::floor(p, 152);
    obj::lamp(p, 120, 6, 40, 104, 52);
    obj::shadow(p, 60, 180, 152);
    obj::table(p, 62, 112, 116, 152);
}

// 7: the bag stands on the floor between the table's legs.
void bagUnderTable(QPainter &p)
{
    obj::floor(p, 150);
    obj::shadow(p, 46, 194, 150);
    obj::table(p, 48, 84, 144, 150);
    obj::bag(p, 120, 150);
}

// 8: the taxi stands at the kerb, covering the hotel's ground floor.
void taxiInFrontOfHotel(QPainter &p)
{
    obj::hotel(p, 50, 14, 140, 132);
    line(p, 0, 132, 240, 132, brown);
    line(p, 0, 162, 240, 162, brown);
    line(p, 0, 166, 240, 166, lightGrey, 1);
    obj::taxi(p, 108, 162);
}

// 9: the car park lies behind the hotel: its cars and sign show on either side and above.
void carParkBehindHotel(QPainter &p)
{
    const int parkY = 112;
    block(p, 0, parkY - 2, 240, 8, lightGrey);
    line(p, 0, parkY + 6, 240, parkY + 6, grey, 1);
    for (int x = 4; x < 240; x += 38)
        line(p, x, parkY + 5, x + 6, parkY - 1, white, 2);
    obj::parkingSign(p, 214, parkY, 40);
    obj::car(p, 6, parkY, 0.5);
    obj::car(p, 58, parkY, 0.5);
    obj::car(p, 150, parkY, 0.5);
    obj::ground(p, 152);
    obj::hotel(p, 80, 42, 86, 152);
}

// 10: the post office and the hotel stand side by side on one street.
void postOfficeBesideHotel(QPainter &p)
{
    line(p, 0, 150, 240, 150, brown);
    obj::hotel(p, 12, 22, 96, 150);
    obj::postOffice(p, 124, 62, 108, 150);
}

// 11: the wall meets the floor further back than the table's feet: the table is in front.
void tableInFrontOfWindow(QPainter &p)
{
    line(p, 0, 128, 240, 128, brown);
    line(p, 0, 122, 240, 122, lightGrey, 1);
    obj::window(p, 76, 26, 88, 84, true);
    obj::shadow(p, 40, 200, 160);
    obj::table(p, 42, 98, 156, 160);
}

// 12: a framed painting hangs on the wall next to the window.
void pictureBesideWindow(QPainter &p)
{
    obj::floor(p, 152);
    obj::window(p, 34, 30, 72, 88, true);
    obj::framedPicture(p, 146, 50, 70, 54);
}

// 13: window, wardrobe, door from left to right along the wall.
void wardrobeBetweenWindowAndDoor(QPainter &p)
{
    obj::floor(p, 150);
    obj::window(p, 14, 40, 50, 60, false);
    obj::wardrobe(p, 88, 34, 64, 150);
    obj::door(p, 180, 48, 46, 150);
}

// 14: the church hides the middle of the bridge that crosses the river behind it.
void bridgeBehindChurch(QPainter &p)
{
    QPainterPath river;
    river.addRect(0, 106, 240, 28);
    obj::water(p, river);
    line(p, 0, 106, 240, 106, green, 1);
    line(p, 0, 134, 240, 134, green);
    obj::bridge(p, 62, 122);
    obj::ground(p, 160);
    obj::church(p, 62, 160);
}

// 15: the church on the bank, the river flowing past it towards the viewer.
void churchBesideRiver(QPainter &p)
{
    // A winding river, narrow at the horizon and wide in front: its bends tell it from a road.
    QPainterPath left;
    left.moveTo(162, 58);
    left.cubicTo(140, 86, 196, 112, 146, 170);
    QPainterPath right;
    right.moveTo(174, 58);
    right.cubicTo(160, 84, 236, 100, 232, 170);
    QPainterPath river = left;
    river.lineTo(232, 170);
    river.cubicTo(236, 100, 160, 84, 174, 58);
    river.closeSubpath();
    obj::water(p, river);
    line(p, 0, 58, 162, 58, green, 1);
    line(p, 174, 58, 240, 58, green, 1);
    path(p, left, green, none);
    path(p, right, green, none);
    // Reeds along the near bank.
    for (const QPoint &r : {QPoint(157, 90), QPoint(164, 112), QPoint(162, 146), QPoint(216, 120)}) {
        line(p, r.x(), r.y(), r.x() - 3, r.y() - 9, green, 1);
        line(p, r.x() + 1, r.y(), r.x() + 1, r.y() - 11, green, 1);
        line(p, r.x() + 2, r.y(), r.x() + 5, r.y() - 8, green, 1);
    }
    obj::ground(p, 160, 0, 150);
    obj::church(p, 18, 160);
}

// 16: the lift on the left, the stairs going up beside it.
void stairsBesideLift(QPainter &p)
{
    obj::floor(p, 152);
    obj::lift(p, 22, 46, 76, 152);
    obj::stairs(p, 130, 152, 8, 12, 12);
}

using Scene = void (*)(QPainter &);
constexpr Scene scenes[pictureCount] = {
    tableBesideDoor,        taxiUnderTree,        telephoneBetweenBedAndWardrobe,
    taxiRankInFrontOfStation, keyAboveTelephone,  treeBehindHouse,
    lampAboveTable,         bagUnderTable,        taxiInFrontOfHotel,
    carParkBehindHotel,     postOfficeBesideHotel, tableInFrontOfWindow,
    pictureBesideWindow,    wardrobeBetweenWindowAndDoor, bridgeBehindChurch,
    churchBesideRiver,      stairsBesideLift,
};

} // namespace

QImage drawScene(int index, int resolution)
{
    QImage img(pictureWidth * resolution, pictureHeight * resolution, QImage::Format_RGB32);
    img.fill(white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.scale(resolution, resolution);
    draw::resolution = resolution;
    scenes[index](p);
    draw::resolution = 1;
    p.end();
    return img;
}
