#include "ui/pictures.h"

#include <QGuiApplication>
#include <QImage>
#include <QHash>
#include <QImageReader>

namespace pictures {

namespace {
QString ex1Path(int item)
{
    return QStringLiteral(":/ex1/picture%1.gif").arg(item, 2, 10, QLatin1Char('0'));
}

// NAME@2x.EXT beside NAME.EXT: the same picture drawn at twice the resolution.
QString doubledPath(const QString &path)
{
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return path.left(dot) + QStringLiteral("@2x") + path.mid(dot);
}

// On a screen with more than one device pixel to the layout pixel the twice-as-fine drawing
// is taken, so the picture stays sharp.
bool doubled()
{
    return qGuiApp && qGuiApp->devicePixelRatio() > 1.0;
}

// The format is named and nothing is guessed: guessing, even with a format named, loads and
// asks every image plugin on the system first.
QImage readImage(const QString &path, const char *format)
{
    QImageReader reader(path, format);
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

// The finer drawing carries a device-pixel ratio of 2, which keeps it at its layout size.
QPixmap read(const QString &path, const char *format)
{
    if (doubled()) {
        QImage image = readImage(doubledPath(path), format);
        if (!image.isNull()) {
            image.setDevicePixelRatio(2.0);
            return QPixmap::fromImage(std::move(image));
        }
    }
    return QPixmap::fromImage(readImage(path, format));
}

// The small pictures are kept once read: the main menu's five buttons show the same frames.
// They are kept here rather than in the toolkit's pixmap cache, which the program keeps small.
QHash<QString, QPixmap> &kept()
{
    static QHash<QString, QPixmap> store;
    return store;
}

// A picture outlives nothing of the toolkit's: the store empties as the application goes.
void forgetKept()
{
    kept().clear();
}

QPixmap png(const QString &path)
{
    if (kept().isEmpty())
        qAddPostRoutine(forgetKept);
    const QString key = doubled() ? doubledPath(path) : path;
    auto found = kept().constFind(key);
    if (found == kept().constEnd())
        found = kept().insert(key, read(path, "png"));
    return *found;
}
} // namespace

QPixmap windowIcon()
{
    return png(QStringLiteral(":/shell/telephone.png"));
}

QPixmap emblem(int frame)
{
    return png(QStringLiteral(":/shell/emblem%1.png").arg(frame));
}

QPixmap notepad()
{
    return png(QStringLiteral(":/shell/notepad.png"));
}

QPixmap menuButton(int frame)
{
    return png(QStringLiteral(":/shell/button%1.png").arg(frame));
}

QPixmap exercise1(int item)
{
    // Not kept: a picture lives only as long as the window that shows it.
    return read(ex1Path(item), "gif");
}

QPixmap pronoun(int number)
{
    return png(QStringLiteral(":/ex2/pronoun%1.png").arg(number));
}

QStringList allPaths()
{
    QStringList paths{QStringLiteral(":/shell/telephone.png"), QStringLiteral(":/shell/notepad.png")};
    for (int i = 1; i <= 3; ++i)
        paths << QStringLiteral(":/shell/emblem%1.png").arg(i);
    for (int i = 1; i <= 2; ++i)
        paths << QStringLiteral(":/shell/button%1.png").arg(i);
    for (int i = 0; i <= 16; ++i)
        paths << ex1Path(i);
    for (int n = 51; n <= 53; ++n)
        paths << QStringLiteral(":/ex2/pronoun%1.png").arg(n);
    return paths;
}

} // namespace pictures
