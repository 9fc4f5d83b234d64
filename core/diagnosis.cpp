/*
 * Finds out in what way a wrong answer misses the accepted ones and words one hint about it for
 * the learner. diagnose first sends back the cases with nothing to judge, then runs its checks in
 * a fixed order: letters, place words, verb forms, and for sentences the blanks, the article and
 * whole words. The checks keep no state, but their order matters, since the first that fits gives
 * the result and a later one may fit the same answer less exactly. Letters are compared position
 * by position, so both texts must be in composed form, where ő is one character. A default
 * Diagnosis means that there is nothing to say.
 */
#include "core/diagnosis.h"

#include "core/accentkeys.h"
#include "core/answertext.h"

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
    // Other signs, such as a hyphen or a colon, stay inside the word.
    return answertext::isBlank(c) || c == u'.' || c == u',' || c == u'?' || c == u'!';
}

// The learner's word at or just before position i of the answer.
QString wordAt(const QString &answer, qsizetype i)
{
    if (answer.isEmpty())
        return {};
    // firstDifference gives the length of the answer when the answer is only the beginning of the
    // accepted text: "ház" against "házak" gives 3, which becomes 2, the last letter.
    i = std::clamp<qsizetype>(i, 0, answer.size() - 1);
    // A difference at a blank or a mark is put down to the word before it. In "a ház." position 5
    // is the full stop; i steps back to 4, and the two loops below widen that to 2 up to 5, "ház".
    while (i > 0 && isWordBreak(answer.at(i)))
        --i;
    qsizetype begin = i;
    qsizetype end = i;
    while (begin > 0 && !isWordBreak(answer.at(begin - 1)))
        --begin;
    while (end < answer.size() && !isWordBreak(answer.at(end)))
        ++end;
    // The range is empty only when i reached the start and still stands on a break, as at position
    // 0 of " ház"; the whole answer without its outer blanks is shown then.
    return begin < end ? answer.mid(begin, end - begin) : answer.trimmed();
}

qsizetype firstDifference(const QString &a, const QString &b)
{
    // If one text begins the other, the result is the length of the shorter one, which may lie
    // just past the end of the answer; wordAt copes with that.
    const qsizetype common = std::min(a.size(), b.size());
    qsizetype i = 0;
    while (i < common && a.at(i) == b.at(i))
        ++i;
    return i;
}

// The letters a keyboard without ő and ű gives in their place, whatever vowel comes before.
bool isLookAlike(QChar typed, QChar meant)
{
    // The plain ö and ü are in these sets too, so "nö" for "nő" is reported as a look-alike and
    // does not get as far as the vowel length check.
    switch (meant.unicode()) {
    case u'ő':
        return QStringView(u"óòôõö").contains(typed);
    case u'Ő':
        return QStringView(u"ÓÒÔÕÖ").contains(typed);
    case u'ű':
        return QStringView(u"úùûũü").contains(typed);
    case u'Ű':
        return QStringView(u"ÚÙÛŨÜ").contains(typed);
    default:
        return false;
    }
}

// How the learner types the letter on an English keyboard, from the accent-key table.
QString keyFor(QChar letter)
{
    // For ő this gives "the [ key" and for Ő "Shift+[". A letter outside the table gives an empty
    // text; lookAlike asks only for the four letters of isLookAlike, which the table holds.
    for (const AccentKey &k : accentKeyTable) {
        if (k.letter == letter.unicode())
            return QStringLiteral("the %1 key").arg(QChar(k.key));
        if (k.capital == letter.unicode())
            return QStringLiteral("Shift+%1").arg(QChar(k.key));
    }
    return {};
}

std::optional<Diagnosis> lookAlike(const QString &answer, const QString &accepted)
{
    // Letters are paired by position, so texts of different lengths cannot be compared this way.
    if (answer.size() != accepted.size())
        return std::nullopt;
    qsizetype first = -1;
    for (qsizetype i = 0; i < answer.size(); ++i) {
        if (answer.at(i) == accepted.at(i))
            continue;
        // One difference of another kind rules the hint out, since putting the look-alikes right
        // would not make the answer right.
        if (!isLookAlike(answer.at(i), accepted.at(i)))
            return std::nullopt;
        if (first < 0)
            first = i;
    }
    if (first < 0)
        return std::nullopt;
    // Only the first look-alike is named, even if there are more. All four texts go in with a
    // single arg call, so that a %2 typed by the learner is not taken for a place to fill.
    const QChar meant = accepted.at(first);
    return Diagnosis{Kind::LookAlike, QStringLiteral("In %1, type %2 with %3, not %4.")
                                          .arg(quoted(wordAt(answer, first)), meant, keyFor(meant),
                                               answer.at(first))};
}

