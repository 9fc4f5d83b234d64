// The conjugation items of exercises 2/a and 2/b: pronoun, stem, ending, accepted answer,
// list entry and editable stem of every item; the blank trimming of answers; the pictures.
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

    const QString en = QStringLiteral("\u00E9n");
    const QString te = QStringLiteral("te");
    const QString o = QStringLiteral("\u0151");
    const QString all = QStringLiteral("\u00E1ll");
    const QString var = QStringLiteral("v\u00E1r");
    const QString beszel = QStringLiteral("besz\u00E9l");
    const QString ul = QStringLiteral("\u00FCl");
    const QString orul = QStringLiteral("\u00F6r\u00FCl");
    const QString ook = QStringLiteral("\u00F6k");
    const auto row = [](int item, const QString &pronoun, int picture, const QString &stem, const QString &ending,
                        const QString &accepted, bool editable) {
        QTest::addRow("item%02d", item)
            << item << pronoun << picture << stem << ending << accepted << editable;
    };
    row(0, en, 51, all, "ok", QStringLiteral("\u00E1llok"), false);
    row(1, en, 51, "tanul", "ok", "tanulok", false);
    row(2, en, 51, var, "ok", QStringLiteral("v\u00E1rok"), false);
    row(3, en, 51, beszel, "ek", QStringLiteral("besz\u00E9lek"), false);
    row(4, en, 51, "siet", "ek", "sietek", false);
    row(5, en, 51, ul, ook, QStringLiteral("\u00FCl\u00F6k"), false);
    row(6, en, 51, orul, ook, QStringLiteral("\u00F6r\u00FCl\u00F6k"), false);
    row(7, en, 51, "van", "", "vagyok", true);
    row(8, te, 52, all, "sz", QStringLiteral("\u00E1llsz"), false);
    row(9, te, 52, "tanul", "sz", "tanulsz", false);
    row(10, te, 52, var, "sz", QStringLiteral("v\u00E1rsz"), false);
    row(11, te, 52, beszel, "sz", QStringLiteral("besz\u00E9lsz"), false);
    row(12, te, 52, "siet", "sz", "sietsz", false);
    row(13, te, 52, ul, "sz", QStringLiteral("\u00FClsz"), false);
    row(14, te, 52, orul, "sz", QStringLiteral("\u00F6r\u00FClsz"), false);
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
    QTest::addColumn<QString>("stemBox");
    QTest::addColumn<QString>("gapBox");
    QTest::addColumn<QString>("answer");

    QTest::newRow("plain") << "siet" << "ek" << "sietek";
    QTest::newRow("blanks_around_both") << "  siet " << "   ek  " << "sietek";
    QTest::newRow("blank_inside_gap") << "siet" << "e k" << "siete k";
    QTest::newRow("blank_inside_stem") << "va gy" << "ok" << "va gyok";
    QTest::newRow("blanks_only_gap") << "van" << "    " << "van";
    QTest::newRow("line_break_stays") << "siet" << "ek\n" << "sietek\n";
    QTest::newRow("line_break_before") << "siet" << "\nek" << "siet\nek";
    QTest::newRow("tab_stays") << "siet" << "\tek" << "siet\tek";
    QTest::newRow("no_break_space_stays") << "siet" << QStringLiteral("ek\u00A0") << QStringLiteral("sietek\u00A0");
    QTest::newRow("both_empty") << "" << "" << "";
}

void tst_conjugation::answer()
{
    QFETCH(QString, stemBox);
    QFETCH(QString, gapBox);
    QFETCH(QString, answer);
    QCOMPARE(conjugation::answer(stemBox, gapBox), answer);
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
