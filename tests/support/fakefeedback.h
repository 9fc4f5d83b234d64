// Records every beep and message box in order instead of making a sound or showing a box.
#pragma once

#include "ui/feedback.h"

#include <QList>
#include <functional>

struct FeedbackCall {
    enum Kind { Beep, Message };
    Kind kind = Beep;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QString text;
    QString informative; // the line under the text; empty for none

    static FeedbackCall beep() { return {}; }
    static FeedbackCall message(QMessageBox::Icon icon, const QString &title, const QString &text,
                                const QString &informative = {})
    {
        return {Message, icon, title, text, informative};
    }
    bool operator==(const FeedbackCall &other) const = default;
};

QDebug operator<<(QDebug debug, const FeedbackCall &call);
char *toString(const FeedbackCall &call); // for QCOMPARE

class FakeFeedback final : public Feedback {
public:
    void beep() override;

    // Hands over what was recorded so far; whatever is never taken fails the test's cleanup.
    QList<FeedbackCall> take();
    const QList<FeedbackCall> &calls() const { return m_calls; }

    // Runs while a message box would be open, e.g. to look at the window at that moment.
    std::function<void(const FeedbackCall &)> whileOpen;

protected:
    void showMessage(QMessageBox::Icon icon, const QString &title, const QString &text,
                     const QString &informative) override;

private:
    QList<FeedbackCall> m_calls;
};
