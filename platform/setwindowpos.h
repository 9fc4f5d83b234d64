// Top-most switching of a window without moving or resizing it, as the Windows call of the
// same name does; on other systems through the toolkit's stay-on-top flag.
#pragma once

class QWidget;

// The names differ from the Windows ones, which <windows.h> defines as macros.
namespace winpos {

enum class InsertAfter : int { TopMost = -1, NoTopMost = -2 };

enum Flags : unsigned { NoSize = 1, NoMove = 2 };

// Only the stacking effect of the two insert-after values is provided; position and size
// stay as they are whatever the flags say. Returns whether the change was made.
bool SetWindowPos(QWidget *window, InsertAfter insertAfter, int x, int y, int cx, int cy, unsigned flags);

// Whether the window system lets a program keep its windows above others. Wayland
// compositors do not: there the stay-on-top flag is ignored.
bool topMostAvailable();

} // namespace winpos
