#include "shell/answerbox.h"

#include "shell/accentkeys.h"

#include <QLineEdit>

namespace answerbox {

void setUp(QLineEdit *box)
{
    box->setMaxLength(MaxLength);
    AccentKeyFilter::install(box);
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
