// The two gap-fill texts: every gap's accepted and refused answers, every Solution message,
// and the place, text, alignment and font of every control of both windows.
#include "gapfill/gapfillwindow.h"
#include "testapp.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

const QString wrongText = QStringLiteral("Sorry, it's wrong. Try again. Pay attention to the spelling too.");

bool isEx3(const QString &window)
{
    return window == QLatin1String("v02d3");
}

QString titleOf(const QString &window)
{
    return baseTitle + (isEx3(window) ? QStringLiteral(" 3.") : QStringLiteral(" 4."));
}

enum class Kind { Piece, Heading, SubHeading, Gap, Stem, Button, GoTo, GoToLabel, KeyTable };

struct Control {
    const char *name;
    QRect place;
    const char *text; // UTF-8
    Qt::Alignment alignment; // horizontal part only
    Kind kind;
};

constexpr Qt::Alignment L = Qt::AlignLeft;
constexpr Qt::Alignment C = Qt::AlignHCenter;
constexpr Qt::Alignment R = Qt::AlignRight;

const char *const keyTable = "á  ( ' );  é ( ; );  í ( ` );  ó ( = );  ö ( 0 );  ő ( [ );  ú ( ] );  ü ( - );  ű ( \\ )";

const QList<Control> ex3Controls{
    {"Command1", {0, 0, 73, 33}, "&Start", C, Kind::Button},
    {"Command4", {72, 0, 73, 33}, "S&olution", C, Kind::Button},
    {"Command3", {144, 0, 73, 33}, "&Close", C, Kind::Button},
    {"Label4", {264, 8, 129, 25}, "Go to exercise:", C, Kind::GoToLabel},
    {"Command5", {400, 0, 41, 33}, "&1", C, Kind::GoTo},
    {"Command6", {440, 0, 49, 33}, "2&a", C, Kind::GoTo},
    {"Command7", {488, 0, 49, 33}, "2&b", C, Kind::GoTo},
    {"Command10", {536, 0, 41, 33}, "&3", C, Kind::GoTo},
    {"Command8", {576, 0, 41, 33}, "&4", C, Kind::GoTo},
    {"Command9", {8, 328, 49, 33}, "Cha&r", C, Kind::Button},
    {"Label3", {8, 360, 593, 25}, keyTable, C, Kind::KeyTable},
    {"Command2", {248, 328, 81, 33}, "&Next", C, Kind::Button},
    {"Label2(0)", {8, 40, 401, 25}, "3. Put in the right adverbs or postpositions.", L, Kind::Heading},
    {"Label2(1)", {24, 64, 25, 33}, "a)", L, Kind::SubHeading},
    {"Label2(2)", {24, 136, 25, 25}, "b)", L, Kind::SubHeading},
    {"Label1(0)", {48, 64, 217, 25}, "Az asztal lent van, a lámpa ", R, Kind::Piece},
    {"Text1(0)", {264, 64, 49, 27}, "", C, Kind::Gap},
    {"Label1(1)", {312, 64, 17, 25}, ".", L, Kind::Piece},
    {"Label1(2)", {336, 64, 73, 25}, "A portás", C, Kind::Piece},
    {"Text1(1)", {408, 64, 49, 27}, "", C, Kind::Gap},
    {"Label1(3)", {456, 64, 145, 25}, "van, a sofőr kint.", C, Kind::Piece},
    {"Label1(4)", {48, 96, 201, 25}, "A taxi itt van, a szálloda", C, Kind::Piece},
    {"Text1(2)", {248, 96, 49, 27}, "", C, Kind::Gap},
    {"Label1(5)", {296, 96, 17, 25}, ".", L, Kind::Piece},
    {"Label1(6)", {48, 136, 137, 25}, "A szék az asztal", C, Kind::Piece},
    {"Text1(3)", {184, 136, 73, 27}, "", C, Kind::Gap},
    {"Label1(7)", {256, 136, 161, 25}, ", a lámpa az asztal", C, Kind::Piece},
    {"Text1(4)", {416, 136, 73, 27}, "", C, Kind::Gap},
    {"Label1(8)", {488, 136, 81, 25}, ", a táska ", C, Kind::Piece},
    {"Label1(9)", {48, 168, 81, 25}, "az asztal", C, Kind::Piece},
    {"Text1(5)", {128, 168, 65, 27}, "", C, Kind::Gap},
    {"Label5", {192, 168, 49, 25}, "van.", C, Kind::Piece},
    {"Label1(10)", {48, 200, 137, 25}, "A taxi a szálloda", C, Kind::Piece},
    {"Text1(6)", {184, 200, 49, 27}, "", C, Kind::Gap},
    {"Label1(11)", {232, 200, 153, 25}, ", a posta a szálloda", C, Kind::Piece},
    {"Text1(7)", {384, 200, 73, 27}, "", C, Kind::Gap},
    {"Label1(12)", {456, 200, 97, 25}, ", a parkoló", C, Kind::Piece},
    {"Label6", {48, 232, 89, 25}, "a szálloda", C, Kind::Piece},
    {"Text1(8)", {136, 232, 73, 27}, "", C, Kind::Gap},
    {"Label1(13)", {208, 232, 41, 25}, "van.", C, Kind::Piece},
    {"Label1(14)", {48, 264, 153, 25}, "Az asztal az ablak", C, Kind::Piece},
    {"Text1(9)", {200, 264, 73, 27}, "", C, Kind::Gap},
    {"Label1(15)", {272, 264, 129, 25}, ", a kép az ablak", C, Kind::Piece},
    {"Text1(10)", {400, 264, 73, 27}, "", C, Kind::Gap},
    {"Label1(16)", {472, 264, 105, 25}, ", a szekrény", C, Kind::Piece},
    {"Label1(18)", {48, 296, 153, 25}, "az ablak és az ajtó", C, Kind::Piece},
    {"Text1(11)", {200, 296, 65, 27}, "", C, Kind::Gap},
    {"Label1(17)", {264, 296, 41, 25}, "van.", C, Kind::Piece},
};

