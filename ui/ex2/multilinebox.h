// A multi-line answer box whose Enter belongs to the window's default button; only
// Ctrl+Enter puts a line break into it. Like a line edit, it holds at most maxLength()
// characters, however they come in.
#pragma once

#include <QPlainTextEdit>

class MultiLineBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit MultiLineBox(QWidget *parent = nullptr);

    int maxLength() const { return m_maxLength; }
    void setMaxLength(int length) { m_maxLength = length; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    // The part of the text that still fits in place of the selection.
    QString fitting(const QString &text) const;

    int m_maxLength = 32767;
};
