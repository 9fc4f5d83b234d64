// The rules of the two gap-fill texts, without a window: every gap's accepted and refused
// answers, the stem gap, how an answer is read, which gaps leaving checks, and every
// Solution message.
#include "content/builtincontent.h"
#include "kinds/gaprules.h"
#include "texts.h"

#include <QTest>

using namespace gaprules;
using namespace builtin;

namespace {

// Picks the exercise a row is about. The helpers below test for Ex3 and take anything else as
// exercise 4, so a third enumerator would silently run against exercise 4's gaps until each of
// them knows it. The values are 0 and 1, not the exercise numbers. Where a test gets the text as a
// data column, it travels as an int and is cast back with Text(text).
enum class Text { Ex3, Ex4 };

// What Solution says of a gap that stays empty.
const QString leaveEmpty = texts::formIs + QStringLiteral("(nothing: leave this gap empty and press Enter)");

// The route by rules object: a test asks it for gap(k) and then puts its question to that gap. It
// returns by value, so a chained call such as rulesOf(t).gap(k).isRight(...) works on a temporary
// that lives until the end of that full expression. Keep the rules in a local variable when a
// later statement needs them.
GapRules rulesOf(Text text)
{
    return text == Text::Ex3 ? exercise3Rules() : exercise4Rules();
}

// The route by list, which bypasses GapRules. Several tests put the same question here and through
// rulesOf(), so a difference between the two shows up as a failure. The gap is returned by value
// because the list is local and gone after the return. k must lie within the list: 0 to 11 for
// exercise 3, 0 to 21 for exercise 4.
Gap gapOf(Text text, int k)
{
    const QList<Gap> gaps = text == Text::Ex3 ? exercise3Gaps() : exercise4Gaps();
    return gaps.at(k);
}

// One answer as a gap holds it; the stem field, which only exercise 4's gap 5 reads, as it is
// at load unless the row changes it.
struct CheckRow {
    // Becomes the data tag in the test output and selects a single row on the command line, as in
    // check:ex3_gap0_fent, so keep it unique within the table. The rows use designated
    // initializers, which must follow the order of these fields; that is why .right stands before
    // .stem in the table.
    const char *name = "";
    Text text = Text::Ex3;
    int gap = 0;
    // Left out or given as QString(), it stands for a gap with nothing in it. Qt compares a null
    // and an empty string as equal, so the rows need not tell the two apart.
    QString typed{};
    // False by default, so a row that does not mention it expects a refusal. Forgetting it on an
    // accepted answer makes the row fail instead of passing unnoticed.
    bool right = false;
    // Must stay the same word as ex4Stem().text, which stemField() pins to "francia". With this
    // default a bare "ul" in gap 5 reads "franciaul" and is refused; a row that expects "ul" to be
    // right has to set "franciá" here. QString() means that the learner emptied the field.
    QString stem = QStringLiteral("francia");
};

const CheckRow checkRows[]{
    // Exercise 3: every accepted answer of every gap.
    {.name = "ex3_gap0_fent", .text = Text::Ex3, .gap = 0, .typed = QStringLiteral("fent"), .right = true},
    {.name = "ex3_gap1_bent", .text = Text::Ex3, .gap = 1, .typed = QStringLiteral("bent"), .right = true},
    {.name = "ex3_gap2_ott", .text = Text::Ex3, .gap = 2, .typed = QStringLiteral("ott"), .right = true},
    {.name = "ex3_gap3_mellett", .text = Text::Ex3, .gap = 3, .typed = QStringLiteral("mellett"), .right = true},
    {.name = "ex3_gap3_elott_alternative", .text = Text::Ex3, .gap = 3, .typed = QStringLiteral("előtt"),
     .right = true},
    {.name = "ex3_gap3_mogott_alternative", .text = Text::Ex3, .gap = 3, .typed = QStringLiteral("mögött"),
     .right = true},
    {.name = "ex3_gap4_folott", .text = Text::Ex3, .gap = 4, .typed = QStringLiteral("fölött"), .right = true},
    {.name = "ex3_gap5_alatt", .text = Text::Ex3, .gap = 5, .typed = QStringLiteral("alatt"), .right = true},
    {.name = "ex3_gap6_elott", .text = Text::Ex3, .gap = 6, .typed = QStringLiteral("előtt"), .right = true},
    {.name = "ex3_gap7_mellett", .text = Text::Ex3, .gap = 7, .typed = QStringLiteral("mellett"), .right = true},
    {.name = "ex3_gap8_mogott", .text = Text::Ex3, .gap = 8, .typed = QStringLiteral("mögött"), .right = true},
    {.name = "ex3_gap9_elott", .text = Text::Ex3, .gap = 9, .typed = QStringLiteral("előtt"), .right = true},
    {.name = "ex3_gap9_alatt_alternative", .text = Text::Ex3, .gap = 9, .typed = QStringLiteral("alatt"),
     .right = true},
    {.name = "ex3_gap10_mellett", .text = Text::Ex3, .gap = 10, .typed = QStringLiteral("mellett"), .right = true},
    {.name = "ex3_gap11_kozott", .text = Text::Ex3, .gap = 11, .typed = QStringLiteral("között"), .right = true},
    // Exercise 3: the standard twins, which Solution does not name.
    {.name = "ex3_gap0_fenn_twin", .text = Text::Ex3, .gap = 0, .typed = QStringLiteral("fenn"), .right = true},
    {.name = "ex3_gap1_benn_twin", .text = Text::Ex3, .gap = 1, .typed = QStringLiteral("benn"), .right = true},
    {.name = "ex3_gap4_felett_twin", .text = Text::Ex3, .gap = 4, .typed = QStringLiteral("felett"), .right = true},
    {.name = "ex3_gap11_kozt_twin", .text = Text::Ex3, .gap = 11, .typed = QStringLiteral("közt"), .right = true},
    {.name = "ex3_gap11_kozt_read", .text = Text::Ex3, .gap = 11, .typed = QStringLiteral(" ko\u0308zt\u200B"),
     .right = true},
    // ... each only where its word is right, and nothing else widened.
    {.name = "ex3_gap1_fenn_wrong_gap", .text = Text::Ex3, .gap = 1, .typed = QStringLiteral("fenn")},
    {.name = "ex3_gap5_felett_wrong_gap", .text = Text::Ex3, .gap = 5, .typed = QStringLiteral("felett")},
    {.name = "ex3_gap3_kozt_wrong_gap", .text = Text::Ex3, .gap = 3, .typed = QStringLiteral("közt")},
    {.name = "ex3_gap1_kinn_not_bent", .text = Text::Ex3, .gap = 1, .typed = QStringLiteral("kinn")},
    {.name = "ex3_gap0_font_spoken", .text = Text::Ex3, .gap = 0, .typed = QStringLiteral("fönt")},
    {.name = "ex3_gap4_fole_direction", .text = Text::Ex3, .gap = 4, .typed = QStringLiteral("fölé")},
    // A visible format mark pasted into the word stays, and the word is wrong.
    {.name = "ex3_gap8_arabic_number_sign", .text = Text::Ex3, .gap = 8, .typed = QStringLiteral("m\u0600ögött")},
    {.name = "ex3_gap8_zero_width_space", .text = Text::Ex3, .gap = 8, .typed = QStringLiteral("m\u200Bögött"),
     .right = true},

    // Exercise 3: wrong words, alternatives in the wrong gap, case and accents.
    {.name = "ex3_gap0_bent_not_interchangeable", .text = Text::Ex3, .gap = 0, .typed = QStringLiteral("bent")},
    {.name = "ex3_gap0_capital", .text = Text::Ex3, .gap = 0, .typed = QStringLiteral("Fent")},
    {.name = "ex3_gap0_empty", .text = Text::Ex3, .gap = 0, .typed = QString()},
    {.name = "ex3_gap0_blanks_only", .text = Text::Ex3, .gap = 0, .typed = QStringLiteral("   ")},
    {.name = "ex3_gap0_blank_inside", .text = Text::Ex3, .gap = 0, .typed = QStringLiteral("fe nt")},
    {.name = "ex3_gap1_kint", .text = Text::Ex3, .gap = 1, .typed = QStringLiteral("kint")},
    {.name = "ex3_gap2_itt", .text = Text::Ex3, .gap = 2, .typed = QStringLiteral("itt")},
    {.name = "ex3_gap3_alatt", .text = Text::Ex3, .gap = 3, .typed = QStringLiteral("alatt")},
    {.name = "ex3_gap4_alatt_right_only_in_gap5", .text = Text::Ex3, .gap = 4, .typed = QStringLiteral("alatt")},
    {.name = "ex3_gap4_no_accents", .text = Text::Ex3, .gap = 4, .typed = QStringLiteral("folott")},
    {.name = "ex3_gap5_folott", .text = Text::Ex3, .gap = 5, .typed = QStringLiteral("fölött")},
    {.name = "ex3_gap6_mogott", .text = Text::Ex3, .gap = 6, .typed = QStringLiteral("mögött")},
    {.name = "ex3_gap7_elott", .text = Text::Ex3, .gap = 7, .typed = QStringLiteral("előtt")},
    {.name = "ex3_gap8_mellett", .text = Text::Ex3, .gap = 8, .typed = QStringLiteral("mellett")},
    {.name = "ex3_gap9_mogott_right_only_in_gap3", .text = Text::Ex3, .gap = 9, .typed = QStringLiteral("mögött")},
    {.name = "ex3_gap10_elott", .text = Text::Ex3, .gap = 10, .typed = QStringLiteral("előtt")},
    {.name = "ex3_gap11_wrong_accent", .text = Text::Ex3, .gap = 11, .typed = QStringLiteral("közőtt")},
    {.name = "ex3_gap11_capital", .text = Text::Ex3, .gap = 11, .typed = QStringLiteral("Között")},

    // Exercise 4: every gap's answer, the empty ones left empty.
    {.name = "ex4_gap0_vagyok", .text = Text::Ex4, .gap = 0, .typed = QStringLiteral("vagyok"), .right = true},
    {.name = "ex4_gap1_ok_umlaut", .text = Text::Ex4, .gap = 1, .typed = QStringLiteral("ök"), .right = true},
    {.name = "ex4_gap2_ok", .text = Text::Ex4, .gap = 2, .typed = QStringLiteral("ok"), .right = true},
    {.name = "ex4_gap3_ek", .text = Text::Ex4, .gap = 3, .typed = QStringLiteral("ek"), .right = true},
    {.name = "ex4_gap4_sz", .text = Text::Ex4, .gap = 4, .typed = QStringLiteral("sz"), .right = true},
    {.name = "ex4_gap5_ul_stem_lengthened", .text = Text::Ex4, .gap = 5, .typed = QStringLiteral("ul"),
     .right = true, .stem = QStringLiteral("franciá")},
    {.name = "ex4_gap6_ul", .text = Text::Ex4, .gap = 6, .typed = QStringLiteral("ul"), .right = true},
    {.name = "ex4_gap7_ul_umlaut", .text = Text::Ex4, .gap = 7, .typed = QStringLiteral("ül"), .right = true},
    {.name = "ex4_gap8_ek", .text = Text::Ex4, .gap = 8, .typed = QStringLiteral("ek"), .right = true},
    {.name = "ex4_gap9_empty", .text = Text::Ex4, .gap = 9, .typed = QString(), .right = true},
    {.name = "ex4_gap10_ul", .text = Text::Ex4, .gap = 10, .typed = QStringLiteral("ul"), .right = true},
    {.name = "ex4_gap11_empty", .text = Text::Ex4, .gap = 11, .typed = QString(), .right = true},
    {.name = "ex4_gap12_ul", .text = Text::Ex4, .gap = 12, .typed = QStringLiteral("ul"), .right = true},
    {.name = "ex4_gap13_ul_umlaut", .text = Text::Ex4, .gap = 13, .typed = QStringLiteral("ül"), .right = true},
    {.name = "ex4_gap14_ul", .text = Text::Ex4, .gap = 14, .typed = QStringLiteral("ul"), .right = true},
    {.name = "ex4_gap15_ul", .text = Text::Ex4, .gap = 15, .typed = QStringLiteral("ul"), .right = true},
    {.name = "ex4_gap16_van", .text = Text::Ex4, .gap = 16, .typed = QStringLiteral("van"), .right = true},
    {.name = "ex4_gap17_empty", .text = Text::Ex4, .gap = 17, .typed = QString(), .right = true},
    {.name = "ex4_gap18_empty", .text = Text::Ex4, .gap = 18, .typed = QString(), .right = true},
    {.name = "ex4_gap19_ok", .text = Text::Ex4, .gap = 19, .typed = QStringLiteral("ok"), .right = true},
    {.name = "ex4_gap20_ok", .text = Text::Ex4, .gap = 20, .typed = QStringLiteral("ok"), .right = true},
    {.name = "ex4_gap21_ek", .text = Text::Ex4, .gap = 21, .typed = QStringLiteral("ek"), .right = true},
    {.name = "ex4_gap20_blanks_around", .text = Text::Ex4, .gap = 20, .typed = QStringLiteral(" ok "),
     .right = true},
    {.name = "ex4_gap9_blanks_only", .text = Text::Ex4, .gap = 9, .typed = QStringLiteral("  "), .right = true},
    {.name = "ex4_gap6_ignores_stem_field", .text = Text::Ex4, .gap = 6, .typed = QStringLiteral("ul"),
     .right = true, .stem = QString()},

    // Exercise 4: wrong endings, and letters in the gaps that stay empty.
    {.name = "ex4_gap0_vagy", .text = Text::Ex4, .gap = 0, .typed = QStringLiteral("vagy")},
    {.name = "ex4_gap0_empty", .text = Text::Ex4, .gap = 0, .typed = QString()},
    {.name = "ex4_gap1_ok", .text = Text::Ex4, .gap = 1, .typed = QStringLiteral("ok")},
    {.name = "ex4_gap2_ok_umlaut", .text = Text::Ex4, .gap = 2, .typed = QStringLiteral("ök")},
    {.name = "ex4_gap3_ok_umlaut", .text = Text::Ex4, .gap = 3, .typed = QStringLiteral("ök")},
    {.name = "ex4_gap4_s", .text = Text::Ex4, .gap = 4, .typed = QStringLiteral("s")},
    {.name = "ex4_gap6_ul_umlaut", .text = Text::Ex4, .gap = 6, .typed = QStringLiteral("ül")},
    {.name = "ex4_gap7_ul", .text = Text::Ex4, .gap = 7, .typed = QStringLiteral("ul")},
    {.name = "ex4_gap8_ok", .text = Text::Ex4, .gap = 8, .typed = QStringLiteral("ok")},
    {.name = "ex4_gap9_ek", .text = Text::Ex4, .gap = 9, .typed = QStringLiteral("ek")},
    {.name = "ex4_gap10_ul_umlaut", .text = Text::Ex4, .gap = 10, .typed = QStringLiteral("ül")},
    {.name = "ex4_gap11_ek", .text = Text::Ex4, .gap = 11, .typed = QStringLiteral("ek")},
    {.name = "ex4_gap12_ul_capital", .text = Text::Ex4, .gap = 12, .typed = QStringLiteral("Ul")},
    {.name = "ex4_gap13_ul", .text = Text::Ex4, .gap = 13, .typed = QStringLiteral("ul")},
    {.name = "ex4_gap14_ul_umlaut", .text = Text::Ex4, .gap = 14, .typed = QStringLiteral("ül")},
    {.name = "ex4_gap15_ul_long", .text = Text::Ex4, .gap = 15, .typed = QStringLiteral("úl")},
    {.name = "ex4_gap16_vagyok", .text = Text::Ex4, .gap = 16, .typed = QStringLiteral("vagyok")},
    {.name = "ex4_gap17_ok", .text = Text::Ex4, .gap = 17, .typed = QStringLiteral("ok")},
    {.name = "ex4_gap18_ok", .text = Text::Ex4, .gap = 18, .typed = QStringLiteral("ok")},
    {.name = "ex4_gap19_ek", .text = Text::Ex4, .gap = 19, .typed = QStringLiteral("ek")},
    {.name = "ex4_gap20_ok_umlaut", .text = Text::Ex4, .gap = 20, .typed = QStringLiteral("ök")},
    {.name = "ex4_gap21_ek_long", .text = Text::Ex4, .gap = 21, .typed = QStringLiteral("ék")},

    // Exercise 4's gap 5: stem field and gap together must read "franciául", in any split.
    {.name = "ex4_gap5_ul_stem_unchanged", .text = Text::Ex4, .gap = 5, .typed = QStringLiteral("ul")},
    {.name = "ex4_gap5_whole_word_stem_emptied", .text = Text::Ex4, .gap = 5, .typed = QStringLiteral("franciául"),
     .right = true, .stem = QString()},
    {.name = "ex4_gap5_whole_word_in_stem_gap_empty", .text = Text::Ex4, .gap = 5, .typed = QString(),
     .right = true, .stem = QStringLiteral("franciául")},
    {.name = "ex4_gap5_other_split", .text = Text::Ex4, .gap = 5, .typed = QStringLiteral("l"), .right = true,
     .stem = QStringLiteral("franciáu")},
    {.name = "ex4_gap5_whole_word_stem_unchanged", .text = Text::Ex4, .gap = 5, .typed = QStringLiteral("franciául")},
    {.name = "ex4_gap5_lengthened_without_suffix", .text = Text::Ex4, .gap = 5, .typed = QString(),
     .stem = QStringLiteral("franciá")},
    {.name = "ex4_gap5_capital_stem", .text = Text::Ex4, .gap = 5, .typed = QStringLiteral("ul"),
     .stem = QStringLiteral("Franciá")},
    {.name = "ex4_gap5_ul_umlaut", .text = Text::Ex4, .gap = 5, .typed = QStringLiteral("ül"),
     .stem = QStringLiteral("franciá")},
    {.name = "ex4_gap5_blanks_around_both", .text = Text::Ex4, .gap = 5, .typed = QStringLiteral(" ul "),
     .right = true, .stem = QStringLiteral(" franciá ")},
    {.name = "ex4_gap5_blank_between", .text = Text::Ex4, .gap = 5, .typed = QStringLiteral("ul"),
     .stem = QStringLiteral("franciá u")},

    // How an answer is read: invisible characters go, letters are composed, every white-space
    // character is a blank at either end; look-alike letters stay different letters.
    {.name = "ex3_gap0_trailing_no_break_space", .text = Text::Ex3, .gap = 0, .typed = QStringLiteral("fent\u00A0"),
     .right = true},
    {.name = "ex3_gap0_trailing_tab", .text = Text::Ex3, .gap = 0, .typed = QStringLiteral("fent\t"), .right = true},
    {.name = "ex3_gap0_trailing_line_break", .text = Text::Ex3, .gap = 0, .typed = QStringLiteral("fent\n"),
     .right = true},
    {.name = "ex3_gap0_trailing_crlf", .text = Text::Ex3, .gap = 0, .typed = QStringLiteral("fent\r\n"),
     .right = true},
    {.name = "ex3_gap0_zero_width_space_inside", .text = Text::Ex3, .gap = 0, .typed = QStringLiteral("fe\u200Bnt"),
     .right = true},
    {.name = "ex3_gap0_zero_width_space_at_end", .text = Text::Ex3, .gap = 0, .typed = QStringLiteral("fent\u200B"),
     .right = true},
    {.name = "ex3_gap7_soft_hyphen", .text = Text::Ex3, .gap = 7, .typed = QStringLiteral("mel\u00ADlett"),
     .right = true},
    {.name = "ex3_gap0_direction_mark_before", .text = Text::Ex3, .gap = 0, .typed = QStringLiteral("\u200Efent"),
     .right = true},
    {.name = "ex3_gap0_direction_mark_after", .text = Text::Ex3, .gap = 0, .typed = QStringLiteral("fent\u200F"),
     .right = true},
    {.name = "ex3_gap6_decomposed_double_acute", .text = Text::Ex3, .gap = 6, .typed = QStringLiteral("elo\u030Btt"),
     .right = true},
    {.name = "ex3_gap4_decomposed_umlauts", .text = Text::Ex3, .gap = 4, .typed = QStringLiteral("fo\u0308lo\u0308tt"),
     .right = true},
    {.name = "ex3_gap6_o_tilde_for_double_acute", .text = Text::Ex3, .gap = 6, .typed = QStringLiteral("el\u00F5tt")},
    {.name = "ex3_gap9_o_tilde_for_double_acute", .text = Text::Ex3, .gap = 9, .typed = QStringLiteral("el\u00F5tt")},
    {.name = "ex3_gap4_o_circumflex_for_umlaut", .text = Text::Ex3, .gap = 4, .typed = QStringLiteral("f\u00F4l\u00F4tt")},
    {.name = "ex3_gap0_em_and_ideographic_spaces", .text = Text::Ex3, .gap = 0,
     .typed = QStringLiteral("\u2003fent\u3000"), .right = true},
    {.name = "ex3_gap0_narrow_no_break_space", .text = Text::Ex3, .gap = 0, .typed = QStringLiteral("\u202Ffent"),
     .right = true},
    {.name = "ex3_gap0_no_break_space_inside", .text = Text::Ex3, .gap = 0, .typed = QStringLiteral("fe\u00A0nt")},
    {.name = "ex3_gap0_invisible_only", .text = Text::Ex3, .gap = 0, .typed = QStringLiteral("\u200B")},
    {.name = "ex4_gap3_trailing_tab", .text = Text::Ex4, .gap = 3, .typed = QStringLiteral("ek\t"), .right = true},
    {.name = "ex4_gap1_decomposed_umlaut", .text = Text::Ex4, .gap = 1, .typed = QStringLiteral("o\u0308k"),
     .right = true},
    {.name = "ex4_gap7_u_circumflex_for_umlaut", .text = Text::Ex4, .gap = 7, .typed = QStringLiteral("\u00FBl")},
    {.name = "ex4_gap9_no_break_space_only", .text = Text::Ex4, .gap = 9, .typed = QStringLiteral("\u00A0"),
     .right = true},
    {.name = "ex4_gap11_zero_width_space_only", .text = Text::Ex4, .gap = 11, .typed = QStringLiteral("\u200B"),
     .right = true},
    {.name = "ex4_gap17_soft_hyphen_only", .text = Text::Ex4, .gap = 17, .typed = QStringLiteral("\u00AD"),
     .right = true},
    {.name = "ex4_gap18_line_break_only", .text = Text::Ex4, .gap = 18, .typed = QStringLiteral("\n"), .right = true},
    {.name = "ex4_gap9_no_break_space_and_letters", .text = Text::Ex4, .gap = 9, .typed = QStringLiteral("\u00A0ek")},
    {.name = "ex4_gap5_decomposed_stem", .text = Text::Ex4, .gap = 5, .typed = QStringLiteral("ul"), .right = true,
     .stem = QStringLiteral("francia\u0301")},
    {.name = "ex4_gap5_trailing_no_break_space", .text = Text::Ex4, .gap = 5, .typed = QStringLiteral("ul\u00A0"),
     .right = true, .stem = QStringLiteral("franciá")},
    {.name = "ex4_gap5_stem_tab_and_zero_width_space", .text = Text::Ex4, .gap = 5,
     .typed = QStringLiteral("u\u200Bl"), .right = true, .stem = QStringLiteral("\tfranciá")},
};

// One expected Solution message. It does not depend on what was typed, so the row has neither an
// answer nor a stem field.
struct SolutionRow {
    const char *name = "";
    Text text = Text::Ex3;
    int gap = 0;
    // The whole message, prefix included: texts::postpositionIs in exercise 3's rows and
    // texts::formIs in exercise 4's. Several answers are joined with " / " in the order of the
    // gap's answers list, for example "előtt / alatt" for exercise 3's gap 9.
    QString solution{};
};

// One row for each gap, 12 for exercise 3 and 22 for exercise 4. Nothing compares the length of
// this table with the gap lists, so a new gap needs its row added by hand. Gap 5 of exercise 4 is
// the odd one: its answers list holds "ul", but the message names "franciául", because the suffix
// alone would not tell the learner that the stem changes as well.
const SolutionRow solutionRows[]{
    {.name = "ex3_gap0", .text = Text::Ex3, .gap = 0, .solution = texts::postpositionIs + QStringLiteral("fent")},
    {.name = "ex3_gap1", .text = Text::Ex3, .gap = 1, .solution = texts::postpositionIs + QStringLiteral("bent")},
    {.name = "ex3_gap2", .text = Text::Ex3, .gap = 2, .solution = texts::postpositionIs + QStringLiteral("ott")},
    {.name = "ex3_gap3_three_answers", .text = Text::Ex3, .gap = 3,
     .solution = texts::postpositionIs + QStringLiteral("mellett / előtt / mögött")},
    {.name = "ex3_gap4", .text = Text::Ex3, .gap = 4,
     .solution = texts::postpositionIs + QStringLiteral("fölött")},
    {.name = "ex3_gap5", .text = Text::Ex3, .gap = 5, .solution = texts::postpositionIs + QStringLiteral("alatt")},
    {.name = "ex3_gap6", .text = Text::Ex3, .gap = 6, .solution = texts::postpositionIs + QStringLiteral("előtt")},
    {.name = "ex3_gap7", .text = Text::Ex3, .gap = 7,
     .solution = texts::postpositionIs + QStringLiteral("mellett")},
    {.name = "ex3_gap8", .text = Text::Ex3, .gap = 8,
     .solution = texts::postpositionIs + QStringLiteral("mögött")},
    {.name = "ex3_gap9_two_answers", .text = Text::Ex3, .gap = 9,
     .solution = texts::postpositionIs + QStringLiteral("előtt / alatt")},
    {.name = "ex3_gap10", .text = Text::Ex3, .gap = 10,
     .solution = texts::postpositionIs + QStringLiteral("mellett")},
    {.name = "ex3_gap11", .text = Text::Ex3, .gap = 11,
     .solution = texts::postpositionIs + QStringLiteral("között")},
    {.name = "ex4_gap0", .text = Text::Ex4, .gap = 0, .solution = texts::formIs + QStringLiteral("vagyok")},
    {.name = "ex4_gap1", .text = Text::Ex4, .gap = 1, .solution = texts::formIs + QStringLiteral("ök")},
    {.name = "ex4_gap2", .text = Text::Ex4, .gap = 2, .solution = texts::formIs + QStringLiteral("ok")},
    {.name = "ex4_gap3", .text = Text::Ex4, .gap = 3, .solution = texts::formIs + QStringLiteral("ek")},
    {.name = "ex4_gap4", .text = Text::Ex4, .gap = 4, .solution = texts::formIs + QStringLiteral("sz")},
    {.name = "ex4_gap5_whole_word", .text = Text::Ex4, .gap = 5,
     .solution = texts::formIs + QStringLiteral("franciául")},
    {.name = "ex4_gap6", .text = Text::Ex4, .gap = 6, .solution = texts::formIs + QStringLiteral("ul")},
    {.name = "ex4_gap7", .text = Text::Ex4, .gap = 7, .solution = texts::formIs + QStringLiteral("ül")},
    {.name = "ex4_gap8", .text = Text::Ex4, .gap = 8, .solution = texts::formIs + QStringLiteral("ek")},
    {.name = "ex4_gap9_empty", .text = Text::Ex4, .gap = 9, .solution = leaveEmpty},
    {.name = "ex4_gap10", .text = Text::Ex4, .gap = 10, .solution = texts::formIs + QStringLiteral("ul")},
    {.name = "ex4_gap11_empty", .text = Text::Ex4, .gap = 11, .solution = leaveEmpty},
    {.name = "ex4_gap12", .text = Text::Ex4, .gap = 12, .solution = texts::formIs + QStringLiteral("ul")},
    {.name = "ex4_gap13", .text = Text::Ex4, .gap = 13, .solution = texts::formIs + QStringLiteral("ül")},
    {.name = "ex4_gap14", .text = Text::Ex4, .gap = 14, .solution = texts::formIs + QStringLiteral("ul")},
    {.name = "ex4_gap15", .text = Text::Ex4, .gap = 15, .solution = texts::formIs + QStringLiteral("ul")},
    {.name = "ex4_gap16", .text = Text::Ex4, .gap = 16, .solution = texts::formIs + QStringLiteral("van")},
    {.name = "ex4_gap17_empty", .text = Text::Ex4, .gap = 17, .solution = leaveEmpty},
    {.name = "ex4_gap18_empty", .text = Text::Ex4, .gap = 18, .solution = leaveEmpty},
    {.name = "ex4_gap19", .text = Text::Ex4, .gap = 19, .solution = texts::formIs + QStringLiteral("ok")},
    {.name = "ex4_gap20", .text = Text::Ex4, .gap = 20, .solution = texts::formIs + QStringLiteral("ok")},
    {.name = "ex4_gap21", .text = Text::Ex4, .gap = 21, .solution = texts::formIs + QStringLiteral("ek")},
};

// What a gap holds when the learner leaves it; the stem gap is left to Next.
struct LeavingRow {
    const char *name = "";
    Text text = Text::Ex3;
    int gap = 0;
    // The raw content of the gap, before any invisible characters are removed.
    QString typed{};
    // Whether leaving the gap starts a check, not whether the answer is right: "x" in exercise 3's
    // gap 11 is a wrong word and still expects true. A row without it expects that nothing is
    // checked.
    bool checked = false;
};

// Content counts once the invisible characters are gone but before blanks are trimmed. So "  " and
// U+00A0 are checked on leaving, while U+200B or a soft hyphen alone counts as empty and is not.
// This differs from the verdict itself, for which blanks at the ends are dropped. The three stem
// gap rows expect false for a right ending, a wrong one and none, so the content does not matter
// there.
const LeavingRow leavingRows[]{
    {.name = "ex3_empty", .text = Text::Ex3, .gap = 0, .typed = QString()},
    {.name = "ex3_word", .text = Text::Ex3, .gap = 0, .typed = QStringLiteral("fent"), .checked = true},
    {.name = "ex3_wrong_word", .text = Text::Ex3, .gap = 11, .typed = QStringLiteral("x"), .checked = true},
    {.name = "ex3_blanks_count", .text = Text::Ex3, .gap = 0, .typed = QStringLiteral("  "), .checked = true},
    {.name = "ex3_no_break_space_counts", .text = Text::Ex3, .gap = 0, .typed = QStringLiteral("\u00A0"),
     .checked = true},
    {.name = "ex3_zero_width_space_only", .text = Text::Ex3, .gap = 0, .typed = QStringLiteral("\u200B")},
    {.name = "ex3_soft_hyphen_only", .text = Text::Ex3, .gap = 3, .typed = QStringLiteral("\u00AD")},
    {.name = "ex4_word", .text = Text::Ex4, .gap = 4, .typed = QStringLiteral("sz"), .checked = true},
    {.name = "ex4_empty_answer_gap_left_empty", .text = Text::Ex4, .gap = 9, .typed = QString()},
    {.name = "ex4_empty_answer_gap_with_letter", .text = Text::Ex4, .gap = 9, .typed = QStringLiteral("x"),
     .checked = true},
    {.name = "ex4_stem_gap_with_word", .text = Text::Ex4, .gap = 5, .typed = QStringLiteral("ul")},
    {.name = "ex4_stem_gap_with_wrong_word", .text = Text::Ex4, .gap = 5, .typed = QStringLiteral("xy")},
    {.name = "ex4_stem_gap_empty", .text = Text::Ex4, .gap = 5, .typed = QString()},
    {.name = "ex4_gap6_beside_the_stem", .text = Text::Ex4, .gap = 6, .typed = QStringLiteral("ul"),
     .checked = true},
};

// Feeds one of the tables above to a test slot. The array is taken by reference so that N is
// deduced from it and the loop follows the table as rows come and go; a pointer would lose the
// length. Only the row's index goes into the test data, so the slot has to look it up in the very
// table that its _data slot passed here.
template<typename Row, std::size_t N>
void addRows(const Row (&rows)[N])
{
    // Columns have to be declared before the first newRow(). The name and the type must match
    // QFETCH(int, row) in the slots that read it.
    QTest::addColumn<int>("row");
    // The index is converted to int because a value streamed into a row must have exactly the type
    // of its column, and std::size_t is not int.
    for (std::size_t i = 0; i < N; ++i)
        QTest::newRow(rows[i].name) << int(i);
}

// Written out as numbers instead of taken from the lists, so that the loop using it still asks for
// every expected gap if a list gets shorter. gapsInReadingOrder_data() holds the same 12 and 22;
// change them together.
int gapCountOf(Text text)
{
    return text == Text::Ex3 ? 12 : 22;
}

} // namespace

