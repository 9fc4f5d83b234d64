#include "ui/ex1/readyimage.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>

QPixmap ReadyImage::stretch(const QPixmap &picture) const
{
    // The very steps the label takes for a stretched picture, so the pixels are its own.
    const qreal ratio = devicePixelRatio();
    QPixmap stretched = QPixmap::fromImage(
        picture.toImage().scaled(contentsRect().size() * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    stretched.setDevicePixelRatio(ratio);
    return stretched;
}

bool ReadyImage::fits(const Stretched &s, const QPixmap &picture) const
{
    return !s.stretched.isNull() && s.key == picture.cacheKey()
           && s.stretched.size() == contentsRect().size() * devicePixelRatio()
           && s.stretched.devicePixelRatio() == devicePixelRatio();
}

void ReadyImage::prepare(int item, const std::function<QPixmap()> &read)
{
    // The window keeps what it painted, so the stretch on show is needed again only if the
    // picture is painted anew; it goes first, so that less is held while the next is read.
    m_shown = {};
    if (item != m_nextItem || m_next.isNull()) {
        m_nextItem = item;
        m_next = read();
        m_nextStretched = {};
    }
    if (!m_next.isNull() && !fits(m_nextStretched, m_next))
        m_nextStretched = {m_next.cacheKey(), stretch(m_next)};
}

QPixmap ReadyImage::prepared(int item) const
{
    return item == m_nextItem ? m_next : QPixmap();
}

void ReadyImage::setPicture(const QPixmap &picture)
{
    if (fits(m_nextStretched, picture))
        m_shown = std::move(m_nextStretched);
    dropPrepared();
    setPixmap(picture);
}

void ReadyImage::dropPrepared()
{
    m_nextItem = -1;
    m_next = QPixmap();
    m_nextStretched = {};
}

void ReadyImage::paintEvent(QPaintEvent *event)
{
    const QPixmap picture = pixmap();
    if (picture.isNull() || !hasScaledContents() || margin() != 0) {
        m_shown = {};
        ClickableImage::paintEvent(event);
        return;
    }
    if (!fits(m_shown, picture))
        m_shown = {picture.cacheKey(), stretch(picture)};
    QPainter painter(this);
    drawFrame(&painter);
    QPixmap shown = m_shown.stretched;
    if (!isEnabled()) {
        QStyleOption option;
        option.initFrom(this);
        shown = style()->generatedIconPixmap(QIcon::Disabled, shown, &option);
    }
    style()->drawItemPixmap(&painter, contentsRect(), QStyle::visualAlignment(layoutDirection(), alignment()), shown);
}
