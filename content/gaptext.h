// The text of a gap-fill exercise as a teacher writes it: "{answer}" a gap, "{a|b}" one with
// alternatives, "{}" one that stays empty, "[stem]{ending}" a stem field joined to its gap,
// "\{ \} \| \[ \] \\" the characters themselves; a blank line starts a paragraph and a single
// line break reads as a blank.
#pragma once

#include "content/lesson.h"
#include "content/lessonsource.h"

#include <QList>
#include <QString>

#include <vector>

namespace lesson {

struct GapTextError {
    Place place{};
    QString message{};
};

struct GapTextResult {
    GapFill text{}; // paragraphs and gaps; no place words
    QList<GapTextError> errors{};
};

// The messages count gaps from 1, as the learner's screen reader does.
GapTextResult parseGapText(const std::vector<SourceChar> &text);

} // namespace lesson