// Qt Test runs the private slots in the order they are declared. For a slot x it first calls
// x_data(), if there is one, and then x() once per row; the _data slots are not run as tests
// themselves. The class has no members and the tables are const, so no test depends on another
// having run before it.
class tst_gaprules : public QObject {
    Q_OBJECT
private slots:
    // Has to name the table that check() indexes. With another one the indexes would still be
    // valid ints but would point at unrelated rows. The same goes for solution_data() and
    // leavingChecks_data().
    void check_data() { addRows(checkRows); }
    void check();
    void solution_data() { addRows(solutionRows); }
    void solution();
    void solutionNamesWhatTheCheckAccepts_data();
    void solutionNamesWhatTheCheckAccepts();
    void leavingChecks_data() { addRows(leavingRows); }
    void leavingChecks();

    // These _data slots put the values themselves into columns instead of the index of a table
    // row. stemField() and placeWords() have no _data slot and run once.
    void gapsInReadingOrder_data();
    void gapsInReadingOrder();
    void answersOfEachGap_data();
    void answersOfEachGap();
    void stemField();
    void compared_data();
    void compared();
    void placeWords();
};

// Puts each answer to the gap by both routes and then checks that compared() explains the verdict.
// A failing QCOMPARE leaves the function at once, so the later checks of that row are skipped, but
// the other rows still run.
void tst_gaprules::check()
{
    QFETCH(int, row);
    const CheckRow &r = checkRows[row];
    // The stem is passed for every gap, as a caller may not know which one reads it. Gaps other
    // than exercise 4's gap 5 must ignore it; the row ex4_gap6_ignores_stem_field passes an empty
    // one and still expects "ul" to be right.
    QCOMPARE(gapOf(r.text, r.gap).isRight(r.typed, r.stem), r.right);
    // The window asks its rules by index, with the same outcome.
    QCOMPARE(rulesOf(r.text).gap(r.gap).isRight(r.typed, r.stem), r.right);
    // What the check compares, as the diagnosis of a wrong answer is given it.
    const Compared c = rulesOf(r.text).gap(r.gap).compared(r.typed, r.stem);
    // Ties the verdict to the explanation: an answer is right exactly when the text as read is
    // among the accepted ones. For "ul" behind the unchanged stem, c.answer is "franciaul" and
    // c.accepted holds only "franciául", so contains() gives false, as the row expects.
    QCOMPARE(c.accepted.contains(c.answer), r.right);
    QCOMPARE(gapOf(r.text, r.gap).compared(r.typed, r.stem), c);
}

