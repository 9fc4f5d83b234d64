// The widget-free rules of exercise 1: how an answer is read (blank squeeze, trimming, the
// capital-letter and full-stop corrections, the comparison) and the content of the 17 items.
#include "core/answertext.h"
#include "content/builtincontent.h"
#include "kinds/sentencerules.h"

#include <QElapsedTimer>
#include <QSet>
#include <QTest>

using namespace sentencerules;
using namespace builtin;

// Checks the text corrections one at a time, then chained as one pass over an answer, then the
// built-in sentences, noun hints and accepted variants against those same rules. Where a slot has
// a twin ending in _data, Qt Test runs the twin first to fill a table and then calls the slot once
// per row, so the column names and types must match what QFETCH asks for. The slots share no state
// and can run alone. The content checks lean on the corrections: a stored sentence that a
// correction would alter could not be matched by a corrected answer.
class tst_ex1rules : public QObject {
    Q_OBJECT
private slots:
    void squeezeBlanks_data();
    void squeezeBlanks();
    void squeezeIsLinear_data();
    void squeezeIsLinear();
    void trimBlanks_data();
    void trimBlanks();
    void capitalFirst_data();
    void capitalFirst();
    void fullStop_data();
    void fullStop();
    void reading_data();
    void reading();

    void sentencesNeedNoCorrection();
    void hintsNameTheSentencesNounsInOrder();
    void doubleAcuteLetters_data();
    void doubleAcuteLetters();
    void acceptedSentences_data();
    void acceptedSentences();
    void variantsAreTheModelReordered();
};

void tst_ex1rules::squeezeBlanks_data()
{
    // Exercise 1's Squeeze step: every run of blanks, of whatever kind, becomes one space.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("squeezed");
    QTest::newRow("empty") << "" << "";
    QTest::newRow("no_blanks") << "abc" << "abc";
    QTest::newRow("single_blanks_kept") << "A fa a h" << "A fa a h";
    QTest::newRow("doubled_inside") << "A  fa" << "A fa";
    QTest::newRow("odd_run") << "A     fa" << "A fa";
    QTest::newRow("several_runs") << "A  taxi   a    fa" << "A taxi a fa";
    // Squeezing does not trim: a run at either end shrinks to one space and stays, here three
    // blanks to one. Removing it is left to trimBlanks.
    QTest::newRow("leading_run") << "   A" << " A";
    QTest::newRow("trailing_run") << "A.    " << "A. ";
    QTest::newRow("blanks_only") << "      " << " ";
    QTest::newRow("one_blank") << " " << " ";
    QTest::newRow("tabs_are_blanks") << "A\t\tfa \t  x" << "A fa x";
    // A run of one still has to be rewritten when it is not a plain space, so runs of length one
    // cannot simply be skipped.
    QTest::newRow("one_tab_becomes_a_space") << "A\tfa" << "A fa";
    // Carriage return and line feed form one run of two and give one space, while the final line
    // feed is a run of its own and leaves the trailing space.
    QTest::newRow("line_breaks") << "A\r\nfa\n" << "A fa ";
    QTest::newRow("no_break_space") << QStringLiteral("A\u00A0fa") << "A fa";
    QTest::newRow("no_break_spaces_and_spaces") << QStringLiteral("A \u00A0\u00A0 fa") << "A fa";
    QTest::newRow("em_and_ideographic_spaces") << QStringLiteral("A\u2003\u3000fa") << "A fa";
    QTest::newRow("line_and_paragraph_separators") << QStringLiteral("A\u2028\u2029fa") << "A fa";
    QTest::newRow("next_line_control") << QStringLiteral("A\u0085fa") << "A fa";
    // The zero width space splits the blanks into two runs of one, so nothing shrinks. The reading
    // step has to drop such characters before the squeeze if the blanks around them are to merge.
    QTest::newRow("zero_width_space_is_not_a_blank") << QStringLiteral("A \u200B fa")
                                                     << QStringLiteral("A \u200B fa");
    QTest::newRow("accented_letters_kept") << QStringLiteral("előtt  ágy") << QStringLiteral("előtt ágy");
}

void tst_ex1rules::squeezeBlanks()
{
    QFETCH(QString, text);
    QFETCH(QString, squeezed);
    // The namespace is needed here: inside this class the bare name would find the test slot
    // itself, not the function under test.
    QCOMPARE(answertext::squeezeBlanks(text), squeezed);
}