// Both texts are folded before they are compared, so a difference in length vanishes and others
// remain: ó becomes o and ő becomes ö, but o and ö stay apart. Characters outside the table come
// back unchanged.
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
    // Both letters must be in the same set. The e is in two of them, so it pairs with o and ö
    // (tok, tek, tök) and with a (ban, ben), yet a and o do not pair. Capitals are in none.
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

// The answer's differences from the accepted answer are all vowels of its ending (from
// endingFrom on, and within a word's last three letters), each the other form of the same
// harmony pair. A word without an ending has no harmony to check.
bool harmonyOnly(const QString &answer, const QString &accepted, qsizetype endingFrom)
{
    // A negative endingFrom stands for a word without an ending. Equal texts are turned away too,
    // as the loop would find no fault in them and report a mistake.
    if (endingFrom < 0 || answer.size() != accepted.size() || answer == accepted)
        return false;
    constexpr qsizetype endingLength = 3;
    for (qsizetype i = 0; i < answer.size(); ++i) {
        if (answer.at(i) == accepted.at(i))
            continue;
        if (i < endingFrom || !areHarmonyPair(answer.at(i), accepted.at(i)))
            return false;
        // The distance to the word's end counts the vowel itself. In "házben" for "házban" the e
        // is at 4 and the end at 6, which makes 2 and passes; the ü of "ünk" makes 3, just within
        // the limit.
        qsizetype end = i;
        while (!isWordEnd(answer, end))
            ++end;
        if (end - i > endingLength)
            return false;
    }
    return true;
}

QString folded(const QString &text, const std::function<QChar(QChar)> &fold)
{
    // Each character is replaced by exactly one, so positions and length stay the same. Writing to
    // the copy leaves the caller's text as it was.
    QString out = text;
    for (QChar &c : out)
        c = fold(c);
    return out;
}

bool isConsonant(QChar c)
{
    // Any letter that is not a Hungarian vowel counts, also one from another alphabet; digits and
    // marks do not.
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
            // A long two-letter consonant doubles only its first letter in writing, so that letter
            // is dropped if the whole pair follows it: in "ssz" the first s is followed by "sz"
            // and goes, which leaves "sz". The check comes before the one for plain doubles, and
            // "szsz" written in full is kept.
            if (c == d.at(0) && text.mid(i + 1, 2) == d) {
                doubledDigraph = true;
                break;
            }
        }
        if (doubledDigraph)
            continue;
        // The comparison is with the last character kept, so a run of any length shrinks to one. A
        // blank between two words keeps their equal consonants apart, and double vowels are left
        // alone.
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
    // Just one full stop is taken off, and only if it is the very last character. Commas and other
    // marks stay with their words, so "ház," and "ház" count as different words.
    QString body = sentence;
    if (body.endsWith(u'.'))
        body.chop(1);
    QStringList words;
    QString word;
    for (const QChar c : body) {
        if (answertext::isBlank(c)) {
            // A run of blanks adds no empty words, because the word is emptied as it is handed
            // over.
            if (!word.isEmpty())
                words << std::exchange(word, {});
        } else {
            word.append(c);
        }
    }
    // The last word has no blank after it that would have stored it in the loop.
    if (!word.isEmpty())
        words << word;
    return words;
}

// The list is taken by value, so the caller's own list keeps its capitals for the messages. The
// whole first word is lowered, not just its first letter.
QStringList comparable(QStringList words)
{
    if (!words.isEmpty())
        words.first() = words.first().toLower();
    return words;
}

