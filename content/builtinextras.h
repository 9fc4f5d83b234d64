// What the built-in exercises know beyond what their lesson file says, keyed by gap and
// item: the twins of exercise 3 that Solution does not name ("fenn" beside "fent"), exercise
// 4's diagnosis of each gap and its colour groups, the conjugation items whose stem the
// learner may change (the forms of "van"). Merged with the built-in lesson as it was read,
// they give the built-in windows their content; the texts, answers and items are the file's.
#pragma once

#include "content/lesson.h"
#include "kinds/conjugation.h"
#include "kinds/gaprules.h"
#include "kinds/sentencerules.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace builtin {

// The shapes the tables and the program's pictures are made for.
inline constexpr int sentenceItemCount = 17; // exercise 1's drawn pictures
inline constexpr int conjugationItemCount = 24;
inline constexpr int conjugationVerbCount = 8;
inline constexpr int exercise3GapCount = 12;
inline constexpr int exercise4GapCount = 22;
inline constexpr int exercise4StemGap = 5; // "[francia]{ul}"

// The groups of colours of exercise 4's gaps.
inline constexpr int ex4UlLook = 0;   // the gaps of -ul/-ül
inline constexpr int ex4VerbLook = 1; // verb forms and the gaps that stay empty

// Where the built-in lesson and these tables do not fit each other, one line each; empty
// when they do. A lesson that does not fit is the build's fault.
QStringList mismatches(const lesson::Lesson &builtIn);

// The built-in exercises' content: the lesson's, with the tables' extras. Each stops the
// program where the lesson does not fit the tables.
std::vector<sentencerules::Item> sentenceItems(const lesson::Lesson &builtIn, const QString &folder);
int sentenceAsks(const lesson::Lesson &builtIn);
// Exercise 2/a's items, which 2/b takes too.
std::vector<conjugation::Item> conjugationItems(const lesson::Lesson &builtIn);
QString conjugationSolution(const lesson::Lesson &builtIn);
// A gap-fill text by its catalogue content name, "ex3" or "ex4"; null for any other name.
const char *gapTextId(const char *content);
gaprules::GapRules gapRules(const lesson::Lesson &builtIn, const char *content);

} // namespace builtin
