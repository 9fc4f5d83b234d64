// Exercises 2/a and 2/b in their window: layout, load in each mode, full runs, the answer
// check with its splits and blanks, Solution, the mode buttons, the keys, Char's focus rule
// and opening from the menu and the other exercise windows.
#include "ex2/multilinebox.h"
#include "ex2/v02d2.h"
#include "exercises.h"
#include "res/pictures.h"
#include "shell/alap.h"
#include "shell/feedback.h"
#include "shell/sobre.h"
#include "testapp.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

const QString wrongText = QStringLiteral("Sorry, it's wrong. Try again. Pay attention to the spelling too.");
const QString doneText = QStringLiteral(
    "This exercise has been accomplished. If you want to restart it, click on the \"Restart\" button.");
const QString heading2a = QStringLiteral("2/a.  Put in the correct suffixes:");
const QString heading2aAfterSwitch = QStringLiteral("2/a. Put in the correct suffixes:");
const QString heading2b = QStringLiteral("2/b. Put in the correct suffixes:");

QString titleOf(Exercise mode)
{
    return baseTitle + (mode == Exercise::Ex2a ? QStringLiteral(" 2/a.") : QStringLiteral(" 2/b."));
}

// The forms the learner must end up with, item by item.
const QStringList forms{
    QStringLiteral("\u00E1llok"),       QStringLiteral("tanulok"),   QStringLiteral("v\u00E1rok"),
    QStringLiteral("besz\u00E9lek"),    QStringLiteral("sietek"),    QStringLiteral("\u00FCl\u00F6k"),
    QStringLiteral("\u00F6r\u00FCl\u00F6k"), QStringLiteral("vagyok"), QStringLiteral("\u00E1llsz"),
    QStringLiteral("tanulsz"),          QStringLiteral("v\u00E1rsz"), QStringLiteral("besz\u00E9lsz"),
    QStringLiteral("sietsz"),           QStringLiteral("\u00FClsz"),  QStringLiteral("\u00F6r\u00FClsz"),
    QStringLiteral("vagy"),             QStringLiteral("\u00E1ll"),   QStringLiteral("tanul"),
    QStringLiteral("v\u00E1r"),         QStringLiteral("besz\u00E9l"), QStringLiteral("siet"),
    QStringLiteral("\u00FCl"),          QStringLiteral("\u00F6r\u00FCl"), QStringLiteral("van"),
};

const QStringList stems{
    QStringLiteral("\u00E1ll"), QStringLiteral("tanul"), QStringLiteral("v\u00E1r"), QStringLiteral("besz\u00E9l"),
    QStringLiteral("siet"),     QStringLiteral("\u00FCl"), QStringLiteral("\u00F6r\u00FCl"), QStringLiteral("van"),
};

const QStringList pronouns{QStringLiteral("\u00E9n"), QStringLiteral("te"), QStringLiteral("\u0151")};

// The keys a learner presses on an English keyboard for each ending; 7 and 15 change the stem.
const QStringList endingKeys{"ok", "ok", "ok", "ek", "ek", "0k", "0k", "ok"};

FeedbackCall warning(const QString &title, const QString &text)
{
    return FeedbackCall::message(QMessageBox::Warning, title, text);
}

QList<FeedbackCall> wrong(const QString &title)
{
    return {FeedbackCall::beep(), warning(title, wrongText)};
}

QString entries(const QList<int> &items)
{
    QString list;
    for (int item : items)
        list += forms[item] + QStringLiteral("; ");
    return list;
}

// The draws for a run in this order, with an already solved item drawn again now and then.
QList<int> drawsWithRepeats(const QList<int> &order)
{
    QList<int> draws;
    for (qsizetype k = 0; k < order.size(); ++k) {
        if (k % 3 == 2)
            draws << order[k - 1] << order[k - 2];
        draws << order[k];
    }
    return draws;
}

bool isPermutationOfAll(QList<int> items)
{
    std::sort(items.begin(), items.end());
    for (int i = 0; i < 24; ++i) {
        if (items.value(i, -1) != i)
            return false;
    }
    return items.size() == 24;
}

const QList<int> order2a{5, 17, 7, 3, 22, 12, 0, 9, 15, 20, 1, 11, 23, 4, 14, 19, 6, 8, 2, 13, 16, 10, 21, 18};
const QList<int> order2b{23, 15, 7, 0, 8, 16, 1, 9, 17, 2, 10, 18, 3, 11, 19, 4, 12, 20, 5, 13, 21, 6, 14, 22};


} // namespace

class tst_ex2 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setUpTestApplication(); }
    void init();
    void cleanup();

    void layout_data();
    void layout();
    void looks();
    void load_data();
    void load();

    void fullRun_data();
    void fullRun();
    void answers_data();
    void answers();
    void keysInTheBoxes();
    void solution_data();
    void solution();
    void modeSwitch_data();
    void modeSwitch();
    void enterAfterModeSwitchStarts_data();
    void enterAfterModeSwitchStarts();
    void realBoxes();

    void openFrom_data();
    void openFrom();

    void frameChar();
    void reopenedAfterGoToIsFresh();

private:
    bool open(Exercise mode);
    QWidget *focused() const { return QApplication::focusWidget(); }
    void pressEnter() { QTest::keyClick(focused(), Qt::Key_Return); }
    void start(const QList<int> &draws);
    void expectOnShow(int item, bool words);
    void editStem(const QString &keys);
    void typeGap(const QString &keys);
    void paste(QWidget *box, const QString &text);
    void solve(int item);
    // Between runs: only Start, with this caption and the focus, leads on; boxes and pronoun empty.
    bool waitsForStart(const QString &caption) const;
    void runThrough(const QList<int> &order, bool words, const QString &title);

    std::unique_ptr<TestApp> t;
    v02d2 *w = nullptr;
};