void tst_ex1rules::squeezeIsLinear_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("squeezed");
    // One run of two million blanks shrinks by a single character per replaced pair, so pairwise
    // replacement would need 1,999,999 passes.
    const QString run(2'000'000, u' ');
    QTest::newRow("one_long_run") << QStringLiteral("A") + run + QStringLiteral("fa.") << QStringLiteral("A fa.");
    // The opposite shape: 700,000 short runs in 2,100,000 characters. It catches code that handles
    // one long run well but shifts the rest of the text once for every run.
    QTest::newRow("many_pairs") << QStringLiteral("a  ").repeated(700'000) << QStringLiteral("a ").repeated(700'000);
}

void tst_ex1rules::squeezeIsLinear()
{
    // Replacing the first pair again and again takes hours on texts of this size.
    QFETCH(QString, text);
    QFETCH(QString, squeezed);
    QElapsedTimer timer;
    timer.start();
    const QString result = answertext::squeezeBlanks(text);
    // The time is taken before the comparison, so comparing the large strings does not count
    // towards the limit.
    const qint64 elapsed = timer.elapsed();
    QCOMPARE(result, squeezed);
    // The limit sits far above what one pass over about two million characters needs and far below
    // what repeated shifting takes, so a slow machine should not trip it.
    QVERIFY2(elapsed < 3000, qPrintable(QStringLiteral("took %1 ms").arg(elapsed)));
}

void tst_ex1rules::trimBlanks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("trimmed");
    QTest::newRow("empty") << "" << "";
    QTest::newRow("blanks_only") << "    " << "";
    QTest::newRow("both_ends") << "  A fa.   " << "A fa.";
    QTest::newRow("inner_blanks_kept") << "A  fa" << "A  fa";
    QTest::newRow("tabs_are_blanks") << "\tA fa.\t " << "A fa.";
    QTest::newRow("line_break_is_a_blank") << " A\n" << "A";
    QTest::newRow("no_break_space_is_a_blank") << QStringLiteral("\u00A0A ") << "A";
    // Only the ends are touched. The inner no-break space comes back as it was, not turned into a
    // plain space, because that conversion belongs to the squeeze.
    QTest::newRow("inner_no_break_space_kept") << QStringLiteral(" A\u00A0fa ") << QStringLiteral("A\u00A0fa");
    // The zero width space ends the trimming: the blank after it goes, but the character itself
    // stays, so the result does not end in a full stop.
    QTest::newRow("zero_width_space_is_not_a_blank") << QStringLiteral("A.\u200B ") << QStringLiteral("A.\u200B");
}

void tst_ex1rules::trimBlanks()
{
    QFETCH(QString, text);
    QFETCH(QString, trimmed);
    QCOMPARE(answertext::trimBlanks(text), trimmed);
}

void tst_ex1rules::capitalFirst_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("corrected");
    // The warning stands for a changed letter only. Trimming alone must leave it false, as the row
    // trimmed_without_warning shows.
    QTest::addColumn<bool>("warn");
    QTest::newRow("small_a") << "a taxi" << "A taxi" << true;
    QTest::newRow("capital_kept") << "Az asztal" << "Az asztal" << false;
    QTest::newRow("only_first_letter") << "az asztal" << "Az asztal" << true;
    QTest::newRow("a_acute") << QStringLiteral("ágy") << QStringLiteral("Ágy") << true;
    QTest::newRow("o_double_acute") << QStringLiteral("ő van") << QStringLiteral("Ő van") << true;
    QTest::newRow("u_double_acute") << QStringLiteral("űr") << QStringLiteral("Űr") << true;
    QTest::newRow("o_umlaut") << QStringLiteral("öt") << QStringLiteral("Öt") << true;
    QTest::newRow("i_acute") << QStringLiteral("ír") << QStringLiteral("Ír") << true;
    QTest::newRow("capital_o_double_acute_kept") << QStringLiteral("Ő van") << QStringLiteral("Ő van") << false;
    QTest::newRow("leading_blanks_trimmed") << "   a fa  " << "A fa" << true;
    QTest::newRow("trimmed_without_warning") << "  A fa  " << "A fa" << false;
    QTest::newRow("no_break_space_and_tab_trimmed") << QStringLiteral("\u00A0\ta fa\u00A0") << "A fa" << true;
    // A first character without a capital form is left alone and raises no warning; the search
    // does not move on to the f of "fa".
    QTest::newRow("digit") << "3 fa" << "3 fa" << false;
    QTest::newRow("full_stop") << "." << "." << false;
    // Empty text, or text that trims to nothing, must come back empty without its first character
    // being read.
    QTest::newRow("empty") << "" << "" << false;
    QTest::newRow("blanks_only") << "    " << "" << false;
    // This letter takes two UTF-16 units. Raising only the first QChar would change nothing, so
    // the whole code point has to be converted.
    QTest::newRow("beyond_the_basic_plane") << QStringLiteral("\U00010428x") << QStringLiteral("\U00010400x") << true;
    // The long s has no accented form, its capital has: the two compose as reading composes them.
    QTest::newRow("capital_composes_with_its_mark") << QStringLiteral("\u017F\u0301 x") << QStringLiteral("\u015A x")
                                                    << true;
}