// Checks the message twice against the same expected string: as the rules build it in one call,
// and put together from its two parts.
void tst_gaprules::solution()
{
    QFETCH(int, row);
    const SolutionRow &r = solutionRows[row];
    const GapRules rules = rulesOf(r.text);
    QCOMPARE(rules.solution(r.gap), r.solution);
    // Shows that the message is nothing but the prefix followed by the gap's own text.
    // solutionNamesWhatTheCheckAccepts() relies on this split when it takes solutionAnswer() as
    // something to type, since a prefix in it would make every answer wrong.
    QCOMPARE(rules.solutionPrefix() + gapOf(r.text, r.gap).solutionAnswer(), r.solution);
}

// Generates a row for every gap of both texts, 12 + 22 = 34, so this test does not depend on
// anyone keeping a table complete.
void tst_gaprules::solutionNamesWhatTheCheckAccepts_data()
{
    QTest::addColumn<int>("text");
    QTest::addColumn<int>("gap");
    for (const Text text : {Text::Ex3, Text::Ex4}) {
        // addRow() formats its tag like printf. The exercise number is spelled out as 3 or 4
        // because int(text) would give 0 or 1; the tags run from ex3_gap0 to ex4_gap21.
        for (int k = 0; k < gapCountOf(text); ++k)
            QTest::addRow("ex%d_gap%d", text == Text::Ex3 ? 3 : 4, k) << int(text) << k;
    }
}

