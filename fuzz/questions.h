// The questions of the exercises with their accepted answers and the context each window gives
// the diagnosis; the diagnosis fuzzer and its seeds share them.
#pragma once

#include "ex1/sentencerules.h"
#include "ex2/conjugation.h"
#include "gapfill/gaprules.h"
#include "shell/diagnosis.h"

#include <QList>
#include <QStringList>

namespace fuzzquestions {

struct Question {
    QStringList accepted;
    diagnosis::Context context;
};

// Every question of the exercises, each with the context its window gives.
inline const QList<Question> &questions()
{
    static const QList<Question> all = [] {
        QList<Question> list;
        for (const QString &s : sentencerules::sentences())
            list.append({{s}, {.sentence = true}});
        for (int item = 0; item < conjugation::ItemCount; ++item)
            list.append({{conjugation::acceptedAnswer(item)}, {}});
        // The gaps as their windows compare them: exercise 3 knows its words of place.
        const QList<std::pair<QList<gaprules::Gap>, QStringList>> texts{
            {gaprules::exercise3Gaps(), gaprules::ex3PlaceWords()},
            {gaprules::exercise4Gaps(), {}},
        };
        for (const auto &[gaps, placeWords] : texts) {
            for (const gaprules::Gap &gap : gaps)
                list.append({gaprules::compared(gap, QString()).accepted, {.placeWords = placeWords}});
        }
        return list;
    }();
    return all;
}

} // namespace fuzzquestions
