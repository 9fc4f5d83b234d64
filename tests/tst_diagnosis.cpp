// What kind of mistake a wrong answer shows, drawn from the exercises' real items and gaps,
// and what the diagnosis never does: speak of a right answer or give the answer away.
#include "ex1/sentencerules.h"
#include "ex2/conjugation.h"
#include "gapfill/gaprules.h"
#include "shell/diagnosis.h"

#include <QRegularExpression>
#include <QTest>

using diagnosis::Kind;

Q_DECLARE_METATYPE(diagnosis::Kind)
Q_DECLARE_METATYPE(diagnosis::Context)

namespace {

// The adverbs and postpositions of place that exercise 3 works with.
const QStringList &placeWords = gaprules::ex3PlaceWords();

enum class Where { Sentence, Form, PlaceGap, EndingGap };

diagnosis::Context contextOf(Where where)
{
    if (where == Where::Sentence)
        return {.sentence = true};
    if (where == Where::PlaceGap)
        return {.placeWords = placeWords};
    if (where == Where::EndingGap)
        return {.endingFrom = 0};
    return {};
}

// What the gap-fill check compares a gap's answer with: its accepted answers, or for the
// stem's gap the whole word.
QStringList acceptedOf(const gaprules::Gap &gap)
{
    return gaprules::compared(gap, QString()).accepted;
}

// Every accepted answer of the four exercises' items and gaps, with what its window tells the
// diagnosis.
QList<std::pair<QStringList, diagnosis::Context>> acceptedAnswers()
{
    QList<std::pair<QStringList, diagnosis::Context>> all;
    for (const QStringList &s : sentencerules::acceptedSentences())
        all.append({s, contextOf(Where::Sentence)});
    for (int item = 0; item < conjugation::ItemCount; ++item)
        all.append({QStringList{conjugation::acceptedAnswer(item)}, conjugation::diagnosisContext(item)});
    for (const gaprules::GapRules &rules : {gaprules::exercise3Rules(), gaprules::exercise4Rules()}) {
        for (const gaprules::Gap &gap : rules.gaps())
            all.append({acceptedOf(gap), rules.context(gap.index)});
    }
    return all;
}

// Wrong answers one typical step away: each vowel lengthened or shortened, each consonant
// doubled or made single, each letter's case turned, ő and ű given their look-alikes.
QStringList oneStepAway(const QString &answer)
{
    static const QString longVowels = QStringLiteral("áéíóőúűÁÉÍÓŐÚŰ");
    static const QString shortVowels = QStringLiteral("aeioöuüAEIOÖUÜ");
    QStringList wrong;
    for (qsizetype i = 0; i < answer.size(); ++i) {
        const QChar c = answer.at(i);
        if (const qsizetype v = longVowels.indexOf(c); v >= 0)
            wrong << QString(answer).replace(i, 1, shortVowels.at(v));
        if (const qsizetype v = shortVowels.indexOf(c); v >= 0)
            wrong << QString(answer).replace(i, 1, longVowels.at(v));
        if (c.isLetter() && !longVowels.contains(c) && !shortVowels.contains(c))
            wrong << QString(answer).insert(i, c);
        if (i + 1 < answer.size() && answer.at(i + 1) == c)
            wrong << QString(answer).remove(i, 1);
        if (c.isLetter())
            wrong << QString(answer).replace(i, 1, c.isUpper() ? c.toLower() : c.toUpper());
        if (c == u'ő')
            wrong << QString(answer).replace(i, 1, u'õ') << QString(answer).replace(i, 1, u'ö');
        if (c == u'ű')
            wrong << QString(answer).replace(i, 1, u'û');
    }
    wrong.removeDuplicates();
    return wrong;
}

// The Hungarian words of the accepted answers that a text names although the learner's
// answer does not hold them, and the accented letters it names that the learner did not type.
QStringList givenAway(const QString &text, const QString &answer, const QStringList &accepted, bool letterAllowed)
{
    QStringList given;
    static const QRegularExpression nonLetters(QStringLiteral("[^\\p{L}]+"));
    const QStringList typed = answer.split(nonLetters, Qt::SkipEmptyParts);
    for (const QString &a : accepted) {
        for (const QString &word : a.split(nonLetters, Qt::SkipEmptyParts)) {
            // One-letter words ("a") are English words of the texts too.
            if (word.size() > 1 && !typed.contains(word) && text.split(nonLetters).contains(word))
                given << word;
        }
    }
    if (!letterAllowed) {
        for (const QChar c : text) {
            if (c.unicode() > 0x7F && c.isLetter() && !answer.contains(c))
                given << QString(c);
        }
    }
    return given;
}

} // namespace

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