// Compares two sentences word by word and finds one step between them: a word missing, one too
// many, two neighbours swapped, or one wrong. The lists typed and model keep the words as written,
// while a and b are the forms to compare.
std::optional<Diagnosis> wordStep(const QString &answer, const QString &accepted)
{
    const QStringList typed = sentenceWords(answer);
    const QStringList model = sentenceWords(accepted);
    const QStringList a = comparable(typed);
    const QStringList b = comparable(model);
    if (a.size() + 1 == b.size()) {
        for (qsizetype j = 0; j < b.size(); ++j) {
            QStringList without = model;
            // The word is taken out of the list as written, and the first word is lowered
            // afterwards, since another word may have become the first: "A Duna szép" without "A"
            // has to begin with "duna" to match a typed "Duna szép".
            without.removeAt(j);
            if (comparable(without) == a)
                return Diagnosis{Kind::MissingWord, QStringLiteral("One word is missing.")};
        }
    }
    if (a.size() == b.size() + 1) {
        for (qsizetype j = 0; j < a.size(); ++j) {
            // Each word is left out in turn. If the same word was typed twice, the first of the
            // two is found, and the message reads the same for either.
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
        // Only neighbours count as swapped: "Ez ház egy" for "Ez egy ház" differs at 1 and 2. That
        // the positions adjoin proves nothing yet, as both words may simply be wrong, so the
        // exchange is tried out below.
        if (differing.size() == 2 && differing[1] == differing[0] + 1) {
            const qsizetype j = differing[0];
            QStringList swapped = typed;
            swapped.swapItemsAt(j, j + 1);
            if (comparable(swapped) == b)
                return Diagnosis{Kind::SwappedWords,
                                 QStringLiteral("Two words are in each other's place: %1.")
                                     .arg(quoted(typed.at(j) + u' ' + typed.at(j + 1)))};
        }
        // With no differing word, as when only the final full stop is missing, or with several
        // that are not a swap, there is no one word to name.
        if (differing.size() == 1)
            return Diagnosis{Kind::WrongWord, QStringLiteral("One word is wrong: %1.").arg(quoted(typed.at(differing[0])))};
    }
    return std::nullopt;
}

// The first accepted answer for which the check holds.
template<typename Check>
const QString *firstFitting(const QStringList &accepted, Check check)
{
    // The result points into the caller's list and is good only while that list lives unchanged;
    // it is null if no answer fits.
    for (const QString &a : accepted) {
        if (check(a))
            return &a;
    }
    return nullptr;
}

// The text without its accents: kozott for között.
QString withoutAccents(const QString &text)
{
    // Decomposing turns ö into o and a combining mark, so that dropping the marks leaves the bare
    // letter. The result is composed again to be comparable with the other texts.
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString out;
    out.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() != QChar::Mark_NonSpacing)
            out.append(c);
    }
    return out.normalized(QString::NormalizationForm_C);
}

// The answer holds no accented letter at all, and the accepted answer with its accents taken
// off is what was typed. A verb form or ending with a single accented letter is left to the
// vowel's length or harmony, which is what that letter teaches there.
std::optional<Diagnosis> accentsMissing(const QString &answer, const QString &accepted, const Context &context)
{
    // An answer with even one accent in it is not for this check, and apart from accents every
    // letter must agree, capitals included.
    if (answer == accepted || withoutAccents(answer) != answer || withoutAccents(accepted) != answer)
        return std::nullopt;
    // A letter that Unicode can split into a base and a mark counts as one accented letter:
    // "között" has 2.
    const qsizetype accented = std::count_if(accepted.begin(), accepted.end(),
                                             [](QChar c) { return c.decompositionTag() == QChar::Canonical; });
    if (context.endingFrom >= 0 && accented < 2)
        return std::nullopt;
    // Taking the accents off leaves the positions as they were, so the first difference falls on
    // the first letter that lacks its accent.
    const QString word = quoted(wordAt(answer, firstDifference(answer, accepted)));
    if (context.sentence)
        return Diagnosis{Kind::AccentsMissing,
                         QStringLiteral("The accents are missing, as in %1; Char lists the keys for accented letters.")
                             .arg(word)};
    return Diagnosis{Kind::AccentsMissing,
                     (accented == 1 ? QStringLiteral("%1 is missing an accent; Char lists the keys for accented letters.")
                                    : QStringLiteral("%1 is missing its accents; Char lists the keys for accented letters."))
                         .arg(word)};
}

