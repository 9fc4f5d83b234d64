/*
 * Sets up an empty grey window that deletes itself when closed, so outside pointers must be
 * guarded.
 */
#include "shell/hatter.h"

#include "shell/accessibility.h"
#include "shell/look.h"

hatter::hatter()
{
    accessibility::setRole(this, QAccessible::Window);
    setObjectName(QStringLiteral("hatter"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("   V I D O M A  !"));
    look::setBackground(this, QColor(0xE0, 0xE0, 0xE0));
}