void tst_ex2::init()
{
    t = std::make_unique<TestApp>();
}

void tst_ex2::cleanup()
{
    w = nullptr;
    // Every beep and box must have been expected.
    QCOMPARE(finishTest(t), QStringList{});
}

bool tst_ex2::open(Exercise mode)
{
    w = openExercise<v02d2>(*t, mode, QStringLiteral("v02d2"));
    return w;
}

void tst_ex2::start(const QList<int> &draws)
{
    t->random.pushIndices(draws, 0, 23);
    QTest::mouseClick(w->Command1, Qt::LeftButton);
}

// The item on show as the learner sees it: the stem and the pronoun word or picture.
void tst_ex2::expectOnShow(int item, bool words)
{
    QCOMPARE(w->Text1->text(), stems[item % 8]);
    QCOMPARE(w->Text1->isReadOnly(), item % 8 != 7);
    QCOMPARE(w->Label1->isHidden(), !words);
    QCOMPARE(w->Image1->isHidden(), words);
    QCOMPARE(w->Label1->text(), pronouns[item / 8]);
    QCOMPARE(w->Image1->pixmap().toImage(), pictures::pronoun(51 + item / 8).toImage());
    QCOMPARE(focused(), w->Text2);
}

// Replaces the stem box's text as a learner does, then goes on to the gap with Tab.
void tst_ex2::editStem(const QString &keys)
{
    QTest::mouseClick(w->Text1, Qt::LeftButton);
    QCOMPARE(focused(), w->Text1);
    QTest::keyClick(w->Text1, Qt::Key_A, Qt::ControlModifier);
    if (keys.isEmpty())
        QTest::keyClick(w->Text1, Qt::Key_Delete);
    else
        typeText(w->Text1, keys);
    QTest::keyClick(w->Text1, Qt::Key_Tab);
    QCOMPARE(focused(), w->Text2);
}

// Types into the gap as a learner does, with Ctrl+Enter for each line break.
void tst_ex2::typeGap(const QString &keys)
{
    const QStringList lines = keys.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            QTest::keyClick(w->Text2, Qt::Key_Return, Qt::ControlModifier);
        typeText(w->Text2, lines.at(i));
    }
}

// Pastes with Ctrl+V through the clipboard, as text copied from elsewhere comes in.
void tst_ex2::paste(QWidget *box, const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QGuiApplication::clipboard()->clear();
}

bool tst_ex2::waitsForStart(const QString &caption) const
{
    return w->Command1->text() == caption && w->Command1->isEnabled() && focused() == w->Command1
        && !w->Command2->isEnabled() && !w->Command4->isEnabled() && w->Text1->text().isEmpty()
        && w->Text2->toPlainText().isEmpty() && w->Label1->text().isEmpty() && w->Image1->pixmap().isNull();
}

void tst_ex2::solve(int item)
{
    if (item == 7 || item == 15)
        editStem(QStringLiteral("vagy"));
    const QString keys = item == 15 ? QString() : item < 8 ? endingKeys[item] : item < 16 ? QStringLiteral("sz") : QString();
    typeText(w->Text2, keys);
    QTest::keyClick(w->Text2, Qt::Key_Return);
}

// A whole run from Start: every item once in this order, the list growing, then MsgDone.
void tst_ex2::runThrough(const QList<int> &order, bool words, const QString &title)
{
    QVERIFY(isPermutationOfAll(order));
    start(drawsWithRepeats(order));
    QVERIFY(!w->Command1->isEnabled());
    QVERIFY(w->Command2->isEnabled());
    QVERIFY(w->Command4->isEnabled());
    QVERIFY(w->Label3->text().isEmpty());
    for (qsizetype k = 0; k < order.size(); ++k) {
        expectOnShow(order[k], words);
        solve(order[k]);
        QCOMPARE(w->Label3->text(), entries(order.mid(0, k + 1)));
        if (k + 1 < order.size())
            QCOMPARE(t->feedback.take(), QList<FeedbackCall>{});
    }
    QCOMPARE(t->feedback.take(), QList<FeedbackCall>{warning(title, doneText)});
    QCOMPARE(t->random.remaining(), qsizetype(0));
    QVERIFY(!t->random.overrun());
}

