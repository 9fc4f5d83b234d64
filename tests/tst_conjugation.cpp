// The conjugation items of exercises 2/a and 2/b: pronoun, stem, ending, accepted answer,
// list entry and editable stem of every item; how the two boxes are read into an answer;
// the pictures.
#include "kinds/conjugation.h"
#include "content/builtincontent.h"
#include "ui/pictures.h"

#include <QImage>
#include <QSet>
#include <QTest>

namespace {

// One item as the learner meets it and as it must be answered.
struct ItemRow {
    // Index handed to builtin::conjugationItem; the table below runs from 0 to 23.
    int item = 0;
    QString pronoun{};
    // Number given to pictures::pronoun: 51 for én, 52 for te, 53 for ő.
    int picture = 0;
    QString stem{};
    // Stays empty where the row leaves it out: for the third person, and for the two irregular
    // words, whose form is not built from the stem.
    QString ending{};
    // The whole word that counts as right, such as "tanulok" for the stem "tanul" and the ending
    // "ok".
    QString accepted{};
    // Set for the items whose stem is "van" (7, 15 and 23), including 23, where the right answer
    // is the stem as shown.
    bool editable = false;
};

// What the two boxes hold, what they read as together, and whether that is the item's form.
struct AnswerRow {
    const char *name = "";
    // Decides only which accepted word the joined text is compared with; reading the boxes does
    // not depend on it.
    int item = 0;
    QString stemBox{};
    QString gapBox{};
    // The joined text after reading, given for wrong answers too, so that a blank kept inside a
    // word is visible in the expected value.
    QString answer{};
    // Rows that leave this out expect the answer to be refused.
    bool right = false;
};

} // namespace

// Checks the item table, the reading of the two boxes and the pronoun pictures separately, without
// opening a window. The items slot pins down what is stored, slotsDecide what is accepted when the
// caller supplies stem and ending itself, and answer joins the two sides by comparing what was
// typed with what is accepted. Each slot with a _data partner runs once per row of it, and rows
// share nothing.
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
    // The rows form three blocks of eight, one for each person, with the verbs in the same order:
    // items n, n + 8 and n + 16 share a stem. Item 3 is "beszél" with én, 11 with te and 19 with
    // ő. The first person ending varies with the vowels of the stem (ok, ek, ök), the second is
    // "sz" throughout the regular rows, and the third has none.
    const ItemRow rows[] = {
        {.item = 0, .pronoun = en, .picture = 51, .stem = all, .ending = "ok", .accepted = QStringLiteral("állok")},
        {.item = 1, .pronoun = en, .picture = 51, .stem = "tanul", .ending = "ok", .accepted = "tanulok"},
        {.item = 2, .pronoun = en, .picture = 51, .stem = var, .ending = "ok", .accepted = QStringLiteral("várok")},
        {.item = 3, .pronoun = en, .picture = 51, .stem = beszel, .ending = "ek",
         .accepted = QStringLiteral("beszélek")},
        {.item = 4, .pronoun = en, .picture = 51, .stem = "siet", .ending = "ek", .accepted = "sietek"},
        {.item = 5, .pronoun = en, .picture = 51, .stem = ul, .ending = ook, .accepted = QStringLiteral("ülök")},
        {.item = 6, .pronoun = en, .picture = 51, .stem = orul, .ending = ook, .accepted = QStringLiteral("örülök")},
        {.item = 7, .pronoun = en, .picture = 51, .stem = "van", .accepted = "vagyok", .editable = true},
        {.item = 8, .pronoun = te, .picture = 52, .stem = all, .ending = "sz", .accepted = QStringLiteral("állsz")},
        {.item = 9, .pronoun = te, .picture = 52, .stem = "tanul", .ending = "sz", .accepted = "tanulsz"},
        {.item = 10, .pronoun = te, .picture = 52, .stem = var, .ending = "sz", .accepted = QStringLiteral("vársz")},
        {.item = 11, .pronoun = te, .picture = 52, .stem = beszel, .ending = "sz",
         .accepted = QStringLiteral("beszélsz")},
        {.item = 12, .pronoun = te, .picture = 52, .stem = "siet", .ending = "sz", .accepted = "sietsz"},
        {.item = 13, .pronoun = te, .picture = 52, .stem = ul, .ending = "sz", .accepted = QStringLiteral("ülsz")},
        {.item = 14, .pronoun = te, .picture = 52, .stem = orul, .ending = "sz",
         .accepted = QStringLiteral("örülsz")},
        {.item = 15, .pronoun = te, .picture = 52, .stem = "van", .accepted = "vagy", .editable = true},
        {.item = 16, .pronoun = o, .picture = 53, .stem = all, .accepted = all},
        {.item = 17, .pronoun = o, .picture = 53, .stem = "tanul", .accepted = "tanul"},
        {.item = 18, .pronoun = o, .picture = 53, .stem = var, .accepted = var},
        {.item = 19, .pronoun = o, .picture = 53, .stem = beszel, .accepted = beszel},
        {.item = 20, .pronoun = o, .picture = 53, .stem = "siet", .accepted = "siet"},
        {.item = 21, .pronoun = o, .picture = 53, .stem = ul, .accepted = ul},
        {.item = 22, .pronoun = o, .picture = 53, .stem = orul, .accepted = orul},
        {.item = 23, .pronoun = o, .picture = 53, .stem = "van", .accepted = "van", .editable = true},
    };
    // The two-digit row name, such as item07, lets a single item be run from the command line.
    for (const ItemRow &r : rows)
        QTest::addRow("item%02d", r.item)
            << r.item << r.pronoun << r.picture << r.stem << r.ending << r.accepted << r.editable;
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

    QCOMPARE(conjugation::pronounText(builtin::conjugationItem(item)), pronoun);
    QCOMPARE(conjugation::pronounPicture(builtin::conjugationItem(item)), picture);
    QCOMPARE(builtin::conjugationItem(item).stem, stem);
    QCOMPARE(builtin::conjugationItem(item).ending, ending);
    QCOMPARE(conjugation::acceptedAnswer(builtin::conjugationItem(item)), accepted);
    // This overload takes the item and must agree with acceptedAnswer on the word; the "; " after
    // it separates the entries when they are put one after another.
    QCOMPARE(conjugation::listEntry(builtin::conjugationItem(item)), accepted + QStringLiteral("; "));
    QCOMPARE(builtin::conjugationItem(item).stemEditable, editable);
    // The irregular words stand alone; every other form is the stem and its ending.
    const bool irregular = item == 7 || item == 15;
    // A stored word marks an item as irregular. Item 23 has the stem "van" as well, but no stored
    // word, because "van" with an empty ending is already its form.
    QCOMPARE(builtin::conjugationItem(item).word.isEmpty(), !irregular);
    // This compares two columns of the table above, so a slip in an expected value shows up even
    // if the program's data had the same slip. Item 5 gives "ül" + "ök" = "ülök"; item 7 would
    // give "van", not "vagyok", and is left out.
    if (!irregular)
        QCOMPARE(accepted, stem + ending);
}

