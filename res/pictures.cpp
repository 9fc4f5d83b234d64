/*
 * Pictures are loaded from the Qt resource system by paths built from a frame or item number, and
 * allPaths() lists such paths for the known numbers.
 */
#include "res/pictures.h"

namespace pictures {

namespace {
QString ex1Path(int item)
{
    // Numbers are padded to two digits: item 3 gives picture03.gif and item 16 gives
    // picture16.gif.
    return QStringLiteral(":/ex1/picture%1.gif").arg(item, 2, 10, QLatin1Char('0'));
}
} // namespace

QPixmap windowIcon()
{
    return QPixmap(QStringLiteral(":/shell/telephone.png"));
}

QPixmap emblem(int frame)
{
    // The number is not checked; a path without a resource gives a null pixmap.
    return QPixmap(QStringLiteral(":/shell/emblem%1.png").arg(frame));
}

QPixmap notepad()
{
    return QPixmap(QStringLiteral(":/shell/notepad.png"));
}

QPixmap menuButton(int frame)
{
    return QPixmap(QStringLiteral(":/shell/button%1.png").arg(frame));
}

QPixmap exercise1(int item)
{
    return QPixmap(ex1Path(item));
}

QPixmap pronoun(int number)
{
    return QPixmap(QStringLiteral(":/ex2/pronoun%1.png").arg(number));
}

QStringList allPaths()
{
    QStringList paths{QStringLiteral(":/shell/telephone.png"), QStringLiteral(":/shell/notepad.png")};
    for (int i = 1; i <= 3; ++i)
        paths << QStringLiteral(":/shell/emblem%1.png").arg(i);
    for (int i = 1; i <= 2; ++i)
        paths << QStringLiteral(":/shell/button%1.png").arg(i);
    // A new picture needs its range here widened by hand.
    for (int i = 0; i <= 16; ++i)
        paths << ex1Path(i);
    for (int n = 51; n <= 53; ++n)
        paths << QStringLiteral(":/ex2/pronoun%1.png").arg(n);
    return paths;
}

} // namespace pictures