void tst_ex2::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("points");

    const QString sans = QStringLiteral("MS Sans Serif");
    const QString serif = QStringLiteral("MS Serif");
    const QString arial = QStringLiteral("Arial");
    const QString keyTable = QStringLiteral(
        "\u00E1  ( ' );  \u00E9 ( ; );  \u00ED ( ` );  \u00F3 ( = );  \u00F6 ( 0 );  \u0151 ( [ );  "
        "\u00FA ( ] );  \u00FC ( - );  \u0171 ( \\ )");
    QTest::newRow("Command1") << "Command1" << QRect(0, 0, 73, 33) << "&Start" << true << true << sans << 9.75;
    QTest::newRow("Command3") << "Command3" << QRect(72, 0, 73, 33) << "&Close" << true << true << sans << 9.75;
    QTest::newRow("Command4") << "Command4" << QRect(144, 0, 73, 33) << "S&olution" << true << false << sans
                              << 9.75;
    QTest::newRow("Label4") << "Label4" << QRect(288, 8, 129, 25) << "Go to exercise:" << true << true << arial
                            << 12.0;
    QTest::newRow("Command10") << "Command10" << QRect(416, 0, 41, 33) << "&1" << true << true << sans << 13.5;
    QTest::newRow("Command5") << "Command5" << QRect(456, 0, 41, 33) << "2&a" << true << false << sans << 13.5;
    QTest::newRow("Command6") << "Command6" << QRect(496, 0, 41, 33) << "2&b" << true << true << sans << 13.5;
    QTest::newRow("Command7") << "Command7" << QRect(536, 0, 41, 33) << "&3" << true << true << sans << 13.5;
    QTest::newRow("Command8") << "Command8" << QRect(576, 0, 41, 33) << "&4" << true << true << sans << 13.5;
    QTest::newRow("Label2") << "Label2" << QRect(8, 40, 281, 33) << heading2a << true << true << arial << 12.0;
    QTest::newRow("Label3") << "Label3" << QRect(24, 64, 569, 169) << "" << true << true << serif << 12.0;
    QTest::newRow("Image1") << "Image1" << QRect(144, 240, 49, 49) << "" << false << true << "" << 0.0;
    QTest::newRow("Label1") << "Label1" << QRect(200, 256, 41, 33) << "" << false << true << sans << 12.0;
    QTest::newRow("Text1") << "Text1" << QRect(248, 256, 121, 33) << "" << true << true << serif << 12.0;
    QTest::newRow("Text2") << "Text2" << QRect(368, 256, 49, 33) << "" << true << true << serif << 12.0;
    QTest::newRow("Command2") << "Command2" << QRect(256, 304, 81, 33) << "&Next" << true << false << sans << 9.75;
    QTest::newRow("Command11") << "Command11" << QRect(16, 320, 57, 33) << "Cha&r" << true << true << sans << 9.75;
    QTest::newRow("Label6") << "Label6" << QRect(16, 360, 593, 25) << keyTable << false << true << serif << 12.0;
}

void tst_ex2::layout()
{
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(QString, text);
    QFETCH(bool, shown);
    QFETCH(bool, enabled);
    QFETCH(QString, family);
    QFETCH(double, points);

    QVERIFY(open(Exercise::Ex2a));
    QWidget *control = clientOf(w)->findChild<QWidget *>(name, Qt::FindDirectChildrenOnly);
    QVERIFY(control);
    QCOMPARE(control->geometry(), place);
    QCOMPARE(!control->isHidden(), shown);
    QCOMPARE(control->isEnabled(), enabled);
    QCOMPARE(shownText(control), text);
    if (!family.isEmpty()) {
        QCOMPARE(control->font().family(), family);
        QCOMPARE(control->font().pixelSize(), pixelsOfPoints(points));
        QVERIFY(control->font().bold());
    }
}

void tst_ex2::looks()
{
    QVERIFY(open(Exercise::Ex2b));
    QCOMPARE(clientOf(w)->size(), QSize(614, 392));
    QCOMPARE(clientOf(w)->palette().color(QPalette::Window), QColor(0xCE, 0xDD, 0xDD));
    QCOMPARE(w->Label3->palette().color(QPalette::Window), QColor(0xFF, 0xFF, 0xFF));
    QCOMPARE(w->Label3->frameShape(), QFrame::Box);
    QVERIFY(w->Label3->alignment() & Qt::AlignHCenter);
    QVERIFY(w->Label3->wordWrap());
    QCOMPARE(w->Label1->palette().color(QPalette::Window), QColor(0x80, 0xFF, 0x80));
    QCOMPARE(w->Label1->palette().color(QPalette::WindowText), QColor(0x00, 0x00, 0x00));
    QCOMPARE(w->Label1->frameShape(), QFrame::Box);
    QVERIFY(w->Label1->alignment() & Qt::AlignHCenter);
    QCOMPARE(w->Image1->frameShape(), QFrame::Box);
    QVERIFY(w->Image1->hasScaledContents());
    QVERIFY(w->Label2->palette().color(QPalette::Window) == clientOf(w)->palette().color(QPalette::Window)
            && !w->Label2->autoFillBackground());

    // The stem, right-aligned and white, ends where the red gap begins: one word on screen.
    QVERIFY(w->Text1->alignment() & Qt::AlignRight);
    QCOMPARE(w->Text1->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xFF));
    QCOMPARE(w->Text2->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xFF));
    QCOMPARE(w->Text2->palette().color(QPalette::Text), QColor(0xFF, 0x00, 0x00));
    QVERIFY(w->Text2->geometry().left() <= w->Text1->geometry().right() + 1);
    QCOMPARE(w->Text2->geometry().top(), w->Text1->geometry().top());
    QVERIFY(w->Command2->isDefault());

    // The 32 x 32 picture is stretched to the box inside its border.
    start({16});
    QCOMPARE(w->Image1->contentsRect().size(), QSize(47, 47));
    QCOMPARE(w->Image1->pixmap().size(), QSize(32, 32));
}

void tst_ex2::load_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("heading");
    QTest::newRow("2a") << int(Exercise::Ex2a) << heading2a;
    QTest::newRow("2b") << int(Exercise::Ex2b) << heading2b;
}

