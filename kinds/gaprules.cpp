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

const QStringList &ex3Answers()
{
    // The gaps under "a)", then those of the three sentences under "b)".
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
    static const QStringList answers{
        QStringLiteral("fent"), QStringLiteral("bent"), QStringLiteral("ott"),
        QStringLiteral("mögött"), QStringLiteral("fölött"), QStringLiteral("alatt"),
        QStringLiteral("előtt"), QStringLiteral("mellett"), QStringLiteral("mögött"),
        QStringLiteral("előtt"), QStringLiteral("mellett"), QStringLiteral("között"),
    };
    return answers;
}

const QList<QStringList> &ex3Variants()
{
    static const QList<QStringList> variants{
        {QStringLiteral("fenn")}, {QStringLiteral("benn")}, {}, {}, {QStringLiteral("felett")}, {}, {}, {}, {}, {}, {},
        {QStringLiteral("közt")},
    };
    return variants;
}

const QString &ex3SolutionPrefix()
{
    static const QString prefix = QStringLiteral("The correct postposition is: ");
    return prefix;
}

const QStringList &ex3PlaceWords()
{
    static const QStringList words{
        QStringLiteral("fent"),    QStringLiteral("bent"),   QStringLiteral("ott"),
        QStringLiteral("lent"),    QStringLiteral("kint"),   QStringLiteral("itt"),
        QStringLiteral("mellett"), QStringLiteral("előtt"),  QStringLiteral("mögött"),
        QStringLiteral("fölött"),  QStringLiteral("alatt"),  QStringLiteral("között"),
        QStringLiteral("fenn"),    QStringLiteral("benn"),   QStringLiteral("felett"),
        QStringLiteral("közt"),
    };
    return words;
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
    static const Stem stem{.gap = 5, .text = QStringLiteral("francia"), .answer = QStringLiteral("franciául")};
    return stem;
}

const QList<diagnosis::Context> &ex4Contexts()
{
    using diagnosis::Person;
    const auto word = [](const char16_t *verb, Person person) {
        return diagnosis::Context{.verb = QString::fromUtf16(verb), .person = person};
    };
    const auto ending = [](const char16_t *verb, Person person) {
        return diagnosis::Context{.endingFrom = 0, .verb = QString::fromUtf16(verb), .person = person, .stemTyped = false};
    };
    const diagnosis::Context ul{.endingFrom = 0};
    // "franciául": the ending after the lengthened stem "franciá".
    const diagnosis::Context stemGap{.endingFrom = ex4Stem().answer.size() - 2};
    static const QList<diagnosis::Context> contexts{
        word(u"van", Person::En),     ending(u"ül", Person::En),     ending(u"áll", Person::En),
        ending(u"beszél", Person::En), ending(u"beszél", Person::Te), stemGap,
        ul,                           ul,                            ending(u"beszél", Person::En),
        ending(u"beszél", Person::O),  ul,                            ending(u"beszél", Person::O),
        ul,                           ul,                            ul,
        ul,                           word(u"van", Person::O),       ending(u"vár", Person::O),
        ending(u"sétál", Person::O),   ending(u"vár", Person::En),    ending(u"sétál", Person::En),
        ending(u"siet", Person::En),
    };
    return contexts;
}

Compared compared(const Gap &gap, const QString &answer, const QString &stem)
{
    if (gap.stem)
        return {readAnswer(stem) + readAnswer(answer), {gap.stem->answer}};
    return {readAnswer(answer), gap.answers + gap.variants};
}

bool check(const Gap &gap, const QString &answer, const QString &stem)
{
    const Compared c = compared(gap, answer, stem);
    return c.accepted.contains(c.answer);
}

bool isCheckedOnLeaving(const Gap &gap, const QString &answer)
{
    // Not trimmed: a gap holding only blanks is checked too, and refused where a word is due.
    return !gap.stem && !answertext::read(answer).isEmpty();
}

QString solutionAnswer(const Gap &gap)
{
    if (gap.stem)
        return gap.stem->answer;
    if (gap.answers == QStringList{QString()})
        return QStringLiteral("(nothing: leave this gap empty and press Enter)");
    return gap.answers.join(QStringLiteral(" / "));
}

GapRules::GapRules(QString solutionPrefix, std::optional<Stem> stem, QStringList placeWords)
    : m_solutionPrefix(std::move(solutionPrefix))
    , m_stem(std::move(stem))
    , m_placeWords(std::move(placeWords))
{
}

void GapRules::addList(const QStringList &answers)
{
    m_lists << answers;
}

void GapRules::addVariants(const QList<QStringList> &variants)
{
    m_variants = variants;
}

void GapRules::setContexts(const QList<diagnosis::Context> &contexts)
{
    m_contexts = contexts;
}

diagnosis::Context GapRules::context(int k) const
{
    if (k >= 0 && k < m_contexts.size())
        return m_contexts.at(k);
    return {.placeWords = m_placeWords};
}

int GapRules::gapCount() const
{
    return m_lists.isEmpty() ? 0 : int(m_lists.first().size());
}

Gap GapRules::gap(int k) const
{
    Gap g{.index = k};
    for (const QStringList &list : m_lists) {
        if (k < list.size() && !g.answers.contains(list.at(k)))
            g.answers << list.at(k);
    }
    for (const QString &v : m_variants.value(k)) {
        if (!g.answers.contains(v) && !g.variants.contains(v))
            g.variants << v;
    }
    if (m_stem && m_stem->gap == k)
        g.stem = m_stem;
    return g;
}

QList<Gap> GapRules::gaps() const
{
    QList<Gap> all;
    for (int k = 0; k < gapCount(); ++k)
        all << gap(k);
    return all;
}

bool GapRules::isRight(int k, const QString &answer, const QString &stem) const
{
    return check(gap(k), answer, stem);
}

Compared GapRules::compared(int k, const QString &answer, const QString &stem) const
{
    return gaprules::compared(gap(k), answer, stem);
}

bool GapRules::isCheckedOnLeaving(int k, const QString &answer) const
{
    return gaprules::isCheckedOnLeaving(gap(k), answer);
}

QString GapRules::solution(int k) const
{
    return m_solutionPrefix + solutionAnswer(gap(k));
}

GapRules exercise3Rules()
{
    GapRules rules(ex3SolutionPrefix(), std::nullopt, ex3PlaceWords());
    rules.addList(ex3Answers());
    rules.addList(ex3SecondAnswers());
    rules.addList(ex3ThirdAnswers());
    rules.addVariants(ex3Variants());
    return rules;
}

GapRules exercise4Rules()
{
    GapRules rules(ex4SolutionPrefix(), ex4Stem());
    rules.addList(ex4Answers());
    rules.setContexts(ex4Contexts());
    return rules;
}

QList<Gap> exercise3Gaps()
{
    return exercise3Rules().gaps();
}

QList<Gap> exercise4Gaps()
{
    return exercise4Rules().gaps();
}

} // namespace gaprules
