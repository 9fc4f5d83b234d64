// Top-most switching of a window without moving or resizing it.
#pragma once

class QWidget;

enum InsertAfter : int { HWND_TOPMOST = -1, HWND_NOTOPMOST = -2 };

inline constexpr unsigned SWP_NOSIZE = 1;
inline constexpr unsigned SWP_NOMOVE = 2;

// Only the stacking effect of the two insert-after values is provided; position and size
// stay as they are whatever the flags say. Returns whether the change was made.
bool SetWindowPos(QWidget *window, InsertAfter insertAfter, int x, int y, int cx, int cy,
                  unsigned flags);

bool IsTopMost(const QWidget *window);