void tst_ex2::load()
{
    QFETCH(int, mode);
    QFETCH(QString, heading);
    const auto exercise = Exercise(mode);
    QVERIFY(open(exercise));
    QCOMPARE(w->windowTitle(), titleOf(exercise));
    QCOMPARE(t->app.module().TitleText, titleOf(exercise));
    QCOMPARE(w->Label2->text(), heading);
    QCOMPARE(w->Command5->isEnabled(), exercise == Exercise::Ex2b);
    QCOMPARE(w->Command6->isEnabled(), exercise == Exercise::Ex2a);
    QCOMPARE(w->Command1->text(), QStringLiteral("&Start"));
    QVERIFY(w->Label1->isHidden());
    QVERIFY(w->Image1->isHidden());
    QVERIFY(w->Text1->isReadOnly());
    QCOMPARE(w->Verbs.size(), std::size_t(24));
    for (int n = 0; n < 24; ++n)
        QCOMPARE(w->Verbs[std::size_t(n)], stems[n % 8]);

    // The learner begins on Start: Enter begins the run in the mode the window was opened in.
    QCOMPARE(focused(), w->Command1);
    t->random.pushIndices({9}, 0, 23);
    pressEnter();
    QVERIFY(!w->Command1->isEnabled());
    expectOnShow(9, exercise == Exercise::Ex2a);
}

void tst_ex2::fullRun_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QList<int>>("order");
    QTest::newRow("2a") << int(Exercise::Ex2a) << order2a;
    QTest::newRow("2b") << int(Exercise::Ex2b) << order2b;
}

void tst_ex2::fullRun()
{
    QFETCH(int, mode);
    QFETCH(QList<int>, order);
    const auto exercise = Exercise(mode);
    const bool words = exercise == Exercise::Ex2a;
    QVERIFY(open(exercise));
    runThrough(order, words, titleOf(exercise));

    // Finished: Restart has the focus, the list keeps all 24 forms, the pronoun box is empty.
    QCOMPARE(w->Label3->text(), entries(order));
    QVERIFY(waitsForStart(QStringLiteral("&Restart")));
    QCOMPARE(w->Label1->isHidden(), !words);
    QCOMPARE(w->Image1->isHidden(), words);
    for (int n = 0; n < 24; ++n)
        QCOMPARE(w->Verbs[std::size_t(n)], stems[n % 8]);
    QCOMPARE(w->windowTitle(), titleOf(exercise));

    // Enter starts the next run, where the items are unsolved again; the button keeps its
    // new caption, greyed out.
    t->random.pushIndices({order.last(), order.first()}, 0, 23);
    pressEnter();
    QVERIFY(w->Label3->text().isEmpty());
    QVERIFY(!w->Command1->isEnabled());
    QCOMPARE(w->Command1->text(), QStringLiteral("&Restart"));
    expectOnShow(order.last(), words);
    solve(order.last());
    QCOMPARE(t->feedback.take(), QList<FeedbackCall>{});
    QCOMPARE(w->Label3->text(), entries({order.last()}));
    expectOnShow(order.first(), words);
    QCOMPARE(t->random.remaining(), qsizetype(0));
}

void tst_ex2::answers_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<bool>("editStem");
    QTest::addColumn<QString>("stemKeys");
    QTest::addColumn<QString>("gapKeys"); // a line break in them is Ctrl+Enter
    QTest::addColumn<QString>("pasted");  // then pasted into the gap
    QTest::addColumn<QString>("enterIn"); // where Next is pressed: Text2, Text1 or the button
    QTest::addColumn<QString>("stemShown");
    QTest::addColumn<QString>("gapShown");
    QTest::addColumn<bool>("right");

    const QString gap = QStringLiteral("Text2");
    const auto row = [&](const char *name, int item, bool editStem, const QString &stemKeys, const QString &gapKeys,
                         const QString &pasted, const QString &enterIn, const QString &stemShown,
                         const QString &gapShown, bool right) {
        QTest::newRow(name) << item << editStem << stemKeys << gapKeys << pasted << enterIn << stemShown
                            << gapShown << right;
    };
    const QString beszel = QStringLiteral("beszél");
    row("item07_vagy_ok", 7, true, "vagy", "ok", "", gap, "vagy", "ok", true);
    row("item07_vagyok_empty_gap", 7, true, "vagyok", "", "", gap, "vagyok", "", true);
    row("item07_va_gyok", 7, true, "va", "gyok", "", gap, "va", "gyok", true);
    row("item07_whole_word_in_gap", 7, true, "", "vagyok", "", gap, "", "vagyok", true);
    row("item07_blanks_around_stem", 7, true, " vagy  ", "ok", "", gap, " vagy  ", "ok", true);
    row("item07_van_ok", 7, false, "", "ok", "", gap, "van", "ok", false);
    row("item07_capital_stem", 7, true, "Vagy", "ok", "", gap, "Vagy", "ok", false);
    row("item07_blank_inside_stem", 7, true, "va gy", "ok", "", gap, "va gy", "ok", false);
    row("item07_enter_in_stem_box", 7, true, "vagyok", "", "", "Text1", "vagyok", "", true);
    row("item07_stem_box_keys_not_mapped", 7, true, "v'gy", "ok", "", gap, "v'gy", "ok", false);
    row("item15_vagy_empty_gap", 15, true, "vagy", "", "", gap, "vagy", "", true);
    row("item15_va_gy", 15, true, "va", "gy", "", gap, "va", "gy", true);
    row("item15_van_sz", 15, false, "", "sz", "", gap, "van", "sz", false);
    row("item15_vagy_ok", 15, true, "vagy", "ok", "", gap, "vagy", "ok", false);
    row("item23_van_empty_gap", 23, false, "", "", "", gap, "van", "", true);
    row("item23_van_blanks_in_gap", 23, false, "", "   ", "", gap, "van", "   ", true);
    row("item23_vagy", 23, true, "vagy", "", "", gap, "vagy", "", false);
    row("third_person_empty_gap", 19, false, "", "", "", gap, beszel, "", true);
    row("third_person_with_ending", 19, false, "", "ek", "", gap, beszel, "ek", false);
    // A line break from Ctrl+Enter is a blank like any other: ignored at the ends, wrong inside.
    row("third_person_line_break_only", 20, false, "", "\n", "", gap, "siet", "\n", true);
    row("blanks_around_ending", 3, false, "", "  ek  ", "", gap, beszel, "  ek  ", true);
    row("blank_inside_ending", 3, false, "", "e k", "", gap, beszel, "e k", false);
    row("line_break_after_ending", 4, false, "", "ek\n", "", gap, "siet", "ek\n", true);
    row("line_break_inside_ending", 4, false, "", "e\nk", "", gap, "siet", "e\nk", false);
    row("capital_letter", 0, false, "", "Ok", "", gap, QStringLiteral("áll"), "Ok", false);
    row("accent_key_in_gap", 5, false, "", "0k", "", gap, QStringLiteral("ül"), QStringLiteral("ök"), true);
    row("o_for_o_umlaut", 6, false, "", "ok", "", gap, QStringLiteral("örül"), "ok", false);
    row("ending_of_another_person", 8, false, "", "ok", "", gap, QStringLiteral("áll"), "ok", false);
    // Read as the learner sees it: what shows nothing or is a blank at an end does not count,
    // decomposed letters are the letters, a look-alike letter stays wrong.
    row("item07_no_break_space_typed_after_stem", 7, true, QStringLiteral("vagy\u00A0"), "ok", "", gap,
        QStringLiteral("vagy\u00A0"), "ok", true);
    row("pasted_zero_width_space_and_tab", 12, false, "", "", QStringLiteral("s\u200Bz\t"), gap, "siet",
        QStringLiteral("s\u200Bz\t"), true);
    row("pasted_decomposed_umlaut", 5, false, "", "", QStringLiteral("o\u0308k"), gap, QStringLiteral("ül"),
        QStringLiteral("o\u0308k"), true);
    row("o_tilde_typed_for_o_umlaut", 5, false, "", QStringLiteral("\u00F5k"), "", gap, QStringLiteral("ül"),
        QStringLiteral("\u00F5k"), false);
    row("read_only_stem_box", 1, true, "x", "ok", "", gap, "tanul", "ok", true);
    row("next_clicked", 12, false, "", "sz", "", "Command2", "siet", "sz", true);
}

