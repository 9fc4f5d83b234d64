// Exercises 2/a and 2/b in their window: layout, load in each mode, full runs, the answer
// check with its splits and blanks, Solution, the mode buttons, the keys, Char's focus rule
// and opening from the menu and the other exercise windows.
#include "controls.h"
#include "content/builtincontent.h"
#include "content/exercises.h"
#include "ui/ex2/multilinebox.h"
#include "ui/ex2/v02d2.h"
#include "ui/pictures.h"
#include "testapp.h"
#include "texts.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using texts::heading2a;
using texts::heading2aAfterSwitch;
using texts::heading2b;

// Gives the title of a window opened directly in a mode. After a mode switch the window title
// looks the same, but TitleText and the boxes carry the plain baseTitle, so modeSwitch() does not
// use this helper for them.
QString titleOf(Exercise mode)
{
    return baseTitle + (mode == Exercise::Ex2a ? QStringLiteral(" 2/a.") : QStringLiteral(" 2/b."));
}

// The forms the learner must end up with, item by item.
const QStringList forms{
    QStringLiteral("állok"),  QStringLiteral("tanulok"), QStringLiteral("várok"),  QStringLiteral("beszélek"),
    QStringLiteral("sietek"), QStringLiteral("ülök"),    QStringLiteral("örülök"), QStringLiteral("vagyok"),
    QStringLiteral("állsz"),  QStringLiteral("tanulsz"), QStringLiteral("vársz"),  QStringLiteral("beszélsz"),
    QStringLiteral("sietsz"), QStringLiteral("ülsz"),    QStringLiteral("örülsz"), QStringLiteral("vagy"),
    QStringLiteral("áll"),    QStringLiteral("tanul"),   QStringLiteral("vár"),    QStringLiteral("beszél"),
    QStringLiteral("siet"),   QStringLiteral("ül"),      QStringLiteral("örül"),   QStringLiteral("van"),
};

// One stem per verb, indexed with item % 8. Items 7, 15 and 23 share the last one, "van", which is
// the right form only for item 23.
const QStringList stems{
    QStringLiteral("áll"), QStringLiteral("tanul"), QStringLiteral("vár"),  QStringLiteral("beszél"),
    QStringLiteral("siet"), QStringLiteral("ül"),   QStringLiteral("örül"), QStringLiteral("van"),
};

// Indexed with item / 8: items 0 to 7 are "én", 8 to 15 "te", 16 to 23 "ő". Item 11 is therefore
// stem 3 with pronoun 1, "beszél" and "te", whose form is "beszélsz".
const QStringList pronouns{QStringLiteral("én"), QStringLiteral("te"), QStringLiteral("ő")};

// The keys a learner presses on an English keyboard for each ending; 7 and 15 change the stem.
const QStringList endingKeys{"ok", "ok", "ok", "ek", "ek", "0k", "0k", "ok"};

// The expected box without a beep, as Solution shows it. A wrong answer has the same box type but
// a beep before it, see wrong().
FeedbackCall warning(const QString &title, const QString &text)
{
    return FeedbackCall::message(QMessageBox::Warning, title, text);
}

// The wrong-answer box, with the line that says what kind of mistake it was, if any.
QList<FeedbackCall> wrong(const QString &title, const QString &diagnosis = {})
{
    // The order counts, because the lists are compared element by element: first the beep, then
    // the box. An empty diagnosis stands for a box without a second line.
    return {FeedbackCall::beep(), FeedbackCall::message(QMessageBox::Warning, title, texts::wrong, diagnosis)};
}

// The completion box with its line for the run.
FeedbackCall done(const QString &title, int wrongTries = 0, int solutionsShown = 0)
{
    // Only 1 takes the singular, so 0 reads "0 wrong tries". With one wrong try and two solutions
    // the line is "24 items · 1 wrong try · 2 solutions shown".
    const auto counted = [](int n, const char *one, const char *many) {
        return QStringLiteral("%1 %2").arg(n).arg(QLatin1String(n == 1 ? one : many));
    };
    return FeedbackCall::message(QMessageBox::Warning, title, texts::done,
                                 QStringLiteral("24 items · ") + counted(wrongTries, "wrong try", "wrong tries")
                                     + QStringLiteral(" · ")
                                     + counted(solutionsShown, "solution shown", "solutions shown"));
}

// Builds the text Label3 must show after these items were solved in this order. The separator also
// follows the last form: items 0 and 1 give "állok; tanulok; ".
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
    // At k = 2, 5, 8 and so on, the two items just solved are drawn again before the new one. The
    // order 5, 17, 7 becomes 5, 17, 17, 5, 7. The window has to pass over the repeats, and 24
    // items take 40 draws. As k is at least 2 there, both indices are valid.
    for (qsizetype k = 0; k < order.size(); ++k) {
        if (k % 3 == 2)
            draws << order[k - 1] << order[k - 2];
        draws << order[k];
    }
    return draws;
}

// Guards the hand-written orders. The list is taken by value, so sorting it leaves the caller's
// order alone.
bool isPermutationOfAll(QList<int> items)
{
    std::sort(items.begin(), items.end());
    // After sorting, position i must hold i. A duplicate shifts the values and fails here, and a
    // list that is too short yields the default -1. Only surplus entries behind the first 24 get
    // through, and the size check at the end catches those.
    for (int i = 0; i < 24; ++i) {
        if (items.value(i, -1) != i)
            return false;
    }
    return items.size() == 24;
}

// A row leaves out what it does not check, but the optional fields of ControlDesign have no
// default member initializers, and GCC then counts each one left out as missing.
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#endif

