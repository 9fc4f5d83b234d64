// The empty maximised window that lies behind the program's other windows.
#pragma once

#include <QWidget>

class hatter : public QWidget {
    Q_OBJECT
public:
    hatter();

    // Whether the window system fills the window with its colour, so that the program keeps
    // no picture of it: a picture of the whole screen, for one colour.
    bool filledByWindowSystem() const { return m_filledBySystem; }

protected:
    bool event(QEvent *event) override;

private:
    void letWindowSystemFill();

    bool m_filledBySystem = false;
};
