// The widget-free rules of exercise 1: blank squeeze, trimming, the capital-letter and
// full-stop corrections, and the content of the 17 items.
#include "ex1/sentencerules.h"

#include <QElapsedTimer>
#include <QTest>

using namespace sentencerules;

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

    void sentencesNeedNoCorrection();
    void hintsNameTheSentencesNounsInOrder();
    void doubleAcuteLetters_data();
    void doubleAcuteLetters();
};

void tst_ex1rules::squeezeBlanks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("squeezed");
    QTest::newRow("empty") << "" << "";
    QTest::newRow("no_blanks") << "abc" << "abc";
    QTest::newRow("single_blanks_kept") << "A fa a h" << "A fa a h";
    QTest::newRow("doubled_inside") << "A  fa" << "A fa";
    QTest::newRow("odd_run") << "A     fa" << "A fa";
    QTest::newRow("several_runs") << "A  taxi   a    fa" << "A taxi a fa";
    QTest::newRow("leading_run") << "   A" << " A";
    QTest::newRow("trailing_run") << "A.    " << "A. ";
    QTest::newRow("blanks_only") << "      " << " ";
    QTest::newRow("one_blank") << " " << " ";
    QTest::newRow("tabs_are_not_blanks") << "A\t\tfa \t  x" << "A\t\tfa \t x";
    QTest::newRow("accented_letters_kept") << QStringLiteral("el\u0151tt  \u00E1gy") << QStringLiteral("el\u0151tt \u00E1gy");
}

void tst_ex1rules::squeezeBlanks()
{
    QFETCH(QString, text);
    QFETCH(QString, squeezed);
    QCOMPARE(sentencerules::squeezeBlanks(text), squeezed);
}

void tst_ex1rules::squeezeIsLinear_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("squeezed");
    const QString run(2'000'000, u' ');
    QTest::newRow("one_long_run") << QStringLiteral("A") + run + QStringLiteral("fa.") << QStringLiteral("A fa.");
    QTest::newRow("many_pairs") << QStringLiteral("a  ").repeated(700'000) << QStringLiteral("a ").repeated(700'000);
}

void tst_ex1rules::squeezeIsLinear()
{
    // Replacing the first pair again and again takes hours on texts of this size.
    QFETCH(QString, text);
    QFETCH(QString, squeezed);
    QElapsedTimer timer;
    timer.start();
    const QString result = sentencerules::squeezeBlanks(text);
    const qint64 elapsed = timer.elapsed();
    QCOMPARE(result, squeezed);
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
    QTest::newRow("tab_is_text") << "\tA fa.\t " << "\tA fa.\t";
    QTest::newRow("line_break_is_text") << " A\n" << "A\n";
    QTest::newRow("no_break_space_is_text") << QStringLiteral("\u00A0A ") << QStringLiteral("\u00A0A");
}

void tst_ex1rules::trimBlanks()
{
    QFETCH(QString, text);
    QFETCH(QString, trimmed);
    QCOMPARE(sentencerules::trimBlanks(text), trimmed);
}

