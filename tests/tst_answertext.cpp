// The one way every exercise reads an answer: what the learner sees is what counts.
#include "core/answertext.h"

#include <QElapsedTimer>
#include <QTest>

// Runs the text helpers of answertext over tables of characters: read drops what shows nothing and
// composes letters with their marks, isBlank classes one character, trimBlanks cuts blanks at the
// ends, and squeezeBlanks turns each run of blanks into one plain space. Qt Test calls a slot once
// for each row of the slot of the same name ending in _data, and QFETCH picks that row's values by
// column name. The rows carry no state from one to the next. The last slot has no table and
// measures time on a very long input.
class tst_answertext : public QObject {
    Q_OBJECT
private slots:
    void read_data();
    void read();
    // Borrows the rows of read, so a row added there is also checked for a stable second reading.
    void readTwiceChangesNothing_data() { read_data(); }
    void readTwiceChangesNothing();
    void blanks_data();
    void blanks();
    void trimBlanks_data();
    void trimBlanks();
    void squeezeBlanks_data();
    void squeezeBlanks();
    void squeezeIsLinear();
};

void tst_answertext::read_data()
{
    // The column names and types must match the QFETCH lines of both slots that use this table; a
    // mismatch stops the test at run time.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("read");
    QTest::newRow("plain") << QStringLiteral("előtt") << QStringLiteral("előtt");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("decomposed_a_acute") << QStringLiteral("a\u0301ll") << QStringLiteral("áll");
    QTest::newRow("decomposed_o_double_acute") << QStringLiteral("elo\u030Btt") << QStringLiteral("előtt");
    QTest::newRow("decomposed_capital_u_double_acute") << QStringLiteral("U\u030B") << QStringLiteral("Ű");
    QTest::newRow("zero_width_space") << QStringLiteral("fe\u200Bnt") << QStringLiteral("fent");
    QTest::newRow("soft_hyphen") << QStringLiteral("mel\u00ADlett") << QStringLiteral("mellett");
    QTest::newRow("direction_marks") << QStringLiteral("\u200Ffent\u200E") << QStringLiteral("fent");
    QTest::newRow("byte_order_mark") << QStringLiteral("\uFEFFott") << QStringLiteral("ott");
    QTest::newRow("word_joiner") << QStringLiteral("ül\u2060ök") << QStringLiteral("ülök");
    QTest::newRow("control_characters") << QStringLiteral("v\u0001a\u001Bn\u007F") << QStringLiteral("van");
    // A mark kept from its letter by an invisible character still joins it.
    QTest::newRow("mark_after_invisible") << QStringLiteral("a\u200B\u0301") << QStringLiteral("á");
    // Tab, CR and LF are control characters too, but they count as blanks, so read must leave them
    // for trimBlanks and squeezeBlanks.
    QTest::newRow("tab_and_line_breaks_stay") << QStringLiteral("a\tb\r\nc") << QStringLiteral("a\tb\r\nc");
    QTest::newRow("no_break_space_stays") << QStringLiteral("a\u00A0b") << QStringLiteral("a\u00A0b");
    QTest::newRow("c1_control") << QStringLiteral("v\u0099an") << QStringLiteral("van");
    // U+0085 lies in the same control range as U+0099 above, yet it stays because isBlank accepts
    // it.
    QTest::newRow("next_line_is_a_blank") << QStringLiteral("a\u0085b") << QStringLiteral("a\u0085b");
    // U+02FF is the last code before the combining marks, which start at U+0300; these two are
    // signs of their own and must not join a letter.
    QTest::newRow("spacing_marks_below_combining_stay") << QStringLiteral("\u02C7\u02FF") << QStringLiteral("\u02C7\u02FF");
    // Unicode has no single character for ő with an acute, so composing leaves both codes in
    // place; the next row has one, U+01FA.
    QTest::newRow("latin_extended_then_mark") << QStringLiteral("\u0151\u0301") << QStringLiteral("\u0151\u0301");
    QTest::newRow("latin1_letter_then_mark_composes") << QStringLiteral("\u00C5\u0301") << QStringLiteral("\u01FA");
    // Look-alikes are other letters, and stay what they are.
    QTest::newRow("o_tilde_is_not_o_double_acute") << QStringLiteral("elõtt") << QStringLiteral("elõtt");
    QTest::newRow("u_circumflex_is_not_u_double_acute") << QStringLiteral("fûl") << QStringLiteral("fûl");
    QTest::newRow("letter_outside_basic_plane") << QStringLiteral("a\U0001F600b") << QStringLiteral("a\U0001F600b");
    // U+E0041 takes two UTF-16 units, and both must go: removing by single units would miss it or
    // leave half a pair.
    QTest::newRow("invisible_outside_basic_plane") << QStringLiteral("a\U000E0041b") << QStringLiteral("ab");
    QTest::newRow("lone_surrogate_kept") << QString(QChar(0xD800)) + QStringLiteral("x")
                                         << QString(QChar(0xD800)) + QStringLiteral("x");
    // Once the zero-width space is out, the two halves are one invisible tag character.
    QTest::newRow("halves_joined_by_a_removal") << QStringLiteral("a") + QChar(0xDB40) + QChar(0x200B) + QChar(0xDC01)
                                                       + QStringLiteral("b")
                                                << QStringLiteral("ab");
    // The prepended concatenation marks are format characters that show a sign: they stay, and
    // make the answer as wrong as it looks.
    QTest::newRow("arabic_number_sign_stays") << QStringLiteral("m\u0600ögött") << QStringLiteral("m\u0600ögött");
    QTest::newRow("arabic_marks_stay") << QStringLiteral("\u0601\u0602\u0603\u0604\u0605fent\u06DD")
                                       << QStringLiteral("\u0601\u0602\u0603\u0604\u0605fent\u06DD");
    QTest::newRow("syriac_abbreviation_mark_stays") << QStringLiteral("\u070Fott") << QStringLiteral("\u070Fott");
    QTest::newRow("arabic_mark_above_stays") << QStringLiteral("itt\u08E2") << QStringLiteral("itt\u08E2");
    // These two signs lie above U+FFFF, so the exception for visible format characters has to look
    // at whole code points, not at single UTF-16 units.
    QTest::newRow("kaithi_number_signs_stay") << QStringLiteral("a\U000110BDb\U000110CDc")
                                              << QStringLiteral("a\U000110BDb\U000110CDc");
    QTest::newRow("invisible_format_beside_visible_one") << QStringLiteral("\u200B\u0600\u200Dx")
                                                         << QStringLiteral("\u0600x");
    // The counterpart of the tag character row: with the soft hyphen out, D83D and DE00 form
    // U+1F600, which is visible and stays.
    QTest::newRow("halves_joined_into_a_letter") << QString(QChar(0xD83D)) + QChar(0x00AD) + QChar(0xDE00)
                                                 << QStringLiteral("\U0001F600");
}

