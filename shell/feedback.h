// The beep and the modal messages, behind one interface so tests can watch them.
#pragma once

#include <QMessageBox>
#include <QString>

class Feedback {
public:
    virtual ~Feedback() = default;
    virtual void beep() = 0;
    // A modal box with one OK button; returns when the learner has closed it.
    virtual void message(QMessageBox::Icon icon, const QString &title, const QString &text) = 0;
};

class MessageBoxFeedback final : public Feedback {
public:
    void beep() override;
    void message(QMessageBox::Icon icon, const QString &title, const QString &text) override;
};
