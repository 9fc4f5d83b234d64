// The built-in lesson's gap-fill texts: every gap of each text with all that is known of it,
// Solution's prefix and the words of place, assembled once per text.
#pragma once

#include "kinds/gaprules.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace builtin {

// The text a catalogue row's content names ("ex3", "ex4"); null for any other name.
const gaprules::GapRules *gapText(const char *content);

// Exercise 3, adverbs and postpositions of place: gaps 3 and 9 take more than one answer,
// and four gaps a standard twin ("fenn" for "fent") that Solution does not name.
const QList<gaprules::Gap> &exercise3Gaps();
const QString &ex3SolutionPrefix();
// The adverbs and postpositions of place of exercise 3: every answer of its gaps, and those
// its text gives ("lent", "kint", "itt").
const QStringList &ex3PlaceWords();

// Exercise 4, verb endings, forms of "van" and -ul/-ül: one answer per gap, empty where the
// gap needs no ending; the verb and person of a verb form, where an ending starts, for the
// diagnosis.
const QList<gaprules::Gap> &exercise4Gaps();
const QString &ex4SolutionPrefix();
// The stem "francia" in front of gap 5: with the gap it must read "franciául".
const gaprules::Stem &ex4Stem();
// The groups of colours of exercise 4's gaps.
inline constexpr int ex4UlLook = 0;   // the gaps of -ul/-ül
inline constexpr int ex4VerbLook = 1; // verb forms and the gaps that stay empty

// Each text's rules.
const gaprules::GapRules &exercise3Rules();
const gaprules::GapRules &exercise4Rules();

} // namespace builtin