// The pairs of one letter and the two-letter consonant that begins with it or ends in it.
struct TwoLetterPair {
    char16_t single;
    const char16_t *twoLetter;
};
constexpr TwoLetterPair twoLetterPairs[] = {{u's', u"sz"}, {u'z', u"zs"}, {u'c', u"cs"}, {u'g', u"gy"}};

// Every two-letter consonant of the pair written as its single letter.
QString oneLetterFor(const QString &text, const TwoLetterPair &pair)
{
    // Both the answer and the accepted text go through this, so the mix-up is found either way
    // round: "szép" becomes "sép", whether it was the one typed or the one wanted.
    QString out = text;
    return out.replace(QString::fromUtf16(pair.twoLetter), QString(QChar(pair.single)));
}

std::optional<Diagnosis> twoLetter(const QString &answer, const QString &accepted)
{
    const QString lower = answer.toLower();
    const QString model = accepted.toLower();
    for (const TwoLetterPair &pair : twoLetterPairs) {
        // Texts that differ only in capitals would be equal here for any pair; they are left to
        // the check for capitals. For "sép" typed in place of "szép", the first pair makes both
        // "sép", and s and sz are named.
        if (lower == model || oneLetterFor(lower, pair) != oneLetterFor(model, pair))
            continue;
        const QString two = QString::fromUtf16(pair.twoLetter);
        const QString word = quoted(wordAt(answer, firstDifference(answer, accepted)));
        // Naming the pair would give away a gap whose whole answer is that pair.
        if (accepted == two && !answer.contains(two))
            return Diagnosis{Kind::TwoLetter,
                             QStringLiteral("In %1, a one-letter consonant and a two-letter one (as c and cs) are "
                                            "mixed up; check which one belongs.")
                                 .arg(word)};
        return Diagnosis{Kind::TwoLetter, QStringLiteral("In %1, %2 and %3 are different letters; check which one belongs.")
                                              .arg(word, QChar(pair.single), two)};
    }
    return std::nullopt;
}

// The written words of place, each with its spoken forms and with the words of direction
// that say where to instead.
struct PlaceForms {
    const char16_t *written;
    // These lists do not own their words but view arrays that live as long as the table itself,
    // which is at namespace scope. A list copied out of a local PlaceForms would be left dangling.
    std::initializer_list<const char16_t *> spoken;
    std::initializer_list<const char16_t *> direction;
};
// An empty first list means that there is no spoken form to report, so the word can match only by
// its direction.
const PlaceForms placeForms[] = {
    {u"fent", {u"fönt"}, {u"fel", u"föl"}},     {u"fenn", {u"fönn"}, {u"fel", u"föl"}},
    {u"bent", {}, {u"be"}},                      {u"benn", {}, {u"be"}},
    {u"kint", {u"künt"}, {u"ki"}},               {u"kinn", {u"künn"}, {u"ki"}},
    {u"lent", {}, {u"le"}},                      {u"lenn", {}, {u"le"}},
    {u"ott", {}, {u"oda"}},                      {u"itt", {}, {u"ide"}},
    {u"alatt", {}, {u"alá"}},                    {u"előtt", {}, {u"elé"}},
    {u"mellett", {}, {u"mellé"}},                {u"mögött", {}, {u"mögé"}},
    {u"fölött", {}, {u"fölé"}},                  {u"felett", {}, {u"fölé"}},
    {u"között", {}, {u"közé"}},                  {u"közt", {}, {u"közé"}},
};

// Selects both the list that is searched and the message that is given.
enum class PlaceMistake { Spoken, Direction };

// Whether typed is a spoken form or a word of direction of the written word meant.
bool isPlaceMistake(const QString &typed, const QString &meant, PlaceMistake mistake)
{
    // Words are compared exactly, capitals too, so a sentence's first word has to come in small
    // letters. A meant word that is not in the table gives false.
    for (const PlaceForms &forms : placeForms) {
        if (meant != QString::fromUtf16(forms.written))
            continue;
        for (const char16_t *w : mistake == PlaceMistake::Spoken ? forms.spoken : forms.direction) {
            if (typed == QString::fromUtf16(w))
                return true;
        }
    }
    return false;
}