void tst_ex2::answers()
{
    QFETCH(int, item);
    QFETCH(bool, editStem);
    QFETCH(QString, stemKeys);
    QFETCH(QString, gapKeys);
    QFETCH(QString, pasted);
    QFETCH(QString, enterIn);
    QFETCH(QString, stemShown);
    QFETCH(QString, gapShown);
    QFETCH(bool, right);

    QVERIFY(open(Exercise::Ex2a));
    const int next = item == 0 ? 1 : 0;
    start({item, next});
    expectOnShow(item, true);
    if (editStem) {
        QTest::mouseClick(w->Text1, Qt::LeftButton);
        QTest::keyClick(w->Text1, Qt::Key_A, Qt::ControlModifier);
        if (stemKeys.isEmpty())
            QTest::keyClick(w->Text1, Qt::Key_Delete);
        else
            typeText(w->Text1, stemKeys);
    }
    if (enterIn != QLatin1String("Text1")) {
        if (editStem)
            QTest::keyClick(w->Text1, Qt::Key_Tab);
        QCOMPARE(focused(), w->Text2);
        typeGap(gapKeys);
        if (!pasted.isEmpty())
            paste(w->Text2, pasted);
    }
    QCOMPARE(w->Text1->text(), stemShown);
    QCOMPARE(w->Text2->toPlainText(), gapShown);
    QCOMPARE(t->feedback.take(), QList<FeedbackCall>{}); // Ctrl+Enter is no Next

    if (enterIn == QLatin1String("Command2"))
        QTest::mouseClick(w->Command2, Qt::LeftButton);
    else
        pressEnter();

    if (right) {
        QCOMPARE(t->feedback.take(), QList<FeedbackCall>{});
        QCOMPARE(w->Label3->text(), forms[item] + QStringLiteral("; "));
        QVERIFY(w->Text2->toPlainText().isEmpty());
        expectOnShow(next, true);
        QCOMPARE(t->random.remaining(), qsizetype(0));
    } else {
        QCOMPARE(t->feedback.take(), wrong(titleOf(Exercise::Ex2a)));
        QVERIFY(w->Label3->text().isEmpty());
        QCOMPARE(w->Text1->text(), stemShown);
        QCOMPARE(w->Text2->toPlainText(), gapShown);
        QCOMPARE(w->Label1->text(), pronouns[item / 8]);
        QCOMPARE(t->random.discard(), qsizetype(1));
        QVERIFY(w->Command2->isEnabled());
    }
}