// Every control of the client area as 2/a opens it.
const std::vector<ControlDesign> &controls2a()
{
    const QString sans = QStringLiteral("MS Sans Serif");
    const QString serif = QStringLiteral("MS Serif");
    const QString arial = QStringLiteral("Arial");
    const QColor white(0xFF, 0xFF, 0xFF);
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for the data rows and for looks(). Neighbours overlap by one pixel on purpose of the
    // layout: Command1 covers x 0 to 72 and Command3 begins at 72.
    static const std::vector<ControlDesign> controls{
        {.name = "Command1", .place = QRect(0, 0, 73, 33), .text = texts::start, .family = sans,
         .points = 9.75, .shown = true, .enabled = true},
        {.name = "Command3", .place = QRect(72, 0, 73, 33), .text = texts::close, .family = sans,
         .points = 9.75, .shown = true, .enabled = true},
        {.name = "Command4", .place = QRect(144, 0, 73, 33), .text = texts::solutionO, .family = sans,
         .points = 9.75, .shown = true, .enabled = false},
        {.name = "Label4", .place = QRect(288, 8, 129, 25), .text = texts::goTo,
         .family = arial, .points = 12, .shown = true, .enabled = true},
        {.name = "Command10", .place = QRect(416, 0, 41, 33), .text = texts::goToButtons[0], .family = sans,
         .points = 13.5, .shown = true, .enabled = true},
        {.name = "Command5", .place = QRect(456, 0, 41, 33), .text = texts::goToButtons[1], .family = sans,
         .points = 13.5, .shown = true, .enabled = false},
        {.name = "Command6", .place = QRect(496, 0, 41, 33), .text = texts::goToButtons[2], .family = sans,
         .points = 13.5, .shown = true, .enabled = true},
        {.name = "Command7", .place = QRect(536, 0, 41, 33), .text = texts::goToButtons[3], .family = sans,
         .points = 13.5, .shown = true, .enabled = true},
        {.name = "Command8", .place = QRect(576, 0, 41, 33), .text = texts::goToButtons[4], .family = sans,
         .points = 13.5, .shown = true, .enabled = true},
        {.name = "Label2", .place = QRect(8, 40, 281, 33), .text = heading2a, .family = arial, .points = 12,
         .shown = true, .enabled = true, .background = QColor(0xCE, 0xDD, 0xDD)},
        {.name = "Label3", .place = QRect(24, 64, 569, 169), .text = QString(), .family = serif, .points = 12,
         .shown = true, .enabled = true, .alignment = Qt::AlignHCenter, .background = white,
         .frame = QFrame::Box},
        {.name = "Image1", .place = QRect(144, 240, 49, 49), .text = QString(), .shown = false, .enabled = true,
         .frame = QFrame::Box},
        {.name = "Label1", .place = QRect(200, 256, 41, 33), .text = QString(), .family = sans, .points = 12,
         .shown = false, .enabled = true, .alignment = Qt::AlignHCenter, .background = QColor(0x80, 0xFF, 0x80),
         .foreground = QColor(0x00, 0x00, 0x00), .frame = QFrame::Box},
        {.name = "Text1", .place = QRect(248, 256, 121, 33), .text = QString(), .family = serif, .points = 12,
         .shown = true, .enabled = true, .alignment = Qt::AlignRight, .background = white},
        {.name = "Text2", .place = QRect(368, 256, 49, 33), .text = QString(), .family = serif, .points = 12,
         .shown = true, .enabled = true, .background = white, .foreground = QColor(0xFF, 0x00, 0x00)},
        {.name = "Command2", .place = QRect(256, 304, 81, 33), .text = texts::next, .family = sans,
         .points = 9.75, .shown = true, .enabled = false},
        {.name = "Command11", .place = QRect(16, 320, 57, 33), .text = texts::charButton, .family = sans,
         .points = 9.75, .shown = true, .enabled = true},
        {.name = "Label6", .place = QRect(16, 360, 593, 25), .text = texts::keyTable, .family = serif,
         .points = 12, .shown = false, .enabled = true},
    };
    return controls;
}

#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

// The window's own controls, found by objectName as any tool finds them.
struct Controls {
    // The pointers are borrowed, since the window owns its controls. They are good only while that
    // window exists, which is why attach() sets them together with w and cleanup() clears both.
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command4 = nullptr;
    QPushButton *Command5 = nullptr;
    QPushButton *Command6 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Image1 = nullptr;
    QLineEdit *Text1 = nullptr;
    MultiLineBox *Text2 = nullptr;
};

// Must be called with an existing window; attach() takes care of the null case. Initializers have
// to stay in the order of the struct's members, as designated initializers require.
Controls controlsOf(const QWidget *w)
{
    return {
        .Command1 = child<QPushButton>(w, QStringLiteral("Command1")),
        .Command2 = child<QPushButton>(w, QStringLiteral("Command2")),
        .Command4 = child<QPushButton>(w, QStringLiteral("Command4")),
        .Command5 = child<QPushButton>(w, QStringLiteral("Command5")),
        .Command6 = child<QPushButton>(w, QStringLiteral("Command6")),
        .Label1 = child<QLabel>(w, QStringLiteral("Label1")),
        .Label2 = child<QLabel>(w, QStringLiteral("Label2")),
        .Label3 = child<QLabel>(w, QStringLiteral("Label3")),
        .Image1 = child<QLabel>(w, QStringLiteral("Image1")),
        .Text1 = child<QLineEdit>(w, QStringLiteral("Text1")),
        .Text2 = child<MultiLineBox>(w, QStringLiteral("Text2")),
    };
}

// One answer typed in the window: what goes into each box, where Next is pressed, and what
// the boxes then show.
struct AnswerRow {
    // The default initializers, even the empty braces, let a row in answers_data() name only what
    // matters to it. A row that leaves out stemShown or gapShown expects that box to be empty, and
    // one that leaves out right expects the answer to be refused.
    const char *name = "";
    int item = 0;
    bool editStem = false; // the stem box is cleared and stemKeys typed into it
    QString stemKeys{};
    QString gapKeys{}; // a line break in them is Ctrl+Enter
    QString pasted{};  // then pasted into the gap
    QString enterIn = QStringLiteral("Text2"); // where Next is pressed: Text2, Text1 or Command2
    QString stemShown{};
    QString gapShown{};
    bool right = false;
    QString diagnosis{}; // the wrong-answer box's second line
};

// Both orders hold each item once, which runThrough() checks. This one mixes persons and verbs and
// starts with item 5, a regular verb; runSummary() and realBoxes() type wrong endings that fit
// that first item.
const QList<int> order2a{5, 17, 7, 3, 22, 12, 0, 9, 15, 20, 1, 11, 23, 4, 14, 19, 6, 8, 2, 13, 16, 10, 21, 18};
// Takes one verb after another through the three persons, beginning with "van" at 23, 15, 7. Its
// first item has an open stem box and needs no ending. The orders are not tied to a mode:
// runSummary() uses this one in 2/a.
const QList<int> order2b{23, 15, 7, 0, 8, 16, 1, 9, 17, 2, 10, 18, 3, 11, 19, 4, 12, 20, 5, 13, 21, 6, 14, 22};


} // namespace

// QtTest runs the private slots as tests, and a slot with a matching _data partner once per row.
// init() and cleanup() surround each such run, so a row starts with its own TestApp and no window.
// A typical test opens the window, scripts the draws, acts through mouse and keys, then takes the
// recorded feedback and compares it.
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
    void runSummary();

    void openFrom_data();
    void openFrom();

    void frameChar();
    void reopenedAfterGoToIsFresh();

private:
    bool open(Exercise mode);
    // Null when no window of the application is active, so tests that depend on focus need an
    // active window first.
    QWidget *focused() const { return QApplication::focusWidget(); }
    // Goes to whichever widget has the focus, as a learner's key does. Tests use it where the
    // focus itself is part of what is checked, and address a box directly where it is not.
    void pressEnter() { QTest::keyClick(focused(), Qt::Key_Return); }
    void start(const QList<int> &draws);
    // Scripts the random draws, then clicks Start or Restart. The list needs one entry for the
    // first item and further ones for each item that follows a right answer.
    void expectOnShow(int item, bool words);
    void editStem(const QString &keys);
    void typeGap(const QString &keys);
    void paste(QWidget *box, const QString &text);
    // Answers the item on show correctly and presses Enter. The gap must be empty beforehand,
    // because the ending is typed at the cursor without clearing anything.
    void solve(int item);
    // Between runs: only Start, with this caption and the focus, leads on; boxes and pronoun empty.
    bool waitsForStart(const QString &caption) const;
    void runThrough(const QList<int> &order, bool words, const QString &title);

    // The window under test and its controls.
    void attach(v02d2 *window);

    // Holds the application, the scripted random source and the recorded feedback of the current
    // row.
    std::unique_ptr<TestApp> t;
    // Not owned. Tests that make the window go away call attach(nullptr) or attach the next window
    // before using it again.
    v02d2 *w = nullptr;
    Controls ui;
};

void tst_ex2::init()
{
    t = std::make_unique<TestApp>();
}

void tst_ex2::cleanup()
{
    // Both are cleared before the application is finished, so no pointer into this row's window is
    // left over for the next row.
    w = nullptr;
    ui = {};
    // Every beep and box must have been expected.
    QCOMPARE(finishTest(t), QStringList{});
}

