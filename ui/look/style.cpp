#include "ui/look/style.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QIcon>
#include <QIconEngine>
#include <QImageReader>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

#include <cmath>
#include <map>
#include <vector>

namespace look {

namespace {

// The answer box being painted, and the region its paint asks for.
const QWidget *paintingBox = nullptr;
QRegion paintingRegion;
int framesFromCopy = 0;
bool copiesUsed = true;
int themeLookups = 0;
int picturesRead = 0;

// The names the toolkit's theme lookup tries for name: the name, then less and less of it
// from the last dash on ("dialog-warning", "dialog").
QStringList lookupNames(const QString &name)
{
    QStringList names{name};
    for (qsizetype dash = name.lastIndexOf(u'-'); dash > 0; dash = names.last().lastIndexOf(u'-'))
        names << name.left(dash);
    return names;
}

// Whether the theme folder dir may hold a picture of one of names. Its icon cache, when it is
// no older than the folder and the folders inside it, lists every picture; without one the
// folder's files are looked at. Anything unclear counts as "may".
bool folderMayHold(const QString &dir, const QStringList &names)
{
    const QFileInfo cache(dir + QStringLiteral("/icon-theme.cache"));
    bool cacheCurrent = cache.isFile();
    if (cacheCurrent) {
        const QDateTime written = cache.lastModified();
        cacheCurrent = QFileInfo(dir).lastModified() <= written;
        QDirIterator sizes(dir, QDir::Dirs | QDir::NoDotAndDotDot);
        while (cacheCurrent && sizes.hasNext()) {
            const QString size = sizes.next();
            cacheCurrent = QFileInfo(size).lastModified() <= written;
            QDirIterator contexts(size, QDir::Dirs | QDir::NoDotAndDotDot);
            while (cacheCurrent && contexts.hasNext())
                cacheCurrent = QFileInfo(contexts.next()).lastModified() <= written;
        }
    }
    if (cacheCurrent) {
        QFile file(cache.filePath());
        if (!file.open(QIODevice::ReadOnly))
            return true;
        const QByteArray listed = file.readAll();
        for (const QString &name : names) {
            if (listed.contains(name.toUtf8() + '\0'))
                return true;
        }
        return false;
    }
    QDirIterator files(dir, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        files.next();
        if (names.contains(files.fileInfo().completeBaseName()))
            return true;
    }
    return false;
}

// Whether looking name up in the desktop's icon theme may find a picture. Only the fallback
// theme alone is answered without the lookup, which reads the theme's whole index (over half
// a mebibyte for the usual one): it has no parent theme, and its folders and the loose
// pictures' are looked at directly. Any other theme is asked.
bool themeMayHoldUncached(const QString &name)
{
    const QStringList names = lookupNames(name);
    for (const QString &path : QIcon::themeSearchPaths()) {
        const QString dir = path + u'/' + QIcon::themeName();
        if (QFileInfo(dir).isDir() && folderMayHold(dir, names))
            return true;
    }
    for (const QString &path : QIcon::fallbackSearchPaths()) {
        for (const QString &name : names) {
            for (const char *suffix : {".png", ".svg", ".svgz", ".xpm"}) {
                if (QFileInfo::exists(path + u'/' + name + QLatin1String(suffix)))
                    return true;
            }
        }
    }
    return false;
}

// The answer is kept for the theme and folders it was found for: a folder's files are
// looked at once in a run, not for every message.
bool themeMayHold(const QString &name)
{
    if (!QGuiApplication::desktopSettingsAware() || QIcon::themeName().isEmpty())
        return false;
    if (QIcon::themeName() != QIcon::fallbackThemeName())
        return true;
    static QHash<QStringList, bool> answers;
    const QStringList key = QStringList{name, QIcon::themeName()} + QIcon::themeSearchPaths() + QStringList{QString()}
                            + QIcon::fallbackSearchPaths();
    auto found = answers.constFind(key);
    if (found == answers.constEnd())
        found = answers.insert(key, themeMayHoldUncached(name));
    return *found;
}

// Sees each paint of a box through, with the box and its region known to the style meanwhile.
class PaintRegionWatch final : public QObject {
public:
    using QObject::QObject;

