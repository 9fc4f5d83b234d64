// The window of exercise 4: verb endings, forms of "van" and -ul/-ül put into 22 gaps.
#pragma once

#include "ui/gapfill/gapfillwindow.h"

class v02d4 : public GapFillWindow {
    Q_OBJECT
public:
    explicit v02d4(Host &app);
};
