// Texts that a learner may paste into an answer box and that the program must take calmly.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

struct BadInput {
    QString name;
    QString text;
};

// The fixed table; an entry's index is how a recorded paste names it.
const QList<BadInput> &badInputs();

// What may stand around a right answer: blanks and their look-alikes, breaks, stray characters.
const QStringList &junkPieces();
