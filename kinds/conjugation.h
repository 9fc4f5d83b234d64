// What a conjugation item is, and the rules of its answer: plain data and rules, no widgets.
// The items are content (a lesson's, content/lessoncontent).
#pragma once

#include "core/diagnosis.h"

#include <QString>

namespace conjugation {

// Everything one item is: the learner sees the pronoun and the stem and types the ending.
struct Item {
    int person = 0;          // 0 én, 1 te, 2 ő
    QString stem{};          // what the stem box shows: the verb
    QString ending{};        // empty for the third person and for the irregular items
    QString word{};          // the whole form where it is not the stem and an ending ("vagyok", "vagy")
    bool stemEditable = false; // the forms of "van" let the learner change the stem itself
    // A lesson's person as it writes it ("mi", "Ön"); empty: the pronoun of person.
    QString personText{};
    // A lesson may let capitals and small letters count the same.
    bool ignoreCase = false;
};

QString pronounText(const Item &item);
int pronounPicture(const Item &item); // 51, 52 or 53

// What the stem box and the gap box together must hold, from a given stem and ending.
QString acceptedAnswer(const Item &item, const QString &stem, const QString &ending);
// The same from the item itself.
QString acceptedAnswer(const Item &item);

// What the list of solved forms gains when an item is answered right.
QString listEntry(const QString &accepted);
QString listEntry(const Item &item);

// What the diagnosis of a wrong answer knows of the item: its verb, person and where the
// ending starts.
diagnosis::Context diagnosisContext(const Item &item);

// The learner's answer: each box read as every answer is read (invisible characters out,
// letters composed) and without blanks at its ends, the stem box's text first. A blank or
// line break between letters stays and makes the answer wrong.
QString answer(const QString &stemBox, const QString &gapBox);

} // namespace conjugation