// Null is allowed and forgets the window together with its controls. Changing w alone would leave
// ui pointing into the old window.
void tst_ex2::attach(v02d2 *window)
{
    w = window;
    ui = window ? controlsOf(window) : Controls{};
}

bool tst_ex2::open(Exercise mode)
{
    attach(openExercise<v02d2>(*t, mode, QStringLiteral("v02d2")));
    // False when no window was found. The result is returned rather than checked here because a
    // failed QVERIFY leaves only the function it stands in; the caller's own QVERIFY can then end
    // the test before it uses the null pointers.
    return w;
}

void tst_ex2::start(const QList<int> &draws)
{
    // Has to come before the click, as Start draws the first item at once. The bounds 0 and 23 go
    // with the scripted draws as the range of item numbers.
    t->random.pushIndices(draws, 0, 23);
    QTest::mouseClick(ui.Command1, Qt::LeftButton);
}

// The item on show as the learner sees it: the stem and the pronoun word or picture.
void tst_ex2::expectOnShow(int item, bool words)
{
    // Item 9 as an example: 9 % 8 = 1 gives the stem "tanul", 9 / 8 = 1 gives "te" and picture 52.
    QCOMPARE(ui.Text1->text(), stems[item % 8]);
    // Only the stem "van", at items 7, 15 and 23, can be edited. That includes item 23, where it
    // already is the answer, so the open box gives nothing away.
    QCOMPARE(ui.Text1->isReadOnly(), item % 8 != 7);
    // The two modes differ only in which of the two is visible. Text and picture are both set in
    // either mode, so the contents below are compared without looking at the mode.
    QCOMPARE(ui.Label1->isHidden(), !words);
    QCOMPARE(ui.Image1->isHidden(), words);
    QCOMPARE(ui.Label1->text(), pronouns[item / 8]);
    // Compared as images, because QPixmap has no comparison of its contents.
    QCOMPARE(ui.Image1->pixmap().toImage(), pictures::pronoun(51 + item / 8).toImage());
    QCOMPARE(focused(), ui.Text2);
}

// Replaces the stem box's text as a learner does, then goes on to the gap with Tab.
void tst_ex2::editStem(const QString &keys)
{
    QTest::mouseClick(ui.Text1, Qt::LeftButton);
    QCOMPARE(focused(), ui.Text1);
    QTest::keyClick(ui.Text1, Qt::Key_A, Qt::ControlModifier);
    // Typing replaces the selection, but with no keys to type the selected stem would stay, so an
    // empty edit needs Delete.
    if (keys.isEmpty())
        QTest::keyClick(ui.Text1, Qt::Key_Delete);
    else
        typeText(ui.Text1, keys);
    QTest::keyClick(ui.Text1, Qt::Key_Tab);
    QCOMPARE(focused(), ui.Text2);
}

// Types into the gap as a learner does, with Ctrl+Enter for each line break.
void tst_ex2::typeGap(const QString &keys)
{
    // "e\nk" splits into "e" and "k" with one Ctrl+Enter between them. A lone "\n" gives two empty
    // pieces and so just the break, and "ek\n" ends with one. An empty string gives a single empty
    // piece and types nothing.
    const QStringList lines = keys.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            QTest::keyClick(ui.Text2, Qt::Key_Return, Qt::ControlModifier);
        typeText(ui.Text2, lines.at(i));
    }
}

// Pastes with Ctrl+V through the clipboard, as text copied from elsewhere comes in.
void tst_ex2::paste(QWidget *box, const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    // Emptied so that the text is not left on the clipboard for a later test.
    QGuiApplication::clipboard()->clear();
}

bool tst_ex2::waitsForStart(const QString &caption) const
{
    // After a finished run the focus waits on the window, off Restart, so that one more Enter
    // keeps the solved forms; Start after a mode switch has it.
    const bool restart = caption == texts::restart;
    // The cast gives both branches of the conditional one type, since QPushButton* and QWidget*
    // come from different branches.
    QWidget *focus = restart ? child<QWidget>(w, QStringLiteral("client")) : static_cast<QWidget *>(ui.Command1);
    // Label3 is left out because it differs between the two cases: a finished run keeps its list
    // and a mode switch empties it. The callers check it themselves.
    return ui.Command1->text() == caption && ui.Command1->isEnabled() && focused() == focus
        && !ui.Command2->isEnabled() && !ui.Command4->isEnabled() && ui.Text1->text().isEmpty()
        && ui.Text2->toPlainText().isEmpty() && ui.Label1->text().isEmpty() && ui.Image1->pixmap().isNull();
}

void tst_ex2::solve(int item)
{
    // These two forms change the stem: "vagy" with "ok" for item 7, "vagy" with an empty gap for
    // item 15. Item 23 needs no edit, as "van" is already its form.
    if (item == 7 || item == 15)
        editStem(QStringLiteral("vagy"));
    // Item 15 is tested first, otherwise it would fall under the second person and get "sz",
    // making "vagysz". The rest goes by person: items 0 to 7 take their own ending, 8 to 14 "sz",
    // 16 to 23 nothing.
    const QString keys = item == 15 ? QString() : item < 8 ? endingKeys[item] : item < 16 ? QStringLiteral("sz") : QString();
    typeText(ui.Text2, keys);
    QTest::keyClick(ui.Text2, Qt::Key_Return);
}

// A whole run from Start: every item once in this order, the list growing, then MsgDone.
void tst_ex2::runThrough(const QList<int> &order, bool words, const QString &title)
{
    // Checked first, since a repeated or missing number in the order would otherwise show up later
    // as a confusing mismatch between the item drawn and the item expected.
    QVERIFY(isPermutationOfAll(order));
    start(drawsWithRepeats(order));
    QVERIFY(!ui.Command1->isEnabled());
    QVERIFY(ui.Command2->isEnabled());
    QVERIFY(ui.Command4->isEnabled());
    // Start has to empty the list, which still holds the previous run when this is a Restart.
    QVERIFY(ui.Label3->text().isEmpty());
    for (qsizetype k = 0; k < order.size(); ++k) {
        expectOnShow(order[k], words);
        solve(order[k]);
        QCOMPARE(ui.Label3->text(), entries(order.mid(0, k + 1)));
        // The last item is left out: its answer brings the completion box, which is compared after
        // the loop, and finishing the run clears the solved marks.
        if (k + 1 < order.size()) {
            QCOMPARE(t->feedback.take(), QList<FeedbackCall>{});
            // Solved are exactly the items answered so far.
            QCOMPARE(w->solvedCount(), int(k + 1));
            for (int n = 0; n < 24; ++n)
                QCOMPARE(w->run().isSolved(n), order.mid(0, k + 1).contains(n));
        }
    }
    // The completion line must count no wrong tries and no solutions, so runThrough() fits only
    // runs without mistakes. The title is a parameter because it depends on how the window came
    // into its mode.
    QCOMPARE(t->feedback.take(), QList<FeedbackCall>{done(title)});
    // All scripted draws, the repeats among them, were used, and no draw was asked for beyond
    // them. Together the two checks show that no further item is drawn after the last answer.
    QCOMPARE(t->random.remaining(), qsizetype(0));
    QVERIFY(!t->random.overrun());
}

void tst_ex2::layout_data()
{
    // One row per control, so a misplaced control fails under its own name and the others are
    // still checked.
    addControlRows(controls2a());
}