// Covers acceptedAnswer when it is handed a stem and an ending. For a regular item these replace
// the stored ones; for an item with a stored word they have no effect.
void tst_conjugation::slotsDecide_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("stem");
    QTest::addColumn<QString>("ending");
    QTest::addColumn<QString>("accepted");

    // The window asks with its own slots; only the two irregular items ignore them.
    QTest::newRow("regular_from_slots") << 3 << "x" << "y" << "xy";
    // An empty ending is a valid value, not a request for the stored one: the result is the stem
    // alone.
    QTest::newRow("third_person_from_slots") << 20 << "siet" << "" << "siet";
    // Joining the arguments would give "vanok"; the stored word must win.
    QTest::newRow("item7_stored_word") << 7 << "van" << "ok" << "vagyok";
    QTest::newRow("item15_stored_word") << 15 << "van" << "sz" << "vagy";
    // The stem can be edited here as in items 7 and 15, but that alone does not make the item
    // irregular: the word is still joined from the arguments.
    QTest::newRow("item23_regular") << 23 << "van" << "" << "van";
}

void tst_conjugation::slotsDecide()
{
    QFETCH(int, item);
    QFETCH(QString, stem);
    QFETCH(QString, ending);
    QFETCH(QString, accepted);
    QCOMPARE(conjugation::acceptedAnswer(builtin::conjugationItem(item), stem, ending), accepted);
    // The overload that takes a finished word is used here, so the list entry shows the form made
    // from the given stem and ending, not the one stored with the item.
    QCOMPARE(conjugation::listEntry(conjugation::acceptedAnswer(builtin::conjugationItem(item), stem, ending)), accepted + "; ");
}

