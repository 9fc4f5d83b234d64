// Exercise 2's two boxes read as one answer: the right parts are always right, blanks at the
// ends of either box are forgiven, and a blank between letters never is.
#include "fuzzinput.h"
#include "content/builtincontent.h"
#include "property.h"

#include "core/answertext.h"
#include "kinds/conjugation.h"

using fuzzcheck::require;

namespace {

// The comparison is exact, so whatever is forgiven must already be gone from what
// conjugation::answer returns.
bool right(int item, const QString &stem, const QString &gap)
{
    return conjugation::answer(stem, gap) == conjugation::acceptedAnswer(builtin::conjugationItem(item));
}

// Tests the built-in item itself, whatever the learner's texts are, so that a mistake in the
// content shows up here and not as a puzzling failure in checkAnswer.
void checkTable(int item)
{
    const QString accepted = conjugation::acceptedAnswer(builtin::conjugationItem(item));
    require(!accepted.isEmpty() && answertext::trimBlanks(accepted) == accepted && answertext::read(accepted) == accepted,
            "every accepted form is a word as a learner can type it", {accepted});
    // An item with a word of its own is let off, since its accepted form need not be the stem plus
    // the ending.
    require(right(item, builtin::conjugationItem(item).stem + builtin::conjugationItem(item).ending, QString())
                || !builtin::conjugationItem(item).word.isEmpty(),
            "the stem and its ending make the accepted form", {accepted});
    // A stem box that can be changed may take the whole form with the gap left empty. Where it is
    // fixed, the only way to the form is the given stem with the ending in the gap.
    if (builtin::conjugationItem(item).stemEditable)
        require(right(item, accepted, QString()), "a whole word typed into the stem box is right", {accepted});
    else
        require(right(item, builtin::conjugationItem(item).stem, builtin::conjugationItem(item).ending),
                "the stem box and the ending make the accepted form", {accepted});
    require(conjugation::listEntry(builtin::conjugationItem(item)) == accepted + QStringLiteral("; "), "the list shows the form", {accepted});
}

// The padding checks hold for wrong answers as well, so they run before the early return; only the
// split check needs a right answer to start from.
void checkAnswer(int item, const QString &stem, const QString &gap)
{
    const QString answer = conjugation::answer(stem, gap);
    require(answertext::trimBlanks(answer) == answer, "the answer has no blank at either end", {stem, gap, answer});
    const bool isRight = answer == conjugation::acceptedAnswer(builtin::conjugationItem(item));
    for (const QString &pad : {QStringLiteral(" "), QStringLiteral("\n"), QStringLiteral("\u00A0"), QStringLiteral("\u200B")}) {
        require(conjugation::answer(pad + stem, gap) == answer, "a blank before the stem changes nothing", {stem, gap, pad});
        require(conjugation::answer(stem + pad, gap) == answer, "a blank after the stem changes nothing", {stem, gap, pad});
        require(conjugation::answer(stem, pad + gap) == answer, "a blank before the ending changes nothing", {stem, gap, pad});
        require(conjugation::answer(stem, gap + pad) == answer, "a blank after the ending changes nothing", {stem, gap, pad});
    }
    if (!isRight)
        return;
    // A blank between two letters of the ending splits the word.
    const QString ending = answertext::trimBlanks(answertext::read(gap));
    // Starting at 1 and stopping before the size keeps the blank strictly between two characters:
    // "ok" is tried as "o k" only. At either end it would be forgiven. An ending of one character
    // or none has nothing to split.
    for (qsizetype i = 1; i < ending.size(); ++i) {
        QString split = ending;
        split.insert(i, QChar(u' '));
        require(!right(item, stem, split), "a blank inside the ending makes it wrong", {stem, gap, split});
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const fuzzinput::Input input = fuzzinput::decode(data, size);
    // The remainder keeps any selector within 0 to the item count less one.
    const int item = int(input.selector % unsigned(builtin::conjugationItemCount));
    checkTable(item);
    // A read-only stem box holds the verb; the learner types into the gap box only.
    const QString stem = builtin::conjugationItem(item).stemEditable ? fuzzinput::text(input, 1) : builtin::conjugationItem(item).stem;
    checkAnswer(item, stem, fuzzinput::text(input, 0));
    // Here the stem is free text even for an item whose box is read-only, so joining is tested
    // with stems the window would not allow. For an item with an editable stem this repeats the
    // call above.
    checkAnswer(item, fuzzinput::text(input, 1), fuzzinput::text(input, 0));
    return 0;
}
