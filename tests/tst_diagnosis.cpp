// What kind of mistake a wrong answer shows, drawn from the exercises' real items and gaps,
// and what the diagnosis never does: speak of a right answer or give the answer away.
#include "core/diagnosis.h"
#include "content/builtincontent.h"
#include "kinds/conjugation.h"
#include "kinds/gaprules.h"
#include "kinds/sentencerules.h"

#include <QRegularExpression>
#include <QTest>

using diagnosis::Kind;

// The data tables below carry a Kind and a Context as columns, and QTest stores column values by
// metatype. The macro has to stand at global scope, ahead of the first addColumn or QFETCH that
// names the type.
Q_DECLARE_METATYPE(diagnosis::Kind)
Q_DECLARE_METATYPE(diagnosis::Context)

namespace {

// The adverbs and postpositions of place that exercise 3 works with.
const QStringList &placeWords = builtin::ex3PlaceWords();

// The shapes of context that the tests build by hand. Tables that need only the shape store it as
// an int and cast it back, so this enum needs no metatype of its own.
enum class Where { Sentence, Form, PlaceGap, EndingGap };

// Each case sets one field and leaves the others at their defaults, so a row shows what that
// single piece of knowledge makes the diagnosis say.
diagnosis::Context contextOf(Where where)
{
    if (where == Where::Sentence)
        return {.sentence = true};
    if (where == Where::PlaceGap)
        return {.placeWords = placeWords};
    // The ending starts at position 0 because such a gap holds nothing but the ending. A whole
    // word needs another start: the row for «olvassz» uses 5, the length of «olvas».
    if (where == Where::EndingGap)
        return {.endingFrom = 0};
    // Where::Form ends up here: a bare verb form with no hint about its ending, verb or person.
    // The rows that need those take the context of a real conjugation item instead.
    return {};
}

// What the gap-fill check compares a gap's answer with: its accepted answers, or for the
// stem's gap the whole word.
QStringList acceptedOf(const gaprules::Gap &gap)
{
    // Only the accepted list of the comparison is used. For the stem's gap that makes a whole word
    // the yardstick, which is why the rows of exercise 4's gap 5 type «franciaul» and not just an
    // ending.
    return gap.compared(QString()).accepted;
}

// Every accepted answer of the four exercises' items and gaps, with what its window tells the
// diagnosis.
QList<std::pair<QStringList, diagnosis::Context>> acceptedAnswers()
{
    // The answers and their context stay paired, since diagnose needs both and the same answer can
    // be judged differently under another context.
    QList<std::pair<QStringList, diagnosis::Context>> all;
    // One entry per sentence, holding all its accepted variants, so that a test can tell a wrong
    // sentence from another right one.
    for (const QStringList &s : builtin::acceptedSentences())
        all.append({s, contextOf(Where::Sentence)});
    // A form has a single accepted answer, wrapped in a one-element list to fit the shape of the
    // sentences and gaps. Answer and context must come from the same item number.
    for (int item = 0; item < builtin::conjugationItemCount; ++item)
        all.append({QStringList{conjugation::acceptedAnswer(builtin::conjugationItem(item))}, conjugation::diagnosisContext(builtin::conjugationItem(item))});
    // The contexts come from the rules objects here, not from contextOf, so the sweeps run with
    // what the exercises themselves supply for each gap.
    for (const gaprules::GapRules &rules : {builtin::exercise3Rules(), builtin::exercise4Rules()}) {
        for (const gaprules::Gap &gap : rules.gaps())
            all.append({acceptedOf(gap), rules.context(gap.index)});
    }
    return all;
}

// Wrong answers one typical step away: each vowel lengthened or shortened, each consonant
// doubled or made single, each letter's case turned, ő and ű given their look-alikes.
QStringList oneStepAway(const QString &answer)
{
    // The two strings are read in parallel: the letter at one position is the long or short
    // partner of the letter at the same position in the other, as ő and ö at 4. A letter added to
    // one needs its partner at the same place in the other.
    static const QString longVowels = QStringLiteral("áéíóőúűÁÉÍÓŐÚŰ");
    static const QString shortVowels = QStringLiteral("aeioöuüAEIOÖUÜ");
    QStringList wrong;
    // Each change is made on a fresh copy of the answer, so changes never add up. For "fent" the
    // loop gives eight words: ffent, Fent, fént, fEnt, fennt, feNt, fentt and fenT.
    for (qsizetype i = 0; i < answer.size(); ++i) {
        const QChar c = answer.at(i);
        // indexOf gives -1 for a letter that is not in the string, and 0 is a real hit (á), hence
        // the test for >= 0.
        if (const qsizetype v = longVowels.indexOf(c); v >= 0)
            wrong << QString(answer).replace(i, 1, shortVowels.at(v));
        if (const qsizetype v = shortVowels.indexOf(c); v >= 0)
            wrong << QString(answer).replace(i, 1, longVowels.at(v));
        // With blanks, full stops and both vowel strings ruled out, the consonants remain. The
        // copy goes in before the letter, so "van" gives "vvan" and "vann".
        if (c.isLetter() && !longVowels.contains(c) && !shortVowels.contains(c))
            wrong << QString(answer).insert(i, c);
        // Only the first letter of a pair has an equal neighbour to its right, so "alatt" loses
        // one t once and gives "alat". The size test keeps at(i + 1) inside the string.
        if (i + 1 < answer.size() && answer.at(i + 1) == c)
            wrong << QString(answer).remove(i, 1);
        if (c.isLetter())
            wrong << QString(answer).replace(i, 1, c.isUpper() ? c.toLower() : c.toUpper());
        // The length swap above has already added the ö, so it turns up twice until the duplicates
        // are removed. For ű the ü comes from that swap alone, and only û is added below.
        if (c == u'ő')
            wrong << QString(answer).replace(i, 1, u'õ') << QString(answer).replace(i, 1, u'ö');
        if (c == u'ű')
            wrong << QString(answer).replace(i, 1, u'û');
    }
    // Some steps meet in the same word: doubling either t of "alatt" gives "alattt". Without this
    // the sweep would diagnose the same wrong answer more than once.
    wrong.removeDuplicates();
    return wrong;
}

// The Hungarian words of the accepted answers that a text names although the learner's
// answer does not hold them, and the accented letters it names that the learner did not type.
QStringList givenAway(const QString &text, const QString &answer, const QStringList &accepted, bool letterAllowed)
{
    // An empty list means that the text gives nothing away. A word or letter may be listed twice,
    // which does no harm, as the callers only ask whether the list is empty.
    QStringList given;
    // Splitting at everything that is not a letter takes off quotation marks, commas and full
    // stops, so a quoted «elött» is compared as the bare word. \p{L} counts accented letters as
    // letters; a plain a-z class would cut Hungarian words apart.
    static const QRegularExpression nonLetters(QStringLiteral("[^\\p{L}]+"));
    // A diagnosis may quote what the learner wrote, so the typed words are excused. The comparison
    // minds capitals: typing "Taxi" does not excuse a text that says "taxi".
    const QStringList typed = answer.split(nonLetters, Qt::SkipEmptyParts);
    for (const QString &a : accepted) {
        for (const QString &word : a.split(nonLetters, Qt::SkipEmptyParts)) {
            // One-letter words ("a") are English words of the texts too.
            if (word.size() > 1 && !typed.contains(word) && text.split(nonLetters).contains(word))
                given << word;
        }
    }
    // A look-alike text has to name the ő or ű that is meant, which the learner has not typed, so
    // the callers switch this part off for that kind. The check on whole words still applies.
    if (!letterAllowed) {
        for (const QChar c : text) {
            // The marks « and » lie above 0x7F too, but they are no letters, so isLetter keeps
            // them from being reported.
            if (c.unicode() > 0x7F && c.isLetter() && !answer.contains(c))
                given << QString(c);
        }
    }
    return given;
}

} // namespace