void tst_ex2::keysInTheBoxes()
{
    QVERIFY(open(Exercise::Ex2b));
    start({7});
    // Every accent key gives its letter in the gap, the shifted ones the capitals.
    typeText(w->Text2, QStringLiteral("';`\\[-0]=\":~|{_)}+"));
    QCOMPARE(w->Text2->toPlainText(), QStringLiteral("\u00E1\u00E9\u00ED\u0171\u0151\u00FC\u00F6\u00FA\u00F3"
                                                     "\u00C1\u00C9\u00CD\u0170\u0150\u00DC\u00D6\u00DA\u00D3"));
    // A Hungarian keyboard's letters arrive as they are; the digits other than 0 too.
    QTest::keyClick(w->Text2, Qt::Key_A, Qt::ControlModifier);
    typeText(w->Text2, QStringLiteral("\u0151\u0171\u0150 19"));
    QCOMPARE(w->Text2->toPlainText(), QStringLiteral("\u0151\u0171\u0150 19"));

    // The stem box maps nothing.
    QTest::mouseClick(w->Text1, Qt::LeftButton);
    QTest::keyClick(w->Text1, Qt::Key_End);
    typeText(w->Text1, QStringLiteral("';0["));
    QCOMPARE(w->Text1->text(), QStringLiteral("van';0["));

    // Ctrl+Enter breaks the line in the gap; Enter alone never does.
    QTest::keyClick(w->Text1, Qt::Key_Tab);
    QCOMPARE(focused(), w->Text2);
    QTest::keyClick(w->Text2, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(w->Text2, Qt::Key_Delete);
    QTest::keyClick(w->Text2, Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClick(w->Text2, Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier);
    QCOMPARE(w->Text2->toPlainText(), QStringLiteral("\n\n"));
    QCOMPARE(t->feedback.take(), QList<FeedbackCall>{});
    QTest::keyClick(w->Text2, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(t->feedback.take(), wrong(titleOf(Exercise::Ex2b)));
    QCOMPARE(w->Text2->toPlainText(), QStringLiteral("\n\n"));
}

void tst_ex2::solution_data()
{
    QTest::addColumn<int>("item");
    QTest::newRow("regular_first_person") << 5;
    QTest::newRow("second_person") << 11;
    QTest::newRow("third_person") << 19;
    QTest::newRow("item07_whole_word") << 7;
    QTest::newRow("item15_whole_word") << 15;
    QTest::newRow("item23") << 23;
}

void tst_ex2::solution()
{
    QFETCH(int, item);
    QVERIFY(open(Exercise::Ex2b));
    const int next = item == 0 ? 1 : 0;
    start({item, next});
    typeText(w->Text2, QStringLiteral("x"));
    QTest::mouseClick(w->Command4, Qt::LeftButton);
    QCOMPARE(t->feedback.take(), QList<FeedbackCall>{warning(titleOf(Exercise::Ex2b),
                                                             QStringLiteral("The correct solution is: ") + forms[item])});
    // The item stays on show, unsolved, with the cursor back in the gap.
    QCOMPARE(focused(), w->Text2);
    QCOMPARE(w->Text2->toPlainText(), QStringLiteral("x"));
    QVERIFY(w->Label3->text().isEmpty());
    expectOnShow(item, false);
    pressEnter();
    QCOMPARE(t->feedback.take(), wrong(titleOf(Exercise::Ex2b)));

    QTest::keyClick(w->Text2, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(w->Text2, Qt::Key_Delete);
    solve(item);
    QCOMPARE(t->feedback.take(), QList<FeedbackCall>{});
    QCOMPARE(w->Label3->text(), forms[item] + QStringLiteral("; "));
    expectOnShow(next, false);
}

void tst_ex2::modeSwitch_data()
{
    QTest::addColumn<int>("openedIn");
    QTest::addColumn<bool>("midRun");
    QTest::addColumn<QStringList>("switches");
    QTest::addColumn<bool>("wordsAfter");   // the mode Start then runs in
    QTest::addColumn<bool>("pictureShown"); // Image1 visible in the ready state after the switches
    QTest::addColumn<QString>("heading");

    const int a = int(Exercise::Ex2a);
    const int b = int(Exercise::Ex2b);
    QTest::newRow("2a_to_2b") << a << true << QStringList{"2b"} << false << true << heading2b;
    QTest::newRow("2b_to_2a") << b << true << QStringList{"2a"} << true << true << heading2aAfterSwitch;
    QTest::newRow("2a_to_2b_to_2a") << a << true << QStringList{"2b", "2a"} << true << true << heading2aAfterSwitch;
    QTest::newRow("2b_to_2a_to_2b") << b << true << QStringList{"2a", "2b"} << false << true << heading2b;
    // Before any Start the 2a switch shows no pronoun box at all; the 2b switch the empty picture.
    QTest::newRow("2b_to_2a_before_start") << b << false << QStringList{"2a"} << true << false
                                           << heading2aAfterSwitch;
    QTest::newRow("2a_to_2b_before_start") << a << false << QStringList{"2b"} << false << true << heading2b;
}

void tst_ex2::enterAfterModeSwitchStarts_data()
{
    QTest::addColumn<int>("openedIn");
    QTest::newRow("2a_to_2b") << int(Exercise::Ex2a);
    QTest::newRow("2b_to_2a") << int(Exercise::Ex2b);
}

void tst_ex2::enterAfterModeSwitchStarts()
{
    QFETCH(int, openedIn);
    const auto exercise = Exercise(openedIn);
    QVERIFY(open(exercise));
    QPushButton *other = exercise == Exercise::Ex2a ? w->Command6 : w->Command5;
    QTest::mouseClick(other, Qt::LeftButton);
    t->random.pushIndices({4}, 0, 23);
    QTest::keyClick(focused(), Qt::Key_Return);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(openWindowNames(), QStringList{QStringLiteral("v02d2")});
    QVERIFY(!w->Command1->isEnabled());
    QCOMPARE(w->Text1->text(), QStringLiteral("siet"));
    QCOMPARE(w->windowTitle(), baseTitle + (exercise == Exercise::Ex2a ? " 2/b." : " 2/a."));
}

void tst_ex2::modeSwitch()
{
    QFETCH(int, openedIn);
    QFETCH(bool, midRun);
    QFETCH(QStringList, switches);
    QFETCH(bool, wordsAfter);
    QFETCH(bool, pictureShown);
    QFETCH(QString, heading);
    const auto exercise = Exercise(openedIn);
    QVERIFY(open(exercise));

    // Two items solved, the third half typed, its stem box open: then the mode changes.
    if (midRun) {
        start({0, 1, 7});
        solve(0);
        solve(1);
        expectOnShow(7, exercise == Exercise::Ex2a);
        typeText(w->Text2, QStringLiteral("x"));
        QCOMPARE(w->Label3->text(), entries({0, 1}));
    }
    for (const QString &mode : switches)
        QTest::mouseClick(mode == QLatin1String("2a") ? w->Command5 : w->Command6, Qt::LeftButton);

    const QString suffix = wordsAfter ? QStringLiteral(" 2/a.") : QStringLiteral(" 2/b.");
    QCOMPARE(w->windowTitle(), baseTitle + suffix);
    QCOMPARE(t->app.module().TitleText, baseTitle);
    QCOMPARE(w->Label2->text(), heading);
    QCOMPARE(w->Command5->isEnabled(), !wordsAfter);
    QCOMPARE(w->Command6->isEnabled(), wordsAfter);
    QVERIFY(waitsForStart(QStringLiteral("&Start")));
    QVERIFY(w->Label3->text().isEmpty());
    QCOMPARE(w->Image1->isHidden(), !pictureShown);
    QVERIFY(w->Label1->isHidden());
    QCOMPARE(w->Text1->isReadOnly(), !midRun); // as item 7 left it, until the next Start
    QCOMPARE(w->ItemNo, 0);
    QCOMPARE(w->SolvedCount, 0);
    QCOMPARE(t->app.module().ConjMode, qint16(exercise == Exercise::Ex2a ? 2 : 3)); // only the openers set it

    // Help after a switch is titled with the plain text.
    child<QAction>(w, QStringLiteral("mnuHow"))->trigger();
    const QList<FeedbackCall> help = t->feedback.take();
    QCOMPARE(help.size(), 1);
    QCOMPARE(help.first().title, baseTitle);

    // The next Start is a full run in the new mode: the solved items are back, titles plain.
    QList<int> order = wordsAfter ? order2a : order2b;
    const int first = order.first();
    t->random.pushIndices({first}, 0, 23);
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    expectOnShow(first, wordsAfter);
    typeText(w->Text2, QStringLiteral("zz"));
    pressEnter();
    QCOMPARE(t->feedback.take(), wrong(baseTitle));
    QTest::mouseClick(w->Command4, Qt::LeftButton);
    QCOMPARE(t->feedback.take(),
             QList<FeedbackCall>{warning(baseTitle, QStringLiteral("The correct solution is: ") + forms[first])});
    QTest::keyClick(w->Text2, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(w->Text2, Qt::Key_Delete);
    t->random.pushIndices(drawsWithRepeats(order).mid(1), 0, 23);
    for (qsizetype k = 0; k < order.size(); ++k) {
        expectOnShow(order[k], wordsAfter);
        solve(order[k]);
    }
    QCOMPARE(t->feedback.take(), QList<FeedbackCall>{warning(baseTitle, doneText)});
    QCOMPARE(w->Label3->text(), entries(order));
    QCOMPARE(t->random.remaining(), qsizetype(0));
    QCOMPARE(w->windowTitle(), baseTitle + suffix);
    QCOMPARE(focused(), w->Command1);
}

void tst_ex2::realBoxes()
{
    // Real modal boxes: the Enter that closes one goes no further.
    MessageBoxFeedback real;
    ScriptedRandom random;
    App app(real, random);
    registerExerciseWindows(app);
    RealBoxCloser closer;
    app.OpenExercise(Exercise::Ex2a, nullptr);
    w = findWindow<v02d2>(QStringLiteral("v02d2"));
    QVERIFY(w);
    QVERIFY(QTest::qWaitForWindowActive(w));

    random.pushIndices(drawsWithRepeats(order2a), 0, 23);
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    typeText(w->Text2, QStringLiteral("ak"));
    QTest::keyClick(w->Text2, Qt::Key_Return);
    QCOMPARE(closer.boxes, QList<FeedbackCall>{warning(titleOf(Exercise::Ex2a), wrongText)});
    // The offscreen platform has no window manager to hand the activation back.
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QCOMPARE(focused(), w->Text2);
    QCOMPARE(w->Text2->toPlainText(), QStringLiteral("ak"));
    QTest::keyClick(w->Text2, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(w->Text2, Qt::Key_Delete);
    closer.boxes.clear();

    for (int item : order2a) {
        expectOnShow(item, true);
        solve(item);
    }
    QCOMPARE(closer.boxes, QList<FeedbackCall>{warning(titleOf(Exercise::Ex2a), doneText)});
    QVERIFY(w->Command1->isEnabled());
    QCOMPARE(w->Command1->text(), QStringLiteral("&Restart"));
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QVERIFY(w->Command1->isEnabled());
    QCOMPARE(w->Label3->text(), entries(order2a));
    QCOMPARE(focused(), w->Command1);

    // Enter on the focused Restart begins the next run.
    random.pushIndices({4}, 0, 23);
    pressEnter();
    QVERIFY(!w->Command1->isEnabled());
    QVERIFY(w->Label3->text().isEmpty());
    expectOnShow(4, true);
    deleteAllWindows();
    w = nullptr;
}

void tst_ex2::openFrom_data()
{
    QTest::addColumn<int>("opener"); // the window the learner is in
    QTest::addColumn<QString>("openerName");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("mode");

    const int menu = -1;
    QTest::newRow("menu_2a") << menu << "alap" << "Button2" << int(Exercise::Ex2a);
    QTest::newRow("menu_2b") << menu << "alap" << "AniPushButton1" << int(Exercise::Ex2b);
    QTest::newRow("ex1_2a") << int(Exercise::Ex1) << "v02d1" << "Command1" << int(Exercise::Ex2a);
    QTest::newRow("ex1_2b") << int(Exercise::Ex1) << "v02d1" << "Command2" << int(Exercise::Ex2b);
    QTest::newRow("ex3_2a") << int(Exercise::Ex3) << "v02d3" << "Command6" << int(Exercise::Ex2a);
    QTest::newRow("ex3_2b") << int(Exercise::Ex3) << "v02d3" << "Command7" << int(Exercise::Ex2b);
    QTest::newRow("ex4_2a") << int(Exercise::Ex4) << "v02d4" << "Command6" << int(Exercise::Ex2a);
    QTest::newRow("ex4_2b") << int(Exercise::Ex4) << "v02d4" << "Command7" << int(Exercise::Ex2b);
}

void tst_ex2::openFrom()
{
    QFETCH(int, opener);
    QFETCH(QString, openerName);
    QFETCH(QString, button);
    QFETCH(int, mode);
    const auto exercise = Exercise(mode);
    const bool words = exercise == Exercise::Ex2a;

    // The other mode's value is left over from before: the opener must set it.
    t->app.module().ConjMode = words ? 3 : 2;
    if (opener < 0)
        t->app.showMainMenu();
    else
        t->app.OpenExercise(Exercise(opener), nullptr);
    QWidget *from = findWindow(openerName);
    QVERIFY(from);
    QVERIFY(QTest::qWaitForWindowActive(from));
    auto *goTo = from->findChild<QPushButton *>(button);
    QVERIFY(goTo);
    QTest::mouseClick(goTo, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QStringList expectedOpen{QStringLiteral("v02d2")};
    if (opener < 0)
        expectedOpen.prepend(QStringLiteral("hatter"));
    QCOMPARE(openWindowNames(), expectedOpen);
    w = findWindow<v02d2>(QStringLiteral("v02d2"));
    QVERIFY(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
    QCOMPARE(t->app.module().ConjMode, qint16(words ? 2 : 3));
    QCOMPARE(w->windowTitle(), titleOf(exercise));
    QCOMPARE(w->Label2->text(), words ? heading2a : heading2b);
    QCOMPARE(w->Command5->isEnabled(), !words);
    QCOMPARE(w->Command6->isEnabled(), words);

    start({22, 0});
    expectOnShow(22, words);
    pressEnter(); // "örül" needs no ending
    QCOMPARE(w->Label3->text(), forms[22] + QStringLiteral("; "));
    QCOMPARE(focused(), w->Text2);
    typeText(w->Text2, QStringLiteral("x"));
    pressEnter();
    QCOMPARE(t->feedback.take(), wrong(titleOf(exercise)));
}



void tst_ex2::frameChar()
{
    QVERIFY(open(Exercise::Ex2a));
    QPushButton *charButton = child<QPushButton>(w, QStringLiteral("Command11"));
    QCOMPARE(charButton->objectName(), QStringLiteral("Command11"));

    // The gap is always on show, so showing the table puts the cursor there, even before Start.
    QTest::mouseClick(charButton, Qt::LeftButton);
    QVERIFY(!child<QLabel>(w, QStringLiteral("Label6"))->isHidden());
    QCOMPARE(focused(), w->Text2);
    // Outside a run the gap's Enter reaches a Next that is greyed out: nothing happens.
    QTest::keyClick(w->Text2, Qt::Key_Return);
    QCOMPARE(t->random.remaining(), qsizetype(0));
    QVERIFY(w->Command1->isEnabled());
    QVERIFY(w->Text2->toPlainText().isEmpty());
    QTest::mouseClick(charButton, Qt::LeftButton);
    QVERIFY(child<QLabel>(w, QStringLiteral("Label6"))->isHidden());
    QCOMPARE(focused(), charButton);

    start({5, 0});
    QTest::mouseClick(charButton, Qt::LeftButton);
    QVERIFY(!child<QLabel>(w, QStringLiteral("Label6"))->isHidden());
    QCOMPARE(focused(), w->Text2);
    typeText(w->Text2, QStringLiteral("0k"));
    QCOMPARE(w->Text2->toPlainText(), QStringLiteral("\u00F6k"));
    pressEnter();
    QCOMPARE(w->Label3->text(), forms[5] + QStringLiteral("; "));
    QVERIFY(!child<QLabel>(w, QStringLiteral("Label6"))->isHidden());
}






void tst_ex2::reopenedAfterGoToIsFresh()
{
    QVERIFY(open(Exercise::Ex2b));
    start({2, 3});
    solve(2); // a run in progress is given up without a word
    QTest::mouseClick(child<QPushButton>(w, QStringLiteral("Command10")), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(openWindowNames(), QStringList{QStringLiteral("v02d1")});
    QCOMPARE(t->app.module().ConjMode, qint16(3));
    w = nullptr;

    // Back in exercise 2 everything starts afresh.
    QVERIFY(open(Exercise::Ex2b));
    QVERIFY(w->Label3->text().isEmpty());
    QCOMPARE(w->Command1->text(), QStringLiteral("&Start"));
    QCOMPARE(w->SolvedCount, 0);
}

QTEST_MAIN(tst_ex2)
#include "tst_ex2.moc"