// The one word of the answer that differs from the accepted answer: the whole answer of a
// gap, or one word of a sentence.
struct WordDifference {
    qsizetype index = -1; // the word's place in a sentence; -1 for a gap
    QString typed{};      // as the learner typed it
    QString compared{};   // as it is compared: a sentence's first word in small letters
    // Taken from the accepted answer, with a sentence's first word in small letters as well, so
    // that it can be compared with the one above.
    QString meant{};
};
// Declared here because placeMistake calls it before its definition.
std::optional<WordDifference> oneWordDifferent(const QString &answer, const QString &accepted, const Context &context);

// The lookup uses the lowered form, the message the word as typed. For a gap that wants "fent",
// the answer "fel" is in its direction list and gives the hint on direction.
std::optional<Diagnosis> placeMistake(const QString &answer, const QString &accepted, const Context &context,
                                      PlaceMistake mistake)
{
    const auto words = oneWordDifferent(answer, accepted, context);
    if (!words || !isPlaceMistake(words->compared, words->meant, mistake))
        return std::nullopt;
    const QString word = quoted(words->typed);
    if (mistake == PlaceMistake::Spoken)
        return Diagnosis{Kind::SpokenForm, QStringLiteral("%1 is a spoken form; the written one is asked here.").arg(word)};
    return Diagnosis{Kind::Direction,
                     QStringLiteral("%1 says where to; the sentence says where something is.").arg(word)};
}

// The verb's form for its stem and an ending, as the answer holds it.
QString form(const Context &context, const QString &ending)
{
    // With the verb "kér" and the ending "ek" this is "kérek" where the stem is typed too, and
    // just "ek" where the gap holds the ending alone.
    return context.stemTyped ? context.verb + ending : ending;
}

bool isFormWithEnding(const QString &answer, const Context &context, std::initializer_list<const char16_t *> endings)
{
    for (const char16_t *e : endings) {
        if (answer == form(context, QString::fromUtf16(e)))
            return true;
    }
    return false;
}

QString irregularForm(Person person)
{
    switch (person) {
    case Person::En:
        return QStringLiteral("vagyok");
    case Person::Te:
        return QStringLiteral("vagy");
    case Person::O:
        return QStringLiteral("van");
    case Person::None:
        break;
    }
    return {};
}

// An ending of the present tense, or the whole form of "van" typed after its stem.
bool isPresentEnding(const QString &text)
{
    static const QStringList endings{
        QStringLiteral("ok"),  QStringLiteral("ek"),  QStringLiteral("ök"),  QStringLiteral("sz"),
        QStringLiteral("l"),   QStringLiteral("ol"),  QStringLiteral("el"),  QStringLiteral("öl"),
        QStringLiteral("unk"), QStringLiteral("ünk"), QStringLiteral("tok"), QStringLiteral("tek"),
        QStringLiteral("tök"), QStringLiteral("nak"), QStringLiteral("nek"), QStringLiteral("ik"),
        QStringLiteral("vagyok"), QStringLiteral("vagy"), QStringLiteral("van"),
    };
    // The empty text is not in the list, so a bare stem does not count as having an ending.
    return endings.contains(text);
}

// Which of an ending's three forms the stem takes: 0 back (ok), 1 front (ek), 2 front rounded (ök).
int harmonyOf(const QString &stem)
{
    // The vowel nearest the end decides and the ones before it are not looked at: "beszél" is read
    // from l to é and gives 1. A stem with no vowel of these sets gets the back form.
    for (qsizetype i = stem.size() - 1; i >= 0; --i) {
        const QChar c = stem.at(i).toLower();
        if (QStringView(u"aáoóuú").contains(c))
            return 0;
        if (QStringView(u"öőüű").contains(c))
            return 2;
        if (QStringView(u"eéií").contains(c))
            return 1;
    }
    return 0;
}

// The one ending of three that the stem's vowels take.
QString byHarmony(const QString &stem, const char16_t *back, const char16_t *front, const char16_t *rounded)
{
    // The order of this array must match the numbers that harmonyOf returns.
    const char16_t *forms[] = {back, front, rounded};
    return QString::fromUtf16(forms[harmonyOf(stem)]);
}
// All four are tried whatever the stem's vowels are, so "kérol" for "kérsz" is still recognised as
// the wrong kind of ending.
constexpr std::initializer_list<const char16_t *> teLEndings = {u"l", u"ol", u"el", u"öl"};