void tst_ex1rules::capitalFirst()
{
    QFETCH(QString, text);
    QFETCH(QString, corrected);
    QFETCH(bool, warn);
    const Corrected result = sentencerules::capitalFirst(text);
    QCOMPARE(result.text, corrected);
    QCOMPARE(result.warn, warn);
}

void tst_ex1rules::fullStop_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("corrected");
    QTest::addColumn<bool>("warn");
    QTest::newRow("has_full_stop") << "A fa." << "A fa." << false;
    QTest::newRow("missing") << "A fa" << "A fa." << true;
    // The end is judged after trimming; otherwise the blanks would hide the stop and a second one
    // would be added.
    QTest::newRow("trailing_blanks_then_stop") << "A fa.   " << "A fa." << false;
    QTest::newRow("no_break_space_after_stop") << QStringLiteral("A fa.\u00A0") << "A fa." << false;
    QTest::newRow("line_break_after_stop") << "A fa.\r\n" << "A fa." << false;
    QTest::newRow("blanks_before_missing_stop") << "  A fa  " << "A fa." << true;
    // Unlike capitalFirst, this correction does act on empty text: it yields a lone full stop and
    // warns.
    QTest::newRow("empty") << "" << "." << true;
    QTest::newRow("blanks_only") << "   " << "." << true;
    // Only a full stop counts as an ending. Other marks are kept and the stop is added after them.
    QTest::newRow("exclamation") << "A fa!" << "A fa!." << true;
    QTest::newRow("question") << "A fa?" << "A fa?." << true;
    QTest::newRow("stop_inside_only") << "A. fa" << "A. fa." << true;
    QTest::newRow("stop_alone") << "." << "." << false;
}

void tst_ex1rules::fullStop()
{
    QFETCH(QString, text);
    QFETCH(QString, corrected);
    QFETCH(bool, warn);
    const Corrected result = sentencerules::fullStop(text);
    QCOMPARE(result.text, corrected);
    QCOMPARE(result.warn, warn);
}

namespace {

// What Next makes of an answer, step by step in its order: read, Squeeze, Upper, pontok.
struct Outcome {
    QString text;
    // True when the first letter had to be raised.
    bool capitals = false;
    // True when a full stop had to be added.
    bool fullStop = false;
};

Outcome correctedAsByNext(const QString &answer)
{
    const Corrected capital = capitalFirst(answertext::squeezeBlanks(answertext::read(answer)));
    const Corrected stop = fullStop(capital.text);
    return {stop.text, capital.warn, stop.warn};
}

} // namespace

