// Exercise 1's picture: a clickable image stretched smoothly over its place, which can be
// given the next picture ahead, read and stretched while the learner is still typing, so that
// showing it later is only a swap.
#pragma once

#include "ui/look.h"

#include <QPixmap>

#include <functional>

class ReadyImage : public ClickableImage {
public:
    explicit ReadyImage(QWidget *parent = nullptr) : ClickableImage(parent) {}

    // Reads picture item with read and stretches it for this place and screen, unless it is ready.
    void prepare(int item, const std::function<QPixmap()> &read);
    // The picture made ready for item, to be shown next, or a null one when none is.
    QPixmap prepared(int item) const;
    // Shows picture, with its stretch if it was the one made ready; lets go of that one.
    void setPicture(const QPixmap &picture);
    // Lets go of the picture made ready, if any.
    void dropPrepared();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // A picture with its stretch to the place's size in device pixels; key names the picture.
    struct Stretched {
        qint64 key = 0;
        QPixmap stretched;
    };
    QPixmap stretch(const QPixmap &picture) const;
    bool fits(const Stretched &s, const QPixmap &picture) const;

    Stretched m_shown; // the stretch of the picture on show, from its last paint
    int m_nextItem = -1;
    QPixmap m_next; // the picture made ready, as read
    Stretched m_nextStretched;
};
