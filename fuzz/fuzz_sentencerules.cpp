// Exercise 1's corrections, in the order the window makes them: they never touch a right
// answer, never warn twice about the same text, and a blank at either end is forgiven.
#include "fuzzinput.h"
#include "content/builtincontent.h"
#include "property.h"

#include "core/answertext.h"
#include "kinds/sentencerules.h"
#include "kinds/sentencesrun.h"

#include <limits>

using fuzzcheck::require;

namespace {

struct Checked {
    QString text; // what the box shows afterwards
    bool capitalWarning = false;
    bool fullStopWarning = false;
    bool right = false;
};

Checked check(const QString &typed, const QString &model)
{
    // A box without a limit, so that a padded answer is not cut.
    const sentencesrun::Corrections c = sentencesrun::correct(typed, std::numeric_limits<int>::max());
    Checked result;
    result.text = c.stop.text;
    result.capitalWarning = c.capital.warn;
    result.fullStopWarning = c.stop.warn;
    result.right = c.answer == model;
    return result;
}

bool warned(const Checked &c)
{
    return c.capitalWarning || c.fullStopWarning;
}

void checkAnswer(const QString &typed, const QString &model)
{
    const Checked first = check(typed, model);
    // A box that holds little keeps what is compared within what it holds.
    const qsizetype limit = 1 + typed.size() / 2;
    require(sentencesrun::correct(typed, int(limit)).answer.size() <= limit, "what is compared fits in the box",
            {typed});
    const QString plain = answertext::trimBlanks(answertext::squeezeBlanks(answertext::read(typed)));
    if (plain == model)
        require(first.right && !warned(first) && first.text == model, "a right answer is neither changed nor warned about",
                {typed, first.text});
    if (!warned(first))
        require(first.text == plain, "without a warning the box shows what was typed, tidied", {typed, first.text});

    // A second press of the button on what the box now shows.
    const Checked again = check(first.text, model);
    require(again.text == first.text, "the corrections change nothing the second time", {typed, first.text, again.text});
    require(!warned(again), "the corrections warn about a text only once", {typed, first.text});
    require(again.right == first.right, "the second check gives the first one's verdict", {typed});

    if (!first.right)
        return;
    for (const QString &pad : {QStringLiteral(" "), QStringLiteral("\t"), QStringLiteral("\u00A0"), QStringLiteral("\u200B ")}) {
        const Checked before = check(pad + typed, model);
        const Checked after = check(typed + pad, model);
        require(before.right, "a right answer stays right with a blank before it", {typed, pad});
        require(after.right, "a right answer stays right with a blank after it", {typed, pad});
        require(warned(before) == warned(first) && warned(after) == warned(first),
                "a blank at either end brings no new warning", {typed, pad});
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const fuzzinput::Input input = fuzzinput::decode(data, size);
    const QString &model = builtin::sentences()[input.selector % builtin::sentenceItemCount];
    checkAnswer(model, model);
    for (const QString &typed : input.texts)
        checkAnswer(typed, model);
    // The texts around the model, as a learner pastes the sentence with something before or after it.
    if (input.texts.size() >= 2)
        checkAnswer(input.texts.at(0) + model + input.texts.at(1), model);
    return 0;
}
