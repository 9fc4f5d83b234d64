// The conjugation items of exercises 2/a and 2/b: pronoun, stem, ending, accepted answer,
// list entry and editable stem of every item; how the two boxes are read into an answer;
// the pictures.
#include "ex2/conjugation.h"
#include "res/pictures.h"

#include <QImage>
#include <QSet>
#include <QTest>

class tst_conjugation : public QObject {
    Q_OBJECT
private slots:
    void items_data();
    void items();
    void slotsDecide_data();
    void slotsDecide();
    void answer_data();
    void answer();
    void pictures_data();
    void pictures();
    void picturesDiffer();
};

void tst_conjugation::items_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("pronoun");
    QTest::addColumn<int>("picture");
    QTest::addColumn<QString>("stem");
    QTest::addColumn<QString>("ending");
    QTest::addColumn<QString>("accepted");
    QTest::addColumn<bool>("editable");

    const QString en = QStringLiteral("én");
    const QString te = QStringLiteral("te");
    const QString o = QStringLiteral("ő");
    const QString all = QStringLiteral("áll");
    const QString var = QStringLiteral("vár");
    const QString beszel = QStringLiteral("beszél");
    const QString ul = QStringLiteral("ül");
    const QString orul = QStringLiteral("örül");
    const QString ook = QStringLiteral("ök");
    const auto row = [](int item, const QString &pronoun, int picture, const QString &stem, const QString &ending,
                        const QString &accepted, bool editable) {
        QTest::addRow("item%02d", item)
            << item << pronoun << picture << stem << ending << accepted << editable;
    };
    row(0, en, 51, all, "ok", QStringLiteral("állok"), false);
    row(1, en, 51, "tanul", "ok", "tanulok", false);
    row(2, en, 51, var, "ok", QStringLiteral("várok"), false);
    row(3, en, 51, beszel, "ek", QStringLiteral("beszélek"), false);
    row(4, en, 51, "siet", "ek", "sietek", false);
    row(5, en, 51, ul, ook, QStringLiteral("ülök"), false);
    row(6, en, 51, orul, ook, QStringLiteral("örülök"), false);
    row(7, en, 51, "van", "", "vagyok", true);
    row(8, te, 52, all, "sz", QStringLiteral("állsz"), false);
    row(9, te, 52, "tanul", "sz", "tanulsz", false);
    row(10, te, 52, var, "sz", QStringLiteral("vársz"), false);
    row(11, te, 52, beszel, "sz", QStringLiteral("beszélsz"), false);
    row(12, te, 52, "siet", "sz", "sietsz", false);
    row(13, te, 52, ul, "sz", QStringLiteral("ülsz"), false);
    row(14, te, 52, orul, "sz", QStringLiteral("örülsz"), false);
    row(15, te, 52, "van", "", "vagy", true);
    row(16, o, 53, all, "", all, false);
    row(17, o, 53, "tanul", "", "tanul", false);
    row(18, o, 53, var, "", var, false);
    row(19, o, 53, beszel, "", beszel, false);
    row(20, o, 53, "siet", "", "siet", false);
    row(21, o, 53, ul, "", ul, false);
    row(22, o, 53, orul, "", orul, false);
    row(23, o, 53, "van", "", "van", true);
}

void tst_conjugation::items()
{
    QFETCH(int, item);
    QFETCH(QString, pronoun);
    QFETCH(int, picture);
    QFETCH(QString, stem);
    QFETCH(QString, ending);
    QFETCH(QString, accepted);
    QFETCH(bool, editable);

    QCOMPARE(conjugation::pronounText(item), pronoun);
    QCOMPARE(conjugation::pronounPicture(item), picture);
    QCOMPARE(conjugation::verb(item), stem);
    QCOMPARE(conjugation::endingList()[std::size_t(item)], ending);
    QCOMPARE(conjugation::acceptedAnswer(item), accepted);
    QCOMPARE(conjugation::listEntry(item), accepted + QStringLiteral("; "));
    QCOMPARE(conjugation::stemEditable(item), editable);
    // The irregular words stand alone; every other form is the stem and its ending.
    const bool irregular = item == 7 || item == 15;
    QCOMPARE(conjugation::irregularWord(item).isEmpty(), !irregular);
    if (!irregular)
        QCOMPARE(accepted, stem + ending);
}