void tst_ex1rules::capitalFirst_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("corrected");
    QTest::addColumn<bool>("warn");
    QTest::newRow("small_a") << "a taxi" << "A taxi" << true;
    QTest::newRow("capital_kept") << "Az asztal" << "Az asztal" << false;
    QTest::newRow("only_first_letter") << "az asztal" << "Az asztal" << true;
    QTest::newRow("a_acute") << QStringLiteral("\u00E1gy") << QStringLiteral("\u00C1gy") << true;
    QTest::newRow("o_double_acute") << QStringLiteral("\u0151 van") << QStringLiteral("\u0150 van") << true;
    QTest::newRow("u_double_acute") << QStringLiteral("\u0171r") << QStringLiteral("\u0170r") << true;
    QTest::newRow("o_umlaut") << QStringLiteral("\u00F6t") << QStringLiteral("\u00D6t") << true;
    QTest::newRow("i_acute") << QStringLiteral("\u00EDr") << QStringLiteral("\u00CDr") << true;
    QTest::newRow("capital_o_double_acute_kept") << QStringLiteral("\u0150 van") << QStringLiteral("\u0150 van")
                                                 << false;
    QTest::newRow("leading_blanks_trimmed") << "   a fa  " << "A fa" << true;
    QTest::newRow("trimmed_without_warning") << "  A fa  " << "A fa" << false;
    QTest::newRow("digit") << "3 fa" << "3 fa" << false;
    QTest::newRow("full_stop") << "." << "." << false;
    QTest::newRow("empty") << "" << "" << false;
    QTest::newRow("blanks_only") << "    " << "" << false;
    QTest::newRow("beyond_the_basic_plane") << QStringLiteral("\U00010428x") << QStringLiteral("\U00010400x") << true;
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
    QTest::newRow("trailing_blanks_then_stop") << "A fa.   " << "A fa." << false;
    QTest::newRow("blanks_before_missing_stop") << "  A fa  " << "A fa." << true;
    QTest::newRow("empty") << "" << "." << true;
    QTest::newRow("blanks_only") << "   " << "." << true;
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

void tst_ex1rules::sentencesNeedNoCorrection()
{
    // Every model sentence is what the corrections make of a right answer.
    for (int i = 0; i < ItemCount; ++i) {
        const QString &s = sentences()[std::size_t(i)];
        QVERIFY2(s.startsWith(QStringLiteral("A ")) || s.startsWith(QStringLiteral("Az ")), qPrintable(s));
        QCOMPARE(sentencerules::squeezeBlanks(s), s);
        const Corrected capital = sentencerules::capitalFirst(s);
        QCOMPARE(capital.text, s);
        QVERIFY(!capital.warn);
        const Corrected stop = sentencerules::fullStop(s);
        QCOMPARE(stop.text, s);
        QVERIFY(!stop.warn);
        QVERIFY(s.endsWith(QStringLiteral(" van.")));
    }
}

void tst_ex1rules::hintsNameTheSentencesNounsInOrder()
{
    // Hint and sentence of one index must belong to the same picture.
    for (int i = 0; i < ItemCount; ++i) {
        const QString &sentence = sentences()[std::size_t(i)];
        const QStringList nouns = nounHints()[std::size_t(i)].split(QStringLiteral(", "));
        QVERIFY2(nouns.size() >= 2, qPrintable(nounHints()[std::size_t(i)]));
        qsizetype from = 0;
        for (const QString &noun : nouns) {
            const qsizetype at = sentence.indexOf(noun, from, Qt::CaseInsensitive);
            QVERIFY2(at >= 0, qPrintable(QStringLiteral("%1: %2 in %3").arg(i).arg(noun, sentence)));
            from = at + noun.size();
        }
    }
    QCOMPARE(nounHints()[16], QStringLiteral("l\u00E9pcs\u0151, lift"));
}

void tst_ex1rules::doubleAcuteLetters_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("word");
    QTest::newRow("taxi_stand") << 3 << QStringLiteral("el\u0151tt");
    QTest::newRow("taxi_hotel") << 8 << QStringLiteral("el\u0151tt");
    QTest::newRow("table_window") << 11 << QStringLiteral("el\u0151tt");
    QTest::newRow("stairs") << 16 << QStringLiteral("l\u00E9pcs\u0151");
}

void tst_ex1rules::doubleAcuteLetters()
{
    QFETCH(int, item);
    QFETCH(QString, word);
    const QString &s = sentences()[std::size_t(item)];
    QVERIFY2(s.contains(word), qPrintable(s));
    QVERIFY(!s.contains(u'\u00F5'));
    QVERIFY(!s.contains(QStringLiteral("el\u00F6tt")));
}

QTEST_APPLESS_MAIN(tst_ex1rules)
#include "tst_ex1rules.moc"
