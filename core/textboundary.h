// The pieces of a text that an assistive technology asks for by offset: the character, word,
// sentence, line or paragraph at an offset, or the one before or after it. Every question has
// an answer, found in one pass over the text, whatever the offset.
#pragma once

#include <QString>

namespace textboundary {

enum class Unit { Character, Word, Sentence, Paragraph, Line, Whole };
enum class Where { Before, At, After };

// A piece [start, end) of the text; start == end is the empty answer.
struct Piece {
    int start = 0;
    int end = 0;
    friend bool operator==(const Piece &, const Piece &) = default;
};

// A word begins at a letter, digit or mark after anything else and runs up to the next word's
// beginning, so the blanks after it belong to it. A sentence ends after a run of full stops,
// question or exclamation marks and the blanks after them; a line and a paragraph after a line
// break. An offset at the very end belongs to the last piece (the last character has none);
// an offset outside the text has the empty answer at the nearer end.
Piece piece(const QString &text, int offset, Unit unit, Where where);

} // namespace textboundary