void tst_gaprules::solutionNamesWhatTheCheckAccepts()
{
    // Typing what Solution names, as it names it, is right: for the stem's gap the whole word,
    // with the stem field emptied.
    QFETCH(int, text);
    QFETCH(int, gap);
    const Gap g = gapOf(Text(text), gap);
    const QString named = g.solutionAnswer();
    // Answers are joined with " / ", so an empty answer between two others would show as "a /  /
    // b", with two blanks in a row and nothing for the learner to read there.
    QVERIFY2(!named.contains(QStringLiteral("  ")), qPrintable(named));
    // A gap that stays empty is named by what to do with it.
    if (g.answers == QStringList{QString()}) {
        // The same sentence as in leaveEmpty, but without texts::formIs, because solutionAnswer()
        // leaves the prefix out. A change of wording has to be made in both places.
        QCOMPARE(named, QStringLiteral("(nothing: leave this gap empty and press Enter)"));
        QVERIFY(g.isRight(QString(), QString()));
        // The sentence is an instruction, not an answer: typed into the gap it must be refused,
        // like any other letters there.
        QVERIFY(!g.isRight(named, QString()));
        // Without this return the loop below would get the instruction as a single piece, since it
        // contains no " / ", and would fail by demanding that it be accepted.
        return;
    }
    // Takes the message apart at the separator that joined it: "mellett / előtt / mögött" gives
    // three words to try, and a lone answer gives one piece. The stem is passed empty because gap
    // 5 names the whole word; behind "francia" it would read "franciafranciául" and be refused.
    for (const QString &answer : named.split(QStringLiteral(" / ")))
        QVERIFY2(g.isRight(answer, QString()), qPrintable(answer));
}

