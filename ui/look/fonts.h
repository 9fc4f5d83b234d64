// The fonts of every window: the design's families, or their installed look-alikes.
#pragma once

#include <QFont>
#include <QString>

namespace look {

// A font of a design family at a size in points of a 96 dpi screen, fixed in pixels so that
// texts fit their fixed boxes whatever the screen's own dpi. Where the family is not
// installed the font asks for its installed look-alike instead, and for nothing else.
QFont font(const QString &family, qreal points, bool bold = false, bool italic = false);

// The font in an outline sans serif: a bitmap family ("MS Sans Serif" on Windows) stops at
// its smallest size, an outline look-alike goes on below it.
QFont outlineLookAlike(QFont font);

} // namespace look