void tst_ex2::layout()
{
    QFETCH(ControlDesign, control);
    QVERIFY(open(Exercise::Ex2a));
    checkControl(clientOf(w), control);
}

void tst_ex2::looks()
{
    // Opened in 2/b on purpose: the list written for 2/a has to cover the controls of this mode
    // too. The values of the controls are checked in layout(), only the set of names here.
    QVERIFY(open(Exercise::Ex2b));
    QCOMPARE(unlistedControls(clientOf(w), controls2a()), QStringList{});
    QCOMPARE(clientOf(w)->size(), QSize(614, 392));
    QCOMPARE(clientOf(w)->palette().color(QPalette::Window), QColor(0xCE, 0xDD, 0xDD));
    QVERIFY(ui.Label3->wordWrap());
    QVERIFY(ui.Image1->hasScaledContents());
    QVERIFY(!ui.Label2->autoFillBackground()); // transparent on the window's colour

    // The stem, right-aligned and white, ends where the red gap begins: one word on screen.
    QVERIFY(ui.Text2->geometry().left() <= ui.Text1->geometry().right() + 1);
    // With the check above it: Text1 covers x 248 to 368 and Text2 begins at 368, so their edges
    // overlap by one pixel and no gap shows between stem and ending.
    QCOMPARE(ui.Text2->geometry().top(), ui.Text1->geometry().top());
    QVERIFY(ui.Command2->isDefault());

    // The 32 x 32 picture is stretched to the box inside its border.
    start({16});
    // 49 pixels less a border of one on either side leaves 47. The pixmap itself keeps its 32 x 32
    // size, as the label scales only while painting.
    QCOMPARE(ui.Image1->contentsRect().size(), QSize(47, 47));
    QCOMPARE(ui.Image1->pixmap().size(), QSize(32, 32));
}

void tst_ex2::load_data()
{
    // The mode goes through the table as an int and is cast back to Exercise in the test.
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
    // On opening, the module's title and the window's title are the same, suffix included. After a
    // mode switch they part, see modeSwitch().
    QCOMPARE(t->app.module().TitleText, titleOf(exercise));
    QCOMPARE(ui.Label2->text(), heading);
    // Command5 leads to 2/a and Command6 to 2/b; the one for the mode in use is greyed out.
    QCOMPARE(ui.Command5->isEnabled(), exercise == Exercise::Ex2b);
    QCOMPARE(ui.Command6->isEnabled(), exercise == Exercise::Ex2a);
    QCOMPARE(ui.Command1->text(), texts::start);
    QVERIFY(ui.Label1->isHidden());
    QVERIFY(ui.Image1->isHidden());
    QVERIFY(ui.Text1->isReadOnly());
    // Also ties the tables of this test to the program's content: item n must have stem n % 8,
    // which the other tests take for granted.
    for (int n = 0; n < 24; ++n) {
        QVERIFY(!w->run().isSolved(n));
        QCOMPARE(builtin::conjugationItem(n).stem, stems[n % 8]);
    }

    // The learner begins on Start: Enter begins the run in the mode the window was opened in.
    QCOMPARE(focused(), ui.Command1);
    // One draw is enough, because the test ends with the first item on show. It has to be scripted
    // before Enter, which starts the run and draws at once.
    t->random.pushIndices({9}, 0, 23);
    pressEnter();
    QVERIFY(!ui.Command1->isEnabled());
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

    // Finished: the focus is off Restart, the list keeps all 24 forms, the pronoun box is empty.
    QCOMPARE(ui.Label3->text(), entries(order));
    QVERIFY(waitsForStart(texts::restart));
    QCOMPARE(ui.Label1->isHidden(), !words);
    QCOMPARE(ui.Image1->isHidden(), words);
    // The marks are cleared when the run ends, not only when the next one begins.
    for (int n = 0; n < 24; ++n)
        QVERIFY(!w->run().isSolved(n));
    QCOMPARE(w->windowTitle(), titleOf(exercise));

    // One more habitual Enter keeps the finished list; Restart starts the next run, where the
    // items are unsolved again, and the button keeps its new caption, greyed out.
    pressEnter();
    QCOMPARE(ui.Label3->text(), entries(order));
    QVERIFY(waitsForStart(texts::restart));
    QCOMPARE(t->feedback.take(), QList<FeedbackCall>{});
    // The first draw is the item solved last in the finished run. If its mark had survived, it
    // would be passed over and order.first() would appear instead.
    t->random.pushIndices({order.last(), order.first()}, 0, 23);
    QTest::mouseClick(ui.Command1, Qt::LeftButton);
    QVERIFY(ui.Label3->text().isEmpty());
    QVERIFY(!ui.Command1->isEnabled());
    QCOMPARE(ui.Command1->text(), texts::restart);
    expectOnShow(order.last(), words);
    solve(order.last());
    QCOMPARE(t->feedback.take(), QList<FeedbackCall>{});
    // Only the new answer is listed, so nothing of the finished run came back with it.
    QCOMPARE(ui.Label3->text(), entries({order.last()}));
    expectOnShow(order.first(), words);
    QCOMPARE(t->random.remaining(), qsizetype(0));
}

