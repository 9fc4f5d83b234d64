// The 24 conjugation items of exercises 2/a and 2/b: verbs, pronouns, endings and the
// forms a learner must type; plain data and rules, no widgets.
#pragma once

#include "core/diagnosis.h"

#include <QString>

#include <array>

namespace conjugation {

inline constexpr int ItemCount = 24;
inline constexpr int VerbCount = 8;

// Everything one item is: the learner sees the pronoun and the stem and types the ending.
struct Item {
    int person = 0;          // 0 én, 1 te, 2 ő
    QString stem{};          // what the stem box shows
    QString ending{};        // empty for the third person and for the irregular items
    QString word{};          // the whole form where it is not the stem and an ending
    bool stemEditable = false; // the forms of "van" let the learner change the stem itself
};

// Item n: verb n mod 8 ("áll", "tanul", "vár", "beszél", "siet", "ül", "örül", "van"),
// person n / 8.
const std::array<Item, ItemCount> &items();
const Item &item(int n);

QString verb(int item);
int person(int item);
QString pronounText(int item);
int pronounPicture(int item); // 51, 52 or 53
QString ending(int item);

// "vagyok" for item 7, "vagy" for item 15, empty for every other item.
QString irregularWord(int item);

// What the stem box and the gap box together must hold, from a given stem and ending.
QString acceptedAnswer(int item, const QString &stem, const QString &ending);
// The same from the item itself.
QString acceptedAnswer(int item);

// What the list of solved forms gains when an item is answered right.
QString listEntry(const QString &accepted);
QString listEntry(int item);

bool stemEditable(int item);

// What the diagnosis of a wrong answer knows of the item: its verb, person and where the
// ending starts.
diagnosis::Context diagnosisContext(int item);

// The learner's answer: each box read as every answer is read (invisible characters out,
// letters composed) and without blanks at its ends, the stem box's text first. A blank or
// line break between letters stays and makes the answer wrong.
QString answer(const QString &stemBox, const QString &gapBox);

} // namespace conjugation