// QTest runs the private slots as tests, and a slot ending in _data fills the table for the slot
// of the same name, which then runs once per row. The tables pin exact kinds and texts, while the
// slots without a table sweep over the built-in content, so a change to an exercise can make them
// fail without any change to the diagnosis.
class tst_diagnosis : public QObject {
    Q_OBJECT
private slots:
    void kinds_data();
    void kinds();
    void rightAnswersGetNone();
    void oneStepNeverGivesTheAnswerAway();
    void gapsThatNeedNothing();
    void otherGapsWordsAreWrongPlace();
    void twoStepsGetNone_data();
    void twoStepsGetNone();
    void runSummary_data();
    void runSummary();
};

// Rows come in groups by kind of mistake. The near_miss rows mark where a kind ends: a slightly
// different answer that must get another kind, or none. When a rule is widened, these are the rows
// that show whether it now takes too much.
void tst_diagnosis::kinds_data()
{
    // The columns must be added in the order in which the row helper streams its values. QTest
    // compares the types only at run time, so a swap still compiles.
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("accepted");
    QTest::addColumn<diagnosis::Context>("context");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("text");
    // The typed parameters let a row pass {} or a braced list for the accepted answers and the
    // context, which the stream operator, being a template, could not deduce.
    const auto row = [](const char *name, const QString &answer, const QStringList &accepted,
                        const diagnosis::Context &context, Kind kind, const QString &text) {
        QTest::newRow(name) << answer << accepted << context << kind << text;
    };
    // The context of a real item. A row that also takes its accepted answer from the content must
    // use the same number in both places.
    const auto item = [](int n) { return conjugation::diagnosisContext(builtin::conjugationItem(n)); };
    const auto ex4Context = [](int k) { return builtin::exercise4Rules().context(k); };
    const auto sentence = contextOf(Where::Sentence);
    const auto placeGap = contextOf(Where::PlaceGap);
    const auto endingGap = contextOf(Where::EndingGap);
    // These lists hold one wording each, so the rows that use them do not depend on the accepted
    // variants. Rows that go through s() further down get the full list of variants.
    const QStringList sentence3{QStringLiteral("A taxiállomás a pályaudvar előtt van.")};
    const QStringList sentence1{QStringLiteral("A taxi a fa alatt van.")};
    const QStringList sentence2{QStringLiteral("A telefon az ágy és a szekrény között van.")};

    row("look_alike_o_tilde", QStringLiteral("A taxiállomás a pályaudvar elõtt van."), sentence3, sentence,
        Kind::LookAlike, QStringLiteral("In «elõtt», type ő with the [ key, not õ."));
    row("look_alike_o_umlaut", QStringLiteral("elött"), {QStringLiteral("előtt")}, placeGap,
        Kind::LookAlike, QStringLiteral("In «elött», type ő with the [ key, not ö."));
    // For a capital the hint names Shift as well, and both letters appear in capitals in the text.
    row("look_alike_o_circumflex_capital", QStringLiteral("Ôn"), {QStringLiteral("Őn")}, placeGap,
        Kind::LookAlike, QStringLiteral("In «Ôn», type Ő with Shift+[, not Ô."));
    row("look_alike_u_circumflex", QStringLiteral("fûl"), {QStringLiteral("fűl")}, endingGap, Kind::LookAlike,
        QStringLiteral("In «fûl», type ű with the \\ key, not û."));
    // One lost accent in a form with only one is a matter of vowel length. The rows that expect
    // AccentsMissing have lost at least two, as «kozott» for között.
    row("vowel_length_short_for_long", QStringLiteral("allok"), {conjugation::acceptedAnswer(builtin::conjugationItem(0))}, item(0),
        Kind::VowelLength, QStringLiteral("Check the length of a vowel in «allok»."));
    row("vowel_length_in_sentence", QStringLiteral("A taxi a fa alatt ván."), sentence1, sentence,
        Kind::VowelLength, QStringLiteral("Check the length of a vowel in «ván»."));
    // The look-alike rule works in one direction only: ö typed for ő is a look-alike, but ő typed
    // for ö is a wrong length.
    row("vowel_length_long_for_short_o", QStringLiteral("ülők"), {QStringLiteral("ülök")}, item(5),
        Kind::VowelLength, QStringLiteral("Check the length of a vowel in «ülők»."));
    // The same kind of vowel swap counts as harmony only from the start of the ending on, which
    // the item's context supplies. In the stem it gets no diagnosis, as the row for «ölök» shows.
    row("harmony_ok_for_ek", QStringLiteral("beszélok"), {conjugation::acceptedAnswer(builtin::conjugationItem(3))}, item(3),
        Kind::VowelHarmony, QStringLiteral("Check the vowel harmony of the ending in «beszélok»."));
    row("harmony_ek_for_ok", QStringLiteral("ülek"), {conjugation::acceptedAnswer(builtin::conjugationItem(5))}, item(5),
        Kind::VowelHarmony, QStringLiteral("Check the vowel harmony of the ending in «ülek»."));
    // With the ending at position 0 the whole answer is an ending, so u against ü is read as
    // harmony and not as a mistyped vowel.
    row("harmony_ul_for_ul", QStringLiteral("ul"), {QStringLiteral("ül")}, endingGap, Kind::VowelHarmony,
        QStringLiteral("Check the vowel harmony of the ending in «ul»."));
    row("harmony_ul_umlaut_for_ul", QStringLiteral("ül"), {QStringLiteral("ul")}, endingGap,
        Kind::VowelHarmony, QStringLiteral("Check the vowel harmony of the ending in «ül»."));
    row("single_for_double", QStringLiteral("A taxi a fa alat van."), sentence1, sentence, Kind::Consonant,
        QStringLiteral("Check whether a consonant should be single or double in «alat»."));
    // Three l in a row are still one consonant too many, so the rule is not limited to a single
    // letter becoming a pair.
    row("double_for_single", QStringLiteral("álllsz"),
        {conjugation::acceptedAnswer(builtin::conjugationItem(8))}, item(8), Kind::Consonant,
        QStringLiteral("Check whether a consonant should be single or double in «álllsz»."));
    // Hungarian doubles sz by writing ssz, so the one extra s stands for a doubled two-letter
    // consonant. The row for «vaggyok» does the same with gy and ggy.
    row("single_for_double_digraph", QStringLiteral("ssz"), {QStringLiteral("sz")}, endingGap,
        Kind::Consonant, QStringLiteral("Check whether a consonant should be single or double in «ssz»."));
    row("double_consonant_gap", QStringLiteral("melett"), {QStringLiteral("mellett")}, placeGap,
        Kind::Consonant, QStringLiteral("Check whether a consonant should be single or double in «melett»."));
    row("capital_in_gap", QStringLiteral("Fent"), {QStringLiteral("fent")}, placeGap, Kind::Capitals,
        QStringLiteral("Check the capital letters in «Fent»."));
    // Only the word with the wrong capital is quoted, not the sentence, and the A at the start is
    // left alone.
    row("capital_inside_sentence", QStringLiteral("A Taxi a fa alatt van."), sentence1, sentence,
        Kind::Capitals, QStringLiteral("Check the capital letters in «Taxi»."));
    row("capital_in_form", QStringLiteral("Vagyok"), {QStringLiteral("vagyok")}, item(7), Kind::Capitals,
        QStringLiteral("Check the capital letters in «Vagyok»."));
    // «bent» is one letter away from fent, but it is in placeWords, so it is named as a word for
    // another gap.
    row("wrong_place_adverb", QStringLiteral("bent"), {QStringLiteral("fent")}, placeGap, Kind::WrongPlace,
        QStringLiteral("«bent» is a word of this exercise, but not the one this gap needs."));
    row("wrong_place_postposition", QStringLiteral("alatt"), {QStringLiteral("fölött")}, placeGap,
        Kind::WrongPlace, QStringLiteral("«alatt» is a word of this exercise, but not the one this gap needs."));
    row("word_missing", QStringLiteral("A taxi a fa alatt."), sentence1, sentence, Kind::MissingWord,
        QStringLiteral("One word is missing."));
    // With the first word gone, the learner naturally writes the next one with a capital. That
    // capital must not count as a second mistake, or the sentence would be two steps away and get
    // no diagnosis.
    row("first_word_missing", QStringLiteral("Taxi a fa alatt van."), sentence1, sentence, Kind::MissingWord,
        QStringLiteral("One word is missing."));
    row("word_too_many", QStringLiteral("A taxi a nagy fa alatt van."), sentence1, sentence, Kind::ExtraWord,
        QStringLiteral("One word too many: «nagy»."));
    // Both words are quoted in the learner's order, so the text points at the spot without showing
    // the right sequence.
    row("words_swapped", QStringLiteral("A taxi a alatt fa van."), sentence1, sentence, Kind::SwappedWords,
        QStringLiteral("Two words are in each other's place: «alatt fa»."));
    // «mellett» is a word of place, but the sentence context carries no placeWords, so the answer
    // is a wrong word and not one for another gap.
    row("one_word_wrong", QStringLiteral("A telefon az ágy és a szekrény mellett van."), sentence2, sentence,
        Kind::WrongWord, QStringLiteral("One word is wrong: «mellett»."));
    // An accepted list holding just an empty string stands for a gap that is to be left empty.
    // What was typed does not matter: a real ending and the x of the next row get the same text.
    row("empty_gap_holds_ending", QStringLiteral("ok"), {QString()}, endingGap, Kind::NoEnding,
        QStringLiteral("This gap takes no ending."));
    row("empty_gap_holds_blank_kept", QStringLiteral("x"), {QString()}, endingGap, Kind::NoEnding,
        QStringLiteral("This gap takes no ending."));
    // The first kind that fits wins: ö for ő is what a keyboard without ő gives.
    row("look_alike_before_length", QStringLiteral("lépcsö"), {QStringLiteral("lépcső")}, {},
        Kind::LookAlike, QStringLiteral("In «lépcsö», type ő with the [ key, not ö."));
    // The gaps of exercises 3 and 4 as the check sees them.
    const auto ex3 = [](int k) { return acceptedOf(builtin::exercise3Gaps().at(k)); };
    // The gap is found by its position in the list, while ex4Context passes the same number to the
    // rules. The rows rely on the two meaning the same gap.
    const auto ex4 = [](int k) { return acceptedOf(builtin::exercise4Gaps().at(k)); };
    const auto s = [](int i) { return builtin::acceptedSentences()[std::size_t(i)]; };
    row("ex3_gap6_look_alike", QStringLiteral("elött"), ex3(6), placeGap, Kind::LookAlike,
        QStringLiteral("In «elött», type ő with the [ key, not ö."));
    // The gap may accept several words, so the mistake has to be measured from the one that was
    // nearly typed, here mögött.
    row("ex3_gap3_length", QStringLiteral("mögőtt"), ex3(3), placeGap, Kind::VowelLength,
        QStringLiteral("Check the length of a vowel in «mögőtt»."));
    row("ex3_gap9_single_consonant", QStringLiteral("alat"), ex3(9), placeGap, Kind::Consonant,
        QStringLiteral("Check whether a consonant should be single or double in «alat»."));
    row("ex3_gap0_capital", QStringLiteral("Fent"), ex3(0), placeGap, Kind::Capitals,
        QStringLiteral("Check the capital letters in «Fent»."));
    row("ex3_gap11_wrong_place", QStringLiteral("mellett"), ex3(11), placeGap, Kind::WrongPlace,
        QStringLiteral("«mellett» is a word of this exercise, but not the one this gap needs."));
    row("ex3_gap2_text_word_in_gap", QStringLiteral("itt"), ex3(2), placeGap, Kind::WrongPlace,
        QStringLiteral("«itt» is a word of this exercise, but not the one this gap needs."));
    row("ex4_gap1_harmony", QStringLiteral("ok"), ex4(1), ex4Context(1), Kind::VowelHarmony,
        QStringLiteral("Check the vowel harmony of the ending in «ok»."));
    // A long ű for ü is a wrong length even though the whole answer is an ending. Harmony is about
    // u against ü, as in the rows for «ul» and «ül» above.
    row("ex4_gap7_length", QStringLiteral("űl"), ex4(7), ex4Context(7), Kind::VowelLength,
        QStringLiteral("Check the length of a vowel in «űl»."));
    // û stands in for ű, not for ü.
    row("ex4_gap7_circumflex_for_umlaut", QStringLiteral("ûl"), ex4(7), ex4Context(7), Kind::None, QString());
    // This gap is compared as a whole word, and the lost accent sits in the stem, so the length of
    // a vowel is named and not the ending.
    row("ex4_gap5_stem_word_length", QStringLiteral("franciaul"), ex4(5), ex4Context(5), Kind::VowelLength,
        QStringLiteral("Check the length of a vowel in «franciaul»."));
    row("ex4_gap4_double_digraph", QStringLiteral("ssz"), ex4(4), ex4Context(4), Kind::Consonant,
        QStringLiteral("Check whether a consonant should be single or double in «ssz»."));
    row("ex4_gap0_double_gy", QStringLiteral("vaggyok"), ex4(0), ex4Context(0), Kind::Consonant,
        QStringLiteral("Check whether a consonant should be single or double in «vaggyok»."));
    row("ex4_gap16_length", QStringLiteral("ván"), ex4(16), ex4Context(16), Kind::VowelLength,
        QStringLiteral("Check the length of a vowel in «ván»."));
    row("ex4_gap9_needs_nothing", QStringLiteral("ok"), ex4(9), ex4Context(9), Kind::NoEnding,
        QStringLiteral("This gap takes no ending."));
    row("ex4_gap18_needs_nothing_word", QStringLiteral("van"), ex4(18), ex4Context(18), Kind::NoEnding,
        QStringLiteral("This gap takes no ending."));
    // Every look-alike of ő and ű is named as one, whatever vowel comes before it.
    const QString lookO = QStringLiteral("In «%1», type ő with the [ key, not %2.");
    // The doubled backslash is one backslash in the text the learner reads. %1 takes the quoted
    // word and %2 the letter that was typed.
    const QString lookU = QStringLiteral("In «%1», type ű with the \\ key, not %2.");
    // In a table of vowel lengths ó belongs with o, so the length rule could not explain it in
    // place of ő. It has to be listed among the look-alikes.
    row("look_alike_o_acute", QStringLiteral("elótt"), ex3(6), placeGap, Kind::LookAlike,
        lookO.arg(QStringLiteral("elótt"), QStringLiteral("ó")));
    row("look_alike_o_grave", QStringLiteral("elòtt"), ex3(6), placeGap, Kind::LookAlike,
        lookO.arg(QStringLiteral("elòtt"), QStringLiteral("ò")));
    row("look_alike_o_circumflex", QStringLiteral("elôtt"), ex3(6), placeGap, Kind::LookAlike,
        lookO.arg(QStringLiteral("elôtt"), QStringLiteral("ô")));
    row("look_alike_o_acute_in_sentence", QStringLiteral("A lépcsó a lift mellett van."), s(16), sentence,
        Kind::LookAlike, lookO.arg(QStringLiteral("lépcsó"), QStringLiteral("ó")));
    row("look_alike_u_acute", QStringLiteral("fúl"), {QStringLiteral("fűl")}, endingGap, Kind::LookAlike,
        lookU.arg(QStringLiteral("fúl"), QStringLiteral("ú")));
    row("look_alike_u_grave", QStringLiteral("fùl"), {QStringLiteral("fűl")}, endingGap, Kind::LookAlike,
        lookU.arg(QStringLiteral("fùl"), QStringLiteral("ù")));
    row("look_alike_u_tilde", QStringLiteral("fũl"), {QStringLiteral("fűl")}, endingGap, Kind::LookAlike,
        lookU.arg(QStringLiteral("fũl"), QStringLiteral("ũ")));

    // The vowel harmony of an ending only where there is one.
    row("no_harmony_without_ending_font", QStringLiteral("fönt"), ex3(0), placeGap, Kind::SpokenForm,
        QStringLiteral("«fönt» is a spoken form; the written one is asked here."));
    // é for á is the kind of swap that harmony makes in endings, but «héz» is a noun in a sentence
    // with no ending to judge, so it is simply a wrong word.
    row("no_harmony_in_a_noun", QStringLiteral("A fa a héz mögött van."), s(5), sentence, Kind::WrongWord,
        QStringLiteral("One word is wrong: «héz»."));
    row("no_harmony_in_the_stem", QStringLiteral("ölök"), {conjugation::acceptedAnswer(builtin::conjugationItem(5))}, item(5), Kind::None,
        QString());
    // The á of the stem is right here and the ending has ü for u, the counterpart of the
    // «franciaul» row, where the ending is right and the stem is not.
    row("harmony_after_lengthened_stem", QStringLiteral("franciáül"), ex4(5), ex4Context(5), Kind::VowelHarmony,
        QStringLiteral("Check the vowel harmony of the ending in «franciáül»."));

    // The accepted variants are right answers.
    row("variant_place_first", QStringLiteral("A fa alatt van a taxi."), s(1), sentence, Kind::None, QString());
    row("variant_felett", QStringLiteral("felett"), ex3(4), placeGap, Kind::None, QString());
    // A mistake in a variant is named from the variant, the learner's own word quoted.
    row("variant_with_a_mistake", QStringLiteral("A fa alat van a taxi."), s(1), sentence, Kind::Consonant,
        QStringLiteral("Check whether a consonant should be single or double in «alat»."));

    // 1. The definite form where the verb has no definite object.
    const QString definite = QStringLiteral("«%1» has the ending of the definite form; here the verb has no "
                                            "definite object.");
    // The learner has typed m for k, a single letter, yet the text explains the grammar and does
    // not just call the ending wrong.
    row("definite_beszelem", QStringLiteral("beszélem"), {conjugation::acceptedAnswer(builtin::conjugationItem(3))}, item(3),
        Kind::DefiniteForm, definite.arg(QStringLiteral("beszélem")));
    row("definite_varom", QStringLiteral("várom"), {conjugation::acceptedAnswer(builtin::conjugationItem(2))}, item(2), Kind::DefiniteForm,
        definite.arg(QStringLiteral("várom")));
    row("definite_tanulom", QStringLiteral("tanulom"), {conjugation::acceptedAnswer(builtin::conjugationItem(1))}, item(1), Kind::DefiniteForm,
        definite.arg(QStringLiteral("tanulom")));
    row("definite_varod", QStringLiteral("várod"), {conjugation::acceptedAnswer(builtin::conjugationItem(10))}, item(10), Kind::DefiniteForm,
        definite.arg(QStringLiteral("várod")));
    // In a gap that holds only the ending, the quoted «em» is all there is to judge. The verb it
    // belongs to has to come from the context.
    row("definite_ex4_gap3_em", QStringLiteral("em"), ex4(3), ex4Context(3), Kind::DefiniteForm,
        definite.arg(QStringLiteral("em")));
    // A definite ending with the wrong vowel is two mistakes at once, o for e and m for k, so
    // nothing is named.
    row("near_miss_definite_against_harmony", QStringLiteral("beszélom"), {conjugation::acceptedAnswer(builtin::conjugationItem(3))}, item(3),
        Kind::None, QString());
    row("near_miss_definite_wrong_consonant", QStringLiteral("beszélen"), {conjugation::acceptedAnswer(builtin::conjugationItem(3))}, item(3),
        Kind::None, QString());

    // 2. The te ending with l where -sz is needed, and the other way round.
    const QString teL = QStringLiteral("In «%1», the te ending with l is for verbs such as olvas; this verb takes "
                                       "another one.");
    row("te_ending_allol", QStringLiteral("állol"), {conjugation::acceptedAnswer(builtin::conjugationItem(8))}, item(8), Kind::TeEnding,
        teL.arg(QStringLiteral("állol")));
    row("te_ending_beszelel", QStringLiteral("beszélel"), {conjugation::acceptedAnswer(builtin::conjugationItem(11))}, item(11),
        Kind::TeEnding, teL.arg(QStringLiteral("beszélel")));
    row("te_ending_ulol", QStringLiteral("ülöl"), {conjugation::acceptedAnswer(builtin::conjugationItem(13))}, item(13), Kind::TeEnding,
        teL.arg(QStringLiteral("ülöl")));
    row("te_ending_ex4_gap4_el", QStringLiteral("el"), ex4(4), ex4Context(4), Kind::TeEnding,
        teL.arg(QStringLiteral("el")));
    // The opposite case, built by hand: «olvas» has five letters, so the ending starts at 5, and
    // the verb and the person are given along with it. This is the row where -sz stands in place
    // of the ending with l, and it has a text of its own.
    row("te_ending_sz_for_ol", QStringLiteral("olvassz"), {QStringLiteral("olvasol")},
        {.endingFrom = 5, .verb = QStringLiteral("olvas"), .person = diagnosis::Person::Te}, Kind::TeEnding,
        QStringLiteral("In «olvassz», this verb ends in a hissing sound, as olvas does, and takes the te ending "
                       "with l."));
    // The z of sz is missing, which is a spelling matter and not a choice between two te endings.
    row("near_miss_te_s_for_sz", QStringLiteral("beszéls"), {conjugation::acceptedAnswer(builtin::conjugationItem(11))}, item(11),
        Kind::TwoLetter, QStringLiteral("In «beszéls», s and sz are different letters; check which one belongs."));

    // 3. The form of another person.
    const QString other = QStringLiteral("«%1» is the form of another person; check whose form is asked for.");
    row("other_person_vagy_for_en", QStringLiteral("vagy"), {conjugation::acceptedAnswer(builtin::conjugationItem(7))}, item(7),
        Kind::OtherPerson, other.arg(QStringLiteral("vagy")));
    row("other_person_van_for_te", QStringLiteral("van"), {conjugation::acceptedAnswer(builtin::conjugationItem(15))}, item(15),
        Kind::OtherPerson, other.arg(QStringLiteral("van")));
    row("other_person_allsz_for_en", QStringLiteral("állsz"), {conjugation::acceptedAnswer(builtin::conjugationItem(0))}, item(0),
        Kind::OtherPerson, other.arg(QStringLiteral("állsz")));
    row("other_person_ex4_gap16_vagy", QStringLiteral("vagy"), ex4(16), ex4Context(16), Kind::OtherPerson,
        other.arg(QStringLiteral("vagy")));
    // The bare ending of another person is recognised under the context of the real gap. In
    // twoStepsGetNone the same «sz», typed for ok under a context that only says where the ending
    // starts, gets no diagnosis.
    row("other_person_ex4_gap1_sz", QStringLiteral("sz"), ex4(1), ex4Context(1), Kind::OtherPerson,
        other.arg(QStringLiteral("sz")));
    // An én ending against the verb's harmony is no form of any person.
    row("near_miss_other_person_against_harmony", QStringLiteral("ülek"), {conjugation::acceptedAnswer(builtin::conjugationItem(13))},
        item(13), Kind::None, QString());
    row("near_miss_other_person_wrong_vowel", QStringLiteral("állak"), {conjugation::acceptedAnswer(builtin::conjugationItem(0))}, item(0),
        Kind::None, QString());

    // 4. The ő form with an ending.
    const QString third = QStringLiteral("«%1» has an ending; this form takes none.");
    // «állok» is also a good én form, so the rule for another person would fit as well. Where the
    // form asked for takes no ending, the text about the ending comes first.
    row("third_person_allok", QStringLiteral("állok"), {conjugation::acceptedAnswer(builtin::conjugationItem(16))}, item(16),
        Kind::ThirdPersonEnding, third.arg(QStringLiteral("állok")));
    row("third_person_sietsz", QStringLiteral("sietsz"), {conjugation::acceptedAnswer(builtin::conjugationItem(20))}, item(20),
        Kind::ThirdPersonEnding, third.arg(QStringLiteral("sietsz")));
    // The same «vanok» is typed for item 7 below and gets another kind there. Here the bare van is
    // right and the ending is the mistake; there the stem itself has to change.
    row("third_person_vanok", QStringLiteral("vanok"), {conjugation::acceptedAnswer(builtin::conjugationItem(23))}, item(23),
        Kind::ThirdPersonEnding, third.arg(QStringLiteral("vanok")));
    // An a after the stem is not one of the personal endings, so the answer is not taken for a
    // form with an ending.
    row("near_miss_third_person_not_an_ending", QStringLiteral("álla"), {conjugation::acceptedAnswer(builtin::conjugationItem(16))}, item(16),
        Kind::None, QString());

    // 5. The stem "van" kept, with an ending after it.
    const QString whole = QStringLiteral("In «%1», the stem box can be changed: type the whole form in place of the "
                                         "stem.");
    row("whole_form_vanok", QStringLiteral("vanok"), {conjugation::acceptedAnswer(builtin::conjugationItem(7))}, item(7), Kind::WholeIrregular,
        whole.arg(QStringLiteral("vanok")));
    // The learner has found the right form but typed it after the stem that was still in the box.
    // That counts the same as an ordinary ending typed after van.
    row("whole_form_vanvagyok", QStringLiteral("vanvagyok"), {conjugation::acceptedAnswer(builtin::conjugationItem(7))}, item(7),
        Kind::WholeIrregular, whole.arg(QStringLiteral("vanvagyok")));
    row("whole_form_vanvagy", QStringLiteral("vanvagy"), {conjugation::acceptedAnswer(builtin::conjugationItem(15))}, item(15),
        Kind::WholeIrregular, whole.arg(QStringLiteral("vanvagy")));
    row("near_miss_whole_form_not_an_ending", QStringLiteral("vanx"), {conjugation::acceptedAnswer(builtin::conjugationItem(7))}, item(7),
        Kind::None, QString());

    // 6. The accents left off altogether.
    row("accents_kozott", QStringLiteral("kozott"), ex3(11), placeGap, Kind::AccentsMissing,
        QStringLiteral("«kozott» is missing its accents; Char lists the keys for accented letters."));
    // In a sentence several words can lack their accents. The text quotes the first of them as an
    // example, while a single form or gap word is quoted as the thing that is wrong.
    row("accents_taxiallomas", QStringLiteral("A taxiallomas a palyaudvar elott van."), s(3), sentence,
        Kind::AccentsMissing,
        QStringLiteral("The accents are missing, as in «taxiallomas»; Char lists the keys for accented letters."));
    row("accents_haz", QStringLiteral("A fa a haz mogott van."), s(5), sentence, Kind::AccentsMissing,
        QStringLiteral("The accents are missing, as in «haz»; Char lists the keys for accented letters."));
    row("accents_orulok", QStringLiteral("orulok"), {conjugation::acceptedAnswer(builtin::conjugationItem(6))}, item(6), Kind::AccentsMissing,
        QStringLiteral("«orulok» is missing its accents; Char lists the keys for accented letters."));
    // The ö of mögött was typed, so the learner does have the accented keys, and only the one
    // vowel of «haz» is in question.
    row("near_miss_accents_some_typed", QStringLiteral("A fa a haz mögött van."), s(5), sentence, Kind::VowelLength,
        QStringLiteral("Check the length of a vowel in «haz»."));
    row("near_miss_accents_one_in_a_form", QStringLiteral("varok"), {conjugation::acceptedAnswer(builtin::conjugationItem(2))}, item(2),
        Kind::VowelLength, QStringLiteral("Check the length of a vowel in «varok»."));

    // 7. s for sz and the other way round, and so z/zs, c/cs, g/gy.
    const QString pairs = QStringLiteral("In «%1», %2 and %3 are different letters; check which one belongs.");
    row("two_letter_sekreny", QStringLiteral("A telefon az ágy és a sekrény között van."), s(2), sentence,
        Kind::TwoLetter, pairs.arg(QStringLiteral("sekrény"), QStringLiteral("s"), QStringLiteral("sz")));
    // The pair is named with the one-letter consonant first, whichever of the two was typed, so
    // the order of the letters does not tell which one is right.
    row("two_letter_taxiallomasz", QStringLiteral("A taxiállomász a pályaudvar előtt van."), s(3), sentence,
        Kind::TwoLetter, pairs.arg(QStringLiteral("taxiállomász"), QStringLiteral("s"), QStringLiteral("sz")));
    row("two_letter_vagok", QStringLiteral("vagok"), {conjugation::acceptedAnswer(builtin::conjugationItem(7))}, item(7), Kind::TwoLetter,
        pairs.arg(QStringLiteral("vagok"), QStringLiteral("g"), QStringLiteral("gy")));
    // Here sz is the whole answer, and the usual wording would print it. The text therefore falls
    // back on c and cs as an example, which givenAway would otherwise report in kinds().
    row("two_letter_ex4_gap4_s", QStringLiteral("s"), ex4(4), ex4Context(4), Kind::TwoLetter,
        QStringLiteral("In «s», a one-letter consonant and a two-letter one (as c and cs) are mixed up; check which "
                       "one belongs."));
    // Only the listed pairs count as mixed up, such as s with sz. z against sz is not one of them,
    // so the sentence has a wrong word.
    row("near_miss_two_letter_z_for_sz", QStringLiteral("A telefon az ágy és a zekrény között van."), s(2), sentence,
        Kind::WrongWord, QStringLiteral("One word is wrong: «zekrény»."));

    // 8. Where to, where the sentence says where something is.
    const QString where = QStringLiteral("«%1» says where to; the sentence says where something is.");
    row("direction_ala", QStringLiteral("alá"), ex3(5), placeGap, Kind::Direction, where.arg(QStringLiteral("alá")));
    // The gap accepts more than one word, and a match with the direction form of any one of them
    // is enough.
    row("direction_mogé_for_one_of_three", QStringLiteral("mögé"), ex3(3), placeGap, Kind::Direction,
        where.arg(QStringLiteral("mögé")));
    // The direction rule comes before the general one for a wrong word, which would also fit this
    // sentence.
    row("direction_in_sentence", QStringLiteral("A kép az ablak mellé van."), s(12), sentence, Kind::Direction,
        where.arg(QStringLiteral("mellé")));
    row("direction_koze", QStringLiteral("közé"), ex3(11), placeGap, Kind::Direction, where.arg(QStringLiteral("közé")));
    // «elé» does say where to, but it belongs to another postposition than the one asked for, so
    // telling the learner only about the direction would mislead.
    row("near_miss_direction_of_another_word", QStringLiteral("elé"), ex3(5), placeGap, Kind::None, QString());
    row("near_miss_direction_from", QStringLiteral("alól"), ex3(5), placeGap, Kind::None, QString());

    // 9. a before a vowel, az before a consonant.
    const QString article = QStringLiteral("Check the article in «%1»: which one it is depends on whether the next "
                                           "word begins with a vowel.");
    // The article is quoted together with the word after it, because that word decides between the
    // two. The rule has to work for the capital at the start of a sentence as well.
    row("article_a_asztal", QStringLiteral("A asztal az ajtó mellett van."), s(0), sentence, Kind::Article,
        article.arg(QStringLiteral("A asztal")));
    row("article_a_ablak", QStringLiteral("A kép a ablak mellett van."), s(12), sentence, Kind::Article,
        article.arg(QStringLiteral("a ablak")));
    row("article_az_fa", QStringLiteral("A taxi az fa alatt van."), s(1), sentence, Kind::Article,
        article.arg(QStringLiteral("az fa")));
    // Without any article there is nothing to check against the next vowel, so it counts as a
    // missing word.
    row("near_miss_article_left_out", QStringLiteral("A kép ablak mellett van."), s(12), sentence, Kind::MissingWord,
        QStringLiteral("One word is missing."));

    // 10. A blank before the full stop.
    const QString blank = QStringLiteral("Take out the blank before the full stop.");
    row("blank_before_stop", QStringLiteral("A taxi a fa alatt van ."), s(1), sentence, Kind::BlankBeforeStop, blank);
    row("blanks_before_stop", QStringLiteral("Az asztal az ajtó mellett van  ."), s(0), sentence,
        Kind::BlankBeforeStop, blank);
    row("blank_before_stop_in_variant", QStringLiteral("A fa alatt van a taxi ."), s(1), sentence,
        Kind::BlankBeforeStop, blank);
    // The blank is named only if the sentence is right once it is taken out. With a second mistake
    // the text points at the word, so the learner is not sent to fix the blank alone.
    row("near_miss_blank_and_another_mistake", QStringLiteral("A taxi a fa alat van ."), s(1), sentence,
        Kind::WrongWord, QStringLiteral("One word is wrong: «alat»."));

    // 11. A spoken form where the written one is asked.
    const QString spoken = QStringLiteral("«%1» is a spoken form; the written one is asked here.");
    row("spoken_font", QStringLiteral("fönt"), ex3(0), placeGap, Kind::SpokenForm, spoken.arg(QStringLiteral("fönt")));
    row("spoken_fonn", QStringLiteral("fönn"), ex3(0), placeGap, Kind::SpokenForm, spoken.arg(QStringLiteral("fönn")));
    row("spoken_kunt", QStringLiteral("künt"), {QStringLiteral("kint")}, placeGap, Kind::SpokenForm,
        spoken.arg(QStringLiteral("künt")));
    // A spoken form is named only where its own written form is accepted. In another gap,
    // correcting the spelling would not make the answer right.
    row("near_miss_spoken_form_of_another_word", QStringLiteral("fönt"), ex3(1), placeGap, Kind::None, QString());
    row("one_of_several_accepted", QStringLiteral("elött"),
        {QStringLiteral("mellett"), QStringLiteral("előtt"), QStringLiteral("mögött")}, placeGap,
        Kind::LookAlike, QStringLiteral("In «elött», type ő with the [ key, not ö."));
}

