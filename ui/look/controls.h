// The plain controls that every window is built from: labels, boxed labels, push buttons and
// a picture that can be clicked.
#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QRect>
#include <QString>

class QWidget;

namespace look {

// A label with a transparent background, no border and the text at its left.
QLabel *label(QWidget *parent, const QString &name, const QString &text, const QRect &place,
              const QFont &font, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);

// A label with a coloured background and the thin single border of a text piece.
QLabel *boxedLabel(QWidget *parent, const QString &name, const QString &text, const QRect &place,
                   const QFont &font, Qt::Alignment alignment, const QColor &background);

// A push button; Enter clicks it while it has the focus, as in Windows programs.
QPushButton *button(QWidget *parent, const QString &name, const QString &caption,
                    const QRect &place, const QFont &font);

// A text where a font belongs would silently become a font of a family named by the text.
QLabel *label(QWidget *, const QString &, const QString &, const QRect &, const QString &,
              Qt::Alignment = Qt::AlignLeft | Qt::AlignTop) = delete;
QLabel *boxedLabel(QWidget *, const QString &, const QString &, const QRect &, const QString &, Qt::Alignment,
                   const QColor &) = delete;
QPushButton *button(QWidget *, const QString &, const QString &, const QRect &, const QString &) = delete;

} // namespace look

// A push button that drops a click it can no longer mean. An access key clicks the button a
// moment later (the toolkit shows the press first); by then a message box may be open, or the
// window may be closing, and the click would close a window under the box or open a second one.
class PushButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

protected:
    void timerEvent(QTimerEvent *event) override;
};

// A picture control that reports a click.
class ClickableImage : public QLabel {
    Q_OBJECT
public:
    explicit ClickableImage(QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};
