// A multi-line answer box whose Enter belongs to the window's default button; only
// Ctrl+Enter puts a line break into it.
#pragma once

#include <QPlainTextEdit>

class MultiLineBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit MultiLineBox(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