// isCheckedOnLeaving() gets only the typed text, neither the stem nor a verdict. The gap has to
// know by itself that a stem stands in front of it, and so answers false even for "ul" in gap 5.
void tst_gaprules::leavingChecks()
{
    QFETCH(int, row);
    const LeavingRow &r = leavingRows[row];
    QCOMPARE(gapOf(r.text, r.gap).isCheckedOnLeaving(r.typed), r.checked);
    QCOMPARE(rulesOf(r.text).gap(r.gap).isCheckedOnLeaving(r.typed), r.checked);
}

void tst_gaprules::gapsInReadingOrder_data()
{
    QTest::addColumn<int>("text");
    QTest::addColumn<int>("count");
    // The count is stated here independently of the list under test, so that a lost or added gap
    // fails the size check.
    QTest::newRow("ex3") << int(Text::Ex3) << 12;
    QTest::newRow("ex4") << int(Text::Ex4) << 22;
}

void tst_gaprules::gapsInReadingOrder()
{
    // Each gap names its own index, and only exercise 4's gap 5 has the stem in front of it.
    QFETCH(int, text);
    QFETCH(int, count);
    const QList<Gap> gaps = Text(text) == Text::Ex3 ? exercise3Gaps() : exercise4Gaps();
    // Must come before the loop: on a mismatch QCOMPARE returns, and so at(k) is not called with
    // an index past the end of a list that is too short.
    QCOMPARE(gaps.size(), count);
    for (int k = 0; k < count; ++k) {
        // Keeps a gap's own index equal to its place in the list, the number by which gapOf() and
        // the rows of this file address it.
        QCOMPARE(gaps.at(k).index, k);
        // The right side is false for each gap of exercise 3, and in exercise 4 true for k == 5
        // alone, so both a missing stem and a stray one fail.
        QCOMPARE(gaps.at(k).stem.has_value(), Text(text) == Text::Ex4 && k == 5);
        // A gap whose right answer is nothing still has a list of one element, the empty string.
        // An empty list would mean that no answer at all is listed, which is a different thing and
        // not allowed.
        QVERIFY(!gaps.at(k).answers.isEmpty());
    }
}

