#include "ui/look.h"

#include "ui/accessibility.h"
#include "ui/feedback.h"
#include "ui/pictures.h"
#include "vidoma_version.h"

#include <QApplication>
#include <QFontDatabase>
#include <QHash>
#include <QIcon>
#include <QImageReader>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QPixmapCache>
#include <QPushButton>
#include <QToolTip>
#include <QWidget>

#include <cmath>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace look {

namespace {

// Fusion, with the toolkit's own pictures of an overflow button read as what they are. The
// style would read them with their format guessed, which loads and asks every image plugin
// on the system, and every menu bar asks for the picture as it is made.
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
        return QProxyStyle::standardIcon(pixmap, option, widget);
    }

private:
    static QIcon extensionIcon(const QString &kind, std::initializer_list<int> sizes)
    {
        QIcon icon;
        for (int size : sizes) {
            QImageReader reader(
                QStringLiteral(":/qt-project.org/styles/commonstyle/images/toolbar-ext-%1-%2.png").arg(kind).arg(size),
                "png");
            reader.setAutoDetectImageFormat(false);
            const QImage image = reader.read();
            if (!image.isNull())
                icon.addPixmap(QPixmap::fromImage(image));
        }
        return icon;
    }
};

} // namespace

void setUpIdentity()
{
    QCoreApplication::setApplicationName(QStringLiteral("Vidoma!"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VIDOMA_VERSION));
    // Lets the desktop match the windows with the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(VIDOMA_APP_ID));
}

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
    // One style everywhere, so the windows' own colours show the same on every system.
    QApplication::setStyle(new ProgramStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
    // After the style, which would otherwise reset it to the theme's. A palette set by the
    // program also stops the toolkit from taking per-class palettes from the theme.
    QApplication::setPalette(palette());
    QToolTip::setPalette(palette());
    QApplication::setWindowIcon(QIcon(pictures::windowIcon()));
    installFontSubstitutions();
    accessibility::install();
    // The style keeps a picture of every button face it has drawn, at every size and state,
    // for as long as the program runs: over a session that is more memory than all the
    // program's own pictures. Drawing a face again costs far less than a frame.
    QPixmapCache::setCacheLimit(0);
}

QPalette palette()
{
    // The standard scheme of the Windows desktops of the late 1990s, which the windows' own
    // colours were chosen against: silver faces, white fields, black text, navy selection.
    const QColor silver(0xC0, 0xC0, 0xC0), white(0xFF, 0xFF, 0xFF), black(0x00, 0x00, 0x00);
    const QColor grey(0x80, 0x80, 0x80);
    QPalette p;
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool disabled = group == QPalette::Disabled;
        const QColor ink = disabled ? grey : black;
        p.setColor(group, QPalette::Window, silver);
        p.setColor(group, QPalette::WindowText, ink);
        p.setColor(group, QPalette::Base, disabled ? silver : white);
        p.setColor(group, QPalette::AlternateBase, QColor(0xE0, 0xE0, 0xE0));
        p.setColor(group, QPalette::Text, ink);
        p.setColor(group, QPalette::PlaceholderText, grey);
        p.setColor(group, QPalette::Button, silver);
        p.setColor(group, QPalette::ButtonText, ink);
        p.setColor(group, QPalette::BrightText, white);
        p.setColor(group, QPalette::Light, white);
        p.setColor(group, QPalette::Midlight, QColor(0xDF, 0xDF, 0xDF));
        p.setColor(group, QPalette::Mid, QColor(0xA0, 0xA0, 0xA0));
        p.setColor(group, QPalette::Dark, grey);
        p.setColor(group, QPalette::Shadow, black);
        p.setColor(group, QPalette::Highlight, disabled ? grey : QColor(0x00, 0x00, 0x80));
        p.setColor(group, QPalette::HighlightedText, white);
        p.setColor(group, QPalette::Link, QColor(0x00, 0x00, 0xFF));
        p.setColor(group, QPalette::LinkVisited, QColor(0x80, 0x00, 0x80));
        p.setColor(group, QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xE1));
        p.setColor(group, QPalette::ToolTipText, black);
    }
    return p;
}

