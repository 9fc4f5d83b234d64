// A plain record of a window's controls, and the floor window that plain Qt code builds
// from it: what any program showing the same thing must at least do.
#pragma once

#include <QJsonObject>

class QWidget;

namespace blueprint {

// The window's size, title and menus, and every control: its kind (the nearest plain Qt
// class), place, text, resolved font, shown state and background.
QJsonObject describe(const QWidget *window);

enum class Floor {
    Bare,     // one empty window of the same size
    Texts,    // the same size, one plain label for each text shown, in the same font
    Controls, // the same number and kinds of controls at the same places, with their texts
};

// A new top-level window, not yet shown, named "floor".
QWidget *build(const QJsonObject &print, Floor floor);

// How many controls the window holds, and of which kinds ("QLabel 24, QLineEdit 12").
QString census(const QJsonObject &print);

} // namespace blueprint