void tst_diagnosis::kinds()
{
    QFETCH(QString, answer);
    QFETCH(QStringList, accepted);
    QFETCH(diagnosis::Context, context);
    QFETCH(Kind, kind);
    QFETCH(QString, text);
    // The whole result is checked: the kind, the exact wording, and then that the wording holds no
    // accepted word the learner has not typed. The last check also guards the expected texts in
    // the table themselves.
    const diagnosis::Diagnosis d = diagnosis::diagnose(answer, accepted, context);
    QCOMPARE(d.kind, kind);
    QCOMPARE(d.text, text);
    QCOMPARE(givenAway(d.text, answer, accepted, kind == Kind::LookAlike), QStringList{});
}

// Each variant is typed against the full list with its own context. This catches a rule that
// measures from the first accepted answer and finds fault with a variant of it.
void tst_diagnosis::rightAnswersGetNone()
{
    for (const auto &[accepted, context] : acceptedAnswers()) {
        for (const QString &a : accepted) {
            const diagnosis::Diagnosis d = diagnosis::diagnose(a, accepted, context);
            QVERIFY2(d.kind == Kind::None && d.text.isEmpty(), qPrintable(a));
        }
    }
}

void tst_diagnosis::oneStepNeverGivesTheAnswerAway()
{
    for (const auto &[accepted, context] : acceptedAnswers()) {
        // Only the first accepted answer is altered. For a gap that takes nothing this is the
        // empty string, which yields no wrong answers, so those gaps are left to
        // gapsThatNeedNothing.
        for (const QString &wrong : oneStepAway(accepted.first())) {
            // One step from the first answer can land on another accepted one, and a right answer
            // must get no diagnosis.
            if (accepted.contains(wrong))
                continue;
            // Each of these is one step away, so each is named for what it is ...
            const diagnosis::Diagnosis d = diagnosis::diagnose(wrong, accepted, context);
            // The exact kind is left open, since several can fit one step: ö for ő is both a
            // look-alike and a wrong length. The table in kinds_data pins such choices.
            QVERIFY2(d.kind != Kind::None && !d.text.isEmpty(), qPrintable(wrong));
            // ... without naming what the learner has not written.
            const QStringList given = givenAway(d.text, wrong, accepted, d.kind == Kind::LookAlike);
            QVERIFY2(given.isEmpty(), qPrintable(wrong + QStringLiteral(": ") + d.text));
        }
    }
}

