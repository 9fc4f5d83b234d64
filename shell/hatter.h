// The empty maximised window that lies behind the program's other windows.
#pragma once

#include <QWidget>

class hatter : public QWidget {
    Q_OBJECT
public:
    hatter();
};
