// The Windows side of keeping the program's windows above the background: an owner relation
// between the native windows, which Windows keeps above their owner whatever is activated.
#pragma once

#include <QtGlobal>

class QEvent;
class QObject;
class QWidget;

namespace winowner {

// Whether owners can be set: only on the Windows platform, whose window ids are handles.
bool available();

// Makes the window's native window owned by the owner's, or by none if owner is nullptr.
// The toolkit's own transient parent stays as it is.
void setOwner(QWidget *window, QWidget *owner);

// From now on until parent is destroyed, the windows that the active window owns are kept
// above it.
void keepOwnedAbove(QObject *parent);

// The native window that owns the window's, or 0 if none.
quintptr ownerOf(QWidget *window);

// To be given every event: just before a native window is destroyed, the windows it owns
// are freed from it, since Windows would destroy them with it.
void watch(QObject *watched, QEvent *event);

} // namespace winowner