void tst_ex1rules::reading_data()
{
    // Zero-based index into sentences(), so 16 is the last of the 17 items.
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("corrected"); // the box after the corrections
    QTest::addColumn<bool>("capitals");
    QTest::addColumn<bool>("fullStop");
    // Independent of the two flags: an answer that needed a capital or a stop can still be right
    // once corrected.
    QTest::addColumn<bool>("right");

    // These four repeat items 0, 2, 3 and 16 word for word. Changing one of those model sentences
    // makes the rows below fail until the text here follows.
    const QString door = QStringLiteral("Az asztal az ajtó mellett van.");
    const QString phone = QStringLiteral("A telefon az ágy és a szekrény között van.");
    const QString station = QStringLiteral("A taxiállomás a pályaudvar előtt van.");
    const QString stairs = QStringLiteral("A lépcső a lift mellett van.");

    // What the learner cannot tell apart from the right answer is the right answer.
    QTest::newRow("no_break_space_after") << 0 << door + u'\u00A0' << door << false << false << true;
    QTest::newRow("tab_after") << 0 << door + u'\t' << door << false << false << true;
    QTest::newRow("line_break_after") << 0 << door + u'\n' << door << false << false << true;
    QTest::newRow("carriage_return_line_feed_after") << 0 << door + QStringLiteral("\r\n") << door << false << false
                                                      << true;
    QTest::newRow("ideographic_space_after") << 0 << door + u'\u3000' << door << false << false << true;
    QTest::newRow("zero_width_space_inside_a_word")
        << 0 << QStringLiteral("Az asztal az aj\u200Btó mellett van.") << door << false << false << true;
    QTest::newRow("zero_width_space_at_the_end") << 0 << door + u'\u200B' << door << false << false << true;
    QTest::newRow("zero_width_space_between_blanks")
        << 0 << QStringLiteral("Az asztal \u200B az ajtó mellett van.") << door << false << false << true;
    QTest::newRow("soft_hyphen") << 0 << QStringLiteral("Az asz\u00ADtal az ajtó mellett van.") << door << false
                                 << false << true;
    QTest::newRow("byte_order_mark_before") << 0 << u'\uFEFF' + door << door << false << false << true;
    QTest::newRow("right_to_left_mark_after") << 0 << door + u'\u200F' << door << false << false << true;
    // The expected capital shows that the mark is gone before the first letter is looked at. Left
    // in front, it would be the first character, and it has no capital form.
    QTest::newRow("direction_mark_before_small_letter")
        << 0 << QStringLiteral("\u200Eaz asztal az ajtó mellett van.") << door << true << false << true;
    // Each accent is typed as a base letter plus a combining mark, such as a and U+0301. Reading
    // must compose the pair into one letter, because the comparison is character by character.
    QTest::newRow("decomposed_a_and_e_acute")
        << 2 << QStringLiteral("A telefon az a\u0301gy e\u0301s a szekre\u0301ny ko\u0308zo\u0308tt van.")
        << phone << false << false << true;
    QTest::newRow("decomposed_o_double_acute")
        << 3 << QStringLiteral("A taxiállomás a pályaudvar elo\u030Btt van.") << station << false << false << true;
    // Dropping the zero width space has to come before composing. In the other order o and U+030B
    // would still be apart when composition runs, and ő would never form.
    QTest::newRow("mark_kept_apart_by_a_zero_width_space")
        << 16 << QStringLiteral("A lépcso\u200B\u030B a lift mellett van.") << stairs << false << false << true;

    // Blanks of every kind are squeezed and trimmed as spaces are.
    QTest::newRow("no_break_spaces_inside")
        << 0 << QStringLiteral("Az\u00A0asztal\u00A0az ajtó mellett van.") << door << false << false << true;
    QTest::newRow("mixed_run_of_blanks_inside")
        << 0 << QStringLiteral("Az \t\u00A0\u2003 asztal az ajtó mellett van.") << door << false << false << true;
    QTest::newRow("no_break_spaces_around_small_letter_no_stop")
        << 0 << QStringLiteral("\u00A0az asztal az ajtó mellett van\u00A0") << door << true << true << true;
    // The blank becomes a space but is not removed, as it is neither part of a longer run nor at
    // the end. The stop is present, so no flag is raised, yet the answer is wrong.
    QTest::newRow("no_break_space_before_full_stop")
        << 0 << QStringLiteral("Az asztal az ajtó mellett van\u00A0.")
        << QStringLiteral("Az asztal az ajtó mellett van .") << false << false << false;
    // Everything trims away, so capitalFirst has nothing to raise and fullStop turns the empty
    // text into a lone stop with its warning.
    QTest::newRow("blanks_of_other_kinds_only") << 0 << QStringLiteral("\u00A0\t\u2003\n") << "." << false << true
                                                << false;
    QTest::newRow("invisible_characters_only") << 0 << QStringLiteral("\u200B\u00AD") << "." << false << true
                                               << false;

    // A letter that only looks like the right one is another letter (õ U+00F5 for ő U+0151).
    const QString stationTilde = QStringLiteral("A taxiállomás a pályaudvar el\u00F5tt van.");
    QTest::newRow("o_tilde_for_double_acute") << 3 << stationTilde << stationTilde << false << false << false;
    // Composition applies to wrong letters too: o with U+0303 becomes õ, which is why the expected
    // box holds the composed form and the answer stays wrong.
    QTest::newRow("decomposed_o_tilde_for_double_acute")
        << 3 << QStringLiteral("A taxiállomás a pályaudvar elo\u0303tt van.") << stationTilde << false << false
        << false;
    QTest::newRow("o_tilde_for_double_acute_at_the_end")
        << 16 << QStringLiteral("A lépcs\u00F5 a lift mellett van.") << QStringLiteral("A lépcs\u00F5 a lift mellett van.")
        << false << false << false;
    QTest::newRow("o_umlaut_for_double_acute") << 3 << QStringLiteral("A taxiállomás a pályaudvar elött van.")
                                               << QStringLiteral("A taxiállomás a pályaudvar elött van.") << false
                                               << false << false;
}