const QList<Control> ex4Controls{
    {"Command1", {0, 0, 73, 33}, "&Start", C, Kind::Button},
    {"Command4", {72, 0, 73, 33}, "So&lution", C, Kind::Button},
    {"Command3", {144, 0, 73, 33}, "&Close", C, Kind::Button},
    {"Label4", {272, 8, 137, 25}, "Go to exercise:", C, Kind::GoToLabel},
    {"Command5", {400, 0, 41, 33}, "&1", C, Kind::GoTo},
    {"Command6", {440, 0, 49, 33}, "2&a", C, Kind::GoTo},
    {"Command7", {488, 0, 49, 33}, "2&b", C, Kind::GoTo},
    {"Command8", {536, 0, 41, 33}, "&3", C, Kind::GoTo},
    {"Command9", {576, 0, 41, 33}, "&4", C, Kind::GoTo},
    {"Command10", {16, 328, 49, 33}, "Cha&r", C, Kind::Button},
    {"Label3", {16, 360, 593, 25}, keyTable, C, Kind::KeyTable},
    {"Command2", {256, 312, 73, 33}, "&Next", C, Kind::Button},
    {"Label2(0)", {8, 40, 249, 33}, "4. Put in the right suffixes.", L, Kind::Heading},
    {"Label1(0)", {40, 72, 129, 25}, "Én Nagy János", C, Kind::Piece},
    {"Text1(0)", {168, 72, 65, 27}, "", C, Kind::Gap},
    {"Label1(1)", {232, 72, 89, 25}, ".  Nem ül", R, Kind::Piece},
    {"Text1(1)", {320, 72, 33, 27}, "", L, Kind::Gap},
    {"Label1(2)", {352, 72, 169, 25}, ".  Az asztal mellett áll", R, Kind::Piece},
    {"Text1(2)", {520, 72, 33, 27}, "", L, Kind::Gap},
    {"Label1(3)", {552, 72, 41, 25}, ",  és", C, Kind::Piece},
    {"Label1(4)", {40, 112, 65, 25}, "beszél", R, Kind::Piece},
    {"Text1(3)", {104, 112, 33, 27}, "", L, Kind::Gap},
    {"Label1(5)", {136, 112, 97, 25}, ".  Te beszél", R, Kind::Piece},
    {"Text1(4)", {232, 112, 33, 27}, "", L, Kind::Gap},
    {"Text2", {264, 112, 65, 27}, "francia", R, Kind::Stem},
    {"Text1(5)", {328, 112, 33, 27}, "", L, Kind::Gap},
    {"Label1(6)", {360, 112, 145, 25}, "?  Én csak magyar", R, Kind::Piece},
    {"Text1(6)", {504, 112, 33, 27}, "", L, Kind::Gap},
    {"Label1(7)", {536, 112, 41, 25}, "és", C, Kind::Piece},
    {"Label1(8)", {40, 152, 57, 25}, "német", R, Kind::Piece},
    {"Text1(7)", {96, 152, 33, 27}, "", L, Kind::Gap},
    {"Label1(9)", {128, 152, 57, 25}, "beszél", R, Kind::Piece},
    {"Text1(8)", {184, 152, 33, 27}, "", L, Kind::Gap},
    {"Label1(10)", {216, 152, 89, 25}, ".  Ki beszél", R, Kind::Piece},
    {"Text1(9)", {304, 152, 33, 27}, "", C, Kind::Gap},
    {"Label1(11)", {336, 152, 73, 25}, "itt angol", R, Kind::Piece},
    {"Text1(10)", {408, 152, 33, 27}, "", L, Kind::Gap},
    {"Label1(12)", {440, 152, 121, 25}, "?  Az újságíró.", L, Kind::Piece},
    {"Label1(13)", {40, 192, 81, 25}, "Ő beszél", R, Kind::Piece},
    {"Text1(11)", {120, 192, 33, 27}, "", C, Kind::Gap},
    {"Label1(14)", {152, 192, 57, 25}, "angol", R, Kind::Piece},
    {"Text1(12)", {208, 192, 33, 27}, "", L, Kind::Gap},
    {"Label1(15)", {240, 192, 73, 25}, ", lengyel", R, Kind::Piece},
    {"Text1(13)", {312, 192, 33, 27}, "", L, Kind::Gap},
    {"Label1(16)", {344, 192, 81, 25}, ", spanyol", R, Kind::Piece},
    {"Text1(14)", {424, 192, 33, 27}, "", L, Kind::Gap},
    {"Label1(17)", {456, 192, 65, 25}, "és arab", R, Kind::Piece},
    {"Text1(15)", {520, 192, 33, 27}, "", L, Kind::Gap},
    {"Label1(18)", {552, 192, 17, 25}, ". ", L, Kind::Piece},
    {"Label1(19)", {40, 232, 41, 25}, "Hol", C, Kind::Piece},
    {"Text1(16)", {80, 232, 57, 27}, "", C, Kind::Gap},
    {"Label1(20)", {136, 232, 225, 25}, "Péter?  Ő az épület előtt vár", R, Kind::Piece},
    {"Text1(17)", {360, 232, 33, 27}, "", L, Kind::Gap},
    {"Label1(21)", {392, 232, 177, 25}, ". Éva nem vár.  A folyó", L, Kind::Piece},
    {"Label1(22)", {40, 280, 97, 25}, "mellett sétál", R, Kind::Piece},
    {"Text1(18)", {136, 280, 33, 27}, "", C, Kind::Gap},
    {"Label1(23)", {168, 280, 105, 25}, ". Én nem vár", R, Kind::Piece},
    {"Text1(19)", {272, 280, 33, 27}, "", L, Kind::Gap},
    {"Label1(24)", {304, 280, 105, 25}, "és nem sétál", R, Kind::Piece},
    {"Text1(20)", {408, 280, 33, 27}, "", L, Kind::Gap},
    {"Label1(25)", {440, 280, 49, 25}, ". Siet", R, Kind::Piece},
    {"Text1(21)", {488, 280, 33, 27}, "", L, Kind::Gap},
    {"Label1(26)", {520, 280, 25, 25}, ".", L, Kind::Piece},
};

