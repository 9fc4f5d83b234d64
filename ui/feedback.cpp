/*
 * Keeps the count of open message boxes and the asking window correct around the call that shows a
 * box.
 */
#include "ui/feedback.h"

void Feedback::message(QMessageBox::Icon icon, const QString &title, const QString &text, const QString &informative,
                       QWidget *over)
{
    // The destructor undoes both changes even if showMessage throws; after a nested box, the outer
    // box's window is current again.
    struct Open {
        Open(QPointer<QWidget> &current, QWidget *over)
            : current(current)
            , before(current)
        {
            ++m_openBoxes;
            current = over ? over->window() : nullptr;
        }
        ~Open()
        {
            --m_openBoxes;
            current = before;
        }
        QPointer<QWidget> &current;
        QPointer<QWidget> before;
    } open(m_over, over);
    showMessage(icon, title, text, informative);
}