std::optional<Diagnosis> verbMistake(const QString &answer, const QString &accepted, const Context &context)
{
    // Without a verb or a person there is no form to compare with.
    if (context.verb.isEmpty() || context.person == Person::None || answer == accepted)
        return std::nullopt;
    const QString word = quoted(answer);
    // The endings below are built on a regular stem; "van" has whole forms of its own and skips
    // them.
    const bool irregular = context.verb == QStringLiteral("van");
    if (!irregular) {
        // The index below relies on Person::En being 1 and Person::Te being 2. Another numbering
        // would pick the wrong form or read outside the array.
        const QString definite[] = {byHarmony(context.verb, u"om", u"em", u"öm"),
                                    byHarmony(context.verb, u"od", u"ed", u"öd")};
        // Here ja, je and i are all tried without regard to harmony, while the other two persons
        // have just the one form that fits the stem, such as "olvasom" for "olvas".
        const bool isDefinite = context.person == Person::O
                                    ? isFormWithEnding(answer, context, {u"ja", u"je", u"i"})
                                    : answer == form(context, definite[int(context.person) - 1]);
        if (isDefinite)
            return Diagnosis{Kind::DefiniteForm,
                             QStringLiteral("%1 has the ending of the definite form; here the verb has no definite object.")
                                 .arg(word)};
        // The mistake is looked for both ways: an l ending where sz is accepted, and sz where an l
        // ending is accepted, as "olvassz" for "olvasol".
        if (context.person == Person::Te) {
            if (accepted == form(context, QStringLiteral("sz")) && isFormWithEnding(answer, context, teLEndings))
                return Diagnosis{Kind::TeEnding, QStringLiteral("In %1, the te ending with l is for verbs such as "
                                                                "olvas; this verb takes another one.")
                                                     .arg(word)};
            if (isFormWithEnding(accepted, context, teLEndings) && answer == form(context, QStringLiteral("sz")))
                return Diagnosis{Kind::TeEnding, QStringLiteral("In %1, this verb ends in a hissing sound, as olvas "
                                                                "does, and takes the te ending with l.")
                                                     .arg(word)};
        }
    }
    // What follows the stem, where the answer begins with it.
    const QString rest = context.stemTyped && answer.startsWith(context.verb) ? answer.mid(context.verb.size()) : QString();
    // This comes before the check for other persons, so "kérek" for "kér" is explained by its
    // ending. It needs the stem in the answer, since rest is empty otherwise.
    if (context.person == Person::O && isPresentEnding(rest))
        return Diagnosis{Kind::ThirdPersonEnding, QStringLiteral("%1 has an ending; this form takes none.").arg(word)};
    // The forms of the other persons.
    QStringList others;
    // For "van" the other forms are whole words, so they can be recognised only where the stem is
    // part of the answer.
    if (irregular && context.stemTyped) {
        for (const Person p : {Person::En, Person::Te, Person::O}) {
            if (p != context.person)
                others << irregularForm(p);
        }
    } else if (!irregular) {
        if (context.person != Person::En)
            others << form(context, byHarmony(context.verb, u"ok", u"ek", u"ök"));
        if (context.person != Person::Te)
            others << form(context, QStringLiteral("sz"));
        // The bare stem is a form by itself. In a gap for the ending alone it would be an empty
        // text, so it is listed only where the stem is typed.
        if (context.person != Person::O && context.stemTyped)
            others << context.verb;
    }
    if (others.contains(answer))
        return Diagnosis{Kind::OtherPerson,
                         QStringLiteral("%1 is the form of another person; check whose form is asked for.").arg(word)};
    // An answer such as "vanok" for "vagyok" keeps the stem and adds the regular ending: rest is
    // "ok", which is in the list of endings.
    if (irregular && context.stemEditable && context.person != Person::O && isPresentEnding(rest))
        return Diagnosis{Kind::WholeIrregular, QStringLiteral("In %1, the stem box can be changed: type the whole "
                                                              "form in place of the stem.")
                                                   .arg(word)};
    return std::nullopt;
}