namespace {

struct LookAlikes {
    QString design;
    QStringList alikes; // metric-compatible faces, best first
};

const QList<LookAlikes> &lookAlikes()
{
#ifdef Q_OS_WIN
    // Windows has the design's families, and its own font mapper stands in for a missing one.
    // "MS Sans Serif" is a bitmap font there, in a few fixed sizes, but it is the one the
    // windows were drawn in, so it stays.
    static const QList<LookAlikes> none;
    return none;
#else
    static const QList<LookAlikes> table = [] {
        const QStringList sans{QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                               QStringLiteral("Arial"), QStringLiteral("Helvetica")};
        const QStringList serif{QStringLiteral("Liberation Serif"), QStringLiteral("Tinos"),
                                QStringLiteral("Times New Roman"), QStringLiteral("Times")};
        return QList<LookAlikes>{
            {QStringLiteral("MS Sans Serif"), QStringList{QStringLiteral("Microsoft Sans Serif")} + sans},
            {QStringLiteral("MS Serif"), serif},
            {QStringLiteral("Arial"), sans},
            {QStringLiteral("Times New Roman"), serif},
        };
    }();
    return table;
#endif
}

// The one family a font of a design family asks for. A system that has the family itself
// keeps it; elsewhere it is the first installed look-alike: a family that is not installed
// would make every new size and style run the system's whole fallback search before the
// look-alike is tried. Only one family: every family after the first is a fallback, and a font
// with fallbacks runs that search for each new style as it is first drawn.
const QHash<QString, QString> &familyAskedFor()
{
    static const QHash<QString, QString> asked = [] {
        const QStringList installed = QFontDatabase::families();
        QHash<QString, QString> map;
        for (const LookAlikes &row : lookAlikes()) {
            QString family = row.design;
            if (!installed.contains(row.design, Qt::CaseInsensitive)) {
                for (const QString &alike : row.alikes) {
                    if (installed.contains(alike, Qt::CaseInsensitive)) {
                        family = alike;
                        break;
                    }
                }
            }
            map.insert(row.design, family);
        }
        return map;
    }();
    return asked;
}

} // namespace

void installFontSubstitutions()
{
    const QStringList families = QFontDatabase::families();
    for (const LookAlikes &row : lookAlikes()) {
        // A system that has the family itself keeps it.
        if (!families.contains(row.design, Qt::CaseInsensitive))
            QFont::insertSubstitutions(row.design, row.alikes);
    }
}

QFont font(const QString &family, qreal points, bool bold, bool italic)
{
    QFont f;
    f.setFamilies(QStringList{familyAskedFor().value(family, family)});
    f.setPixelSize(int(std::lround(points * 96.0 / 72.0)));
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

void setBackground(QWidget *widget, const QColor &colour)
{
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, colour);
    p.setColor(QPalette::Base, colour);
    p.setColor(QPalette::Button, colour);
    widget->setPalette(p);
    widget->setAutoFillBackground(true);
}

void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette p = widget->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(group, QPalette::WindowText, colour);
        p.setColor(group, QPalette::Text, colour);
    }
    widget->setPalette(p);
}

QLabel *label(QWidget *parent, const QString &name, const QString &text, const QRect &place,
              const QFont &font, Qt::Alignment alignment)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setGeometry(place);
    l->setFont(font);
    l->setAlignment(alignment);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    return l;
}

QLabel *boxedLabel(QWidget *parent, const QString &name, const QString &text, const QRect &place,
                   const QFont &font, Qt::Alignment alignment, const QColor &background)
{
    QLabel *l = label(parent, name, text, place, font, alignment);
    l->setFrameStyle(QFrame::Box | QFrame::Plain);
    l->setLineWidth(1);
    setBackground(l, background);
    return l;
}

QPushButton *button(QWidget *parent, const QString &name, const QString &caption,
                    const QRect &place, const QFont &font)
{
    auto *b = new PushButton(caption, parent);
    b->setObjectName(name);
    b->setGeometry(place);
    b->setFont(font);
    b->setAutoDefault(true);
    return b;
}

} // namespace look

void PushButton::timerEvent(QTimerEvent *event)
{
    // The delayed click is the only timer a push button runs. It still releases the button,
    // but it is not announced when the learner could not have clicked now.
    const bool stale = Feedback::anyOpen() || QApplication::activeModalWidget() || !isVisible() || !isEnabled();
    const QSignalBlocker silence(stale ? this : nullptr);
    QPushButton::timerEvent(event);
}

ClickableImage::ClickableImage(QWidget *parent)
    : QLabel(parent)
{
    setScaledContents(true);
}

void ClickableImage::keyPressEvent(QKeyEvent *event)
{
    // Focused, the picture is pressed as a button is: Space or Enter.
    const int key = event->key();
    if (focusPolicy() != Qt::NoFocus && event->modifiers() == Qt::NoModifier
        && (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
        event->accept();
        emit clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

void ClickableImage::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}
