// The 24 conjugation items of exercises 2/a and 2/b: verbs, pronouns, endings and the
// forms a learner must type; plain data and rules, no widgets.
#pragma once

#include "core/diagnosis.h"

#include <QString>

#include <array>

namespace conjugation {

inline constexpr int ItemCount = 24;
inline constexpr int VerbCount = 8;

using Slots = std::array<QString, ItemCount>;

// "áll", "tanul", "vár", "beszél", "siet", "ül", "örül", "van".
const std::array<QString, VerbCount> &verbList();

// Item n: verb n mod 8, person n / 8 (0 én, 1 te, 2 ő).
QString verb(int item);
int person(int item);
QString pronounText(int item);
int pronounPicture(int item); // 51, 52 or 53

// The expected ending of each item; empty for the third person and for the two
// irregular items, which are answered by a whole word.
const Slots &endingList();

// "vagyok" for item 7, "vagy" for item 15, empty for every other item.
QString irregularWord(int item);

// What the stem box and the gap box together must hold, from the window's own slots.
QString acceptedAnswer(int item, const QString &stem, const QString &ending);
// The same from the fixed table.
QString acceptedAnswer(int item);

// What the list of solved forms gains when an item is answered right.
QString listEntry(const QString &accepted);
QString listEntry(int item);

// The forms of "van" let the learner change the stem itself.
bool stemEditable(int item);

// What the diagnosis of a wrong answer knows of the item: its verb, person and where the
// ending starts.
diagnosis::Context diagnosisContext(int item);

// The learner's answer: each box read as every answer is read (invisible characters out,
// letters composed) and without blanks at its ends, the stem box's text first. A blank or
// line break between letters stays and makes the answer wrong.
QString answer(const QString &stemBox, const QString &gapBox);

} // namespace conjugation
