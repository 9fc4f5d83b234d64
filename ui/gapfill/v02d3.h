// The window of exercise 3: adverbs and postpositions of place put into twelve gaps.
#pragma once

#include "ui/gapfill/gapfillwindow.h"

class v02d3 : public GapFillWindow {
    Q_OBJECT
public:
    explicit v02d3(Host &app);
};
