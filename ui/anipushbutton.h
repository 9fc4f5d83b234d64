// A push button with a caption beside a small picture that moves while the pointer is on it.
#pragma once

#include "ui/look/controls.h"

class QTimer;

class AniPushButton : public PushButton {
    Q_OBJECT
public:
    explicit AniPushButton(const QString &caption, QWidget *parent = nullptr);

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void showFrame(int frame);

    QTimer *m_animation;
    int m_frame = 1;
};