const QList<Control> &controlsOf(const QString &window)
{
    return isEx3(window) ? ex3Controls : ex4Controls;
}

struct Font {
    QString family;
    qreal points;
};

Font fontOf(const Control &c)
{
    switch (c.kind) {
    case Kind::Heading:
    case Kind::SubHeading:
    case Kind::GoToLabel:
        return {QStringLiteral("Arial"), 12};
    case Kind::Button:
        return {QStringLiteral("MS Sans Serif"), 9.75};
    case Kind::GoTo:
        return {QStringLiteral("MS Sans Serif"), 13.5};
    case Kind::Piece:
    case Kind::Gap:
    case Kind::Stem:
    case Kind::KeyTable:
        break;
    }
    return {QStringLiteral("MS Serif"), 12};
}

QColor colour(const QWidget *w, QPalette::ColorRole role)
{
    return w->palette().color(role);
}

} // namespace

class tst_gapfilltexts : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setUpTestApplication(); }
    void cleanup();

    void answers_data();
    void answers();
    void solution_data();
    void solution();
    void layout_data();
    void layout();
    void noControlUnplaced_data();
    void noControlUnplaced();

private:
    bool open(const QString &window);
    std::unique_ptr<TestApp> t;
    GapFillWindow *w = nullptr;
};

