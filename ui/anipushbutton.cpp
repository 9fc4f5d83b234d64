/*
 * A repeating 250 ms timer, started when the pointer enters and stopped when it leaves, swaps the
 * icon between frames 1 and 2.
 */
#include "ui/anipushbutton.h"

#include "ui/look/fonts.h"
#include "ui/pictures.h"

#include <QTimer>

AniPushButton::AniPushButton(const QString &caption, QWidget *parent)
    : PushButton(caption, parent)
    , m_animation(new QTimer(this))
{
    setFont(look::font(QStringLiteral("Times New Roman"), 14.25, true));
    setAutoDefault(true);
    setIconSize(QSize(32, 32));
    QPalette p = palette();
    p.setColor(QPalette::Button, QColor(0xE0, 0xE0, 0xE0));
    setPalette(p);
    m_animation->setInterval(250);
    connect(m_animation, &QTimer::timeout, this, [this] { showFrame(m_frame == 1 ? 2 : 1); });
    showFrame(1);
}

void AniPushButton::showFrame(int frame)
{
    m_frame = frame;
    setIcon(QIcon(pictures::menuButton(frame)));
}

void AniPushButton::enterEvent(QEnterEvent *event)
{
    m_animation->start();
    PushButton::enterEvent(event);
}

void AniPushButton::leaveEvent(QEvent *event)
{
    m_animation->stop();
    // The timer can stop while frame 2 is up, so the resting picture is put back here; the next
    // entry then shows frame 2 after 250 ms.
    showFrame(1);
    PushButton::leaveEvent(event);
}
