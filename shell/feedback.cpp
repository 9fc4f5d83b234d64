#include "shell/feedback.h"

#include <QApplication>

void Feedback::message(QMessageBox::Icon icon, const QString &title, const QString &text)
{
    struct Open {
        Open() { ++s_open; }
        ~Open() { --s_open; }
    } open;
    showMessage(icon, title, text);
}

void MessageBoxFeedback::beep()
{
    QApplication::beep();
}

void MessageBoxFeedback::showMessage(QMessageBox::Icon icon, const QString &title, const QString &text)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, QApplication::activeWindow());
    box.setObjectName(QStringLiteral("messageBox"));
    // The texts are plain: a quoted "Restart" must never be read as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
