#include "ui/look.h"

#include "ui/accessibility.h"
#include "ui/pictures.h"

#include <QApplication>
#include <QIcon>
#include <QPixmapCache>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace look {

void setUpApplication()
{
#if defined(__GLIBC__)
    // A window's picture of itself is one big block, made when it is first painted and freed
    // when it closes. Given back to the system at once, the next window's block does not
    // land beside it on a heap that never shrinks. (The C library would otherwise raise its
    // threshold for such blocks after the first one is freed.)
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    setUpIdentity();
    setUpStyle();
    // After the style, which would otherwise reset it to the theme's.
    setUpPalette();
    QApplication::setWindowIcon(QIcon(pictures::windowIcon()));
    accessibility::install();
    // The style keeps a picture of every button face it has drawn, at every size and state,
    // for as long as the program runs: over a session that is more memory than all the
    // program's own pictures. Drawing a face again costs far less than a frame.
    QPixmapCache::setCacheLimit(0);
}

} // namespace look
