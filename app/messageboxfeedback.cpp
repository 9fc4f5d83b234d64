#include "app/messageboxfeedback.h"

#include "ui/accessibility.h"

#include <QApplication>
#include <QLabel>

void MessageBoxFeedback::beep()
{
    QApplication::beep();
}

void MessageBoxFeedback::showMessage(QMessageBox::Icon icon, const QString &title, const QString &text,
                                     const QString &informative)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, over() ? over() : QApplication::activeWindow());
    box.setObjectName(QStringLiteral("messageBox"));
    // The texts are plain: a quoted "Restart" or a learner's "<b>" must never be read as
    // markup. The box's text format does not reach the informative line's own label.
    box.setTextFormat(Qt::PlainText);
    if (!informative.isEmpty()) {
        box.setInformativeText(informative);
        for (QLabel *label : box.findChildren<QLabel *>()) {
            if (label->text() != informative)
                continue;
            label->setTextFormat(Qt::PlainText);
            // The run's summary reads as words: its dots would be spoken as "middle dot".
            if (informative.contains(QStringLiteral(" \u00B7 ")))
                label->setAccessibleName(QString(informative).replace(QStringLiteral(" \u00B7 "), QStringLiteral(", ")));
        }
    }
    // The texts are English; the learner's words and the exercise's, quoted, are Hungarian.
    for (QLabel *label : box.findChildren<QLabel *>())
        accessibility::setLanguage(label, QStringLiteral("en"), QStringLiteral("hu"));
    box.exec();
}