void tst_gapfilltexts::cleanup()
{
    w = nullptr;
    // Every beep and box must have been expected.
    QCOMPARE(finishTest(t), QStringList{});
}

bool tst_gapfilltexts::open(const QString &window)
{
    t = std::make_unique<TestApp>();
    w = openExercise<GapFillWindow>(*t, isEx3(window) ? Exercise::Ex3 : Exercise::Ex4, window);
    return w;
}

void tst_gapfilltexts::answers_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("gap");
    QTest::addColumn<QString>("keys");  // as typed on an English keyboard
    QTest::addColumn<QString>("typed"); // what the gap then holds
    QTest::addColumn<bool>("right");
    const auto row = [](const char *name, const char *window, int gap, const char *keys, const char *typed,
                        bool right) {
        QTest::newRow(name) << QString::fromLatin1(window) << gap << QString::fromUtf8(keys)
                            << QString::fromUtf8(typed) << right;
    };
    const char *ex3 = "v02d3";
    row("ex3_gap0_fent", ex3, 0, "fent", "fent", true);
    row("ex3_gap0_bent", ex3, 0, "bent", "bent", false);
    row("ex3_gap0_blanks_around", ex3, 0, "  fent  ", "  fent  ", true);
    row("ex3_gap0_capital", ex3, 0, "Fent", "Fent", false);
    row("ex3_gap1_bent", ex3, 1, "bent", "bent", true);
    row("ex3_gap1_kint", ex3, 1, "kint", "kint", false);
    row("ex3_gap2_ott", ex3, 2, "ott", "ott", true);
    row("ex3_gap2_itt", ex3, 2, "itt", "itt", false);
    row("ex3_gap3_mellett", ex3, 3, "mellett", "mellett", true);
    row("ex3_gap3_elott", ex3, 3, "el[tt", "előtt", true);
    row("ex3_gap3_mogott", ex3, 3, "m0g0tt", "mögött", true);
    row("ex3_gap3_alatt", ex3, 3, "alatt", "alatt", false);
    row("ex3_gap4_folott", ex3, 4, "f0l0tt", "fölött", true);
    row("ex3_gap4_alatt", ex3, 4, "alatt", "alatt", false);
    row("ex3_gap4_no_accents", ex3, 4, "folott", "folott", false);
    row("ex3_gap5_alatt", ex3, 5, "alatt", "alatt", true);
    row("ex3_gap5_folott", ex3, 5, "f0l0tt", "fölött", false);
    row("ex3_gap6_elott", ex3, 6, "el[tt", "előtt", true);
    row("ex3_gap6_mogott", ex3, 6, "m0g0tt", "mögött", false);
    row("ex3_gap7_mellett", ex3, 7, "mellett", "mellett", true);
    row("ex3_gap7_elott", ex3, 7, "el[tt", "előtt", false);
    row("ex3_gap8_mogott", ex3, 8, "m0g0tt", "mögött", true);
    row("ex3_gap8_mellett", ex3, 8, "mellett", "mellett", false);
    row("ex3_gap9_elott", ex3, 9, "el[tt", "előtt", true);
    row("ex3_gap9_alatt", ex3, 9, "alatt", "alatt", true);
    row("ex3_gap9_mogott", ex3, 9, "m0g0tt", "mögött", false);
    row("ex3_gap10_mellett", ex3, 10, "mellett", "mellett", true);
    row("ex3_gap10_elott", ex3, 10, "el[tt", "előtt", false);
    row("ex3_gap11_kozott", ex3, 11, "k0z0tt", "között", true);
    row("ex3_gap11_kozott_wrong_accent", ex3, 11, "k0z[tt", "közőtt", false);

    const char *ex4 = "v02d4";
    row("ex4_gap0_vagyok", ex4, 0, "vagyok", "vagyok", true);
    row("ex4_gap0_vagy", ex4, 0, "vagy", "vagy", false);
    row("ex4_gap1_ok_umlaut", ex4, 1, "0k", "ök", true);
    row("ex4_gap1_ok", ex4, 1, "ok", "ok", false);
    row("ex4_gap2_ok", ex4, 2, "ok", "ok", true);
    row("ex4_gap2_ok_umlaut", ex4, 2, "0k", "ök", false);
    row("ex4_gap3_ek", ex4, 3, "ek", "ek", true);
    row("ex4_gap3_ok_umlaut", ex4, 3, "0k", "ök", false);
    row("ex4_gap4_sz", ex4, 4, "sz", "sz", true);
    row("ex4_gap4_s", ex4, 4, "s", "s", false);
    row("ex4_gap6_ul", ex4, 6, "ul", "ul", true);
    row("ex4_gap6_ul_umlaut", ex4, 6, "-l", "ül", false);
    row("ex4_gap7_ul_umlaut", ex4, 7, "-l", "ül", true);
    row("ex4_gap7_ul", ex4, 7, "ul", "ul", false);
    row("ex4_gap8_ek", ex4, 8, "ek", "ek", true);
    row("ex4_gap8_ok", ex4, 8, "ok", "ok", false);
    row("ex4_gap9_empty", ex4, 9, "", "", true);
    row("ex4_gap9_ek", ex4, 9, "ek", "ek", false);
    row("ex4_gap10_ul", ex4, 10, "ul", "ul", true);
    row("ex4_gap10_ul_umlaut", ex4, 10, "-l", "ül", false);
    row("ex4_gap11_empty", ex4, 11, "", "", true);
    row("ex4_gap11_ek", ex4, 11, "ek", "ek", false);
    row("ex4_gap12_ul", ex4, 12, "ul", "ul", true);
    row("ex4_gap12_ul_capital", ex4, 12, "Ul", "Ul", false);
    row("ex4_gap13_ul_umlaut", ex4, 13, "-l", "ül", true);
    row("ex4_gap13_ul", ex4, 13, "ul", "ul", false);
    row("ex4_gap14_ul", ex4, 14, "ul", "ul", true);
    row("ex4_gap14_ul_umlaut", ex4, 14, "-l", "ül", false);
    row("ex4_gap15_ul", ex4, 15, "ul", "ul", true);
    row("ex4_gap15_ul_long", ex4, 15, "]l", "úl", false);
    row("ex4_gap16_van", ex4, 16, "van", "van", true);
    row("ex4_gap16_vagyok", ex4, 16, "vagyok", "vagyok", false);
    row("ex4_gap17_empty", ex4, 17, "", "", true);
    row("ex4_gap17_ok", ex4, 17, "ok", "ok", false);
    row("ex4_gap18_empty", ex4, 18, "", "", true);
    row("ex4_gap18_ok", ex4, 18, "ok", "ok", false);
    row("ex4_gap19_ok", ex4, 19, "ok", "ok", true);
    row("ex4_gap19_ek", ex4, 19, "ek", "ek", false);
    row("ex4_gap20_ok", ex4, 20, "ok", "ok", true);
    row("ex4_gap20_ok_blanks_around", ex4, 20, " ok ", " ok ", true);
    row("ex4_gap20_ok_umlaut", ex4, 20, "0k", "ök", false);
    row("ex4_gap21_ek", ex4, 21, "ek", "ek", true);
    row("ex4_gap21_ek_long", ex4, 21, ";k", "ék", false);
}

