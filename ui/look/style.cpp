#include "ui/look/style.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

namespace look {

namespace {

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
            // The desktop's icon theme comes first, as in the toolkit.
            if (QGuiApplication::desktopSettingsAware() && !QIcon::themeName().isEmpty()) {
                const QIcon themed = QIcon::fromTheme(QStringLiteral("dialog-ok"));
                if (!themed.isNull())
                    return themed;
            }
            return pngIcon(QStringLiteral("standardbutton-ok-%1"), {16, 32, 128});
        }
        return QProxyStyle::standardIcon(pixmap, option, widget);
    }

private:
    static QIcon extensionIcon(const QString &kind, std::initializer_list<int> sizes)
    {
        return pngIcon(QStringLiteral("toolbar-ext-") + kind + QStringLiteral("-%1"), sizes);
    }

    // The toolkit's pictures NAME at each size, %1 in NAME standing for the size.
    static QIcon pngIcon(const QString &name, std::initializer_list<int> sizes)
    {
        QIcon icon;
        for (int size : sizes) {
            QImageReader reader(
                QStringLiteral(":/qt-project.org/styles/commonstyle/images/%1.png").arg(name.arg(size)), "png");
            reader.setAutoDetectImageFormat(false);
            const QImage image = reader.read();
            if (!image.isNull())
                icon.addPixmap(QPixmap::fromImage(image));
        }
        return icon;
    }
};

} // namespace

void setUpStyle()
{
    QApplication::setStyle(new ProgramStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
}

} // namespace look
