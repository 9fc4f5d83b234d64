// Everything every window is built from: the program's identity, style, palette, fonts and
// plain controls, and their set-up for the whole program.
#pragma once

#include "ui/look/controls.h"
#include "ui/look/fonts.h"
#include "ui/look/identity.h"
#include "ui/look/palette.h"
#include "ui/look/style.h"

namespace look {

// Identity, style, palette, window icon and accessibility of the whole program; called once
// after QApplication.
void setUpApplication();

} // namespace look