void tst_ex2::answers_data()
{
    // The order of the columns must match the order of the values streamed in at the end of this
    // function.
    QTest::addColumn<int>("item");
    QTest::addColumn<bool>("editStem");
    QTest::addColumn<QString>("stemKeys");
    QTest::addColumn<QString>("gapKeys");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("enterIn");
    QTest::addColumn<QString>("stemShown");
    QTest::addColumn<QString>("gapShown");
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("diagnosis");

    const QString beszel = QStringLiteral("beszél");
    // The answer is the text of both boxes joined, so "vagy" + "ok", "va" + "gyok" and "vagyok"
    // with an empty gap all pass for item 7. Blanks are dropped at the ends of each box
    // separately: " vagy  " + "ok" passes although the blanks would lie inside the joined word,
    // while "va gy" is wrong. A wrong row without a diagnosis expects a box with no second line.
    const AnswerRow rows[] = {
        {.name = "item07_vagy_ok", .item = 7, .editStem = true, .stemKeys = "vagy", .gapKeys = "ok",
         .stemShown = "vagy", .gapShown = "ok", .right = true},
        {.name = "item07_vagyok_empty_gap", .item = 7, .editStem = true, .stemKeys = "vagyok", .stemShown = "vagyok",
         .right = true},
        {.name = "item07_va_gyok", .item = 7, .editStem = true, .stemKeys = "va", .gapKeys = "gyok", .stemShown = "va",
         .gapShown = "gyok", .right = true},
        {.name = "item07_whole_word_in_gap", .item = 7, .editStem = true, .gapKeys = "vagyok", .gapShown = "vagyok",
         .right = true},
        {.name = "item07_blanks_around_stem", .item = 7, .editStem = true, .stemKeys = " vagy  ", .gapKeys = "ok",
         .stemShown = " vagy  ", .gapShown = "ok", .right = true},
        {.name = "item07_van_ok", .item = 7, .gapKeys = "ok", .stemShown = "van", .gapShown = "ok",
         .diagnosis = QStringLiteral("In «vanok», the stem box can be changed: type the whole form in place of the stem.")},
        {.name = "item07_capital_stem", .item = 7, .editStem = true, .stemKeys = "Vagy", .gapKeys = "ok",
         .stemShown = "Vagy", .gapShown = "ok", .diagnosis = QStringLiteral("Check the capital letters in «Vagyok».")},
        {.name = "item07_blank_inside_stem", .item = 7, .editStem = true, .stemKeys = "va gy", .gapKeys = "ok",
         .stemShown = "va gy", .gapShown = "ok"},
        {.name = "item07_enter_in_stem_box", .item = 7, .editStem = true, .stemKeys = "vagyok", .enterIn = "Text1",
         .stemShown = "vagyok", .right = true},
        {.name = "item07_stem_box_keys_not_mapped", .item = 7, .editStem = true, .stemKeys = "v'gy", .gapKeys = "ok",
         .stemShown = "v'gy", .gapShown = "ok"},
        {.name = "item15_vagy_empty_gap", .item = 15, .editStem = true, .stemKeys = "vagy", .stemShown = "vagy",
         .right = true},
        {.name = "item15_va_gy", .item = 15, .editStem = true, .stemKeys = "va", .gapKeys = "gy", .stemShown = "va",
         .gapShown = "gy", .right = true},
        {.name = "item15_van_sz", .item = 15, .gapKeys = "sz", .stemShown = "van", .gapShown = "sz",
         .diagnosis = QStringLiteral("In «vansz», the stem box can be changed: type the whole form in place of the stem.")},
        {.name = "item15_vagy_ok", .item = 15, .editStem = true, .stemKeys = "vagy", .gapKeys = "ok",
         .stemShown = "vagy", .gapShown = "ok",
         .diagnosis = QStringLiteral("«vagyok» is the form of another person; check whose form is asked for.")},
        {.name = "item23_van_empty_gap", .item = 23, .stemShown = "van", .right = true},
        {.name = "item23_van_blanks_in_gap", .item = 23, .gapKeys = "   ", .stemShown = "van", .gapShown = "   ",
         .right = true},
        {.name = "item23_vagy", .item = 23, .editStem = true, .stemKeys = "vagy", .stemShown = "vagy",
         .diagnosis = QStringLiteral("«vagy» is the form of another person; check whose form is asked for.")},
        {.name = "third_person_empty_gap", .item = 19, .stemShown = beszel, .right = true},
        {.name = "third_person_with_ending", .item = 19, .gapKeys = "ek", .stemShown = beszel, .gapShown = "ek",
         .diagnosis = QStringLiteral("«beszélek» has an ending; this form takes none.")},
        // A line break from Ctrl+Enter is a blank like any other: ignored at the ends, wrong inside.
        {.name = "third_person_line_break_only", .item = 20, .gapKeys = "\n", .stemShown = "siet", .gapShown = "\n",
         .right = true},
        {.name = "blanks_around_ending", .item = 3, .gapKeys = "  ek  ", .stemShown = beszel, .gapShown = "  ek  ",
         .right = true},
        {.name = "blank_inside_ending", .item = 3, .gapKeys = "e k", .stemShown = beszel, .gapShown = "e k"},
        {.name = "line_break_after_ending", .item = 4, .gapKeys = "ek\n", .stemShown = "siet", .gapShown = "ek\n",
         .right = true},
        {.name = "line_break_inside_ending", .item = 4, .gapKeys = "e\nk", .stemShown = "siet", .gapShown = "e\nk"},
        {.name = "capital_letter", .item = 0, .gapKeys = "Ok", .stemShown = QStringLiteral("áll"), .gapShown = "Ok",
         .diagnosis = QStringLiteral("Check the capital letters in «állOk».")},
        {.name = "accent_key_in_gap", .item = 5, .gapKeys = "0k", .stemShown = QStringLiteral("ül"),
         .gapShown = QStringLiteral("ök"), .right = true},
        {.name = "o_for_o_umlaut", .item = 6, .gapKeys = "ok", .stemShown = QStringLiteral("örül"), .gapShown = "ok",
         .diagnosis = QStringLiteral("Check the vowel harmony of the ending in «örülok».")},
        {.name = "long_vowel_for_short", .item = 0, .gapKeys = "=k", .stemShown = QStringLiteral("áll"),
         .gapShown = QStringLiteral("ók"), .diagnosis = QStringLiteral("Check the length of a vowel in «állók».")},
        {.name = "front_vowel_for_back", .item = 2, .gapKeys = "ek", .stemShown = QStringLiteral("vár"),
         .gapShown = "ek", .diagnosis = QStringLiteral("Check the vowel harmony of the ending in «várek».")},
        {.name = "doubled_consonant", .item = 8, .gapKeys = "ssz", .stemShown = QStringLiteral("áll"),
         .gapShown = "ssz", .diagnosis = QStringLiteral("Check whether a consonant should be single or double in «állssz».")},
        {.name = "ending_of_another_person", .item = 8, .gapKeys = "ok", .stemShown = QStringLiteral("áll"),
         .gapShown = "ok", .diagnosis = QStringLiteral("«állok» is the form of another person; check whose form is asked for.")},
        {.name = "read_only_stem_box", .item = 1, .editStem = true, .stemKeys = "x", .gapKeys = "ok",
         .stemShown = "tanul", .gapShown = "ok", .right = true},
        {.name = "next_clicked", .item = 12, .gapKeys = "sz", .enterIn = "Command2", .stemShown = "siet",
         .gapShown = "sz", .right = true},
        // Read as the learner sees it: what shows nothing or is a blank at an end does not count,
        // decomposed letters are the letters, a look-alike letter stays wrong.
        {.name = "item07_no_break_space_typed_after_stem", .item = 7, .editStem = true,
         .stemKeys = QStringLiteral("vagy\u00A0"), .gapKeys = "ok", .stemShown = QStringLiteral("vagy\u00A0"),
         .gapShown = "ok", .right = true},
        {.name = "pasted_zero_width_space_and_tab", .item = 12, .pasted = QStringLiteral("s\u200Bz\t"),
         .stemShown = "siet", .gapShown = QStringLiteral("s\u200Bz\t"), .right = true},
        {.name = "pasted_decomposed_umlaut", .item = 5, .pasted = QStringLiteral("o\u0308k"),
         .stemShown = QStringLiteral("ül"), .gapShown = QStringLiteral("o\u0308k"), .right = true},
        {.name = "o_tilde_typed_for_o_umlaut", .item = 5, .gapKeys = QStringLiteral("\u00F5k"),
         .stemShown = QStringLiteral("ül"), .gapShown = QStringLiteral("\u00F5k")},
    };
    // Streams the row's fields in column order; name becomes the row's tag in the test output and
    // is not a column.
    for (const AnswerRow &r : rows)
        QTest::newRow(r.name) << r.item << r.editStem << r.stemKeys << r.gapKeys << r.pasted << r.enterIn
                              << r.stemShown << r.gapShown << r.right << r.diagnosis;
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
    QFETCH(QString, diagnosis);

    QVERIFY(open(Exercise::Ex2a));
    // The follow-up item must differ from the one under test, since a solved item is not shown
    // again. Item 0 serves for all rows except those that test item 0 itself.
    const int next = item == 0 ? 1 : 0;
    start({item, next});
    expectOnShow(item, true);
    // The same steps as the editStem() helper but without its final Tab, because one row presses
    // Enter while still in the stem box. For a read-only stem the keys change nothing.
    if (editStem) {
        QTest::mouseClick(ui.Text1, Qt::LeftButton);
        QTest::keyClick(ui.Text1, Qt::Key_A, Qt::ControlModifier);
        if (stemKeys.isEmpty())
            QTest::keyClick(ui.Text1, Qt::Key_Delete);
        else
            typeText(ui.Text1, stemKeys);
    }
    // Rows that press Enter in the stem box never visit the gap. For the others the focus must be
    // in the gap here, either by the Tab or because Start put it there.
    if (enterIn != QLatin1String("Text1")) {
        if (editStem)
            QTest::keyClick(ui.Text1, Qt::Key_Tab);
        QCOMPARE(focused(), ui.Text2);
        typeGap(gapKeys);
        if (!pasted.isEmpty())
            paste(ui.Text2, pasted);
    }
    // Both boxes are compared before the answer is given, so a fault in typing or key mapping is
    // told apart from one in the answer check.
    QCOMPARE(ui.Text1->text(), stemShown);
    QCOMPARE(ui.Text2->toPlainText(), gapShown);
    QCOMPARE(t->feedback.take(), QList<FeedbackCall>{}); // Ctrl+Enter is no Next

    if (enterIn == QLatin1String("Command2"))
        QTest::mouseClick(ui.Command2, Qt::LeftButton);
    else
        pressEnter();

    if (right) {
        QCOMPARE(t->feedback.take(), QList<FeedbackCall>{});
        // The list always shows the proper form, however it was split between the boxes or
        // whatever blanks and invisible characters came with it.
        QCOMPARE(ui.Label3->text(), forms[item] + QStringLiteral("; "));
        QVERIFY(ui.Text2->toPlainText().isEmpty());
        expectOnShow(next, true);
        // Both draws are used: the first by Start, the second by the right answer.
        QCOMPARE(t->random.remaining(), qsizetype(0));
    } else {
        QCOMPARE(t->feedback.take(), wrong(titleOf(Exercise::Ex2a), diagnosis));
        QVERIFY(ui.Label3->text().isEmpty());
        // A wrong answer leaves both boxes as they were, so the learner can correct the text
        // instead of typing it again.
        QCOMPARE(ui.Text1->text(), stemShown);
        QCOMPARE(ui.Text2->toPlainText(), gapShown);
        QCOMPARE(ui.Label1->text(), pronouns[item / 8]);
        // The follow-up draw is still waiting, which shows that a wrong answer draws nothing.
        // Discarding it leaves the script empty for the end of the test.
        QCOMPARE(t->random.discard(), qsizetype(1));
        QVERIFY(ui.Command2->isEnabled());
    }
}