    static PaintRegionWatch *instance()
    {
        static auto *watch = new PaintRegionWatch(qApp);
        return watch;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        const QWidget *outerBox = paintingBox;
        const QRegion outerRegion = paintingRegion;
        paintingBox = static_cast<QWidget *>(watched);
        paintingRegion = static_cast<QPaintEvent *>(event)->region();
        watched->event(event);
        paintingBox = outerBox;
        paintingRegion = outerRegion;
        return true;
    }
};

// A box's panel as the style paints it, and the part of it that comes out the same whatever
// lies beneath: there a copy gives the very pixels of painting it anew.
struct FrameCopy {
    QImage image;
    QRegion sameOnAnyGround;
    QList<QRect> groundBands; // the rows that hold the rest, from edge to edge
    const QWidget *box = nullptr; // the box it was made for
};

// A picture in several sizes, as an icon of those pictures shows it, each size read only when
// it is the one asked for: a message box's OK button shows the smallest, and reading the
// largest too (128 pixels square, two 64 KiB images as it is read and converted) for every
// box is memory for a picture the button never shows.
class SizesOnDemand final : public QIconEngine {
public:
    explicit SizesOnDemand(const QStringList &files)
    {
        for (const QString &file : files) {
            QImageReader reader(file, "png");
            reader.setAutoDetectImageFormat(false);
            // The header alone: the size the picture comes out in.
            const QSize size = reader.size();
            if (size.isValid())
                m_sizes.push_back({file, size, {}});
        }
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        const Size *best = bestFor(size);
        return best ? readIcon(*best).pixmap(size, 1.0, mode, state) : QPixmap();
    }

    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal) override
    {
        return pixmap(size, mode, state);
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const Size *best = bestFor(size);
        if (!best)
            return {};
        QSize actual = best->size;
        if (actual.width() > size.width() || actual.height() > size.height())
            actual.scale(size, Qt::KeepAspectRatio);
        return actual;
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const QPaintDevice *device = painter->device();
        const qreal ratio = device ? device->devicePixelRatio() : qApp->devicePixelRatio();
        painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        QList<QSize> sizes;
        if (mode == QIcon::Normal && state == QIcon::Off) {
            for (const Size &s : m_sizes)
                sizes << s.size;
        }
        return sizes;
    }

    bool isNull() override { return m_sizes.empty(); }

    QIconEngine *clone() const override { return new SizesOnDemand(*this); }

private:
    struct Size {
        QString file;
        QSize size;
        QIcon read; // the picture alone, once it has been asked for
    };
    std::vector<Size> m_sizes;

    // The size an icon of all of them picks: the smallest that covers what is asked (by area,
    // a later one winning a tie), or else the largest.
    const Size *bestFor(const QSize &asked) const
    {
        const auto area = [](const QSize &s) { return qint64(s.width()) * s.height(); };
        const Size *best = nullptr;
        for (const Size &s : m_sizes) {
            if (!best) {
                best = &s;
                continue;
            }
            const qint64 a = area(s.size);
            const qint64 b = area(best->size);
            const qint64 chosen = std::min(a, b) >= area(asked) ? std::min(a, b) : std::max(a, b);
            if (chosen == a)
                best = &s;
        }
        return best;
    }

    QIcon &readIcon(const Size &wanted)
    {
        Size &s = m_sizes[std::size_t(&wanted - m_sizes.data())];
        if (s.read.isNull()) {
            QImageReader reader(s.file, "png");
            reader.setAutoDetectImageFormat(false);
            const QImage image = reader.read();
            ++picturesRead;
            if (!image.isNull())
                s.read.addPixmap(QPixmap::fromImage(image));
        }
        return s.read;
    }
};

// Fusion, with the toolkit's own pictures of an overflow button and of the OK button read as
// what they are. The style would read them with their format guessed, which loads and asks
// every image plugin on the system: every menu bar asks for the first as it is made, and
// every message box for the second where the desktop shows pictures on dialog buttons.
class ProgramStyle final : public QProxyStyle {
public:
    explicit ProgramStyle(QStyle *base)
        : QProxyStyle(base)
    {
    }

