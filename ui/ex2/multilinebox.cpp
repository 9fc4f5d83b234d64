#include "ui/ex2/multilinebox.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

MultiLineBox::MultiLineBox(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

QString MultiLineBox::fitting(const QString &text) const
{
    const QTextCursor cursor = textCursor();
    // The document counts a closing paragraph separator of its own.
    const int length = document()->characterCount() - 1;
    const int selected = cursor.selectionEnd() - cursor.selectionStart();
    const qsizetype room = qMax(0, m_maxLength - (length - selected));
    if (text.size() <= room)
        return text;
    qsizetype cut = room;
    // A letter outside the basic plane is kept whole or not at all.
    if (cut > 0 && text.at(cut - 1).isHighSurrogate())
        --cut;
    return text.left(cut);
}

void MultiLineBox::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter) {
        if (event->modifiers() & Qt::ControlModifier) {
            const QString lineBreak = fitting(QStringLiteral("\n"));
            if (!lineBreak.isEmpty())
                insertPlainText(lineBreak);
            event->accept();
            return;
        }
        // Passed on to the window, which presses its default button.
        event->ignore();
        return;
    }
    const QString typed = event->text();
    // Whatever the text starts with (a format or private-use character, a surrogate pair), the
    // box inserts all of it but control characters, so all of it counts against the cap.
    const bool inserts = std::any_of(typed.begin(), typed.end(), [](QChar c) { return c.category() != QChar::Other_Control; });
    if (inserts && fitting(typed).size() < typed.size()) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void MultiLineBox::inputMethodEvent(QInputMethodEvent *event)
{
    const QString commit = event->commitString();
    const QString fits = fitting(commit);
    if (fits.size() == commit.size()) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent cut(event->preeditString(), event->attributes());
    cut.setCommitString(fits, event->replacementStart(), event->replacementLength());
    QPlainTextEdit::inputMethodEvent(&cut);
}

bool MultiLineBox::canInsertFromMimeData(const QMimeData *source) const
{
    return source->hasText();
}

void MultiLineBox::insertFromMimeData(const QMimeData *source)
{
    // Pasted or dropped text is cut to what fits before it reaches the document, so that
    // a huge paste costs no more than a small one.
    if (source->hasText())
        insertPlainText(fitting(source->text()));
}
