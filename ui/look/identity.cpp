#include "ui/look/identity.h"

#include "vidoma_version.h"

#include <QGuiApplication>

namespace look {

void setUpIdentity()
{
    QCoreApplication::setApplicationName(QStringLiteral("Vidoma!"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VIDOMA_VERSION));
    // Lets the desktop match the windows with the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(VIDOMA_APP_ID));
}

} // namespace look