    QIcon standardIcon(StandardPixmap pixmap, const QStyleOption *option, const QWidget *widget) const override
    {
        const bool rtl = (option ? option->direction : QGuiApplication::layoutDirection()) == Qt::RightToLeft;
        if (pixmap == SP_ToolBarHorizontalExtensionButton)
            return extensionIcon(rtl ? QStringLiteral("h-rtl") : QStringLiteral("h"), {8, 16, 32});
        if (pixmap == SP_ToolBarVerticalExtensionButton)
            return extensionIcon(QStringLiteral("v"), {5, 10, 20});
        if (pixmap == SP_DialogOkButton) {
            // The desktop's icon theme comes first, as in the toolkit, where it may have one.
            if (themeMayHold(QStringLiteral("dialog-ok"))) {
                ++themeLookups;
                const QIcon themed = QIcon::fromTheme(QStringLiteral("dialog-ok"));
                if (!themed.isNull())
                    return themed;
            }
            return pngIcon(QStringLiteral("standardbutton-ok-%1"), {16, 32, 128});
        }
        if (const char *name = messageBoxIconName(pixmap)) {
            // A message box's picture: from the theme where it may have one, as in the
            // toolkit; otherwise the toolkit's own, without reading the theme's index.
            if (themeMayHold(QLatin1String(name))) {
                ++themeLookups;
                return QProxyStyle::standardIcon(pixmap, option, widget);
            }
            const bool aware = QGuiApplication::desktopSettingsAware();
            QGuiApplication::setDesktopSettingsAware(false);
            QIcon own = QProxyStyle::standardIcon(pixmap, option, widget);
            QGuiApplication::setDesktopSettingsAware(aware);
            return own;
        }
        return QProxyStyle::standardIcon(pixmap, option, widget);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        if (element == PE_PanelLineEdit && copiesUsed && widget && widget == paintingBox
            && drawFrameCopy(option, painter, widget))
            return;
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    // A box's copies go with it: a closed window's box is never painted again, and another box
    // of the same size makes its own at its next paint.
    void forgetFrameCopies(const QWidget *box)
    {
        std::erase_if(m_frameCopies, [box](const auto &entry) { return entry.second.box == box; });
    }

    std::size_t frameCopiesHeld() const { return m_frameCopies.size(); }

private:
    mutable std::map<QList<qint64>, FrameCopy> m_frameCopies;

    // A change of a box's text repaints it, and the style draws the panel's antialiased rounded
    // frame whole whatever the region, which is most of the cost of a check. The panel comes
    // from a copy instead; only the rows where it depends on the ground beneath (the corners)
    // are painted anew, beneath the copy.
    bool drawFrameCopy(const QStyleOption *option, QPainter *painter, const QWidget *widget) const
    {
        // Only the box being typed in and checked: a copy of every box of a gap-fill window
        // in every state would hold more memory than it saves time.
        if (!(option->state & State_HasFocus))
            return false;
        const qreal ratio = widget->devicePixelRatio();
        if (painter->device() != widget || !painter->transform().isIdentity() || option->rect != widget->rect()
            || ratio < 1 || ratio != std::floor(ratio))
            return false;
        const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option);
        // What the panel is drawn from: its size, state and colours, each brush plain.
        QList<qint64> key{option->rect.width(), option->rect.height(), qint64(ratio), qint64(option->state),
                          qint64(option->direction), frame ? frame->lineWidth : -1, frame ? frame->midLineWidth : -1,
                          frame ? qint64(frame->features) : -1};
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const QBrush &brush = option->palette.brush(QPalette::ColorRole(role));
            if (brush.style() != Qt::SolidPattern && brush.style() != Qt::NoBrush)
                return false;
            key << qint64(brush.style()) << qint64(brush.color().rgba64());
        }
        auto found = m_frameCopies.find(key);
        if (found == m_frameCopies.end()) {
            // The first paint of a box, as a window opens, is not made slower: the copy is made
            // when it is repainted.
            if (m_frameCopies.size() >= 8)
                m_frameCopies.clear();
            FrameCopy place;
            place.box = widget;
            m_frameCopies.emplace(key, std::move(place));
            return false;
        }
        if (found->second.image.isNull())
            found->second = copyFrame(option, painter, widget, ratio);
        found->second.box = widget;
        const FrameCopy &copy = found->second;
        const QRegion onGround = paintingRegion - copy.sameOnAnyGround;
        for (const QRect &band : copy.groundBands) {
            if (!onGround.intersects(band))
                continue;
            painter->save();
            painter->setClipRect(band, Qt::IntersectClip);
            QProxyStyle::drawPrimitive(PE_PanelLineEdit, option, painter, widget);
            painter->restore();
        }
        painter->save();
        painter->setClipRegion(copy.sameOnAnyGround, Qt::IntersectClip);
        painter->drawImage(option->rect.topLeft(), copy.image);
        painter->restore();
        ++framesFromCopy;
        return true;
    }