void tst_conjugation::slotsDecide_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("stem");
    QTest::addColumn<QString>("ending");
    QTest::addColumn<QString>("accepted");

    // The window asks with its own slots; only the two irregular items ignore them.
    QTest::newRow("regular_from_slots") << 3 << "x" << "y" << "xy";
    QTest::newRow("third_person_from_slots") << 20 << "siet" << "" << "siet";
    QTest::newRow("item7_stored_word") << 7 << "van" << "ok" << "vagyok";
    QTest::newRow("item15_stored_word") << 15 << "van" << "sz" << "vagy";
    QTest::newRow("item23_regular") << 23 << "van" << "" << "van";
}

void tst_conjugation::slotsDecide()
{
    QFETCH(int, item);
    QFETCH(QString, stem);
    QFETCH(QString, ending);
    QFETCH(QString, accepted);
    QCOMPARE(conjugation::acceptedAnswer(item, stem, ending), accepted);
    QCOMPARE(conjugation::listEntry(conjugation::acceptedAnswer(item, stem, ending)), accepted + "; ");
}

void tst_conjugation::answer_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("stemBox");
    QTest::addColumn<QString>("gapBox");
    QTest::addColumn<QString>("answer"); // what the two boxes read as, joined
    QTest::addColumn<bool>("right");

    const auto row = [](const char *name, int item, const QString &stemBox, const QString &gapBox,
                        const QString &answer, bool right) {
        QTest::newRow(name) << item << stemBox << gapBox << answer << right;
    };
    // Blanks at the ends of either box are not part of the word; between letters they are.
    row("plain", 4, "siet", "ek", "sietek", true);
    row("blanks_around_both", 4, "  siet ", "   ek  ", "sietek", true);
    row("blank_inside_gap", 4, "siet", "e k", "siete k", false);
    row("blank_inside_stem", 7, "va gy", "ok", "va gyok", false);
    row("blanks_only_gap", 23, "van", "    ", "van", true);
    row("both_empty", 20, "", "", "", false);

    // Every white-space character is a blank: a line break (Ctrl+Enter or a paste), a tab,
    // the no-break and the typographic spaces.
    row("line_break_after_ending", 4, "siet", "ek\n", "sietek", true);
    row("line_break_before_ending", 4, "siet", "\nek", "sietek", true);
    row("line_break_only_third_person", 20, "siet", "\n", "siet", true);
    row("windows_line_break_after_ending", 4, "siet", "ek\r\n", "sietek", true);
    row("line_break_inside_ending", 4, "siet", "e\nk", "siete\nk", false);
    row("tab_after_ending", 4, "siet", "ek\t", "sietek", true);
    row("tab_before_ending", 4, "siet", "\tek", "sietek", true);
    row("tab_after_stem", 7, "vagy\t", "ok", "vagyok", true);
    row("tab_inside_ending", 4, "siet", "e\tk", "siete\tk", false);
    row("no_break_space_after_ending", 4, "siet", QStringLiteral("ek\u00A0"), "sietek", true);
    row("no_break_space_inside_stem", 7, QStringLiteral("va\u00A0gy"), "ok", QStringLiteral("va\u00A0gyok"), false);
    row("narrow_no_break_space_after_stem", 7, QStringLiteral("vagy\u202F"), "ok", "vagyok", true);
    row("em_space_after_ending", 12, "siet", QStringLiteral("sz\u2003"), "sietsz", true);
    row("ideographic_space_before_ending", 12, "siet", QStringLiteral("\u3000sz"), "sietsz", true);
    row("line_separator_after_ending", 12, "siet", QStringLiteral("sz\u2028"), "sietsz", true);

    // Characters that show nothing are not there.
    const QString ul = QStringLiteral("ül");
    const QString ulok = QStringLiteral("ülök");
    row("zero_width_space_inside_ending", 4, "siet", QStringLiteral("e\u200Bk"), "sietek", true);
    row("zero_width_space_after_ending", 4, "siet", QStringLiteral("ek\u200B"), "sietek", true);
    row("zero_width_space_inside_stem", 7, QStringLiteral("va\u200Bgy"), "ok", "vagyok", true);
    row("soft_hyphen_inside_stem", 3, QStringLiteral("besz\u00ADél"), "ek", QStringLiteral("beszélek"), true);
    row("left_to_right_mark_after_ending", 5, ul, QStringLiteral("ök\u200E"), ulok, true);
    row("right_to_left_mark_before_ending", 5, ul, QStringLiteral("\u200Fök"), ulok, true);
    row("byte_order_mark_before_ending", 11, QStringLiteral("beszél"), QStringLiteral("\uFEFFsz"),
        QStringLiteral("beszélsz"), true);

    // What looks the same is the same letter; a look-alike letter is another one.
    row("decomposed_acute_in_stem", 0, QStringLiteral("a\u0301ll"), "ok", QStringLiteral("állok"), true);
    row("decomposed_umlaut_in_ending", 5, ul, QStringLiteral("o\u0308k"), ulok, true);
    row("decomposed_umlauts_in_both", 6, QStringLiteral("o\u0308ru\u0308l"), QStringLiteral("o\u0308k"),
        QStringLiteral("örülök"), true);
    row("umlaut_kept_apart_by_zero_width_space", 5, ul, QStringLiteral("o\u200B\u0308k"), ulok, true);
    row("o_tilde_for_o_umlaut", 5, ul, QStringLiteral("\u00F5k"), QStringLiteral("ül\u00F5k"), false);
    row("o_double_acute_for_o_umlaut", 5, ul, QStringLiteral("ők"), QStringLiteral("ülők"), false);
    row("u_circumflex_for_u_umlaut", 21, QStringLiteral("\u00FBl"), "", QStringLiteral("\u00FBl"), false);
    row("capital_letter", 0, QStringLiteral("áll"), "Ok", QStringLiteral("állOk"), false);
}

