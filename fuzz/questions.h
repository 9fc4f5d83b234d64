// The questions of the exercises with their accepted answers and the context each window gives
// the diagnosis; the diagnosis fuzzer and its seeds share them.
#pragma once

#include "core/diagnosis.h"
#include "content/builtincontent.h"
#include "kinds/conjugation.h"
#include "kinds/gaprules.h"
#include "kinds/sentencerules.h"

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
        for (const QStringList &s : builtin::acceptedSentences())
            list.append({s, {.sentence = true}});
        for (int item = 0; item < builtin::conjugationItemCount; ++item)
            list.append({{conjugation::acceptedAnswer(builtin::conjugationItem(item))}, conjugation::diagnosisContext(builtin::conjugationItem(item))});
        // The gaps as their windows compare them, each with what its window tells the diagnosis.
        for (const gaprules::GapRules &rules : {builtin::exercise3Rules(), builtin::exercise4Rules()}) {
            for (const gaprules::Gap &gap : rules.gaps())
                list.append({gap.compared(QString()).accepted, rules.context(gap.index)});
        }
        return list;
    }();
    return all;
}

} // namespace fuzzquestions
