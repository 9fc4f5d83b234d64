// The beep and the modal messages, behind one interface so tests can watch them.
#pragma once

#include <QMessageBox>
#include <QPointer>
#include <QString>

class Feedback {
public:
    virtual ~Feedback() = default;
    virtual void beep() = 0;

    // A modal box with one OK button; returns when the learner has closed it. The
    // informative text, when there is one, stands under the text as a second line. The box
    // belongs to the window that asks (`over`), or else to the active window: a compositor
    // that places windows itself puts a box over its window only when it knows that window.
    void message(QMessageBox::Icon icon, const QString &title, const QString &text, const QString &informative = {},
                 QWidget *over = nullptr);

    // Whether a message box is open anywhere in the program. Until it closes, nothing may
    // close a window under it: the box, or the handler that opened it, would be freed.
    static bool anyOpen() { return m_openBoxes > 0; }

protected:
    virtual void showMessage(QMessageBox::Icon icon, const QString &title, const QString &text,
                             const QString &informative) = 0;
    // The window that asked for the box being shown, if it said so and is still there.
    QWidget *over() const { return m_over; }

private:
    static inline int m_openBoxes = 0;
    QPointer<QWidget> m_over;
};
