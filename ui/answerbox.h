// What every answer box shares: the accent keys of an English keyboard and a length cap.
#pragma once

#include <QString>

class QLineEdit;

namespace answerbox {

// Far above any answer (the longest model sentence has 46 characters), and small enough
// that a box holding that much still answers every key at once, whatever was pasted.
inline constexpr int maxLength = 1000;

// The accent keys and the cap, for a single-line answer box; the cap never leaves half of a
// letter outside the basic plane.
void setUp(QLineEdit *box);

// Sets the box's text and repaints only what lies inside its frame, to the same pixels: a
// change of the text would repaint the whole box, and the frame's antialiased rounded outline
// would cost most of a check.
void setTextInside(QLineEdit *box, const QString &text);

// Lets go of the box's undo history and keeps all that is seen: its text, cursor and
// selection. A box that is checked again and again without being set anew would otherwise
// keep every edit of every try for as long as its window is open.
void forgetEdits(QLineEdit *box);

} // namespace answerbox
