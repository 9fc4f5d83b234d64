#include "ui/ex1/readyimage.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>

QPixmap ReadyImage::stretched(const QPixmap &picture) const
{
    // The very steps the label takes for a stretched picture, so the pixels are its own.
    const qreal ratio = devicePixelRatio();
    QPixmap stretch = QPixmap::fromImage(
        picture.toImage().scaled(contentsRect().size() * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    stretch.setDevicePixelRatio(ratio);
    return stretch;
}

bool ReadyImage::fitsPlace(const QPixmap &stretch) const
{
    return !stretch.isNull() && stretch.size() == contentsRect().size() * devicePixelRatio()
           && stretch.devicePixelRatio() == devicePixelRatio();
}

bool ReadyImage::fits(const Stretched &s, const QPixmap &picture) const
{
    return s.key == picture.cacheKey() && fitsPlace(s.stretched);
}

void ReadyImage::prepare(int item, const std::function<QPixmap()> &read)
{
    // A stretch of the picture on show to another size goes first, so that less is held
    // while the next is read.
    m_shown = {};
    if (item != m_nextItem || !fitsPlace(m_next)) {
        m_nextItem = item;
        m_nextRead = read;
        // The picture as read lives only until it is stretched.
        m_next = stretched(read());
    }
}

QPixmap ReadyImage::prepared(int item) const
{
    return item == m_nextItem ? m_next : QPixmap();
}

void ReadyImage::setPicture(const QPixmap &picture, const std::function<QPixmap()> &read)
{
    if (!picture.isNull() && picture.cacheKey() == m_next.cacheKey() && !read)
        m_read = m_nextRead;
    else
        m_read = read;
    m_readKey = picture.cacheKey();
    m_shown = {};
    dropPrepared();
    setPixmap(picture);
}

void ReadyImage::dropPrepared()
{
    m_nextItem = -1;
    m_next = QPixmap();
    m_nextRead = {};
}

void ReadyImage::paintEvent(QPaintEvent *event)
{
    const QPixmap picture = pixmap();
    if (picture.isNull() || !hasScaledContents() || margin() != 0) {
        m_shown = {};
        ClickableImage::paintEvent(event);
        return;
    }
    QPixmap shown = picture;
    if (!fitsPlace(picture)) {
        // Stretched from the picture as read where it can be had again, else from what is shown.
        if (!fits(m_shown, picture)) {
            const bool again = m_read && m_readKey == picture.cacheKey();
            m_shown = {picture.cacheKey(), stretched(again ? m_read() : picture)};
        }
        shown = m_shown.stretched;
    }
    QPainter painter(this);
    drawFrame(&painter);
    if (!isEnabled()) {
        QStyleOption option;
        option.initFrom(this);
        shown = style()->generatedIconPixmap(QIcon::Disabled, shown, &option);
    }
    style()->drawItemPixmap(&painter, contentsRect(), QStyle::visualAlignment(layoutDirection(), alignment()), shown);
}