// A sentence with blanks before its full stop that is right without them.
std::optional<Diagnosis> blankBeforeStop(const QString &answer, const QString &accepted)
{
    if (!answer.endsWith(u'.'))
        return std::nullopt;
    // At least one blank must be left at the end once the stop is off; otherwise this is not the
    // mistake.
    QString body = answer.chopped(1);
    if (body.isEmpty() || !answertext::isBlank(body.back()))
        return std::nullopt;
    while (!body.isEmpty() && answertext::isBlank(body.back()))
        body.chop(1);
    // The rest must match exactly, so "Ez ház ." fits only "Ez ház."; a sentence with a further
    // mistake goes on to the checks after this one.
    if (body + u'.' != accepted)
        return std::nullopt;
    return Diagnosis{Kind::BlankBeforeStop, QStringLiteral("Take out the blank before the full stop.")};
}

bool isArticle(const QString &word)
{
    // Only small letters match, which is why callers pass the lowered forms of WordDifference.
    return word == QStringLiteral("a") || word == QStringLiteral("az");
}


// Pairs the words by position and gives a result only if exactly one pair differs. A gap counts as
// one word as a whole.
std::optional<WordDifference> oneWordDifferent(const QString &answer, const QString &accepted, const Context &context)
{
    if (!context.sentence) {
        if (answer == accepted)
            return std::nullopt;
        return WordDifference{.typed = answer, .compared = answer, .meant = accepted};
    }
    const QStringList typed = sentenceWords(answer);
    const QStringList model = sentenceWords(accepted);
    // Another number of words or no final full stop would be a second mistake beside the word.
    if (typed.size() != model.size() || !answer.endsWith(u'.'))
        return std::nullopt;
    const QStringList a = comparable(typed);
    const QStringList b = comparable(model);
    qsizetype differing = -1;
    for (qsizetype j = 0; j < a.size(); ++j) {
        if (a.at(j) == b.at(j))
            continue;
        if (differing >= 0)
            return std::nullopt;
        differing = j;
    }
    if (differing < 0)
        return std::nullopt;
    // For "Az ház nagy." against "A ház nagy." this holds index 0, typed "Az", compared "az" and
    // meant "a".
    return WordDifference{.index = differing, .typed = typed.at(differing), .compared = a.at(differing),
                          .meant = b.at(differing)};
}

} // namespace

