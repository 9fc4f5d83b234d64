#include "ui/answerbox.h"

#include "ui/accentkeyfilter.h"
#include "ui/accessibility.h"
#include "ui/look/style.h"

#include <QLineEdit>
#include <QStyle>

namespace answerbox {

void setUp(QLineEdit *box)
{
    // What the learner types is Hungarian.
    accessibility::setLanguage(box, QStringLiteral("hu"));
    box->setMaxLength(maxLength);
    look::paintFrameFromCopy(box);
    AccentKeyFilter::install(box);
    // The line edit cuts what is pasted or typed at the cap by code units, which can leave the
    // first half of a letter outside the basic plane just before the cursor: that half goes too.
    QObject::connect(box, &QLineEdit::textEdited, box, [box](const QString &text) {
        const int at = box->cursorPosition();
        if (text.size() < box->maxLength() || at <= 0 || at > text.size() || !text.at(at - 1).isHighSurrogate()
            || (at < text.size() && text.at(at).isLowSurrogate()))
            return;
        box->setText(QString(text).remove(at - 1, 1));
        box->setCursorPosition(at - 1);
    });
}

void setTextInside(QLineEdit *box, const QString &text)
{
    if (!box->updatesEnabled() || !box->isVisible()) {
        box->setText(text);
        return;
    }
    box->setAttribute(Qt::WA_UpdatesDisabled, true);
    box->setText(text);
    box->setAttribute(Qt::WA_UpdatesDisabled, false);
    const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
    box->update(box->rect().adjusted(frame, frame, -frame, -frame));
}

void forgetEdits(QLineEdit *box)
{
    if (!box->isUndoAvailable() && !box->isRedoAvailable())
        return;
    const int cursor = box->cursorPosition();
    const int selectionStart = box->selectionStart();
    const int selectionLength = box->selectionLength();
    // Setting the same text starts a new history and changes nothing else that is seen.
    box->setText(box->text());
    if (selectionLength > 0) {
        if (cursor == selectionStart)
            box->setSelection(selectionStart + selectionLength, -selectionLength);
        else
            box->setSelection(selectionStart, selectionLength);
    } else {
        box->setCursorPosition(cursor);
    }
}

} // namespace answerbox