void tst_diagnosis::gapsThatNeedNothing()
{
    // The count keeps the test honest: if no gap were found to take nothing, the loop would check
    // nothing and still pass.
    int empty = 0;
    for (const gaprules::Gap &gap : builtin::exercise4Gaps()) {
        if (acceptedOf(gap) != QStringList{QString()})
            continue;
        ++empty;
        // Whatever it holds, even the right answer of another gap, the gap takes no ending.
        for (const gaprules::Gap &other : builtin::exercise4Gaps()) {
            const QString &typed = other.answers.first();
            // No context is passed, so the empty accepted answer alone must be enough for
            // NoEnding.
            const diagnosis::Diagnosis d = diagnosis::diagnose(typed, acceptedOf(gap));
            // The inner loop also meets the gap itself and the others that take nothing. An empty
            // answer is right here and must get no diagnosis.
            if (typed.isEmpty())
                QCOMPARE(d.kind, Kind::None);
            else
                QVERIFY2(d.kind == Kind::NoEnding && d.text == QStringLiteral("This gap takes no ending."),
                         qPrintable(QStringLiteral("gap %1: %2").arg(gap.index).arg(typed)));
        }
    }
    QCOMPARE(empty, 4);
}

void tst_diagnosis::otherGapsWordsAreWrongPlace()
{
    // Each word of place, typed where it is not accepted, is named as a word in the wrong
    // gap: none of them is one step from another.
    for (const gaprules::Gap &gap : builtin::exercise3Gaps()) {
        for (const QString &word : placeWords) {
            // A gap can accept several words of place, and those are right answers here, not words
            // for another gap.
            if (gap.answers.contains(word))
                continue;
            const diagnosis::Diagnosis d = diagnosis::diagnose(word, gap.answers, contextOf(Where::PlaceGap));
            QVERIFY2(d.kind == Kind::WrongPlace, qPrintable(QStringLiteral("gap %1: %2").arg(gap.index).arg(word)));
            QCOMPARE(d.text, QStringLiteral("«%1» is a word of this exercise, but not the one this gap needs.").arg(word));
        }
    }
}

