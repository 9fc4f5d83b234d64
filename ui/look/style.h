// The one widget style of every window, whatever the desktop's own.
#pragma once

namespace look {

// Fusion everywhere, so that the windows' own colours show the same on every system.
void setUpStyle();

} // namespace look