void tst_ex1rules::reading()
{
    QFETCH(int, item);
    QFETCH(QString, answer);
    QFETCH(QString, corrected);
    QFETCH(bool, capitals);
    QFETCH(bool, fullStop);
    QFETCH(bool, right);
    const Outcome outcome = correctedAsByNext(answer);
    QCOMPARE(outcome.text, corrected);
    QCOMPARE(outcome.capitals, capitals);
    QCOMPARE(outcome.fullStop, fullStop);
    // Right means equal to the model sentence here; accepted variants are not consulted and have
    // their own test.
    QCOMPARE(answertext::trimBlanks(outcome.text) == sentences()[std::size_t(item)], right);
}

void tst_ex1rules::sentencesNeedNoCorrection()
{
    // Every model sentence is what the corrections make of a right answer.
    for (int i = 0; i < sentenceItemCount; ++i) {
        const QString &s = sentences()[std::size_t(i)];
        QVERIFY2(s.startsWith(QStringLiteral("A ")) || s.startsWith(QStringLiteral("Az ")), qPrintable(s));
        // Answers pass through these same steps before they are compared, so a model with a double
        // blank or a decomposed accent could never be matched.
        QCOMPARE(answertext::squeezeBlanks(s), s);
        QCOMPARE(answertext::read(s), s);
        const Corrected capital = sentencerules::capitalFirst(s);
        QCOMPARE(capital.text, s);
        QVERIFY(!capital.warn);
        const Corrected stop = sentencerules::fullStop(s);
        QCOMPARE(stop.text, s);
        QVERIFY(!stop.warn);
        // This holds for the models only. Accepted variants may end otherwise, as "A fa alatt van
        // a taxi." does.
        QVERIFY(s.endsWith(QStringLiteral(" van.")));
    }
}

void tst_ex1rules::hintsNameTheSentencesNounsInOrder()
{
    // Hint and sentence of one index must belong to the same picture.
    for (int i = 0; i < sentenceItemCount; ++i) {
        const QString &sentence = sentences()[std::size_t(i)];
        // The separator is a comma and one space exactly; a bare comma would leave two nouns
        // joined as one entry.
        const QStringList nouns = nounHints()[std::size_t(i)].split(QStringLiteral(", "));
        QVERIFY2(nouns.size() >= 2, qPrintable(nounHints()[std::size_t(i)]));
        qsizetype from = 0;
        for (const QString &noun : nouns) {
            // Searching from the end of the previous noun enforces the order. For item 16,
            // "lépcső" is found at 2 and is 6 long, so the search for "lift" starts at 8 and finds
            // it at 11.
            const qsizetype at = sentence.indexOf(noun, from, Qt::CaseInsensitive);
            QVERIFY2(at >= 0, qPrintable(QStringLiteral("%1: %2 in %3").arg(i).arg(noun, sentence)));
            from = at + noun.size();
        }
    }
    QCOMPARE(nounHints()[16], QStringLiteral("lépcső, lift"));
}

void tst_ex1rules::doubleAcuteLetters_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("word");
    QTest::newRow("taxi_stand") << 3 << QStringLiteral("előtt");
    QTest::newRow("taxi_hotel") << 8 << QStringLiteral("előtt");
    QTest::newRow("table_window") << 11 << QStringLiteral("előtt");
    QTest::newRow("stairs") << 16 << QStringLiteral("lépcső");
}

void tst_ex1rules::doubleAcuteLetters()
{
    QFETCH(int, item);
    QFETCH(QString, word);
    const QString &s = sentences()[std::size_t(item)];
    QVERIFY2(s.contains(word), qPrintable(s));
    QVERIFY(!s.contains(u'\u00F5')); // õ, the look-alike of ő
    // The other look-alike, ö for ő, is checked in this word only, since ö is a proper letter
    // elsewhere, as in "között".
    QVERIFY(!s.contains(QStringLiteral("elött")));
}

// No application object is created, which is enough because the tests only handle strings and need
// no event loop. The slots defined further down still belong to the run, since the class above
// declares them.
QTEST_APPLESS_MAIN(tst_ex1rules)

