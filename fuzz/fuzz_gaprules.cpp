// The gap checks of exercises 3 and 4: every accepted answer is right however it is padded, a
// blank inside a word never is, any split of the stem's word is right, and a right answer
// gets no diagnosis.
#include "fuzzinput.h"
#include "property.h"

#include "core/answertext.h"
#include "core/diagnosis.h"
#include "content/builtincontent.h"
#include "kinds/gaprules.h"

using fuzzcheck::require;

namespace {

// The gaps of exercise 3 come before those of exercise 4. contextOf builds its list in the same
// order and finds a context by the gap's place here, so the two orders must change together.
const QList<gaprules::Gap> &allGaps()
{
    static const QList<gaprules::Gap> gaps = builtin::exercise3Gaps() + builtin::exercise4Gaps();
    return gaps;
}

// What the gap's window tells the diagnosis.
diagnosis::Context contextOf(const gaprules::Gap &gap)
{
    static const QList<diagnosis::Context> contexts = [] {
        QList<diagnosis::Context> list;
        for (const gaprules::GapRules &rules : {builtin::exercise3Rules(), builtin::exercise4Rules()}) {
            for (int k = 0; k < rules.gapCount(); ++k)
                list << rules.context(k);
        }
        return list;
    }();
    // The lookup goes by equality, so two equal gaps would share the context of the first. The gap
    // must come from allGaps, or the index is -1.
    return contexts.at(allGaps().indexOf(gap));
}

// A plain space, a tab, a no-break space, a zero-width space, and a mixture that ends in a line
// break.
const QString pads[] = {QStringLiteral(" "), QStringLiteral("\t"), QStringLiteral("\u00A0"), QStringLiteral("\u200B"),
                        QStringLiteral(" \u200B\r\n")};

QString readAnswer(const QString &typed)
{
    return answertext::trimBlanks(answertext::read(typed));
}

// These rules depend on the gap alone, not on what the fuzzer typed.
void checkAccepted(const gaprules::Gap &gap)
{
    // Solution joins several answers with a spaced slash, so "mellett / előtt" splits into two
    // names. An answer that held that separator itself would fail the comparison below.
    const QStringList named = gap.solutionAnswer().split(QStringLiteral(" / "));
    if (gap.stem) {
        require(named == QStringList{gap.stem->answer}, "Solution names the whole word of the stem's gap");
        return;
    }
    // This is a list with one empty answer, not an empty list: the gap is right when nothing is
    // typed.
    if (gap.answers == QStringList{QString()})
        require(gap.solutionAnswer() == QStringLiteral("(nothing: leave this gap empty and press Enter)"),
                "Solution says to leave an empty gap empty", {gap.solutionAnswer()});
    else
        require(named == gap.answers, "Solution names every answer of the gap", {gap.solutionAnswer()});
    // Variants count as right just like the answers, but the last loop makes sure that Solution
    // never shows them.
    for (const QString &a : gap.answers + gap.variants) {
        require(gap.isRight(a), "an accepted answer is right", {a});
        require(gap.isCheckedOnLeaving(a) == !a.isEmpty(), "leaving a filled gap checks it", {a});
    }
    for (const QString &v : gap.variants)
        require(!named.contains(v), "Solution names no variant", {v});
}

void checkAnswer(const gaprules::Gap &gap, const QString &answer, const QString &stem)
{
    const bool right = gap.isRight(answer, stem);
    // The padded answer is held to the first verdict rather than to "right", so padding must not
    // turn a wrong answer right either.
    for (const QString &pad : pads) {
        require(gap.isRight(pad + answer, stem) == right, "a blank before the answer changes nothing", {answer, pad});
        require(gap.isRight(answer + pad, stem) == right, "a blank after the answer changes nothing", {answer, pad});
        if (gap.stem) {
            require(gap.isRight(answer, pad + stem) == right, "a blank before the stem changes nothing", {stem, pad});
            require(gap.isRight(answer, stem + pad) == right, "a blank after the stem changes nothing", {stem, pad});
        }
    }
    if (answertext::read(answer).isEmpty())
        require(!gap.isCheckedOnLeaving(answer), "a gap that looks empty is not checked on leaving", {answer});
    if (gap.stem)
        require(!gap.isCheckedOnLeaving(answer), "the stem's gap is checked by Next alone", {answer});
    // A wrong answer ends here. isRight and compared must agree on it, because the diagnosis is
    // given what compared returns. The rules below hold only for right answers.
    if (!right) {
        const gaprules::Compared compared = gap.compared(answer, stem);
        require(!compared.accepted.contains(compared.answer), "the check says wrong where the comparison differs", {answer});
        return;
    }

    const QString read = readAnswer(answer);
    // Stem and gap are tidied separately and then joined, so only the whole word counts. For
    // magyarul, "magyar" with "ul" fits, and so does "magya" with "rul".
    if (gap.stem)
        require(readAnswer(stem) + read == gap.stem->answer, "the stem and the gap make the word", {stem, answer});
    else
        require(gap.answers.contains(read) || gap.variants.contains(read), "a right answer is one of the gap's answers",
                {answer});
    // The loop leaves out both ends, where a blank is forgiven. For "ul" it tries only "u l", and
    // an answer of one character or none is not split.
    for (qsizetype i = 1; i < read.size(); ++i) {
        // A blank before a low surrogate would part the two halves of one character instead of
        // standing between two characters.
        if (read.at(i).isLowSurrogate())
            continue;
        QString split = read;
        split.insert(i, QChar(u' '));
        require(!gap.isRight(split, stem), "a blank inside the word makes it wrong", {answer, split});
    }
    const gaprules::Compared compared = gap.compared(answer, stem);
    require(compared.accepted.contains(compared.answer), "the check says right where the comparison matches", {answer});
    const diagnosis::Context context = contextOf(gap);
    require(diagnosis::diagnose(compared.answer, compared.accepted, context).kind == diagnosis::Kind::None,
            "a right answer gets no diagnosis", {answer, compared.answer});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const fuzzinput::Input input = fuzzinput::decode(data, size);
    const gaprules::Gap &gap = allGaps().at(qsizetype(input.selector) % allGaps().size());
    checkAccepted(gap);
    const QString answer = fuzzinput::text(input, 0);
    // Only a gap with a stem uses the second text. If the input has too few texts, the missing one
    // is read as empty.
    const QString stem = gap.stem ? fuzzinput::text(input, 1) : QString();
    checkAnswer(gap, answer, stem);
    if (gap.stem) {
        // The word split where the fuzzer says, as a learner may retype part of the stem.
        const QString &word = gap.stem->answer;
        // The remainder by size plus one allows both ends. For a word of 8 units, a first text of
        // 20 units gives 20 % 9 = 2, so the stem keeps 2 units and the gap gets 6. At 0 the gap
        // holds the whole word, at 8 it is empty.
        const qsizetype at = input.texts.isEmpty() ? 0 : input.texts.at(0).size() % (word.size() + 1);
        require(gap.isRight(word.mid(at), word.left(at)), "any split of the word is right", {word.left(at)});
        // The same split goes through the full check as well, so the paddings, the inner blanks
        // and the diagnosis are tested on an answer known to be right.
        checkAnswer(gap, word.mid(at), word.left(at));
    }
    return 0;
}
