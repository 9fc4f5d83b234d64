// The learner's keyboard and mouse: characters as a keyboard sends them, and key strokes and
// clicks given to the window system, so that access keys, shortcuts, popups and modal
// blocking all take their real course.
#pragma once

#include <QList>
#include <QPoint>
#include <QString>

#include <functional>

class QWindow;

struct KeyStroke {
    int key = 0;
    Qt::KeyboardModifiers modifiers;
    QString text;
};

// As a US keyboard sends the character: Shift for capitals and the shifted punctuation.
// A letter it lacks arrives as from a keyboard that has it; white space as its own key.
KeyStroke strokeFor(const QString &character);

// The characters of one key stroke each, a surrogate pair kept together.
QStringList keyCharacters(const QString &text);

// The 18 accent keys: the nine keys of the key table and their US Shift forms.
const QString &accentKeys();
// Whether the character is one of the letters that the accent keys give.
bool isAccentLetter(QChar c);
// The text typed with the accent keys in place of the letters they give.
QString viaAccentKeys(const QString &text);

// Presses the key (modifier keys first) in the window; the release goes to the window that
// has the focus once the press is handled, as the release of a real key does.
void sendKeyStroke(QWindow *window, const KeyStroke &stroke, const std::function<QWindow *()> &focusAfter);

// A pointer move to the point, then press and release of the left button there.
void sendClick(QWindow *window, QPoint local);