void tst_answertext::read()
{
    QFETCH(QString, typed);
    QFETCH(QString, read);
    // The local variable read hides the slot of that name; the qualified call reaches the function
    // under test.
    QCOMPARE(answertext::read(typed), read);
}

// A reading that removed characters without looking at what then became neighbours would fail
// here: the first call would leave a new tag character or a loose mark, and the second would
// change it.
void tst_answertext::readTwiceChangesNothing()
{
    QFETCH(QString, typed);
    const QString once = answertext::read(typed);
    QCOMPARE(answertext::read(once), once);
}

void tst_answertext::blanks_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("blank");
    // U+200A ends the run of typographic spaces that starts at U+2000; U+200B, one further, is in
    // the list of non-blanks below.
    for (int code : {0x20, 0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x85, 0xA0, 0x1680, 0x2000, 0x2005, 0x200A, 0x2028, 0x2029,
                     0x202F, 0x205F, 0x3000})
        QTest::addRow("U+%04X", code) << code << true;
    // The invisible characters here are removed by read, so they must not count as blanks as well.
    // The row name is the code in hex, as in U+0061 for the letter a.
    for (int code : {0x200B, 0x00AD, 0x200E, 0xFEFF, int(u'a'), int(u'.'), int(u'_'), 0x2060})
        QTest::addRow("U+%04X", code) << code << false;
}