void tst_ex2::keysInTheBoxes()
{
    QVERIFY(open(Exercise::Ex2b));
    // Item 7 is used because its stem box can be edited, which the second half of this test needs.
    start({7});
    // Every accent key gives its letter in the gap, the shifted ones the capitals.
    typeText(ui.Text2, QStringLiteral("';`\\[-0]=\":~|{_)}+"));
    // Read the two strings side by side: ' gives á, ; gives é, 0 gives ö, and with Shift " gives
    // Á. endingKeys relies on this mapping where it writes "0k" for "ök".
    QCOMPARE(ui.Text2->toPlainText(), QStringLiteral("áéíűőüöúóÁÉÍŰŐÜÖÚÓ"));
    // A Hungarian keyboard's letters arrive as they are; the digits other than 0 too.
    QTest::keyClick(ui.Text2, Qt::Key_A, Qt::ControlModifier);
    // The selection made just before is replaced, so the text compared next holds only these keys.
    // The 0 is missing from the digits because it would become ö.
    typeText(ui.Text2, QStringLiteral("őűŐ 19"));
    QCOMPARE(ui.Text2->toPlainText(), QStringLiteral("őűŐ 19"));

    // The stem box maps nothing.
    QTest::mouseClick(ui.Text1, Qt::LeftButton);
    // Puts the cursor behind "van", so the keys are appended to the stem and not typed over it or
    // into it.
    QTest::keyClick(ui.Text1, Qt::Key_End);
    typeText(ui.Text1, QStringLiteral("';0["));
    QCOMPARE(ui.Text1->text(), QStringLiteral("van';0["));

    // Ctrl+Enter breaks the line in the gap; Enter alone never does.
    QTest::keyClick(ui.Text1, Qt::Key_Tab);
    QCOMPARE(focused(), ui.Text2);
    QTest::keyClick(ui.Text2, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(ui.Text2, Qt::Key_Delete);
    QTest::keyClick(ui.Text2, Qt::Key_Return, Qt::ControlModifier);
    // The Enter of the number pad is a key of its own in Qt, so it is tried besides Return. Each
    // adds one break, hence the two in the text.
    QTest::keyClick(ui.Text2, Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier);
    QCOMPARE(ui.Text2->toPlainText(), QStringLiteral("\n\n"));
    QCOMPARE(t->feedback.take(), QList<FeedbackCall>{});
    // Without Ctrl the number pad's Enter means Next. The stem is still "van';0[", so the answer
    // is wrong without a diagnosis, and the unchanged gap shows that no third break was added.
    QTest::keyClick(ui.Text2, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(t->feedback.take(), wrong(titleOf(Exercise::Ex2b)));
    QCOMPARE(ui.Text2->toPlainText(), QStringLiteral("\n\n"));
}

void tst_ex2::solution_data()
{
    // The rows cover each person and the three items of "van". Solution has to give the whole form
    // there, "vagyok" for item 7, and not just an ending for the stem on show.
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
    // Something must stand in the gap so that the test can show Solution leaves it untouched.
    typeText(ui.Text2, QStringLiteral("x"));
    QTest::mouseClick(ui.Command4, Qt::LeftButton);
    // A single call in the list means that looking at the solution does not beep.
    QCOMPARE(t->feedback.take(), QList<FeedbackCall>{warning(titleOf(Exercise::Ex2b),
                                                             texts::solutionIs + forms[item])});
    // The item stays on show, unsolved, with the cursor back in the gap.
    QCOMPARE(focused(), ui.Text2);
    QCOMPARE(ui.Text2->toPlainText(), QStringLiteral("x"));
    QVERIFY(ui.Label3->text().isEmpty());
    expectOnShow(item, false);
    pressEnter();
    QCOMPARE(t->feedback.take(), wrong(titleOf(Exercise::Ex2b)));

    // The "x" has to go first, because solve() types at the cursor and would otherwise add the
    // ending to it.
    QTest::keyClick(ui.Text2, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(ui.Text2, Qt::Key_Delete);
    solve(item);
    // An item whose solution was shown can still be solved and enters the list like any other.
    QCOMPARE(t->feedback.take(), QList<FeedbackCall>{});
    QCOMPARE(ui.Label3->text(), forms[item] + QStringLiteral("; "));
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

    // Plain ints, because the column is declared as int and the streamed type has to match it.
    const int a = int(Exercise::Ex2a);
    const int b = int(Exercise::Ex2b);
    // The heading after a return to 2/a is heading2aAfterSwitch and not the one the window opens
    // with, even if it was opened in 2/a. That is why the rows going there and back are separate
    // from the single switches.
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
    // The button of the other mode, the only one of the two that is enabled.
    QPushButton *other = exercise == Exercise::Ex2a ? ui.Command6 : ui.Command5;
    QTest::mouseClick(other, Qt::LeftButton);
    t->random.pushIndices({4}, 0, 23);
    QTest::keyClick(focused(), Qt::Key_Return);
    // Carries out pending deletions, so a window that Enter had closed would be missing from the
    // list and a newly opened one would stand in it. Only the same exercise window may be left.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(openWindowNames(), QStringList{QStringLiteral("v02d2")});
    QVERIFY(!ui.Command1->isEnabled());
    // Item 4 is on show, so Enter went to Start and not to the mode button that was just clicked.
    QCOMPARE(ui.Text1->text(), QStringLiteral("siet"));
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
        // Solving 0 and 1 brings up item 7, whose stem box is open. All three draws are used
        // before the switch, so the script is empty when the new run begins.
        start({0, 1, 7});
        solve(0);
        solve(1);
        expectOnShow(7, exercise == Exercise::Ex2a);
        // Left in the gap without Enter; the switch has to clear it, which waitsForStart() checks
        // below.
        typeText(ui.Text2, QStringLiteral("x"));
        QCOMPARE(ui.Label3->text(), entries({0, 1}));
    }
    for (const QString &mode : switches)
        QTest::mouseClick(mode == QLatin1String("2a") ? ui.Command5 : ui.Command6, Qt::LeftButton);

    const QString suffix = wordsAfter ? QStringLiteral(" 2/a.") : QStringLiteral(" 2/b.");
    QCOMPARE(w->windowTitle(), baseTitle + suffix);
    // The window's title keeps its suffix while the module's loses it. The boxes take the plain
    // one, as the help box and the wrong-answer box further down show.
    QCOMPARE(t->app.module().TitleText, baseTitle);
    QCOMPARE(ui.Label2->text(), heading);
    QCOMPARE(ui.Command5->isEnabled(), !wordsAfter);
    QCOMPARE(ui.Command6->isEnabled(), wordsAfter);
    QVERIFY(waitsForStart(texts::start));
    QVERIFY(ui.Label3->text().isEmpty());
    QCOMPARE(ui.Image1->isHidden(), !pictureShown);
    QVERIFY(ui.Label1->isHidden());
    QCOMPARE(ui.Text1->isReadOnly(), !midRun); // as item 7 left it, until the next Start
    QCOMPARE(w->itemNo(), 0);
    QCOMPARE(w->solvedCount(), 0);
    // 2 stands for 2/a and 3 for 2/b. The value still tells how the window was opened, so after a
    // switch it can differ from the mode the window is in.
    QCOMPARE(t->app.module().ConjMode, qint16(exercise == Exercise::Ex2a ? 2 : 3)); // only the openers set it

    // Help after a switch is titled with the plain text.
    child<QAction>(w, QStringLiteral("mnuHow"))->trigger();
    const QList<FeedbackCall> help = t->feedback.take();
    QCOMPARE(help.size(), 1);
    QCOMPARE(help.first().title, baseTitle);

    // The next Start is a full run in the new mode: the solved items are back, titles plain.
    QList<int> order = wordsAfter ? order2a : order2b;
    const int first = order.first();
    // Only the first draw for now. The wrong try and the look at the solution that follow must not
    // use another one.
    t->random.pushIndices({first}, 0, 23);
    QTest::mouseClick(ui.Command1, Qt::LeftButton);
    expectOnShow(first, wordsAfter);
    typeText(ui.Text2, QStringLiteral("zz"));
    pressEnter();
    QCOMPARE(t->feedback.take(), wrong(baseTitle));
    QTest::mouseClick(ui.Command4, Qt::LeftButton);
    QCOMPARE(t->feedback.take(),
             QList<FeedbackCall>{warning(baseTitle, texts::solutionIs + forms[first])});
    QTest::keyClick(ui.Text2, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(ui.Text2, Qt::Key_Delete);
    // The first entry is dropped because Start already used it, and the list always begins with
    // order[0]. In 2/b, 23 is gone and 15, 15, 23, 7 and so on remain. This must precede the first
    // right answer, which draws the next item.
    t->random.pushIndices(drawsWithRepeats(order).mid(1), 0, 23);
    for (qsizetype k = 0; k < order.size(); ++k) {
        expectOnShow(order[k], wordsAfter);
        solve(order[k]);
    }
    // The one wrong "zz" and the one look at the solution both belong to this run. Anything
    // carried over from before the switch would show in these counts.
    QCOMPARE(t->feedback.take(), QList<FeedbackCall>{done(baseTitle, 1, 1)});
    QCOMPARE(ui.Label3->text(), entries(order));
    QCOMPARE(t->random.remaining(), qsizetype(0));
    QCOMPARE(w->windowTitle(), baseTitle + suffix);
    QCOMPARE(focused(), child<QWidget>(w, QStringLiteral("client")));
}

void tst_ex2::realBoxes()
{
    // Real modal boxes: the Enter that closes one goes no further.
    RealBoxApp real;
    // A modal box runs its own event loop inside the key press that opened it, so that call
    // returns only once something closes the box. The closer must therefore exist before the first
    // answer is given.
    RealBoxCloser closer;
    real.app.OpenExercise(Exercise::Ex2a, nullptr);
    attach(findWindow<v02d2>(QStringLiteral("v02d2")));
    QVERIFY(w);
    // Keyboard focus needs an active window, so the test waits for it before typing.
    QVERIFY(QTest::qWaitForWindowActive(w));
    ScriptedRandom &random = real.random;

    // The draws for the whole run are scripted at once; the wrong answer that comes first does not
    // use any.
    random.pushIndices(drawsWithRepeats(order2a), 0, 23);
    QTest::mouseClick(ui.Command1, Qt::LeftButton);
    typeText(ui.Text2, QStringLiteral("ak"));
    QTest::keyClick(ui.Text2, Qt::Key_Return);
    // Only boxes are recorded here, not beeps, so the expected list is a single warning() and not
    // wrong().
    QCOMPARE(closer.boxes, QList<FeedbackCall>{warning(titleOf(Exercise::Ex2a), texts::wrong)});
    // The offscreen platform has no window manager to hand the activation back.
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QCOMPARE(focused(), ui.Text2);
    // If the Enter that closed the box had gone on to the gap, the same answer would have been
    // checked again or the text changed. The first case would show as a second box in the list
    // above.
    QCOMPARE(ui.Text2->toPlainText(), QStringLiteral("ak"));
    QTest::keyClick(ui.Text2, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(ui.Text2, Qt::Key_Delete);
    // Emptied so that the completion box is the only entry after the run.
    closer.boxes.clear();

    for (int item : order2a) {
        expectOnShow(item, true);
        solve(item);
    }
    QCOMPARE(closer.boxes, QList<FeedbackCall>{done(titleOf(Exercise::Ex2a), 1)});
    QVERIFY(ui.Command1->isEnabled());
    QCOMPARE(ui.Command1->text(), texts::restart);
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    // Checked again after the window is active: if the Enter that closed the completion box had
    // also pressed Restart, a new run would have begun and the button would be greyed out.
    QVERIFY(ui.Command1->isEnabled());
    QCOMPARE(ui.Label3->text(), entries(order2a));
    QCOMPARE(focused(), child<QWidget>(w, QStringLiteral("client")));

    // Enter leaves the finished list; Space on Restart, reached with Tab, begins the next run.
    pressEnter();
    QCOMPARE(ui.Label3->text(), entries(order2a));
    random.pushIndices({4}, 0, 23);
    // Sets the focus directly with the reason Tab gives, which does not depend on the tab order.
    ui.Command1->setFocus(Qt::TabFocusReason);
    QTest::keyClick(ui.Command1, Qt::Key_Space);
    QVERIFY(!ui.Command1->isEnabled());
    QVERIFY(ui.Label3->text().isEmpty());
    expectOnShow(4, true);
    QCOMPARE(random.remaining(), qsizetype(0));
    QVERIFY(!random.overrun());
    attach(nullptr); // the real-box application takes its windows with it
}

void tst_ex2::runSummary()
{
    QVERIFY(open(Exercise::Ex2a));
    const QString title = titleOf(Exercise::Ex2a);
    // The draws come without repeats here, so item 5 is first and item 17 second.
    start(order2a);
    // Two wrong tries and two looks at the solution on the first item, one on the second.
    const QString solution = texts::solutionIs + forms[order2a[0]];
    for (const char *keys : {"ak", "ek"}) {
        typeText(ui.Text2, QString::fromLatin1(keys));
        pressEnter();
        // Needed because a wrong answer stays in the gap; the second attempt would otherwise be
        // typed behind the first.
        QTest::keyClick(ui.Text2, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(ui.Text2, Qt::Key_Delete);
        QTest::mouseClick(ui.Command4, Qt::LeftButton);
    }
    // The order of events in the two rounds: beep and box for "ülak", then the solution; beep and
    // box for "ülek", now with a diagnosis, then the solution again.
    QCOMPARE(t->feedback.take(), wrong(title) + QList<FeedbackCall>{warning(title, solution)}
                                     + wrong(title, QStringLiteral("Check the vowel harmony of the ending in «ülek»."))
                                     + QList<FeedbackCall>{warning(title, solution)});
    solve(order2a[0]);
    // With item 5 solved, item 17 is on show, "tanul" in the third person, and its solution is the
    // second one looked at.
    QTest::mouseClick(ui.Command4, Qt::LeftButton);
    QCOMPARE(t->feedback.take(), QList<FeedbackCall>{warning(title, texts::solutionIs + forms[17])});
    for (int item : order2a.mid(1))
        solve(item);
    // Solution was clicked three times but for two items, and the line says 2: it counts items,
    // not clicks. Wrong tries count one by one, two on the same item giving 2.
    QCOMPARE(t->feedback.take(), QList<FeedbackCall>{done(title, 2, 2)});

    // Restart: the next run is counted from nothing.
    runThrough(order2b, true, title);
}

void tst_ex2::openFrom_data()
{
    QTest::addColumn<int>("opener"); // the window the learner is in
    QTest::addColumn<QString>("openerName");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("mode");

    // Marks the main menu as the opener, which is not an exercise; openFrom() tells it by the
    // sign.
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
    QTest::mouseClick(child<QPushButton>(from, button), Qt::LeftButton);
    // Lets the opening window's pending deletion happen, so that it no longer appears among the
    // open windows.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Coming from an exercise, that window must be gone and v02d2 stand alone. Coming from the
    // menu, "hatter" stays open and is listed first, while "alap" is no longer there.
    QStringList expectedOpen{QStringLiteral("v02d2")};
    if (opener < 0)
        expectedOpen.prepend(QStringLiteral("hatter"));
    QCOMPARE(openWindowNames(), expectedOpen);
    attach(findWindow<v02d2>(QStringLiteral("v02d2")));
    QVERIFY(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
    // Was set to the other mode's value before the click, so a match here can only come from the
    // button that opened the window.
    QCOMPARE(t->app.module().ConjMode, qint16(words ? 2 : 3));
    QCOMPARE(w->windowTitle(), titleOf(exercise));
    QCOMPARE(ui.Label2->text(), words ? heading2a : heading2b);
    QCOMPARE(ui.Command5->isEnabled(), !words);
    QCOMPARE(ui.Command6->isEnabled(), words);

    // Item 22 is in the third person and is solved by Enter alone. Item 0 follows, and "x" behind
    // its stem is a wrong answer, so both outcomes are tried from each opener.
    start({22, 0});
    expectOnShow(22, words);
    pressEnter(); // "örül" needs no ending
    QCOMPARE(ui.Label3->text(), forms[22] + QStringLiteral("; "));
    QCOMPARE(focused(), ui.Text2);
    typeText(ui.Text2, QStringLiteral("x"));
    pressEnter();
    QCOMPARE(t->feedback.take(), wrong(titleOf(exercise)));
}



void tst_ex2::frameChar()
{
    QVERIFY(open(Exercise::Ex2a));
    QPushButton *charButton = child<QPushButton>(w, QStringLiteral("Command11"));

    // The gap is always on show, so showing the table puts the cursor there, even before Start.
    QTest::mouseClick(charButton, Qt::LeftButton);
    QVERIFY(!child<QLabel>(w, QStringLiteral("Label6"))->isHidden());
    QCOMPARE(focused(), ui.Text2);
    // Outside a run the gap's Enter reaches a Next that is greyed out: nothing happens.
    QTest::keyClick(ui.Text2, Qt::Key_Return);
    QCOMPARE(t->random.remaining(), qsizetype(0));
    // Start is still enabled, so the Enter in the gap did not begin a run either.
    QVERIFY(ui.Command1->isEnabled());
    QVERIFY(ui.Text2->toPlainText().isEmpty());
    QTest::mouseClick(charButton, Qt::LeftButton);
    QVERIFY(child<QLabel>(w, QStringLiteral("Label6"))->isHidden());
    // Hiding the table leaves the focus on the button; only showing it moves the cursor to the
    // gap.
    QCOMPARE(focused(), charButton);

    start({5, 0});
    QTest::mouseClick(charButton, Qt::LeftButton);
    QVERIFY(!child<QLabel>(w, QStringLiteral("Label6"))->isHidden());
    QCOMPARE(focused(), ui.Text2);
    typeText(ui.Text2, QStringLiteral("0k"));
    // The key mapping works the same with the table on show.
    QCOMPARE(ui.Text2->toPlainText(), QStringLiteral("ök"));
    pressEnter();
    QCOMPARE(ui.Label3->text(), forms[5] + QStringLiteral("; "));
    // The table stays open when the next item appears, until the learner hides it.
    QVERIFY(!child<QLabel>(w, QStringLiteral("Label6"))->isHidden());
}






void tst_ex2::reopenedAfterGoToIsFresh()
{
    QVERIFY(open(Exercise::Ex2b));
    // Solving item 2 draws item 3, so the run is truly under way with one answer listed and no
    // draw left when the window is given up.
    start({2, 3});
    solve(2); // a run in progress is given up without a word
    QTest::mouseClick(child<QPushButton>(w, QStringLiteral("Command10")), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(openWindowNames(), QStringList{QStringLiteral("v02d1")});
    // Going to exercise 1 leaves the value of the last opening in exercise 2, here 3 for 2/b.
    QCOMPARE(t->app.module().ConjMode, qint16(3));
    // The window these pointers belong to has just been deleted; open() attaches the new one.
    attach(nullptr);

    // Back in exercise 2 everything starts afresh.
    QVERIFY(open(Exercise::Ex2b));
    QVERIFY(ui.Label3->text().isEmpty());
    QCOMPARE(ui.Command1->text(), texts::start);
    // The count comes from the new window's own run, so the answer given before leaving must not
    // appear in it.
    QCOMPARE(w->solvedCount(), 0);
}

// The class with Q_OBJECT is declared in a .cpp file, so the moc output has to be included at its
// end, after the full declaration.
QTEST_MAIN(tst_ex2)
#include "tst_ex2.moc"