// Picks the gaps whose lists differ in kind: one answer, several, the suffix without its stem, and
// the empty answer. The lists leave out the twins: "fenn" is accepted in exercise 3's gap 0 but
// belongs to the gap's variants, not to its answers, which is why Solution does not name it.
void tst_gaprules::answersOfEachGap_data()
{
    QTest::addColumn<int>("text");
    QTest::addColumn<int>("gap");
    QTest::addColumn<QStringList>("answers");
    // Each accepted answer once, the first the one the text was written with; elsewhere the one answer.
    QTest::newRow("ex3_gap0") << int(Text::Ex3) << 0 << QStringList{QStringLiteral("fent")};
    QTest::newRow("ex3_gap3_three") << int(Text::Ex3) << 3
                                    << QStringList{QStringLiteral("mellett"), QStringLiteral("előtt"),
                                                   QStringLiteral("mögött")};
    QTest::newRow("ex3_gap9_two") << int(Text::Ex3) << 9
                                  << QStringList{QStringLiteral("előtt"), QStringLiteral("alatt")};
    QTest::newRow("ex3_gap11") << int(Text::Ex3) << 11 << QStringList{QStringLiteral("között")};
    QTest::newRow("ex4_gap5_ending_alone") << int(Text::Ex4) << 5 << QStringList{QStringLiteral("ul")};
    QTest::newRow("ex4_gap9_empty") << int(Text::Ex4) << 9 << QStringList{QString()};
}