// Each check goes through all accepted answers before the next check begins, so an earlier kind
// that fits the last accepted answer wins over a later kind that fits the first.
Diagnosis diagnose(const QString &answer, const QStringList &accepted, const Context &context)
{
    if (accepted.isEmpty() || accepted.contains(answer))
        return {};
    // This would hold for an empty list too, but that case has already returned above.
    const bool needsNothing = std::all_of(accepted.begin(), accepted.end(), [](const QString &a) { return a.isEmpty(); });
    if (needsNothing)
        return answer.isEmpty() ? Diagnosis{} : Diagnosis{Kind::NoEnding, QStringLiteral("This gap takes no ending.")};
    // With nothing but blanks or a lone full stop there is no attempt to explain.
    if (answertext::trimBlanks(answer).isEmpty() || answer == QStringLiteral("."))
        return {};

    // The first check that fits any accepted answer, tried in the order of the kinds.
    const auto firstOf = [&](const auto &check) -> std::optional<Diagnosis> {
        // Empty accepted answers can stand beside others, where an ending may be left out; they
        // offer nothing to compare letters with.
        for (const QString &a : accepted) {
            if (a.isEmpty())
                continue;
            if (auto found = check(a))
                return found;
        }
        return std::nullopt;
    };
    if (const auto found = firstOf([&](const QString &a) { return lookAlike(answer, a); }))
        return *found;
    // This has to come before the vowel length check, where "haz" and "ház" fold to the same text
    // and the hint would speak of length.
    if (const auto found = firstOf([&](const QString &a) { return accentsMissing(answer, a, context); }))
        return *found;
    // An exact match has returned at the top, so texts that are equal once folded do hold a
    // mistake; the same goes for the consonants and capitals below. "kerek" for "kérek" arrives
    // here if the gap has an ending, as a single accent is not enough for the check above.
    if (const QString *a = firstFitting(accepted, [&](const QString &a) {
            return a.size() == answer.size() && folded(a, shortVowel) == folded(answer, shortVowel);
        }))
        return {Kind::VowelLength, QStringLiteral("Check the length of a vowel in %1.")
                                       .arg(quoted(wordAt(answer, firstDifference(answer, *a))))};
    if (const QString *a = firstFitting(accepted, [&](const QString &a) { return harmonyOnly(answer, a, context.endingFrom); }))
        return {Kind::VowelHarmony, QStringLiteral("Check the vowel harmony of the ending in %1.")
                                        .arg(quoted(wordAt(answer, firstDifference(answer, *a))))};
    // Both sides are reduced, so a consonant too few and one too many are found alike: "kető" and
    // "kettő" both become "kető".
    if (const QString *a = firstFitting(accepted, [&](const QString &a) {
            return singleConsonants(a) == singleConsonants(answer);
        }))
        return {Kind::Consonant, QStringLiteral("Check whether a consonant should be single or double in %1.")
                                     .arg(quoted(wordAt(answer, firstDifference(answer, *a))))};
    if (const auto found = firstOf([&](const QString &a) { return twoLetter(answer, a); }))
        return *found;
    if (const QString *a = firstFitting(accepted, [&](const QString &a) { return a.toLower() == answer.toLower(); }))
        return {Kind::Capitals, QStringLiteral("Check the capital letters in %1.")
                                    .arg(quoted(wordAt(answer, firstDifference(answer, *a))))};
    // Spoken forms are tried against all accepted answers before any direction is.
    for (const PlaceMistake mistake : {PlaceMistake::Spoken, PlaceMistake::Direction}) {
        if (const auto found = firstOf([&](const QString &a) { return placeMistake(answer, a, context, mistake); }))
            return *found;
    }
    // This comes after the two more exact hints, which would otherwise be hidden whenever the
    // typed word is also in the exercise's list.
    if (context.placeWords.contains(answer))
        return {Kind::WrongPlace, QStringLiteral("%1 is a word of this exercise, but not the one this gap needs.")
                                      .arg(quoted(answer))};
    if (const auto found = firstOf([&](const QString &a) { return verbMistake(answer, a, context); }))
        return *found;
    if (context.sentence) {
        // The checks after this one split the sentence into words and no longer see the blank.
        if (const auto found = firstOf([&](const QString &a) { return blankBeforeStop(answer, a); }))
            return *found;
        // An article is a wrong word as well, so this must run before wordStep, which would only
        // call it wrong.
        if (const auto found = firstOf([&](const QString &a) -> std::optional<Diagnosis> {
                const auto words = oneWordDifferent(answer, a, context);
                const QStringList typed = sentenceWords(answer);
                // An article typed as the last word has no next word to quote, and reading one
                // would go past the list.
                if (!words || !isArticle(words->compared) || !isArticle(words->meant) || words->index + 1 >= typed.size())
                    return std::nullopt;
                // The article and the word it stands before, as the learner typed them.
                return Diagnosis{Kind::Article,
                                 QStringLiteral("Check the article in %1: which one it is depends on whether the next "
                                                "word begins with a vowel.")
                                     .arg(quoted(typed.at(words->index) + u' ' + typed.at(words->index + 1)))};
            }))
            return *found;
        for (const QString &a : accepted) {
            if (const auto found = wordStep(answer, a))
                return *found;
        }
    }
    // No check fits, so the answer stays wrong without an explanation.
    return {};
}

QString runSummary(int count, Unit unit, int wrongTries, int solutionsShown)
{
    // Only 1 takes the singular; 0 takes the plural. One item with 2 wrong tries and no solution
    // shown reads "1 item · 2 wrong tries · 0 solutions shown".
    const auto counted = [](int n, const char *one, const char *many) {
        return QStringLiteral("%1 %2").arg(n).arg(QLatin1String(n == 1 ? one : many));
    };
    return counted(count, unit == Unit::Items ? "item" : "gap", unit == Unit::Items ? "items" : "gaps")
           + QStringLiteral(" · ") + counted(wrongTries, "wrong try", "wrong tries") + QStringLiteral(" · ")
           + counted(solutionsShown, "solution shown", "solutions shown");
}

} // namespace diagnosis
