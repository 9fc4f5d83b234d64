#include "ui/look/controls.h"

#include "ui/feedback.h"
#include "ui/look/palette.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace look {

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
