// The colours of every window: the program's own palette and a control's own colours.
#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

namespace look {

// The program's own light palette, complete in every role and colour group, so that no
// colour comes from the desktop's theme.
QPalette palette();

// The program's palette for every widget and tooltip.
void setUpPalette();

void setBackground(QWidget *widget, const QColor &colour);
void setTextColour(QWidget *widget, const QColor &colour);

} // namespace look