void tst_gapfilltexts::answers()
{
    QFETCH(QString, window);
    QFETCH(int, gap);
    QFETCH(QString, keys);
    QFETCH(QString, typed);
    QFETCH(bool, right);
    QVERIFY(open(window));
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    QLineEdit *box = w->Text1.at(gap);
    QTest::mouseClick(box, Qt::LeftButton);
    QCOMPARE(w->CurrentGap, gap);
    typeText(box, keys);
    QCOMPARE(box->text(), typed);
    QTest::keyClick(box, Qt::Key_Return);

    if (right) {
        QCOMPARE(t->feedback.take(), QList<FeedbackCall>{});
        QVERIFY(!box->isEnabled());
        QCOMPARE(w->RightCount, 1);
        QCOMPARE(QApplication::focusWidget(), w->Text1.at(gap + 1 < w->gapCount() ? gap + 1 : 0));
    } else {
        QCOMPARE(t->feedback.take(), (QList<FeedbackCall>{FeedbackCall::beep(),
                                                           FeedbackCall::message(QMessageBox::Warning,
                                                                                 titleOf(window), wrongText)}));
        QVERIFY(box->isEnabled());
        QCOMPARE(w->RightCount, 0);
        QCOMPARE(QApplication::focusWidget(), box);
    }
    // The check never changes the text, and Enter adds nothing to it.
    QCOMPARE(box->text(), typed);
}