void tst_conjugation::answer_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("stemBox");
    QTest::addColumn<QString>("gapBox");
    QTest::addColumn<QString>("answer"); // what the two boxes read as, joined
    QTest::addColumn<bool>("right");

    const QString ul = QStringLiteral("ül");
    const QString ulok = QStringLiteral("ülök");
    // Each box is read and trimmed at its own ends before the two are joined, which is why "  siet
    // " and "   ek  " give "sietek" while "e k" gives "siete k". Where the word is split does not
    // matter: item 7 is right with "vagy" and "ok", since only the joined text is compared. Two
    // empty boxes give an empty answer, which is wrong even for the third person, where an empty
    // ending is right.
    const AnswerRow rows[] = {
        // Blanks at the ends of either box are not part of the word; between letters they are.
        {.name = "plain", .item = 4, .stemBox = "siet", .gapBox = "ek", .answer = "sietek", .right = true},
        {.name = "blanks_around_both", .item = 4, .stemBox = "  siet ", .gapBox = "   ek  ", .answer = "sietek",
         .right = true},
        {.name = "blank_inside_gap", .item = 4, .stemBox = "siet", .gapBox = "e k", .answer = "siete k"},
        {.name = "blank_inside_stem", .item = 7, .stemBox = "va gy", .gapBox = "ok", .answer = "va gyok"},
        {.name = "blanks_only_gap", .item = 23, .stemBox = "van", .gapBox = "    ", .answer = "van", .right = true},
        {.name = "both_empty", .item = 20, .stemBox = "", .gapBox = "", .answer = ""},

        // Every white-space character is a blank: a line break (Ctrl+Enter or a paste), a tab,
        // the no-break and the typographic spaces.
        {.name = "line_break_after_ending", .item = 4, .stemBox = "siet", .gapBox = "ek\n", .answer = "sietek",
         .right = true},
        {.name = "line_break_before_ending", .item = 4, .stemBox = "siet", .gapBox = "\nek", .answer = "sietek",
         .right = true},
        {.name = "line_break_only_third_person", .item = 20, .stemBox = "siet", .gapBox = "\n", .answer = "siet",
         .right = true},
        {.name = "windows_line_break_after_ending", .item = 4, .stemBox = "siet", .gapBox = "ek\r\n",
         .answer = "sietek", .right = true},
        {.name = "line_break_inside_ending", .item = 4, .stemBox = "siet", .gapBox = "e\nk", .answer = "siete\nk"},
        {.name = "tab_after_ending", .item = 4, .stemBox = "siet", .gapBox = "ek\t", .answer = "sietek", .right = true},
        {.name = "tab_before_ending", .item = 4, .stemBox = "siet", .gapBox = "\tek", .answer = "sietek",
         .right = true},
        {.name = "tab_after_stem", .item = 7, .stemBox = "vagy\t", .gapBox = "ok", .answer = "vagyok", .right = true},
        {.name = "tab_inside_ending", .item = 4, .stemBox = "siet", .gapBox = "e\tk", .answer = "siete\tk"},
        {.name = "no_break_space_after_ending", .item = 4, .stemBox = "siet", .gapBox = QStringLiteral("ek\u00A0"),
         .answer = "sietek", .right = true},
        {.name = "no_break_space_inside_stem", .item = 7, .stemBox = QStringLiteral("va\u00A0gy"), .gapBox = "ok",
         .answer = QStringLiteral("va\u00A0gyok")},
        {.name = "narrow_no_break_space_after_stem", .item = 7, .stemBox = QStringLiteral("vagy\u202F"), .gapBox = "ok",
         .answer = "vagyok", .right = true},
        {.name = "em_space_after_ending", .item = 12, .stemBox = "siet", .gapBox = QStringLiteral("sz\u2003"),
         .answer = "sietsz", .right = true},
        {.name = "ideographic_space_before_ending", .item = 12, .stemBox = "siet", .gapBox = QStringLiteral("\u3000sz"),
         .answer = "sietsz", .right = true},
        {.name = "line_separator_after_ending", .item = 12, .stemBox = "siet", .gapBox = QStringLiteral("sz\u2028"),
         .answer = "sietsz", .right = true},

        // Characters that show nothing are not there.
        {.name = "zero_width_space_inside_ending", .item = 4, .stemBox = "siet", .gapBox = QStringLiteral("e\u200Bk"),
         .answer = "sietek", .right = true},
        {.name = "zero_width_space_after_ending", .item = 4, .stemBox = "siet", .gapBox = QStringLiteral("ek\u200B"),
         .answer = "sietek", .right = true},
        {.name = "zero_width_space_inside_stem", .item = 7, .stemBox = QStringLiteral("va\u200Bgy"), .gapBox = "ok",
         .answer = "vagyok", .right = true},
        {.name = "soft_hyphen_inside_stem", .item = 3, .stemBox = QStringLiteral("besz\u00ADél"), .gapBox = "ek",
         .answer = QStringLiteral("beszélek"), .right = true},
        {.name = "left_to_right_mark_after_ending", .item = 5, .stemBox = ul, .gapBox = QStringLiteral("ök\u200E"),
         .answer = ulok, .right = true},
        {.name = "right_to_left_mark_before_ending", .item = 5, .stemBox = ul, .gapBox = QStringLiteral("\u200Fök"),
         .answer = ulok, .right = true},
        {.name = "byte_order_mark_before_ending", .item = 11, .stemBox = QStringLiteral("beszél"),
         .gapBox = QStringLiteral("\uFEFFsz"), .answer = QStringLiteral("beszélsz"), .right = true},

        // What looks the same is the same letter; a look-alike letter is another one.
        {.name = "decomposed_acute_in_stem", .item = 0, .stemBox = QStringLiteral("a\u0301ll"), .gapBox = "ok",
         .answer = QStringLiteral("állok"), .right = true},
        {.name = "decomposed_umlaut_in_ending", .item = 5, .stemBox = ul, .gapBox = QStringLiteral("o\u0308k"),
         .answer = ulok, .right = true},
        {.name = "decomposed_umlauts_in_both", .item = 6, .stemBox = QStringLiteral("o\u0308ru\u0308l"),
         .gapBox = QStringLiteral("o\u0308k"), .answer = QStringLiteral("örülök"), .right = true},
        {.name = "umlaut_kept_apart_by_zero_width_space", .item = 5, .stemBox = ul,
         .gapBox = QStringLiteral("o\u200B\u0308k"), .answer = ulok, .right = true},
        {.name = "o_tilde_for_o_umlaut", .item = 5, .stemBox = ul, .gapBox = QStringLiteral("\u00F5k"),
         .answer = QStringLiteral("ül\u00F5k")},
        {.name = "o_double_acute_for_o_umlaut", .item = 5, .stemBox = ul, .gapBox = QStringLiteral("ők"),
         .answer = QStringLiteral("ülők")},
        {.name = "u_circumflex_for_u_umlaut", .item = 21, .stemBox = QStringLiteral("\u00FBl"), .gapBox = "",
         .answer = QStringLiteral("\u00FBl")},
        {.name = "capital_letter", .item = 0, .stemBox = QStringLiteral("áll"), .gapBox = "Ok",
         .answer = QStringLiteral("állOk")},
    };
    // The row's name tells which kind of character failed; the item number alone would not, as
    // many rows share item 4.
    for (const AnswerRow &r : rows)
        QTest::newRow(r.name) << r.item << r.stemBox << r.gapBox << r.answer << r.right;
}

