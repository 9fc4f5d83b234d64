#include "ui/look/style.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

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

void setUpStyle()
{
    QApplication::setStyle(new ProgramStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
}

} // namespace look