void tst_gapfilltexts::solution_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("gap");
    QTest::addColumn<QString>("text");
    const QStringList ex3{"fent", "bent", "ott", "mellett / előtt / mögött", "fölött", "alatt",
                          "előtt", "mellett", "mögött", "előtt / alatt", "mellett", "között"};
    for (int k = 0; k < ex3.size(); ++k) {
        QTest::addRow("ex3_gap%d", k) << QStringLiteral("v02d3") << k
                                      << QStringLiteral("The correct postposition is: ") + ex3.at(k);
    }
    const QStringList ex4{"vagyok", "ök", "ok", "ek", "sz", "ul", "ul", "ül", "ek", "", "ul",
                          "", "ul", "ül", "ul", "ul", "van", "", "", "ok", "ok", "ek"};
    for (int k = 0; k < ex4.size(); ++k)
        QTest::addRow("ex4_gap%d", k) << QStringLiteral("v02d4") << k << QStringLiteral("The correct form is: ") + ex4.at(k);
}

void tst_gapfilltexts::solution()
{
    QFETCH(QString, window);
    QFETCH(int, gap);
    QFETCH(QString, text);
    QVERIFY(open(window));
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    QLineEdit *box = w->Text1.at(gap);
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::mouseClick(w->Command4, Qt::LeftButton);
    QCOMPARE(t->feedback.take(),
             (QList<FeedbackCall>{FeedbackCall::message(QMessageBox::Warning, titleOf(window), text)}));
    // The gap is neither filled nor counted, and keeps the focus.
    QCOMPARE(QApplication::focusWidget(), box);
    QCOMPARE(box->text(), QString());
    QVERIFY(box->isEnabled());
    QCOMPARE(w->RightCount, 0);
}

