// How every exercise reads what the learner typed or pasted, before its own steps: what
// looks the same counts the same.
#pragma once

#include <QString>

namespace answertext {

// The answer as the learner sees it: invisible characters (control and format characters
// such as zero-width spaces, soft hyphens and direction marks, but not the format characters
// that show a sign, such as U+0600) removed, and letters
// composed, so that a + U+0301 is á. Blanks stay where they are. Reading twice changes
// nothing more.
QString read(const QString &text);

// The text in Unicode's composed form (NFC); a text that is so already, as Hungarian text
// nearly always is, is given back as it is, without a copy.
QString composed(const QString &text);

// Every Unicode white-space character is a blank: the space, tabs, line breaks, the
// no-break and the other typographic spaces.
bool isBlank(QChar c);

// Leading and trailing blanks removed.
QString trimBlanks(const QString &text);

// Every run of blanks becomes one space, in one pass over the text.
QString squeezeBlanks(const QString &text);

} // namespace answertext
