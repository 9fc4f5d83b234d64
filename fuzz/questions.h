// The questions of the exercises with their accepted answers and the context each window gives
// the diagnosis; the diagnosis fuzzer and its seeds share them.
#pragma once

#include "ex1/sentencerules.h"
#include "ex2/conjugation.h"
#include "shell/diagnosis.h"

#include <QList>
#include <QStringList>

namespace fuzzquestions {

struct Question {
    QStringList accepted;
    diagnosis::Context context;
};

// The adverbs and postpositions of place that the gap-fill exercises work with.
inline const QStringList &placeWords()
{
    static const QStringList words{QStringLiteral("fent"),    QStringLiteral("bent"),  QStringLiteral("ott"),
                                   QStringLiteral("mellett"), QStringLiteral("előtt"), QStringLiteral("mögött"),
                                   QStringLiteral("fölött"),  QStringLiteral("alatt"), QStringLiteral("között")};
    return words;
}

// Every question of the exercises, each with the context its window gives.
inline const QList<Question> &questions()
{
    static const QList<Question> all = [] {
        QList<Question> list;
        for (const QString &s : sentencerules::sentences())
            list.append({{s}, {.sentence = true}});
        for (int item = 0; item < conjugation::ItemCount; ++item) {
            list.append({{conjugation::acceptedAnswer(item)}, {}});
            list.append({{conjugation::endingList()[std::size_t(item)]}, {}});
        }
        for (const QString &w : placeWords())
            list.append({{w}, {.placeWords = placeWords()}});
        // A gap that takes either of two words.
        list.append({{QStringLiteral("előtt"), QStringLiteral("mögött")}, {.placeWords = placeWords()}});
        return list;
    }();
    return all;
}

} // namespace fuzzquestions