void tst_gapfilltexts::layout_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("index");
    for (const char *window : {"v02d3", "v02d4"}) {
        const QString name = QString::fromLatin1(window);
        const QList<Control> &controls = controlsOf(name);
        for (int i = 0; i < controls.size(); ++i)
            QTest::addRow("%s_%s", window, controls.at(i).name) << name << i;
    }
}

void tst_gapfilltexts::layout()
{
    QFETCH(QString, window);
    QFETCH(int, index);
    QVERIFY(open(window));
    const Control c = controlsOf(window).at(index);
    const QString name = QLatin1String(c.name);
    auto *widget = clientOf(w)->findChild<QWidget *>(name);
    QVERIFY2(widget, c.name);
    QCOMPARE(widget->parentWidget(), clientOf(w));

    const QRect place = widget->geometry();
    QVERIFY2(qAbs(place.x() - c.place.x()) <= 1 && qAbs(place.y() - c.place.y()) <= 1
                 && qAbs(place.width() - c.place.width()) <= 1 && qAbs(place.height() - c.place.height()) <= 1,
             qPrintable(QStringLiteral("%1 at %2,%3 %4x%5")
                            .arg(name)
                            .arg(place.x())
                            .arg(place.y())
                            .arg(place.width())
                            .arg(place.height())));

    const Font font = fontOf(c);
    QCOMPARE(widget->font().family(), font.family);
    QCOMPARE(widget->font().pixelSize(), qRound(font.points * 96.0 / 72.0));
    QVERIFY(widget->font().bold());

    const QString text = QString::fromUtf8(c.text);
    const QColor white(0xFF, 0xFF, 0xFF);
    const QColor grey(0xE0, 0xE0, 0xE0);
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        QCOMPARE(label->text(), text);
        QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, c.alignment);
        const bool boxed = c.kind == Kind::Piece || c.kind == Kind::KeyTable;
        QCOMPARE(label->frameShape(), boxed ? QFrame::Box : QFrame::NoFrame);
        if (boxed)
            QCOMPARE(colour(label, QPalette::Window), white);
        if (c.kind == Kind::SubHeading)
            QCOMPARE(colour(label, QPalette::Window), grey);
        if (c.kind == Kind::Heading || c.kind == Kind::GoToLabel)
            QVERIFY(!label->autoFillBackground());
        if (c.kind == Kind::KeyTable) {
            QVERIFY(label->isHidden());
            QCOMPARE(colour(label, QPalette::WindowText), QColor(0x40, 0x40, 0x40));
        } else {
            QVERIFY(label->isVisible());
        }
    } else if (auto *box = qobject_cast<QLineEdit *>(widget)) {
        QCOMPARE(box->text(), text);
        QCOMPARE(box->alignment() & Qt::AlignHorizontal_Mask, c.alignment);
        QVERIFY(box->isVisible());
        if (c.kind == Kind::Stem)
            QCOMPARE(colour(box, QPalette::Base), white);
    } else if (auto *button = qobject_cast<QPushButton *>(widget)) {
        QCOMPARE(button->text(), text);
        QVERIFY(button->isVisible());
    } else {
        QFAIL(c.name);
    }
}

void tst_gapfilltexts::noControlUnplaced_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("v02d3") << QStringLiteral("v02d3");
    QTest::newRow("v02d4") << QStringLiteral("v02d4");
}

void tst_gapfilltexts::noControlUnplaced()
{
    // Every label, box and button of the client area is one that the table above places.
    QFETCH(QString, window);
    QVERIFY(open(window));
    QStringList placed;
    for (const Control &c : controlsOf(window))
        placed << QLatin1String(c.name);
    QStringList found;
    for (QWidget *child : clientOf(w)->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (qobject_cast<QLabel *>(child) || qobject_cast<QLineEdit *>(child) || qobject_cast<QPushButton *>(child))
            found << child->objectName();
    }
    placed.sort();
    found.sort();
    QCOMPARE(found, placed);
    QCOMPARE(colour(clientOf(w), QPalette::Window), QColor(0xE0, 0xE0, 0xE0));
}

QTEST_MAIN(tst_gapfilltexts)
#include "tst_gapfilltexts.moc"