void tst_gaprules::answersOfEachGap()
{
    QFETCH(int, text);
    QFETCH(int, gap);
    QFETCH(QStringList, answers);
    // QStringList compares element by element, so the order counts too. It is the order in which
    // Solution names the answers.
    QCOMPARE(gapOf(Text(text), gap).answers, answers);
}

// Pins the one stem and checks that the gap and the rules object both hand out the same one as
// ex4Stem().
void tst_gaprules::stemField()
{
    const Stem &stem = ex4Stem();
    // The rows above address the stem gap as 5 directly. If the stem moves to another gap, they
    // have to move with it.
    QCOMPARE(stem.gap, 5);
    QCOMPARE(stem.text, QStringLiteral("francia"));
    // The last letter of the stem changes as well: "franciá" + "ul" gives this word, while the
    // field as loaded gives "franciaul". Hence the learner has to edit the field and cannot just
    // add the suffix.
    QCOMPARE(stem.answer, QStringLiteral("franciául"));
    // The list keeps the suffix alone; the check of gap 5 reads the stem field with it.
    QCOMPARE(gapOf(Text::Ex4, 5).answers, QStringList{QStringLiteral("ul")});
    QVERIFY(!gapOf(Text::Ex4, 5).isRight(QStringLiteral("ul"), stem.text));
    // The stem is wrapped in an optional so that both sides of the comparison have the same type.
    // An absent stem compares unequal to it and fails here without being dereferenced.
    QCOMPARE(gapOf(Text::Ex4, 5).stem, std::optional<Stem>(stem));
    QCOMPARE(exercise4Rules().stem(), std::optional<Stem>(stem));
    QVERIFY(!exercise3Rules().stem());
}