// Answers too far from the accepted one to be explained by a single mistake. Saying nothing is the
// rule here, since naming one mistake of two would suggest that the rest is right.
void tst_diagnosis::twoStepsGetNone_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("accepted");
    QTest::addColumn<int>("where");
    // Each half has a row of its own in kinds_data: «alat» is a consonant mistake and «ván» a
    // wrong length. Only the two together leave the answer without a diagnosis.
    QTest::newRow("length_and_double") << QStringLiteral("A taxi a fa alat ván.")
                                       << QStringList{QStringLiteral("A taxi a fa alatt van.")} << int(Where::Sentence);
    QTest::newRow("two_words_missing") << QStringLiteral("A taxi a fa.")
                                       << QStringList{QStringLiteral("A taxi a fa alatt van.")} << int(Where::Sentence);
    // With just the full stop there is no word to compare, and the text about one missing word
    // would be wrong.
    QTest::newRow("empty_sentence") << QStringLiteral(".") << QStringList{QStringLiteral("A taxi a fa alatt van.")}
                                    << int(Where::Sentence);
    QTest::newRow("empty_gap") << QString() << QStringList{QStringLiteral("fent")} << int(Where::PlaceGap);
    // Blanks alone count as nothing typed, the same as the empty gap before it.
    QTest::newRow("blanks_gap") << QStringLiteral("  ") << QStringList{QStringLiteral("fent")} << int(Where::PlaceGap);
    QTest::newRow("other_word") << QStringLiteral("asztal") << QStringList{QStringLiteral("fent")} << int(Where::PlaceGap);
    // The lost accent and the capital fall on the same letter, yet they are two steps, A to a and
    // a to á.
    QTest::newRow("length_and_capital") << QStringLiteral("Allok") << QStringList{QStringLiteral("állok")}
                                        << int(Where::Form);
    QTest::newRow("harmony_outside_ending") << QStringLiteral("belszék") << QStringList{QStringLiteral("beszélek")}
                                            << int(Where::Form);
    QTest::newRow("wrong_ending") << QStringLiteral("sz") << QStringList{QStringLiteral("ok")} << int(Where::EndingGap);
}

