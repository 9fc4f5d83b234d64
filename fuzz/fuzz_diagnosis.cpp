// The diagnosis of a wrong answer: silent about a right one, always about the learner's own
// words, and never giving the answer away.
#include "fuzzinput.h"
#include "questions.h"
#include "property.h"

#include "core/answertext.h"
#include "core/diagnosis.h"

#include <QRegularExpression>

#include <algorithm>

using diagnosis::Kind;
using fuzzcheck::require;
using fuzzquestions::Question;
using fuzzquestions::questions;

namespace {

// The kinds that speak of whole words in a sentence. checkDiagnosis allows them only when the
// question's context is marked as a sentence.
bool sentenceKind(Kind k)
{
    return k == Kind::MissingWord || k == Kind::ExtraWord || k == Kind::SwappedWords || k == Kind::WrongWord;
}

void checkDiagnosis(const QString &answer, const Question &q)
{
    const diagnosis::Diagnosis d = diagnosis::diagnose(answer, q.accepted, q.context);
    // Comparing the two booleans catches both faults at once: a kind without a text, and a text
    // with the kind None.
    require((d.kind == Kind::None) == d.text.isEmpty(), "a diagnosis has a text, and only a diagnosis", {answer, d.text});
    if (q.accepted.contains(answer))
        require(d.kind == Kind::None, "a right answer gets no diagnosis", {answer, d.text});
    // The rules below are about what a diagnosis says, so they apply only when there is one.
    if (d.kind == Kind::None)
        return;
    require(!sentenceKind(d.kind) || q.context.sentence, "word steps are for sentences only", {answer, d.text});
    require(d.kind != Kind::WrongPlace || q.context.placeWords.contains(answer), "a wrong place is a place word",
            {answer, d.text});
    // Every accepted answer must be empty here. A gap that takes either nothing or an ending would
    // break the rule.
    require(d.kind != Kind::NoEnding || std::all_of(q.accepted.begin(), q.accepted.end(), [](const QString &a) { return a.isEmpty(); }),
            "no ending is said of a gap that takes none", {answer, d.text});
    // The lazy match ends at the nearest closing mark. A greedy one would take «a» and «b» as a
    // single quotation. The option lets a quotation run over a line break.
    static const QRegularExpression quotedPart(QStringLiteral("«(.*?)»"),
                                               QRegularExpression::DotMatchesEverythingOption);
    // Two words are quoted with one space between them, however the learner spaced them.
    const QString spaced = answertext::squeezeBlanks(answer);
    for (auto it = quotedPart.globalMatch(d.text); it.hasNext();) {
        const QString word = it.next().captured(1);
        require(spaced.contains(word), "the diagnosis quotes only what the learner typed", {answer, d.text, word});
    }
    // Answers under three code units are skipped, since a short ending can turn up inside ordinary
    // words of the text. An answer the learner's own text contains may be quoted back.
    for (const QString &a : q.accepted) {
        if (a.size() >= 3 && !answer.contains(a))
            require(!d.text.contains(a), "the diagnosis never gives the answer away", {answer, d.text, a});
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const fuzzinput::Input input = fuzzinput::decode(data, size);
    // The selector is at most 127, and the remainder keeps it inside the list: with 50 questions,
    // 120 picks question 20.
    const Question &q = questions().at(qsizetype(input.selector) % questions().size());
    // The accepted answers run on every input, even an empty one, so the rule for right answers is
    // tested whatever the fuzzer sends.
    for (const QString &a : q.accepted)
        checkDiagnosis(a, q);
    for (const QString &typed : input.texts) {
        checkDiagnosis(typed, q);
        // The window compares the answer as read and trimmed.
        const QString compared = answertext::trimBlanks(answertext::read(typed));
        if (compared != typed)
            checkDiagnosis(compared, q);
    }
    return 0;
}
