/*
 * Tries a fixed series of checks on a wrong answer and turns the first that fits into a kind and a
 * one-line hint. diagnose runs one check over the accepted answers before it goes on to the next,
 * so where two kinds would fit, the order of the checks decides. The letter checks compare
 * position by position or fold both sides to a common form; the sentence checks split both sides
 * into words. For most letter hints, firstDifference gives a position and wordAt turns it into the
 * learner's word to quote. Nothing is kept between calls.
 */
#include "shell/diagnosis.h"

#include "shell/answertext.h"
#include "shell/module1.h" // only its accent-key table, a constant of the header

#include <algorithm>
#include <functional>
#include <optional>

namespace diagnosis {

namespace {

QString quoted(const QString &word)
{
    return QStringLiteral("«") + word + QStringLiteral("»");
}

bool isWordBreak(QChar c)
{
    return answertext::isBlank(c) || c == u'.' || c == u',' || c == u'?' || c == u'!';
}

// The learner's word at or just before position i of the answer.
QString wordAt(const QString &answer, qsizetype i)
{
    // The clamp below needs at least one character to land on.
    if (answer.isEmpty())
        return {};
    // firstDifference gives a position one past the end when the answer is the start of the
    // accepted one: "ál" against "áll" gives 2, which becomes 1 here.
    i = std::clamp<qsizetype>(i, 0, answer.size() - 1);
    // From a blank or punctuation mark, step back to the word before it; at position 0 there is
    // nothing further back.
    while (i > 0 && isWordBreak(answer.at(i)))
        --i;
    qsizetype begin = i;
    qsizetype end = i;
    while (begin > 0 && !isWordBreak(answer.at(begin - 1)))
        --begin;
    while (end < answer.size() && !isWordBreak(answer.at(end)))
        ++end;
    // begin equals end when position i and all before it are blanks or punctuation; the whole
    // answer is then quoted without its outer blanks.
    return begin < end ? answer.mid(begin, end - begin) : answer.trimmed();
}

qsizetype firstDifference(const QString &a, const QString &b)
{
    // If one text is the start of the other, the result is the shorter length, which is no valid
    // index into the shorter text.
    const qsizetype common = std::min(a.size(), b.size());
    qsizetype i = 0;
    while (i < common && a.at(i) == b.at(i))
        ++i;
    return i;
}

// The letters a keyboard without ő and ű gives in their place.
bool isLookAlike(QChar typed, QChar meant)
{
    // ö for ő is also a difference of length. diagnose asks for look-alikes first, so an answer
    // with no other mistake gets the hint about the key.
    switch (meant.unicode()) {
    case u'ő':
        return typed == u'õ' || typed == u'ô' || typed == u'ö';
    case u'Ő':
        return typed == u'Õ' || typed == u'Ô' || typed == u'Ö';
    case u'ű':
        return typed == u'û' || typed == u'ü';
    case u'Ű':
        return typed == u'Û' || typed == u'Ü';
    default:
        return false;
    }
}

// How the learner types the letter on an English keyboard, from the accent-key table.
QString keyFor(QChar letter)
{
    // Pairs a shifted character with its unshifted key, so that the hint names the key to press: Ő
    // is typed as {, which is shown as Shift+[, while ő is shown as the [ key.
    static constexpr std::pair<char16_t, char16_t> shifted[] = {
        {u'"', u'\''}, {u':', u';'}, {u'~', u'`'}, {u'|', u'\\'}, {u'{', u'['},
        {u'_', u'-'},  {u')', u'0'}, {u'}', u']'}, {u'+', u'='},
    };
    for (const AccentKey &k : AccentKeys) {
        if (k.letter != letter.unicode())
            continue;
        for (const auto &[shift, base] : shifted) {
            if (shift == k.typed)
                return QStringLiteral("Shift+%1").arg(QChar(base));
        }
        return QStringLiteral("the %1 key").arg(QChar(k.typed));
    }
    return {};
}

// Every differing letter must be a look-alike; a single other difference rules the kind out. The
// hint names the first one.
std::optional<Diagnosis> lookAlike(const QString &answer, const QString &accepted)
{
    if (answer.size() != accepted.size())
        return std::nullopt;
    qsizetype first = -1;
    for (qsizetype i = 0; i < answer.size(); ++i) {
        if (answer.at(i) == accepted.at(i))
            continue;
        if (!isLookAlike(answer.at(i), accepted.at(i)))
            return std::nullopt;
        if (first < 0)
            first = i;
    }
    // Equal texts have no letter to name.
    if (first < 0)
        return std::nullopt;
    // The four values go into the text through one arg call, so a percent sign in the learner's
    // word is not taken for a place marker.
    const QChar meant = accepted.at(first);
    return Diagnosis{Kind::LookAlike, QStringLiteral("In %1, type %2 with %3, not %4.")
                                          .arg(quoted(wordAt(answer, first)), meant, keyFor(meant),
                                               answer.at(first))};
}

// Long vowels become their short partners and all else stays as it is. ő becomes ö and not o, so
// that a wrong vowel is not passed off as a wrong length.
QChar shortVowel(QChar c)
{
    static constexpr std::pair<char16_t, char16_t> pairs[] = {
        {u'á', u'a'}, {u'é', u'e'}, {u'í', u'i'}, {u'ó', u'o'}, {u'ő', u'ö'}, {u'ú', u'u'}, {u'ű', u'ü'},
        {u'Á', u'A'}, {u'É', u'E'}, {u'Í', u'I'}, {u'Ó', u'O'}, {u'Ő', u'Ö'}, {u'Ú', u'U'}, {u'Ű', u'Ü'},
    };
    for (const auto &[longVowel, shortOne] : pairs) {
        if (c == longVowel)
            return QChar(shortOne);
    }
    return c;
}

// Whether the two letters are the back and front forms of one vowel of an ending.
bool areHarmonyPair(QChar a, QChar b)
{
    // The first set has three letters for endings with three forms, as in -hoz, -hez, -höz. The
    // sets hold small letters, so capitals form no pair.
    static const QString sets[] = {
        QStringLiteral("oeö"), QStringLiteral("ae"), QStringLiteral("áé"),
        QStringLiteral("uü"),  QStringLiteral("úű"), QStringLiteral("óő"),
    };
    for (const QString &set : sets) {
        if (set.contains(a) && set.contains(b))
            return true;
    }
    return false;
}

bool isWordEnd(const QString &text, qsizetype i)
{
    return i >= text.size() || isWordBreak(text.at(i));
}

// The answer's differences from the accepted answer are all vowels of one word's ending
// (its last three letters), each the other form of the same harmony pair.
bool harmonyOnly(const QString &answer, const QString &accepted)
{
    // A changed vowel keeps the number of letters, so positions can be compared directly.
    if (answer.size() != accepted.size() || answer == accepted)
        return false;
    constexpr qsizetype endingLength = 3;
    for (qsizetype i = 0; i < answer.size(); ++i) {
        if (answer.at(i) == accepted.at(i))
            continue;
        if (!areHarmonyPair(answer.at(i), accepted.at(i)))
            return false;
        // The distance to the end of the word counts the differing letter itself. "házünk" for
        // "házunk" differs at 3 and the word ends at 6, so 3 is just allowed; a vowel one letter
        // earlier would belong to the stem.
        qsizetype end = i;
        while (!isWordEnd(answer, end))
            ++end;
        if (end - i > endingLength)
            return false;
    }
    return true;
}

// Works letter for letter, so length and positions stay the same and can be used on the unfolded
// text.
QString folded(const QString &text, const std::function<QChar(QChar)> &fold)
{
    QString out = text;
    for (QChar &c : out)
        c = fold(c);
    return out;
}

bool isConsonant(QChar c)
{
    // Digits and punctuation are no letters, so a repeated full stop is not merged by
    // singleConsonants.
    return c.isLetter() && !QStringLiteral("aáeéiíoóöőuúüűAÁEÉIÍOÓÖŐUÚÜŰ").contains(c);
}

// Long consonants written once: ssz becomes sz, ggy gy, tt t, ll l.
QString singleConsonants(const QString &text)
{
    static const QString digraphs[] = {QStringLiteral("cs"), QStringLiteral("dz"), QStringLiteral("gy"),
                                       QStringLiteral("ly"), QStringLiteral("ny"), QStringLiteral("sz"),
                                       QStringLiteral("ty"), QStringLiteral("zs")};
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        bool doubledDigraph = false;
        for (const QString &d : digraphs) {
            // A doubled digraph repeats its first letter alone. In "asszony" the first s is
            // followed by "sz" and is dropped, which leaves "aszony".
            if (c == d.at(0) && text.mid(i + 1, 2) == d) {
                doubledDigraph = true;
                break;
            }
        }
        if (doubledDigraph)
            continue;
        // Compares with the last letter kept, not the last one read, so a longer run also shrinks
        // to one letter.
        if (isConsonant(c) && !out.isEmpty() && out.back() == c)
            continue;
        out.append(c);
    }
    return out;
}

// The words of a sentence without its final full stop; the first word's capital is the
// window's own correction and does not count.
QStringList sentenceWords(const QString &sentence)
{
    // One full stop is taken off. Other punctuation stays attached to its word and counts when
    // words are compared.
    QString body = sentence;
    if (body.endsWith(u'.'))
        body.chop(1);
    QStringList words;
    QString word;
    for (const QChar c : body) {
        // Blanks end a word only if one has begun, so several in a row make no empty words;
        // exchange hands the word over and leaves it empty for the next.
        if (answertext::isBlank(c)) {
            if (!word.isEmpty())
                words << std::exchange(word, {});
        } else {
            word.append(c);
        }
    }
    if (!word.isEmpty())
        words << word;
    return words;
}

QStringList comparable(QStringList words)
{
    // Lowers the whole first word, on both sides of a comparison.
    if (!words.isEmpty())
        words.first() = words.first().toLower();
    return words;
}

// Keeps the words twice: as typed for the hint, and in comparable form for the test.
std::optional<Diagnosis> wordStep(const QString &answer, const QString &accepted)
{
    const QStringList typed = sentenceWords(answer);
    const QStringList model = sentenceWords(accepted);
    const QStringList a = comparable(typed);
    const QStringList b = comparable(model);
    if (a.size() + 1 == b.size()) {
        for (qsizetype j = 0; j < b.size(); ++j) {
            // A word is taken from the original list and the rest made comparable afterwards,
            // because removing the first word makes another one first, and its capital must then
            // be ignored too.
            QStringList without = model;
            without.removeAt(j);
            if (comparable(without) == a)
                return Diagnosis{Kind::MissingWord, QStringLiteral("One word is missing.")};
        }
    }
    if (a.size() == b.size() + 1) {
        // The same test with the sides changed over; here the surplus word is the learner's own
        // and can be quoted.
        for (qsizetype j = 0; j < a.size(); ++j) {
            QStringList without = typed;
            without.removeAt(j);
            if (comparable(without) == b)
                return Diagnosis{Kind::ExtraWord, QStringLiteral("One word too many: %1.").arg(quoted(typed.at(j)))};
        }
    }
    if (a.size() == b.size() && !a.isEmpty()) {
        QList<qsizetype> differing;
        for (qsizetype j = 0; j < a.size(); ++j) {
            if (a.at(j) != b.at(j))
                differing << j;
        }
        // Two differing words count as swapped if they are neighbours and exchanging them gives
        // the accepted sentence: "A nagy ház szép." for "A ház nagy szép." differs at 1 and 2.
        if (differing.size() == 2 && differing[1] == differing[0] + 1) {
            const qsizetype j = differing[0];
            QStringList swapped = typed;
            swapped.swapItemsAt(j, j + 1);
            if (comparable(swapped) == b)
                return Diagnosis{Kind::SwappedWords,
                                 QStringLiteral("Two words are in each other's place: %1.")
                                     .arg(quoted(typed.at(j) + u' ' + typed.at(j + 1)))};
        }
        // One differing position is enough, however unlike the words are, so a one-word answer can
        // also end here.
        if (differing.size() == 1)
            return Diagnosis{Kind::WrongWord, QStringLiteral("One word is wrong: %1.").arg(quoted(typed.at(differing[0])))};
    }
    return std::nullopt;
}

// The first accepted answer for which the check holds.
template<typename Check>
const QString *firstFitting(const QStringList &accepted, Check check)
{
    // The pointer leads into the caller's list and is good as long as that list lives.
    for (const QString &a : accepted) {
        if (check(a))
            return &a;
    }
    return nullptr;
}

} // namespace