void tst_diagnosis::twoStepsGetNone()
{
    QFETCH(QString, answer);
    QFETCH(QStringList, accepted);
    QFETCH(int, where);
    const diagnosis::Diagnosis d = diagnosis::diagnose(answer, accepted, contextOf(Where(where)));
    QCOMPARE(d.kind, Kind::None);
    QCOMPARE(d.text, QString());
}

// The rows cover the number 1 in each of the three places, as it alone drops the plural: 0 takes
// the plural like 3 does. The run of exercise 2 is tested against the same wording for its own
// summary.
void tst_diagnosis::runSummary_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("gaps");
    QTest::addColumn<int>("wrongTries");
    QTest::addColumn<int>("solutionsShown");
    QTest::addColumn<QString>("line");
    QTest::newRow("example") << 12 << true << 3 << 1 << QStringLiteral("12 gaps · 3 wrong tries · 1 solution shown");
    QTest::newRow("clean_run") << 6 << false << 0 << 0
                               << QStringLiteral("6 items · 0 wrong tries · 0 solutions shown");
    QTest::newRow("one_of_each") << 1 << true << 1 << 1 << QStringLiteral("1 gap · 1 wrong try · 1 solution shown");
    QTest::newRow("many") << 24 << false << 11 << 24
                          << QStringLiteral("24 items · 11 wrong tries · 24 solutions shown");
}

void tst_diagnosis::runSummary()
{
    QFETCH(int, count);
    QFETCH(bool, gaps);
    QFETCH(int, wrongTries);
    QFETCH(int, solutionsShown);
    QFETCH(QString, line);
    // The table keeps the unit as a bool and turns it into the enum only here, so Unit needs no
    // metatype.
    QCOMPARE(diagnosis::runSummary(count, gaps ? diagnosis::Unit::Gaps : diagnosis::Unit::Items, wrongTries,
                                   solutionsShown),
             line);
}

// The macro supplies main with an application object and runs the slots. The moc file is included
// after it because a Q_OBJECT class defined in a .cpp file has no header from which its
// meta-object code could be built.
QTEST_MAIN(tst_diagnosis)
#include "tst_diagnosis.moc"
