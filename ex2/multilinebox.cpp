/*
 * Splits Enter by modifier: with Ctrl it is used up here as a line break, otherwise it is left to
 * the parent, while Tab moves the focus on.
 */
#include "ex2/multilinebox.h"

#include <QKeyEvent>

MultiLineBox::MultiLineBox(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void MultiLineBox::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    // Shift+Enter is no exception and goes to the window too.
    if (event->modifiers() & Qt::ControlModifier) {
        insertPlainText(QStringLiteral("\n"));
        event->accept();
        return;
    }
    // Passed on to the window, which presses its default button.
    event->ignore();
}
