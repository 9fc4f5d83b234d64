/*
 * Decides whether a gap's text is right and words its solution, and supplies the answer lists of
 * the two exercises. A GapRules object starts without lists and accepts nothing until addList has
 * run, except at a stem's gap, whose answer comes from the Stem and bypasses the lists. The check
 * and the solution read the same entries by gap number, so an entry inserted into a list shifts
 * every gap after it.
 */
#include "gapfill/gaprules.h"

#include "shell/answertext.h"

#include <utility>

namespace gaprules {

namespace {

// The stem field and the gap both pass through here, so stray blanks at either end of either field
// cannot spoil the joined word.
QString readAnswer(const QString &typed)
{
    return answertext::trimBlanks(answertext::read(typed));
}

} // namespace

const QStringList &ex3Answers()
{
    // Part a), then the three sentences of part b).
    static const QStringList answers{
        QStringLiteral("fent"), QStringLiteral("bent"), QStringLiteral("ott"),
        QStringLiteral("mellett"), QStringLiteral("fölött"), QStringLiteral("alatt"),
        QStringLiteral("előtt"), QStringLiteral("mellett"), QStringLiteral("mögött"),
        QStringLiteral("előtt"), QStringLiteral("mellett"), QStringLiteral("között"),
    };
    return answers;
}

const QStringList &ex3SecondAnswers()
{
    static const QStringList answers{
        QStringLiteral("fent"), QStringLiteral("bent"), QStringLiteral("ott"),
        QStringLiteral("előtt"), QStringLiteral("fölött"), QStringLiteral("alatt"),
        QStringLiteral("előtt"), QStringLiteral("mellett"), QStringLiteral("mögött"),
        QStringLiteral("alatt"), QStringLiteral("mellett"), QStringLiteral("között"),
    };
    return answers;
}

const QStringList &ex3ThirdAnswers()
{
    // Gap 9 repeats its first answer here to keep the later entries in place; solution() drops the
    // repeat.
    static const QStringList answers{
        QStringLiteral("fent"), QStringLiteral("bent"), QStringLiteral("ott"),
        QStringLiteral("mögött"), QStringLiteral("fölött"), QStringLiteral("alatt"),
        QStringLiteral("előtt"), QStringLiteral("mellett"), QStringLiteral("mögött"),
        QStringLiteral("előtt"), QStringLiteral("mellett"), QStringLiteral("között"),
    };
    return answers;
}

const QString &ex3SolutionPrefix()
{
    static const QString prefix = QStringLiteral("The correct postposition is: ");
    return prefix;
}

const QStringList &ex4Answers()
{
    // Gaps 0 to 21, four to a line; gap 5 is the stem's.
    static const QStringList answers{
        QStringLiteral("vagyok"), QStringLiteral("ök"), QStringLiteral("ok"), QStringLiteral("ek"),
        QStringLiteral("sz"), QStringLiteral("ul"), QStringLiteral("ul"), QStringLiteral("ül"),
        QStringLiteral("ek"), QString(), QStringLiteral("ul"), QString(),
        QStringLiteral("ul"), QStringLiteral("ül"), QStringLiteral("ul"), QStringLiteral("ul"),
        QStringLiteral("van"), QString(), QString(), QStringLiteral("ok"),
        QStringLiteral("ok"), QStringLiteral("ek"),
    };
    return answers;
}

const QString &ex4SolutionPrefix()
{
    static const QString prefix = QStringLiteral("The correct form is: ");
    return prefix;
}

const Stem &ex4Stem()
{
    // The stem must be edited too: "francia" + "ul" reads "franciaul" and is refused, while
    // "franciá" + "ul" reads "franciául".
    static const Stem stem{.gap = 5, .text = QStringLiteral("francia"), .answer = QStringLiteral("franciául")};
    return stem;
}

GapRules::GapRules(QString solutionPrefix, std::optional<Stem> stem)
    : m_solutionPrefix(std::move(solutionPrefix))
    , m_stem(std::move(stem))
{
}

void GapRules::addList(const QStringList &answers)
{
    // Appends the list as one element rather than its strings one by one, so each list keeps its
    // own numbering by gap.
    m_lists << answers;
}

bool GapRules::isRight(int gap, const QString &typed, const QString &stemTyped) const
{
    // Only the joined word counts, so where it is split does not matter: "franci" + "ául" is as
    // right as "franciá" + "ul".
    if (isStemGap(gap))
        return readAnswer(stemTyped) + readAnswer(typed) == m_stem->answer;
    const QString answer = readAnswer(typed);
    for (const QStringList &list : m_lists) {
        // The size test lets a list be shorter than the text; such a list just has no answer for
        // the later gaps.
        if (gap < list.size() && answer == list.at(gap))
            return true;
    }
    return false;
}

bool GapRules::isCheckedOnLeaving(int gap, const QString &typed) const
{
    // Untrimmed: a gap holding only blanks is checked too, and refused where a word is due.
    return !isStemGap(gap) && !answertext::read(typed).isEmpty();
}

QString GapRules::solution(int gap) const
{
    if (isStemGap(gap))
        return m_solutionPrefix + m_stem->answer;
    QStringList answers;
    for (const QStringList &list : m_lists) {
        // With the three lists of exercise 3 added in order, gap 3 gives "mellett / előtt /
        // mögött" and gap 9 gives "előtt / alatt".
        if (gap < list.size() && !answers.contains(list.at(gap)))
            answers << list.at(gap);
    }
    return m_solutionPrefix + answers.join(QStringLiteral(" / "));
}

} // namespace gaprules