// The joined text and the verdict are checked separately, so a failure shows whether the reading
// or the accepted word is off. The comparison makes no allowance for case: "állOk" is not "állok".
void tst_conjugation::answer()
{
    QFETCH(int, item);
    QFETCH(QString, stemBox);
    QFETCH(QString, gapBox);
    QFETCH(QString, answer);
    QFETCH(bool, right);
    QCOMPARE(conjugation::answer(stemBox, gapBox), answer);
    // The window compares exactly with the item's accepted answer.
    QCOMPARE(conjugation::answer(stemBox, gapBox) == conjugation::acceptedAnswer(builtin::conjugationItem(item)), right);
}

void tst_conjugation::pictures_data()
{
    QTest::addColumn<int>("number");
    // These are the numbers pronounPicture returns for the three persons, so each picture an item
    // can ask for is loaded here.
    for (int n = 51; n <= 53; ++n)
        QTest::addRow("pronoun%d", n) << n;
}

void tst_conjugation::pictures()
{
    QFETCH(int, number);
    // The picture is turned into an image because single pixels can be read only from that form.
    const QImage image = pictures::pronoun(number).toImage();
    // A failed check leaves the slot at once, so an unloadable picture is reported as such and the
    // loops below never run on it.
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), QSize(32, 32));
    // A set keeps each colour once, so after all 1024 pixels its size is the number of different
    // colours, compared with both limits below.
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    QVERIFY2(colours.size() <= 16, qPrintable(QString::number(colours.size())));
    QVERIFY(colours.size() >= 3); // a figure, not an empty square
}

// Catches the same picture being returned for two persons, which the checks of size and colours
// above would let through.
void tst_conjugation::picturesDiffer()
{
    const QImage one = pictures::pronoun(51).toImage();
    const QImage two = pictures::pronoun(52).toImage();
    const QImage three = pictures::pronoun(53).toImage();
    // Images are compared by their content, not by identity. All three pairs are needed: one
    // differing from two, and two from three, does not rule out that one equals three.
    QVERIFY(one != two);
    QVERIFY(two != three);
    QVERIFY(one != three);
}

// Provides main, which creates the application object before any slot runs. The moc file included
// after it defines the meta-object of the class above; a Q_OBJECT class declared in a .cpp file
// does not link without it.
QTEST_MAIN(tst_conjugation)
#include "tst_conjugation.moc"
