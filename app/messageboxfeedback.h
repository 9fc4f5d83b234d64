// The learner's beep and message boxes.
#pragma once

#include "ui/feedback.h"

class MessageBoxFeedback final : public Feedback {
public:
    void beep() override;

protected:
    void showMessage(QMessageBox::Icon icon, const QString &title, const QString &text,
                     const QString &informative) override;
};