void tst_conjugation::answer()
{
    QFETCH(int, item);
    QFETCH(QString, stemBox);
    QFETCH(QString, gapBox);
    QFETCH(QString, answer);
    QFETCH(bool, right);
    QCOMPARE(conjugation::answer(stemBox, gapBox), answer);
    // The window compares exactly with the item's accepted answer.
    QCOMPARE(conjugation::answer(stemBox, gapBox) == conjugation::acceptedAnswer(item), right);
}

void tst_conjugation::pictures_data()
{
    QTest::addColumn<int>("number");
    for (int n = 51; n <= 53; ++n)
        QTest::addRow("pronoun%d", n) << n;
}

void tst_conjugation::pictures()
{
    QFETCH(int, number);
    const QImage image = pictures::pronoun(number).toImage();
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), QSize(32, 32));
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    QVERIFY2(colours.size() <= 16, qPrintable(QString::number(colours.size())));
    QVERIFY(colours.size() >= 3); // a figure, not an empty square
}

void tst_conjugation::picturesDiffer()
{
    const QImage one = pictures::pronoun(51).toImage();
    const QImage two = pictures::pronoun(52).toImage();
    const QImage three = pictures::pronoun(53).toImage();
    QVERIFY(one != two);
    QVERIFY(two != three);
    QVERIFY(one != three);
}

QTEST_MAIN(tst_conjugation)
#include "tst_conjugation.moc"
