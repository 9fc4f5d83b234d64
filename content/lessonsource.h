// The bytes of a lesson file as a teacher's editor shows them: lines, and characters
// counted from 1 on each, so that every message points where the editor's cursor goes.
#pragma once

#include "content/lesson.h"

#include <QByteArrayView>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lesson {

// One character of a text value with the place it was written at (an escape's backslash).
struct SourceChar {
    char32_t c = 0;
    Place place{};
};

class LessonSource {
public:
    explicit LessonSource(QByteArrayView bytes);

    std::string_view bytes() const { return m_bytes; }
    // The nearest place inside the file: a message never points past its end.
    Place clamped(Place place) const;
    // The characters of the text value written at `at`, each with its place; where the file
    // does not give exactly value back (a form of quoting not followed here), every
    // character is placed at `at`.
    std::vector<SourceChar> charactersOf(Place at, const std::string &value) const;
    // Where the first bytes are that are no UTF-8 character, if any are.
    std::optional<Place> firstNonUtf8() const;

private:
    std::string_view m_bytes;
    std::vector<qsizetype> m_lineStarts; // the byte each line starts at
    std::vector<int> m_lineCharacters;   // the characters of each line, its line break included
};

} // namespace lesson
