// A lesson's exercise as the rules of its kind take it: the gaps of a gap-fill text, the
// items of a conjugation or sentences exercise. The built-in windows and those of a lesson
// file are given their content by these, so that both read a lesson alike.
#pragma once

#include "content/lesson.h"
#include "kinds/conjugation.h"
#include "kinds/gaprules.h"
#include "kinds/sentencerules.h"

#include <QString>

#include <vector>

namespace lessoncontent {

// Gap k of the text is the rules' gap k; a gap with a stem field in front of it is right
// when field and gap make the word. The words of place are the file's, or every answer.
gaprules::GapRules gapRules(const lesson::Exercise &exercise);

// The person "én", "te" or "ő" has the pronoun's picture; any other is shown as written.
// An answer that does not start with the stem is typed whole, the stem box changed too.
conjugation::Item conjugationItem(const lesson::ConjugationItem &item, bool ignoreCase);

// The exercise's items, or those of the exercise its items_from names; none when that
// names no conjugation exercise of the lesson.
const QList<lesson::ConjugationItem> &conjugationItemsOf(const lesson::Lesson &lesson,
                                                         const lesson::Exercise &exercise);
std::vector<conjugation::Item> conjugationItems(const lesson::Lesson &lesson, const lesson::Exercise &exercise);

// Each picture's path is the lesson's folder joined to the file's relative one.
std::vector<sentencerules::Item> sentenceItems(const lesson::Exercise &exercise, const QString &folder);

// Every picture's path joined to folder, so that the windows find the pictures wherever
// the program was started.
void joinPictures(lesson::Lesson &lesson, const QString &folder);

// Items asked in a normal run.
int sentenceAsks(const lesson::Exercise &exercise);

// The first exercise of that id; null for none.
const lesson::Exercise *exercise(const lesson::Lesson &lesson, const QString &id);

} // namespace lessoncontent
