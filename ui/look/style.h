// The one widget style of every window, whatever the desktop's own.
#pragma once

class QLineEdit;

namespace look {

// Fusion everywhere, so that the windows' own colours show the same on every system.
void setUpStyle();

// Lets the style draw box's panel from a copy once the box has been painted with the focus,
// to the same pixels: a check's change of the text then does not draw the rounded frame anew.
void paintFrameFromCopy(QLineEdit *box);

// How many panels so far came from a copy, and whether copies are used at all (they are by
// default), for the tests that compare them with a fresh paint.
int framesPaintedFromCopy();
void useFrameCopies(bool use);
// How many copies (or places for one) the style holds now.
int frameCopiesHeld();

// How many pictures of a message box (its own and its OK button's) so far were looked up in
// the desktop's icon theme.
int messageIconThemeLookups();

// How many of the toolkit's pictures of an OK or overflow button so far were read from their
// files: each size only once it is asked for.
int buttonPicturesRead();

} // namespace look