void tst_diagnosis::kinds_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("accepted");
    QTest::addColumn<diagnosis::Context>("context");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("text");
    const auto row = [](const char *name, const QString &answer, const QStringList &accepted,
                        const diagnosis::Context &context, Kind kind, const QString &text) {
        QTest::newRow(name) << answer << accepted << context << kind << text;
    };
    const auto item = [](int n) { return conjugation::diagnosisContext(n); };
    const auto ex4Context = [](int k) { return gaprules::exercise4Rules().context(k); };
    const auto sentence = contextOf(Where::Sentence);
    const auto placeGap = contextOf(Where::PlaceGap);
    const auto endingGap = contextOf(Where::EndingGap);
    const QStringList sentence3{QStringLiteral("A taxiállomás a pályaudvar előtt van.")};
    const QStringList sentence1{QStringLiteral("A taxi a fa alatt van.")};
    const QStringList sentence2{QStringLiteral("A telefon az ágy és a szekrény között van.")};

    row("look_alike_o_tilde", QStringLiteral("A taxiállomás a pályaudvar elõtt van."), sentence3, sentence,
        Kind::LookAlike, QStringLiteral("In «elõtt», type ő with the [ key, not õ."));
    row("look_alike_o_umlaut", QStringLiteral("elött"), {QStringLiteral("előtt")}, placeGap,
        Kind::LookAlike, QStringLiteral("In «elött», type ő with the [ key, not ö."));
    row("look_alike_o_circumflex_capital", QStringLiteral("Ôn"), {QStringLiteral("Őn")}, placeGap,
        Kind::LookAlike, QStringLiteral("In «Ôn», type Ő with Shift+[, not Ô."));
    row("look_alike_u_circumflex", QStringLiteral("fûl"), {QStringLiteral("fűl")}, endingGap, Kind::LookAlike,
        QStringLiteral("In «fûl», type ű with the \\ key, not û."));
    row("vowel_length_short_for_long", QStringLiteral("allok"), {conjugation::acceptedAnswer(0)}, item(0),
        Kind::VowelLength, QStringLiteral("Check the length of a vowel in «allok»."));
    row("vowel_length_in_sentence", QStringLiteral("A taxi a fa alatt ván."), sentence1, sentence,
        Kind::VowelLength, QStringLiteral("Check the length of a vowel in «ván»."));
    row("vowel_length_long_for_short_o", QStringLiteral("ülők"), {QStringLiteral("ülök")}, item(5),
        Kind::VowelLength, QStringLiteral("Check the length of a vowel in «ülők»."));
    row("harmony_ok_for_ek", QStringLiteral("beszélok"), {conjugation::acceptedAnswer(3)}, item(3),
        Kind::VowelHarmony, QStringLiteral("Check the vowel harmony of the ending in «beszélok»."));
    row("harmony_ek_for_ok", QStringLiteral("ülek"), {conjugation::acceptedAnswer(5)}, item(5),
        Kind::VowelHarmony, QStringLiteral("Check the vowel harmony of the ending in «ülek»."));
    row("harmony_ul_for_ul", QStringLiteral("ul"), {QStringLiteral("ül")}, endingGap, Kind::VowelHarmony,
        QStringLiteral("Check the vowel harmony of the ending in «ul»."));
    row("harmony_ul_umlaut_for_ul", QStringLiteral("ül"), {QStringLiteral("ul")}, endingGap,
        Kind::VowelHarmony, QStringLiteral("Check the vowel harmony of the ending in «ül»."));
    row("single_for_double", QStringLiteral("A taxi a fa alat van."), sentence1, sentence, Kind::Consonant,
        QStringLiteral("Check whether a consonant should be single or double in «alat»."));
    row("double_for_single", QStringLiteral("álllsz"),
        {conjugation::acceptedAnswer(8)}, item(8), Kind::Consonant,
        QStringLiteral("Check whether a consonant should be single or double in «álllsz»."));
    row("single_for_double_digraph", QStringLiteral("ssz"), {QStringLiteral("sz")}, endingGap,
        Kind::Consonant, QStringLiteral("Check whether a consonant should be single or double in «ssz»."));
    row("double_consonant_gap", QStringLiteral("melett"), {QStringLiteral("mellett")}, placeGap,
        Kind::Consonant, QStringLiteral("Check whether a consonant should be single or double in «melett»."));
    row("capital_in_gap", QStringLiteral("Fent"), {QStringLiteral("fent")}, placeGap, Kind::Capitals,
        QStringLiteral("Check the capital letters in «Fent»."));
    row("capital_inside_sentence", QStringLiteral("A Taxi a fa alatt van."), sentence1, sentence,
        Kind::Capitals, QStringLiteral("Check the capital letters in «Taxi»."));
    row("capital_in_form", QStringLiteral("Vagyok"), {QStringLiteral("vagyok")}, item(7), Kind::Capitals,
        QStringLiteral("Check the capital letters in «Vagyok»."));
    row("wrong_place_adverb", QStringLiteral("bent"), {QStringLiteral("fent")}, placeGap, Kind::WrongPlace,
        QStringLiteral("«bent» is a word of this exercise, but not the one this gap needs."));
    row("wrong_place_postposition", QStringLiteral("alatt"), {QStringLiteral("fölött")}, placeGap,
        Kind::WrongPlace, QStringLiteral("«alatt» is a word of this exercise, but not the one this gap needs."));
    row("word_missing", QStringLiteral("A taxi a fa alatt."), sentence1, sentence, Kind::MissingWord,
        QStringLiteral("One word is missing."));
    row("first_word_missing", QStringLiteral("Taxi a fa alatt van."), sentence1, sentence, Kind::MissingWord,
        QStringLiteral("One word is missing."));
    row("word_too_many", QStringLiteral("A taxi a nagy fa alatt van."), sentence1, sentence, Kind::ExtraWord,
        QStringLiteral("One word too many: «nagy»."));
    row("words_swapped", QStringLiteral("A taxi a alatt fa van."), sentence1, sentence, Kind::SwappedWords,
        QStringLiteral("Two words are in each other's place: «alatt fa»."));
    row("one_word_wrong", QStringLiteral("A telefon az ágy és a szekrény mellett van."), sentence2, sentence,
        Kind::WrongWord, QStringLiteral("One word is wrong: «mellett»."));
    row("empty_gap_holds_ending", QStringLiteral("ok"), {QString()}, endingGap, Kind::NoEnding,
        QStringLiteral("This gap takes no ending."));
    row("empty_gap_holds_blank_kept", QStringLiteral("x"), {QString()}, endingGap, Kind::NoEnding,
        QStringLiteral("This gap takes no ending."));
    // The first kind that fits wins: ö for ő is what a keyboard without ő gives.
    row("look_alike_before_length", QStringLiteral("lépcsö"), {QStringLiteral("lépcső")}, {},
        Kind::LookAlike, QStringLiteral("In «lépcsö», type ő with the [ key, not ö."));
    // The gaps of exercises 3 and 4 as the check sees them.
    const auto ex3 = [](int k) { return acceptedOf(gaprules::exercise3Gaps().at(k)); };
    const auto ex4 = [](int k) { return acceptedOf(gaprules::exercise4Gaps().at(k)); };
    row("ex3_gap6_look_alike", QStringLiteral("elött"), ex3(6), placeGap, Kind::LookAlike,
        QStringLiteral("In «elött», type ő with the [ key, not ö."));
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
    row("ex4_gap7_length", QStringLiteral("űl"), ex4(7), ex4Context(7), Kind::VowelLength,
        QStringLiteral("Check the length of a vowel in «űl»."));
    // û stands in for ű, not for ü.
    row("ex4_gap7_circumflex_for_umlaut", QStringLiteral("ûl"), ex4(7), ex4Context(7), Kind::None, QString());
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
    const diagnosis::Diagnosis d = diagnosis::diagnose(answer, accepted, context);
    QCOMPARE(d.kind, kind);
    QCOMPARE(d.text, text);
    QCOMPARE(givenAway(d.text, answer, accepted, kind == Kind::LookAlike), QStringList{});
}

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
        for (const QString &wrong : oneStepAway(accepted.first())) {
            if (accepted.contains(wrong))
                continue;
            // Each of these is one step away, so each is named for what it is ...
            const diagnosis::Diagnosis d = diagnosis::diagnose(wrong, accepted, context);
            QVERIFY2(d.kind != Kind::None && !d.text.isEmpty(), qPrintable(wrong));
            // ... without naming what the learner has not written.
            const QStringList given = givenAway(d.text, wrong, accepted, d.kind == Kind::LookAlike);
            QVERIFY2(given.isEmpty(), qPrintable(wrong + QStringLiteral(": ") + d.text));
        }
    }
}