void tst_answertext::blanks()
{
    QFETCH(int, code);
    QFETCH(bool, blank);
    QCOMPARE(answertext::isBlank(QChar(code)), blank);
}

void tst_answertext::trimBlanks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("trimmed");
    QTest::newRow("spaces") << QStringLiteral("  fent  ") << QStringLiteral("fent");
    QTest::newRow("no_break_space") << QStringLiteral("fent\u00A0") << QStringLiteral("fent");
    QTest::newRow("tab") << QStringLiteral("\tfent") << QStringLiteral("fent");
    QTest::newRow("line_breaks") << QStringLiteral("fent\r\n") << QStringLiteral("fent");
    QTest::newRow("ideographic_space") << QStringLiteral("\u3000fent") << QStringLiteral("fent");
    // Only the ends are cut: the no-break space and the space between a and b both stay, neither
    // replaced nor merged.
    QTest::newRow("inside_stays") << QStringLiteral(" a\u00A0 b ") << QStringLiteral("a\u00A0 b");
    QTest::newRow("only_blanks") << QStringLiteral(" \t\u00A0\n") << QString();
    QTest::newRow("empty") << QString() << QString();
    // Trimming stops at the first character that is not a blank, even an invisible one, so blanks
    // behind it are reached only if read has removed it first.
    QTest::newRow("invisible_is_not_a_blank") << QStringLiteral("\u200Bfent") << QStringLiteral("\u200Bfent");
}

void tst_answertext::trimBlanks()
{
    QFETCH(QString, text);
    QFETCH(QString, trimmed);
    QCOMPARE(answertext::trimBlanks(text), trimmed);
}

void tst_answertext::squeezeBlanks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("squeezed");
    QTest::newRow("doubled") << QStringLiteral("A  taxi   a fa") << QStringLiteral("A taxi a fa");
    QTest::newRow("mixed_kinds") << QStringLiteral("A \t\u00A0taxi") << QStringLiteral("A taxi");
    // A run of one is replaced too: U+00A0 becomes U+0020, so the result can be compared with text
    // typed with ordinary spaces.
    QTest::newRow("single_other_blank") << QStringLiteral("A\u00A0taxi") << QStringLiteral("A taxi");
    QTest::newRow("line_break") << QStringLiteral("A\ntaxi") << QStringLiteral("A taxi");
    // The ends keep one space each, since cutting them is the work of trimBlanks.
    QTest::newRow("at_both_ends") << QStringLiteral("  A  ") << QStringLiteral(" A ");
    QTest::newRow("none") << QStringLiteral("Ataxi") << QStringLiteral("Ataxi");
    QTest::newRow("empty") << QString() << QString();
}

void tst_answertext::squeezeBlanks()
{
    QFETCH(QString, text);
    QFETCH(QString, squeezed);
    QCOMPARE(answertext::squeezeBlanks(text), squeezed);
}

void tst_answertext::squeezeIsLinear()
{
    // A quadratic squeeze takes minutes on this; one pass takes milliseconds.
    const QString blanks(2'000'000, u' ');
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(answertext::squeezeBlanks(QStringLiteral("A") + blanks + QStringLiteral("b")), QStringLiteral("A b"));
    // Blanks survive read, so the length must be the letter A plus all 2,000,000 spaces.
    QCOMPARE(answertext::read(QStringLiteral("A") + blanks).size(), blanks.size() + 1);
    // The limit covers both calls together; on failure the message gives the milliseconds taken.
    QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
}

QTEST_MAIN(tst_answertext)
#include "tst_answertext.moc"