// Spells out both halves of what compared() returns, the answer as read and the list it is held
// against. check() only tests whether one contains the other, which could hold with both halves
// wrong in the same way.
void tst_gaprules::compared_data()
{
    QTest::addColumn<int>("text");
    QTest::addColumn<int>("gap");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stem");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("accepted");
    const QStringList gap3{QStringLiteral("mellett"), QStringLiteral("előtt"), QStringLiteral("mögött")};
    // Traced: U+200B is removed, o with U+030B is composed to ő, and the blank in front and the
    // tab at the end are trimmed, which leaves "előtt".
    QTest::newRow("ex3_read_and_trimmed") << int(Text::Ex3) << 3 << QStringLiteral(" elo\u030Btt\u200B\t")
                                          << QString() << QStringLiteral("előtt") << gap3;
    // Trimming takes the blank, but the capital stays, so the answer is still wrong. The accepted
    // list shows that a gap's variants are included here, after its answers, unlike in the list
    // that Solution names.
    QTest::newRow("ex3_wrong_kept_as_typed") << int(Text::Ex3) << 0 << QStringLiteral("Fent ") << QString()
                                             << QStringLiteral("Fent")
                                             << QStringList{QStringLiteral("fent"), QStringLiteral("fenn")};
    QTest::newRow("ex4_empty_gap") << int(Text::Ex4) << 9 << QStringLiteral("  ") << QString() << QString()
                                   << QStringList{QString()};
    // The two fields are trimmed one by one and then joined. Joining first would leave the blanks
    // between them inside the word, as " francia  ul", and trimming the ends could no longer
    // remove them. The accepted text is the whole word, not the "ul" of the gap's answers.
    QTest::newRow("ex4_stem_joined") << int(Text::Ex4) << 5 << QStringLiteral(" ul") << QStringLiteral(" francia ")
                                     << QStringLiteral("franciaul") << QStringList{QStringLiteral("franciául")};
    QTest::newRow("ex4_stem_emptied") << int(Text::Ex4) << 5 << QStringLiteral("franciául") << QString()
                                      << QStringLiteral("franciául") << QStringList{QStringLiteral("franciául")};
    QTest::newRow("ex4_stem_ignored_elsewhere") << int(Text::Ex4) << 6 << QStringLiteral("ül")
                                                << QStringLiteral("francia") << QStringLiteral("ül")
                                                << QStringList{QStringLiteral("ul")};
}

// Asks by the rules route only; check() already requires the list route to give an equal result
// for its rows.
void tst_gaprules::compared()
{
    QFETCH(int, text);
    QFETCH(int, gap);
    QFETCH(QString, typed);
    QFETCH(QString, stem);
    QFETCH(QString, answer);
    QFETCH(QStringList, accepted);
    const Compared c = rulesOf(Text(text)).gap(gap).compared(typed, stem);
    QCOMPARE(c.answer, answer);
    QCOMPARE(c.accepted, accepted);
}

// Builds the expected words from the gaps themselves, so a new answer or variant is expected here
// without further ado, and then pins the sizes and contents that this derivation would otherwise
// take on trust.
void tst_gaprules::placeWords()
{
    // Every answer of exercise 3's gaps, and the words of place its text gives; exercise 4's
    // endings are none.
    QStringList answers;
    QStringList variants;
    for (const Gap &gap : exercise3Gaps()) {
        answers << gap.answers;
        variants << gap.variants;
    }
    // Words recur between gaps, "mellett" for instance in gaps 3, 7 and 10, while the expected
    // list holds each word once.
    answers.removeDuplicates();
    // The three words added by hand are answers or variants of no gap, so they cannot be collected
    // from the list. Together that makes 9 + 4 + 3 = 16 words.
    QStringList expected = answers + variants
                           + QStringList{QStringLiteral("lent"), QStringLiteral("kint"), QStringLiteral("itt")};
    // Both lists are sorted so that the order of placeWords() does not matter. Unlike a comparison
    // of sets, this still fails if a word is returned twice.
    expected.sort();
    QStringList words = exercise3Rules().placeWords();
    words.sort();
    QCOMPARE(words, expected);
    // Counted after the duplicates are gone: fent, bent, ott, mellett, előtt, mögött, fölött,
    // alatt, között.
    QCOMPARE(answers.size(), 9);
    // The extra parentheses are needed because the preprocessor does not see braces as grouping;
    // without them the commas inside the list would split it into several macro arguments. The
    // variants are not made unique first, so one listed for two gaps would fail here.
    QCOMPARE(variants, (QStringList{QStringLiteral("fenn"), QStringLiteral("benn"), QStringLiteral("felett"),
                                    QStringLiteral("közt")}));
    QVERIFY(exercise4Rules().placeWords().isEmpty());
}

// Provides a main() that creates no application object, so nothing tested here may need one, such
// as widgets or an event loop. The moc output included below is needed because a class with
// Q_OBJECT is defined in this source file, and it has to come after that class.
QTEST_APPLESS_MAIN(tst_gaprules)
#include "tst_gaprules.moc"
