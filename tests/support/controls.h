// One table-driven check of a window's controls: where each sits, what it shows, its font
// and, where a row says so, its state and colours.
#pragma once

#include <QColor>
#include <QFrame>
#include <QMetaType>
#include <QRect>
#include <QString>

#include <optional>
#include <span>

class QWidget;

// One row of a window's table of controls; what a row leaves out is not checked.
struct ControlDesign {
    const char *name = "";
    QRect place{};
    QString text{};   // what it shows: caption, label or box text
    QString family{}; // empty: the font is not checked
    double points = 0;
    bool bold = true;
    std::optional<bool> shown{}; // not hidden
    std::optional<bool> enabled{};
    std::optional<Qt::Alignment> alignment{}; // the horizontal part
    std::optional<QColor> background{};       // a box's base, anything else's window colour
    std::optional<QColor> foreground{};       // its text colour
    std::optional<QFrame::Shape> frame{};
    int slack = 0; // pixels the place may be off by, for places converted from other units
};

Q_DECLARE_METATYPE(ControlDesign)

// Adds a column "control" and one row per control, named prefix_name (or name).
void addControlRows(std::span<const ControlDesign> controls, const char *prefix = nullptr);

// Finds the control by name among the direct children of client and compares it with the
// row; a difference fails the current test.
void checkControl(const QWidget *client, const ControlDesign &want);

// The controls under client that the rows do not name, leaving out anything but labels,
// boxes and buttons: every one of those should be in the table.
QStringList unlistedControls(const QWidget *client, std::span<const ControlDesign> controls);
