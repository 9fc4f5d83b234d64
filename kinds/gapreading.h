// How a gap-fill text reads to someone who hears it: each gap's name and the sentence
// around it, the gap as a blank. Plain text in, plain text out, no widgets.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace gapreading {

// One element of the text in reading order.
struct Element {
    enum Kind {
        Text, // a fixed piece of the text
        Gap,  // the next gap, numbered in the order of the elements
        Stem, // a field of the text that the learner may change, read as it stands
    };
    Kind kind = Text;
    QString text;               // of a piece or a stem field
    bool joinsPrevious = false; // a gap that completes the word before it (an ending)
};

// What a gap shows when it is read inside another gap's sentence: an open gap "…", a
// locked one its text.
struct GapShows {
    bool locked = false;
    QString text;
};

// The sentence that holds gap `gap`, with that gap as "___" and the others as they show.
QString sentenceAround(const QList<Element> &elements, int gap, const QList<GapShows> &gaps);
// The same for gaps 0 to gapCount - 1 at once, the text read once for them all.
QStringList sentencesAround(const QList<Element> &elements, int gapCount, const QList<GapShows> &gaps);

// "gap 4 of 12", or for a locked gap "gap 4 of 12, done: fent" ("done: left empty" for an
// empty one). Gaps are counted from 1, as they are read.
QString gapName(int gap, int count, const GapShows &shows = {});

} // namespace gapreading