void tst_ex1rules::acceptedSentences_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<bool>("accepted");
    // Takes plain literals and decodes them as UTF-8. QStringLiteral could not be used on the
    // parameter, as it needs the literal itself.
    const auto row = [](const char *name, int item, const char *sentence, bool accepted) {
        QTest::newRow(name) << item << QString::fromUtf8(sentence) << accepted;
    };
    row("model_first", 1, "A taxi a fa alatt van.", true);
    row("place_first", 1, "A fa alatt van a taxi.", true);
    row("kozott_nouns_swapped", 2, "A telefon a szekrény és az ágy között van.", true);
    row("kozott_place_first_swapped_kozt", 2, "A szekrény és az ágy közt van a telefon.", true);
    row("felett_twin", 4, "A kulcs a telefon felett van.", true);
    row("felett_place_first", 6, "Az asztal felett van a lámpa.", true);
    // Item 11 alone accepts "alatt" beside "előtt"; the row alatt_only_for_the_table checks that
    // item 12 does not.
    row("table_under_window", 11, "Az asztal az ablak alatt van.", true);
    row("table_under_window_place_first", 11, "Az ablak alatt van az asztal.", true);
    row("wardrobe_place_first_swapped", 13, "Az ajtó és az ablak között van a szekrény.", true);
    // Nothing else is widened.
    row("log_for_van", 6, "A lámpa lóg az asztal fölött.", false);
    row("parkolohely_for_parkolo", 9, "A parkolóhely a szálloda mögött van.", false);
    // Same words as an accepted sentence, but the taxi and the tree have changed places. Comparing
    // words without their order could not tell the two apart, so this row has to.
    row("meaning_turned_round", 1, "A taxi alatt van a fa.", false);
    row("alatt_only_for_the_table", 12, "A kép az ablak alatt van.", false);
    row("direction_for_place", 4, "A kulcs a telefon fölé van.", false);
    row("other_postposition", 0, "Az asztal az ajtó felett van.", false);
}

void tst_ex1rules::acceptedSentences()
{
    QFETCH(int, item);
    QFETCH(QString, sentence);
    QFETCH(bool, accepted);
    const QStringList &all = builtin::acceptedSentences()[std::size_t(item)];
    // The match is exact, including case and the full stop, so each accepted form must be in the
    // list in full.
    QCOMPARE(all.contains(sentence), accepted);
    // The model sentence, which Solution shows, stays first.
    QCOMPARE(all.first(), sentences()[std::size_t(item)]);
}

void tst_ex1rules::variantsAreTheModelReordered()
{
    // Each variant says what the model says: its words, with a twin for a twin (and for the
    // table by the window "alatt" for "előtt"), in another order, with the capital moved to
    // the new first word.
    const auto words = [](const QString &sentence, int item) {
        // Drops the full stop and the case, so a capital that moved makes no difference. "A taxi a
        // fa alatt van." and "A fa alatt van a taxi." both end up as a, a, alatt, fa, taxi, van.
        QStringList list = sentence.chopped(1).toLower().split(u' ');
        for (QString &w : list) {
            if (w == QStringLiteral("felett"))
                w = QStringLiteral("fölött");
            else if (w == QStringLiteral("közt"))
                w = QStringLiteral("között");
            else if (item == 11 && w == QStringLiteral("alatt"))
                w = QStringLiteral("előtt");
        }
        // Sorting must follow the replacement of twins, because "felett" and "fölött" sort to
        // different places.
        list.sort();
        return list;
    };
    for (int item = 0; item < sentenceItemCount; ++item) {
        const QStringList &all = builtin::acceptedSentences()[std::size_t(item)];
        const QString &model = sentences()[std::size_t(item)];
        // Each item needs the model and at least one variant.
        QVERIFY(all.size() >= 2);
        // A set drops repeats, so equal sizes mean that no sentence is listed twice.
        QCOMPARE(QSet<QString>(all.begin(), all.end()).size(), all.size());
        for (const QString &v : all) {
            // The test for the full stop comes first and fails on empty text, so at(0) is reached
            // only when there is a character. It also makes sure that the one character words()
            // cuts off is the stop.
            QVERIFY2(v.endsWith(u'.') && v.at(0).isUpper() && !v.contains(QStringLiteral("  ")), qPrintable(v));
            QCOMPARE(words(v, item), words(model, item));
            // A variant that either correction altered could not be matched by a corrected answer,
            // so both must leave it as it is.
            QCOMPARE(sentencerules::capitalFirst(sentencerules::fullStop(v).text).text, v);
        }
    }
}

#include "tst_ex1rules.moc"