Diagnosis diagnose(const QString &answer, const QStringList &accepted, const Context &context)
{
    // The comparison is exact, capitals included. With no accepted answer there is nothing to
    // measure against.
    if (accepted.isEmpty() || accepted.contains(answer))
        return {};
    // Applies when every accepted answer is empty; a list that also holds a word goes on to the
    // checks below.
    const bool needsNothing = std::all_of(accepted.begin(), accepted.end(), [](const QString &a) { return a.isEmpty(); });
    if (needsNothing)
        return answer.isEmpty() ? Diagnosis{} : Diagnosis{Kind::NoEnding, QStringLiteral("This gap takes no ending.")};
    // Blanks or a lone full stop contain no word to point at.
    if (answertext::trimBlanks(answer).isEmpty() || answer == QStringLiteral("."))
        return {};

    for (const QString &a : accepted) {
        if (const auto found = lookAlike(answer, a))
            return *found;
    }
    // Both sides are folded, so it does not matter which has the long vowel. Folding keeps the
    // length, so comparing sizes first just saves work.
    if (const QString *a = firstFitting(accepted, [&](const QString &a) {
            return a.size() == answer.size() && folded(a, shortVowel) == folded(answer, shortVowel);
        }))
        return {Kind::VowelLength, QStringLiteral("Check the length of a vowel in %1.")
                                       .arg(quoted(wordAt(answer, firstDifference(answer, *a))))};
    if (const QString *a = firstFitting(accepted, [&](const QString &a) { return harmonyOnly(answer, a); }))
        return {Kind::VowelHarmony, QStringLiteral("Check the vowel harmony of the ending in %1.")
                                        .arg(quoted(wordAt(answer, firstDifference(answer, *a))))};
    // The two sides may differ in length here, so the position found can lie past the end of the
    // answer; wordAt allows for that.
    if (const QString *a = firstFitting(accepted, [&](const QString &a) {
            return singleConsonants(a) == singleConsonants(answer);
        }))
        return {Kind::Consonant, QStringLiteral("Check a single or double consonant in %1.")
                                     .arg(quoted(wordAt(answer, firstDifference(answer, *a))))};
    // Exact matches have already returned, so texts equal in small letters differ in capitals
    // alone.
    if (const QString *a = firstFitting(accepted, [&](const QString &a) { return a.toLower() == answer.toLower(); }))
        return {Kind::Capitals, QStringLiteral("Check the capital letters in %1.")
                                    .arg(quoted(wordAt(answer, firstDifference(answer, *a))))};
    // The whole answer must equal one of the words, capitals included.
    if (context.placeWords.contains(answer))
        return {Kind::WrongPlace, QStringLiteral("%1 is a word of this exercise, but not the one this gap needs.")
                                      .arg(quoted(answer))};
    // Accepted sentences are tried in turn, and the first one a single word step away decides the
    // hint.
    if (context.sentence) {
        for (const QString &a : accepted) {
            if (const auto found = wordStep(answer, a))
                return *found;
        }
    }
    return {};
}

QString runSummary(int count, Unit unit, int wrongTries, int solutionsShown)
{
    // Just 1 takes the singular, so a run without mistakes reads "0 wrong tries".
    const auto counted = [](int n, const char *one, const char *many) {
        return QStringLiteral("%1 %2").arg(n).arg(QLatin1String(n == 1 ? one : many));
    };
    return counted(count, unit == Unit::Items ? "item" : "gap", unit == Unit::Items ? "items" : "gaps")
           + QStringLiteral(" · ") + counted(wrongTries, "wrong try", "wrong tries") + QStringLiteral(" · ")
           + counted(solutionsShown, "solution shown", "solutions shown");
}

} // namespace diagnosis
