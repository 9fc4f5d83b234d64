/*
 * Builds one fixed palette and installs it for the whole application, then lets single widgets
 * depart from it. The two per-widget setters start from the widget's current palette and write
 * different roles, so both can be used on one widget, in either order, without undoing each other.
 */
#include "ui/look/palette.h"

#include <QApplication>
#include <QToolTip>
#include <QWidget>

namespace look {

QPalette palette()
{
    // The standard scheme of the Windows desktops of the late 1990s, which the windows' own
    // colours were chosen against: silver faces, white fields, black text, navy selection.
    const QColor silver(0xC0, 0xC0, 0xC0), white(0xFF, 0xFF, 0xFF), black(0x00, 0x00, 0x00);
    const QColor grey(0x80, 0x80, 0x80);
    QPalette p;
    // Roles are stored per group, so each is written three times; Active and Inactive come out
    // identical, and a window looks the same when it loses the focus.
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool disabled = group == QPalette::Disabled;
        const QColor ink = disabled ? grey : black;
        p.setColor(group, QPalette::Window, silver);
        p.setColor(group, QPalette::WindowText, ink);
        // A disabled field takes the silver of the window face, so with its grey ink it no longer
        // looks like a place to type.
        p.setColor(group, QPalette::Base, disabled ? silver : white);
        p.setColor(group, QPalette::AlternateBase, QColor(0xE0, 0xE0, 0xE0));
        p.setColor(group, QPalette::Text, ink);
        p.setColor(group, QPalette::PlaceholderText, grey);
        p.setColor(group, QPalette::Button, silver);
        p.setColor(group, QPalette::ButtonText, ink);
        p.setColor(group, QPalette::BrightText, white);
        p.setColor(group, QPalette::Light, white);
        p.setColor(group, QPalette::Midlight, QColor(0xDF, 0xDF, 0xDF));
        p.setColor(group, QPalette::Mid, QColor(0xA0, 0xA0, 0xA0));
        p.setColor(group, QPalette::Dark, grey);
        p.setColor(group, QPalette::Shadow, black);
        p.setColor(group, QPalette::Highlight, disabled ? grey : QColor(0x00, 0x00, 0x80));
        p.setColor(group, QPalette::HighlightedText, white);
        p.setColor(group, QPalette::Link, QColor(0x00, 0x00, 0xFF));
        p.setColor(group, QPalette::LinkVisited, QColor(0x80, 0x00, 0x80));
        p.setColor(group, QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xE1));
        p.setColor(group, QPalette::ToolTipText, black);
    }
    return p;
}

void setUpPalette()
{
    // A palette set by the program also stops the toolkit from taking per-class palettes from
    // the theme.
    QApplication::setPalette(palette());
    // Tooltips keep a palette of their own, apart from the application's.
    QToolTip::setPalette(palette());
}

void setBackground(QWidget *widget, const QColor &colour)
{
    QPalette p = widget->palette();
    // With no group named, setColor writes all three groups, so the colour also stays when the
    // widget is disabled.
    p.setColor(QPalette::Window, colour);
    p.setColor(QPalette::Base, colour);
    p.setColor(QPalette::Button, colour);
    widget->setPalette(p);
    // Without this a plain child widget or label leaves its background unpainted and its parent
    // shows through.
    widget->setAutoFillBackground(true);
}

void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette p = widget->palette();
    // Disabled is included, so a widget coloured here no longer turns grey when disabled.
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(group, QPalette::WindowText, colour);
        p.setColor(group, QPalette::Text, colour);
    }
    widget->setPalette(p);
}

} // namespace look
