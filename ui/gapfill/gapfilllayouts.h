// The fixed layouts of the built-in gap-fill texts' windows, one table per window, each
// placing its text's pieces and gaps by gap index.
#pragma once

#include "ui/gapfill/gapfillwindow.h"

// The layout of the text a catalogue row's content names; null for a text without one.
const GapFillDesign *gapFillLayout(const char *content);