    FrameCopy copyFrame(const QStyleOption *option, const QPainter *painter, const QWidget *widget, qreal ratio) const
    {
        const int r = int(ratio);
        // Painted on black and on white, with the painter as the box set it up: a pixel that
        // comes out the same on both does so on any ground.
        QImage grounds[2];
        for (int g = 0; g < 2; ++g) {
            QImage &image = grounds[g];
            image = QImage(option->rect.size() * r, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(ratio);
            image.fill(g ? Qt::white : Qt::black);
            QPainter p(&image);
            p.setPen(painter->pen());
            p.setBrush(painter->brush());
            p.setFont(painter->font());
            p.setBackground(painter->background());
            p.setBackgroundMode(painter->backgroundMode());
            p.setRenderHints(painter->renderHints());
            p.setLayoutDirection(painter->layoutDirection());
            p.translate(-option->rect.topLeft());
            QProxyStyle::drawPrimitive(PE_PanelLineEdit, option, &p, widget);
        }
        QRegion same;
        QList<QRect> bands;
        const int width = option->rect.width();
        for (int y = 0; y < option->rect.height(); ++y) {
            bool allSame = true;
            int runStart = -1;
            for (int x = 0; x <= width; ++x) {
                bool equal = x < width;
                for (int dy = 0; equal && dy < r; ++dy) {
                    const auto *black = reinterpret_cast<const QRgb *>(grounds[0].constScanLine(y * r + dy));
                    const auto *white = reinterpret_cast<const QRgb *>(grounds[1].constScanLine(y * r + dy));
                    for (int dx = 0; equal && dx < r; ++dx)
                        equal = black[x * r + dx] == white[x * r + dx];
                }
                if (equal && runStart < 0)
                    runStart = x;
                if (!equal && x < width)
                    allSame = false;
                if (!equal && runStart >= 0) {
                    same += QRect(runStart, y, x - runStart, 1).translated(option->rect.topLeft());
                    runStart = -1;
                }
            }
            if (allSame)
                continue;
            const QRect row(option->rect.left(), option->rect.top() + y, width, 1);
            if (!bands.isEmpty() && bands.last().bottom() + 1 == row.top())
                bands.last() |= row;
            else
                bands << row;
        }
        return {grounds[0], same, bands};
    }

    // The theme's name of the picture a message box shows, or null for any other.
    static const char *messageBoxIconName(StandardPixmap pixmap)
    {
        switch (pixmap) {
        case SP_MessageBoxInformation:
            return "dialog-information";
        case SP_MessageBoxWarning:
            return "dialog-warning";
        case SP_MessageBoxCritical:
            return "dialog-error";
        case SP_MessageBoxQuestion:
            return "dialog-question";
        default:
            return nullptr;
        }
    }

    static QIcon extensionIcon(const QString &kind, std::initializer_list<int> sizes)
    {
        return pngIcon(QStringLiteral("toolbar-ext-") + kind + QStringLiteral("-%1"), sizes);
    }

    // The toolkit's pictures NAME at each size, %1 in NAME standing for the size.
    static QIcon pngIcon(const QString &name, std::initializer_list<int> sizes)
    {
        QStringList files;
        for (int size : sizes)
            files << QStringLiteral(":/qt-project.org/styles/commonstyle/images/%1.png").arg(name.arg(size));
        return QIcon(new SizesOnDemand(files));
    }
};

ProgramStyle *programStyle()
{
    return dynamic_cast<ProgramStyle *>(QApplication::style());
}

} // namespace

void paintFrameFromCopy(QLineEdit *box)
{
    box->installEventFilter(PaintRegionWatch::instance());
    if (box->property("frameCopiesWatched").toBool())
        return;
    box->setProperty("frameCopiesWatched", true);
    QObject::connect(box, &QObject::destroyed, qApp, [box] {
        if (ProgramStyle *style = programStyle())
            style->forgetFrameCopies(box);
    });
}

int frameCopiesHeld()
{
    const ProgramStyle *style = programStyle();
    return style ? int(style->frameCopiesHeld()) : 0;
}

int framesPaintedFromCopy()
{
    return framesFromCopy;
}

int messageIconThemeLookups()
{
    return themeLookups;
}

int buttonPicturesRead()
{
    return picturesRead;
}

void useFrameCopies(bool use)
{
    copiesUsed = use;
}

void setUpStyle()
{
    QApplication::setStyle(new ProgramStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
}

} // namespace look
