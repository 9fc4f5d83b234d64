// The built-in lesson as the program reads it at start-up: its file among the resources,
// read once through the lesson reader and fitted to the built-in tables; and each built-in
// exercise's content taken from it, for the code that works with the built-in exercises
// without a window (tests, the benchmark, the fuzzers' seeds).
#pragma once

#include "content/builtinextras.h"
#include "content/lesson.h"
#include "kinds/conjugation.h"
#include "kinds/gaprules.h"
#include "kinds/sentencerules.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

namespace builtin {

// Reads the built-in lesson's file. A file that does not read, or does not fit the tables,
// is the build's fault: the program stops with what is wrong rather than show another lesson.
lesson::Lesson read();
// Read once, on first use.
const lesson::Lesson &loaded();

// Exercise 1: each picture with every sentence accepted for it, what it shows and the nouns
// of its hint; and one field of every item, in the items' order.
const std::vector<sentencerules::Item> &sentenceItems();
const std::vector<QString> &sentences();
const std::vector<QStringList> &acceptedSentences();
const std::vector<QString> &nounHints();
const std::vector<QString> &pictureDescriptions();

// Exercises 2/a and 2/b: item n is verb n mod 8 ("áll", "tanul", "vár", "beszél", "siet",
// "ül", "örül", "van"), person n / 8.
const std::vector<conjugation::Item> &conjugationItems();
const conjugation::Item &conjugationItem(int n);

// Exercise 3, adverbs and postpositions of place, and exercise 4, verb endings, forms of
// "van" and -ul/-ül.
const gaprules::GapRules &exercise3Rules();
const gaprules::GapRules &exercise4Rules();
const QList<gaprules::Gap> &exercise3Gaps();
const QList<gaprules::Gap> &exercise4Gaps();
const QString &ex3SolutionPrefix();
const QString &ex4SolutionPrefix();
const QStringList &ex3PlaceWords();
// The stem field in front of exercise 4's gap 5: with the gap it must read "franciául".
const gaprules::Stem &ex4Stem();

} // namespace builtin
