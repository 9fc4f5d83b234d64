// The one place that knows where each built-in picture is kept. Each has a twin drawn at twice
// the resolution (NAME@2x.EXT), which is returned instead on screens of device-pixel ratio
// above 1, with a device-pixel ratio of 2 so that it keeps the size of the 1x picture.
#pragma once

#include <QPixmap>
#include <QStringList>

namespace pictures {

QPixmap windowIcon();          // a grey desk telephone
QPixmap emblem(int frame);     // frames 1 to 3 of the About window's emblem
QPixmap notepad();             // the About window's "more information" picture
QPixmap menuButton(int frame); // frames 1 and 2 of the main menu buttons' picture
QPixmap exercise1(int item);   // items 0 to 16 of exercise 1
QPixmap pronoun(int number);   // 51 én, 52 te, 53 ő

// How many pictures so far were read by the toolkit's general image reader rather than the
// quick one that exercise 1's pictures are meant to take.
int generalReads();

// The small pictures are kept once read, while anything shows them: the store lets go of
// those nothing else holds any more, a moment after a window that showed them has gone.
void letGoUnshownSoon();
// The resource paths of the pictures kept now, for the tests.
QStringList keptNow();

// Every resource path above (the 1x pictures), for the test that loads them all.
QStringList allPaths();

} // namespace pictures
