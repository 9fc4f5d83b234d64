/*
 * Keeps each beep and message box as a FeedbackCall in one list, in the order they came, and
 * prints such calls for failure messages.
 */
#include "fakefeedback.h"

#include <QDebug>
#include <QTest>

QDebug operator<<(QDebug debug, const FeedbackCall &call)
{
    QDebugStateSaver saver(debug);
    if (call.kind == FeedbackCall::Beep) {
        debug.nospace() << "beep";
    } else {
        debug.nospace() << "message(icon " << int(call.icon) << ", " << call.title << ", " << call.text;
        if (!call.informative.isEmpty())
            debug << ", informative " << call.informative;
        debug << ")";
    }
    return debug;
}

char *toString(const FeedbackCall &call)
{
    QString s;
    QDebug(&s) << call;
    // QCOMPARE frees the result with delete[], which suits the array QTest::toString allocates.
    return QTest::toString(s);
}

void FakeFeedback::beep()
{
    m_calls << FeedbackCall::beep();
}

void FakeFeedback::showMessage(QMessageBox::Icon icon, const QString &title, const QString &text,
                               const QString &informative)
{
    // Recorded before the hook runs, so calls() already holds this message then.
    m_calls << FeedbackCall::message(icon, title, text, informative);
    if (whileOpen)
        whileOpen(m_calls.last());
}

QList<FeedbackCall> FakeFeedback::take()
{
    return std::exchange(m_calls, {});
}
