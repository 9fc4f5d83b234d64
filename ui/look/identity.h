// What the program calls itself: its name, version and desktop name.
#pragma once

namespace look {

// Name, version and desktop name of the program; may be called before QApplication exists.
void setUpIdentity();

} // namespace look
