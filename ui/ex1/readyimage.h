// Exercise 1's picture: a clickable image stretched smoothly over its place, which can be
// given the next picture ahead, read and stretched while the learner is still typing, so that
// showing it later is only a swap. Only stretches are held: a picture as read is let go once
// stretched, and read again should the place's size or the screen's pixel ratio change.
#pragma once

#include "ui/look.h"

#include <QPixmap>

#include <functional>

class ReadyImage : public ClickableImage {
public:
    explicit ReadyImage(QWidget *parent = nullptr) : ClickableImage(parent) {}

    // Reads picture item with read and stretches it for this place and screen, unless it is ready.
    void prepare(int item, const std::function<QPixmap()> &read);
    // The stretch made ready for item, to be shown next, or a null one when none is.
    QPixmap prepared(int item) const;
    // The stretch of picture for this place and screen, the very pixels the label would show.
    QPixmap stretched(const QPixmap &picture) const;
    // Shows picture, a stretch made here or a picture as read; read gives the picture as read
    // again, for a stretch to another size. Lets go of the one made ready.
    void setPicture(const QPixmap &picture, const std::function<QPixmap()> &read = {});
    // Lets go of the picture made ready, if any.
    void dropPrepared();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // A stretch of a picture to the place's size in device pixels; key names the picture.
    struct Stretched {
        qint64 key = 0;
        QPixmap stretched;
    };
    bool fitsPlace(const QPixmap &stretch) const;
    bool fits(const Stretched &s, const QPixmap &picture) const;

    Stretched m_shown; // a stretch of the picture on show to another size, from its last paint
    std::function<QPixmap()> m_read; // the picture on show as read, again
    qint64 m_readKey = 0;            // which picture m_read reads
    int m_nextItem = -1;
    QPixmap m_next; // the stretch made ready
    std::function<QPixmap()> m_nextRead;
};
