/*
 * Judges a gap's answer by building both sides of the comparison in compared() and testing in
 * isRight() whether one list holds the answer. The stem's gap takes its own branch in compared(),
 * isCheckedOnLeaving() and solutionAnswer(), because its answer is a whole word spread over two
 * fields.
 */
#include "kinds/gaprules.h"

#include "core/answertext.h"

#include <utility>

namespace gaprules {

namespace {

QString readAnswer(const QString &typed)
{
    return answertext::trimBlanks(answertext::read(typed));
}

} // namespace

Compared Gap::compared(const QString &answer, const QString &stemText) const
{
    // Each part is trimmed before joining, so "ab " and " c" read "abc". The gap's own answers and
    // variants play no part here.
    if (stem)
        return {readAnswer(stemText) + readAnswer(answer), QStringList{stem->answer} + stem->alsoRight};
    return {readAnswer(answer), answers + variants};
}

bool Gap::isRight(const QString &answer, const QString &stemText) const
{
    const Compared c = compared(answer, stemText);
    return c.accepted.contains(c.answer, ignoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive);
}

bool Gap::isCheckedOnLeaving(const QString &answer) const
{
    // Not trimmed: a gap holding only blanks is checked too, and refused where a word is due.
    return !stem && !answertext::read(answer).isEmpty();
}

QString Gap::solutionAnswer() const
{
    if (stem)
        return (QStringList{stem->answer} + stem->alsoRight).join(QStringLiteral(" / "));
    // Joining the single empty answer would leave nothing to read after the prefix.
    if (staysEmpty())
        return QStringLiteral("(nothing: leave this gap empty and press Enter)");
    return answers.join(QStringLiteral(" / "));
}

GapRules::GapRules(QString solutionPrefix, QList<Gap> gaps, QStringList placeWords)
    : m_solutionPrefix(std::move(solutionPrefix))
    , m_gaps(std::move(gaps))
    , m_placeWords(std::move(placeWords))
{
}

diagnosis::Context GapRules::context(int k) const
{
    // A gap's own context replaces the words of place, it is not merged with them. An index out of
    // range gets the fallback, whereas solution() needs a valid one.
    if (k >= 0 && k < gapCount() && m_gaps.at(k).context)
        return *m_gaps.at(k).context;
    return {.placeWords = m_placeWords};
}

std::optional<Stem> GapRules::stem() const
{
    for (const Gap &g : m_gaps) {
        if (g.stem)
            return g.stem;
    }
    return std::nullopt;
}

QString GapRules::solution(int k) const
{
    return m_solutionPrefix + gap(k).solutionAnswer();
}

} // namespace gaprules