void tst_diagnosis::gapsThatNeedNothing()
{
    int empty = 0;
    for (const gaprules::Gap &gap : gaprules::exercise4Gaps()) {
        if (acceptedOf(gap) != QStringList{QString()})
            continue;
        ++empty;
        // Whatever it holds, even the right answer of another gap, the gap takes no ending.
        for (const QString &typed : gaprules::ex4Answers()) {
            const diagnosis::Diagnosis d = diagnosis::diagnose(typed, acceptedOf(gap));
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
    for (const gaprules::Gap &gap : gaprules::exercise3Gaps()) {
        for (const QString &word : placeWords) {
            if (gap.answers.contains(word))
                continue;
            const diagnosis::Diagnosis d = diagnosis::diagnose(word, gap.answers, contextOf(Where::PlaceGap));
            QVERIFY2(d.kind == Kind::WrongPlace, qPrintable(QStringLiteral("gap %1: %2").arg(gap.index).arg(word)));
            QCOMPARE(d.text, QStringLiteral("«%1» is a word of this exercise, but not the one this gap needs.").arg(word));
        }
    }
}

void tst_diagnosis::twoStepsGetNone_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("accepted");
    QTest::addColumn<int>("where");
    QTest::newRow("length_and_double") << QStringLiteral("A taxi a fa alat ván.")
                                       << QStringList{QStringLiteral("A taxi a fa alatt van.")} << int(Where::Sentence);
    QTest::newRow("two_words_missing") << QStringLiteral("A taxi a fa.")
                                       << QStringList{QStringLiteral("A taxi a fa alatt van.")} << int(Where::Sentence);
    QTest::newRow("empty_sentence") << QStringLiteral(".") << QStringList{QStringLiteral("A taxi a fa alatt van.")}
                                    << int(Where::Sentence);
    QTest::newRow("empty_gap") << QString() << QStringList{QStringLiteral("fent")} << int(Where::PlaceGap);
    QTest::newRow("blanks_gap") << QStringLiteral("  ") << QStringList{QStringLiteral("fent")} << int(Where::PlaceGap);
    QTest::newRow("other_word") << QStringLiteral("asztal") << QStringList{QStringLiteral("fent")} << int(Where::PlaceGap);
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
    QCOMPARE(diagnosis::runSummary(count, gaps ? diagnosis::Unit::Gaps : diagnosis::Unit::Items, wrongTries,
                                   solutionsShown),
             line);
}

QTEST_MAIN(tst_diagnosis)
#include "tst_diagnosis.moc"
