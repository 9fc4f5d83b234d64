/*
 * Builds the gap tables of two gap-fill texts, with the words shown before a solution, and hands
 * them out bundled as GapRules. A caller goes through gapText, which matches a content name to a
 * function, and that function makes its rules from the tables on the first call. Each table,
 * prefix and rules object is a function-local static, so it is built once on first use, whatever
 * the order in which other static objects start up, and the references and pointers returned stay
 * valid until the program's statics are destroyed.
 */
#include "content/builtingaps.h"

#include <cstring>
#include <initializer_list>

namespace builtin {

using gaprules::Gap;
using gaprules::GapRules;
using gaprules::Stem;

namespace {

// Each pointer must lead to zero-terminated UTF-16, since fromUtf16 is given no length. An empty
// list gives an empty QStringList, which is how a gap without variants gets its value.
QStringList words(std::initializer_list<const char16_t *> list)
{
    QStringList all;
    for (const char16_t *w : list)
        all << QString::fromUtf16(w);
    return all;
}

} // namespace

const QList<Gap> &exercise3Gaps()
{
    // The gaps under "a)", then those of the three sentences under "b)".
    const auto gap = [](int index, std::initializer_list<const char16_t *> answers,
                        std::initializer_list<const char16_t *> variants = {}) {
        return Gap{.index = index, .answers = words(answers), .variants = words(variants)};
    };
    static const QList<Gap> gaps{
        gap(0, {u"fent"}, {u"fenn"}),
        gap(1, {u"bent"}, {u"benn"}),
        gap(2, {u"ott"}),
        gap(3, {u"mellett", u"előtt", u"mögött"}),
        gap(4, {u"fölött"}, {u"felett"}),
        gap(5, {u"alatt"}),
        gap(6, {u"előtt"}),
        gap(7, {u"mellett"}),
        gap(8, {u"mögött"}),
        gap(9, {u"előtt", u"alatt"}),
        gap(10, {u"mellett"}),
        gap(11, {u"között"}, {u"közt"}),
    };
    return gaps;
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

const QList<Gap> &exercise4Gaps()
{
    using diagnosis::Context;
    using diagnosis::Person;
    // A verb form typed whole; an ending after the verb's stem; -ul/-ül; no ending at all.
    const auto word = [](int index, const char16_t *answer, const char16_t *verb, Person person) {
        return Gap{.index = index, .answers = {QString::fromUtf16(answer)},
                   .context = Context{.verb = QString::fromUtf16(verb), .person = person}, .look = ex4VerbLook};
    };
    // The verb's stem is already printed before such a gap, so what is typed is the ending from
    // its first character on: endingFrom is 0 and stemTyped is false. In gap 1 only "ök" is typed,
    // while the verb is "ül".
    const auto ending = [](int index, const char16_t *answer, const char16_t *verb, Person person) {
        return Gap{.index = index, .answers = {QString::fromUtf16(answer)},
                   .context = Context{.endingFrom = 0, .verb = QString::fromUtf16(verb), .person = person,
                                      .stemTyped = false},
                   .look = ex4VerbLook};
    };
    const auto ul = [](int index, const char16_t *answer) {
        return Gap{.index = index, .answers = {QString::fromUtf16(answer)}, .context = Context{.endingFrom = 0},
                   .look = ex4UlLook};
    };
    // "franciául": the ending after the lengthened stem "franciá".
    Gap stemGap = ul(5, u"ul");
    stemGap.stem = ex4Stem();
    // This replaces the whole context that ul() set, because here the ending does not start at 0.
    // The answer "franciául" has 9 characters, and less the 2 of "ul" that gives 7, the position
    // of the "u" just after "franciá". A changed ending length needs a changed 2.
    stemGap.context = Context{.endingFrom = ex4Stem().answer.size() - 2};
    // Gaps 0 to 21, four to a line.
    static const QList<Gap> gaps{
        word(0, u"vagyok", u"van", Person::En), ending(1, u"ök", u"ül", Person::En),
        ending(2, u"ok", u"áll", Person::En),   ending(3, u"ek", u"beszél", Person::En),
        ending(4, u"sz", u"beszél", Person::Te), stemGap,
        ul(6, u"ul"),                           ul(7, u"ül"),
        ending(8, u"ek", u"beszél", Person::En), ending(9, u"", u"beszél", Person::O),
        ul(10, u"ul"),                          ending(11, u"", u"beszél", Person::O),
        ul(12, u"ul"),                          ul(13, u"ül"),
        ul(14, u"ul"),                          ul(15, u"ul"),
        word(16, u"van", u"van", Person::O),    ending(17, u"", u"vár", Person::O),
        ending(18, u"", u"sétál", Person::O),   ending(19, u"ok", u"vár", Person::En),
        ending(20, u"ok", u"sétál", Person::En), ending(21, u"ek", u"siet", Person::En),
    };
    return gaps;
}

const GapRules &exercise3Rules()
{
    // The prefix, gaps and place words are statics finished before these rules are, so they are
    // also destroyed after them.
    static const GapRules rules(ex3SolutionPrefix(), exercise3Gaps(), ex3PlaceWords());
    return rules;
}

const GapRules &exercise4Rules()
{
    static const GapRules rules(ex4SolutionPrefix(), exercise4Gaps());
    return rules;
}

const GapRules *gapText(const char *content)
{
    // By the content names of the catalogue's rows.
    struct Text {
        const char *content;
        // The table holds functions, not the rules themselves, so looking up one text does not
        // build the other.
        const GapRules &(*rules)();
    };
    static const Text texts[] = {
        {"ex3", exercise3Rules},
        {"ex4", exercise4Rules},
    };
    for (const Text &t : texts) {
        // The text is compared, not the pointer, so an equal name from another source file matches
        // as well. The name must not be null, as strcmp reads it at once.
        if (std::strcmp(t.content, content) == 0)
            return &t.rules();
    }
    return nullptr;
}

} // namespace builtin
