// The gap-fill engine as exercises 3 and 4 run it: checking, locking and counting the gaps,
// the focus moves between them, the stem gap, Solution, completion and Restart.
#include "content/exercises.h"
#include "ui/feedback.h"
#include "ui/gapfill/gapfillwindow.h"
#include "content/builtincontent.h"
#include "testapp.h"
#include "texts.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

namespace {

// The keys that type each gap's (first) accepted answer on an English keyboard.
const QStringList ex3Keys{"fent", "bent", "ott", "mellett", "f0l0tt", "alatt",
                          "el[tt", "mellett", "m0g0tt", "el[tt", "mellett", "k0z0tt"};
const QStringList ex4Keys{"vagyok", "0k", "ok", "ek", "sz", "ul", "ul", "-l", "ek", "", "ul",
                          "", "ul", "-l", "ul", "ul", "van", "", "", "ok", "ok", "ek"};

bool isEx3(const QString &window)
{
    return window == QLatin1String("v02d3");
}

Exercise exerciseOf(const QString &window)
{
    return isEx3(window) ? Exercise::Ex3 : Exercise::Ex4;
}

QString titleOf(const QString &window)
{
    return baseTitle + (isEx3(window) ? QStringLiteral(" 3.") : QStringLiteral(" 4."));
}

const QStringList &keysOf(const QString &window)
{
    return isEx3(window) ? ex3Keys : ex4Keys;
}

bool isUlGap(int k)
{
    return QList<int>{5, 6, 7, 10, 12, 13, 14, 15}.contains(k);
}

QColor openBackground(const QString &window, int k)
{
    return isEx3(window) || isUlGap(k) ? QColor(0xFF, 0xE0, 0xC0) : QColor(0xFF, 0xC0, 0xC0);
}

QColor lockedBackground(const QString &window, int k)
{
    if (isEx3(window))
        return QColor(0xFF, 0xC0, 0x80);
    return isUlGap(k) ? QColor(0xFF, 0xE0, 0xC0) : QColor(0xFF, 0xC0, 0xCC);
}

void addWindowRows()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("v02d3") << QStringLiteral("v02d3");
    QTest::newRow("v02d4") << QStringLiteral("v02d4");
}

// The wrong-answer box, with the line that says what kind of mistake it was, if any.
QList<FeedbackCall> wrong(const QString &title, const QString &diagnosis = {})
{
    return {FeedbackCall::beep(), FeedbackCall::message(QMessageBox::Warning, title, texts::wrong, diagnosis)};
}

// The completion box, with its line for the run.
FeedbackCall completed(const QString &title, const QString &summary)
{
    return FeedbackCall::message(QMessageBox::Critical, title, texts::completed, summary);
}

// The completion line of a run without a wrong answer or a solution looked at.
QString cleanRun(const QString &window)
{
    return window == QLatin1String("v02d3") ? QStringLiteral("12 gaps · 0 wrong tries · 0 solutions shown")
                                            : QStringLiteral("22 gaps · 0 wrong tries · 0 solutions shown");
}

QWidget *focused()
{
    return QApplication::focusWidget();
}

void selectAllAndType(QLineEdit *box, const QString &keys)
{
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    typeText(box, keys);
}

// What a modal box does to the focus where the platform hands the activation back at once:
// the focused control loses the focus to the box and gets it back as the box closes.
void boxFocusRoundTrip()
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus)
        return;
    QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(focus, &out);
    QFocusEvent in(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(focus, &in);
}

} // namespace

class tst_gapfill : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setUpTestApplication(); }
    void cleanup();

    void fresh_data() { addWindowRows(); }
    void fresh();
    void leavingFilledGap_data();
    void leavingFilledGap();
    void wrongGapHoldsFocus_data() { addWindowRows(); }
    void wrongGapHoldsFocus();
    void wrongTryLetsGoOfItsEdits_data() { addWindowRows(); }
    void wrongTryLetsGoOfItsEdits();
    void wrongTryLetsGoOfStemEdits();
    void emptyAnswerGaps_data();
    void emptyAnswerGaps();
    void stemGap_data();
    void stemGap();
    void stemSolutionIsAccepted();
    void leavingStemGapNeverChecks();
    void dodoWraps_data() { addWindowRows(); }
    void dodoWraps();
    void mouseClickOnNextChecksOnce_data() { addWindowRows(); }
    void mouseClickOnNextChecksOnce();
    void completionAndRestart_data() { addWindowRows(); }
    void completionAndRestart();
    void startMidwayClearsNothing_data() { addWindowRows(); }
    void startMidwayClearsNothing();
    void startWithGap0Locked_data() { addWindowRows(); }
    void startWithGap0Locked();
    void menuAndOtherWindowDoNotCheck_data() { addWindowRows(); }
    void menuAndOtherWindowDoNotCheck();
    void sharedAccessKeyDoesNotCheck();
    void reopenIsFresh_data() { addWindowRows(); }
    void reopenIsFresh();
    void boxFocusRoundTrip_data();
    void boxFocusRoundTrip();
    void realMessageBoxes_data() { addWindowRows(); }
    void realMessageBoxes();
    void runSummary_data() { addWindowRows(); }
    void runSummary();

private:
    bool open(const QString &window);
    QLineEdit *gap(int k) const { return child<QLineEdit>(w, QStringLiteral("Text1(%1)").arg(k)); }
    QLineEdit *stemField() const { return child<QLineEdit>(w, QStringLiteral("Text2")); }
    QPushButton *startButton() const { return child<QPushButton>(w, QStringLiteral("Command1")); }
    QPushButton *nextButton() const { return child<QPushButton>(w, QStringLiteral("Command2")); }
    QPushButton *solutionButton() const { return child<QPushButton>(w, QStringLiteral("Command4")); }
    void start() { QTest::mouseClick(startButton(), Qt::LeftButton); }
    void click(QWidget *box) { QTest::mouseClick(box, Qt::LeftButton); }
    void enter(QWidget *box) { QTest::keyClick(box, Qt::Key_Return); }
    // Types the right answer of gap k into the focused gap and presses Enter; in exercise 4's
    // gap 5 the stem is lengthened in Text2 and Enter pressed there.
    void answerFocusedGap(const QString &window, int k);
    void expectAllOpenAndEmpty(const QString &window);

    std::unique_ptr<TestApp> t;
    GapFillWindow *w = nullptr;
};

void tst_gapfill::cleanup()
{
    w = nullptr;
    // Every beep and box must have been expected.
    QCOMPARE(finishTest(t), QStringList{});
}

bool tst_gapfill::open(const QString &window)
{
    t = std::make_unique<TestApp>();
    w = openExercise<GapFillWindow>(*t, exerciseOf(window), window);
    return w;
}

void tst_gapfill::answerFocusedGap(const QString &window, int k)
{
    QCOMPARE(focused(), gap(k));
    typeText(gap(k), keysOf(window).at(k));
    if (!isEx3(window) && k == 5) {
        click(stemField());
        selectAllAndType(stemField(), QStringLiteral("franci'"));
        enter(stemField());
    } else {
        enter(gap(k));
    }
}

void tst_gapfill::expectAllOpenAndEmpty(const QString &window)
{
    for (int k = 0; k < w->gapCount(); ++k) {
        QVERIFY2(gap(k)->isEnabled(), qPrintable(gap(k)->objectName()));
        QCOMPARE(gap(k)->text(), QString());
        QCOMPARE(gap(k)->palette().color(QPalette::Base), openBackground(window, k));
        if (!isEx3(window) && !isUlGap(k))
            QCOMPARE(gap(k)->palette().color(QPalette::Text), QColor(0, 0, 0));
    }
}

void tst_gapfill::fresh()
{
    QFETCH(QString, window);
    QVERIFY(open(window));
    QCOMPARE(w->gapCount(), isEx3(window) ? 12 : 22);
    // The load gathers every list of the text, in the order whose answers Solution names.
    QVERIFY(w->rules() == (isEx3(window) ? builtin::exercise3Rules() : builtin::exercise4Rules()));
    QCOMPARE(w->rules().gapCount(), w->gapCount());
    QCOMPARE(startButton()->text(), texts::start);
    QVERIFY(startButton()->isEnabled());
    QVERIFY(!nextButton()->isEnabled());
    QVERIFY(!solutionButton()->isEnabled());
    expectAllOpenAndEmpty(window);
    QCOMPARE(focused(), gap(0));
    QCOMPARE(w->currentGap(), 0);
    QCOMPARE(w->rightCount(), 0);
    if (isEx3(window))
        QVERIFY(!w->findChild<QLineEdit *>(QStringLiteral("Text2")));
    else
        QCOMPARE(stemField()->text(), QStringLiteral("francia"));

    // Before Start, Enter does nothing: Next is disabled, and no line break goes in.
    typeText(gap(0), keysOf(window).at(0));
    enter(gap(0));
    QCOMPARE(t->feedback.take(), QList<FeedbackCall>{});
    QVERIFY(gap(0)->isEnabled());
    QCOMPARE(gap(0)->text(), isEx3(window) ? QStringLiteral("fent") : QStringLiteral("vagyok"));

    // Tab order: the gaps first, in index order, with Text2 just before the gap it belongs
    // to, then Start, Solution, Next.
    QList<QWidget *> expected;
    for (int k = 1; k < w->gapCount(); ++k) {
        if (!isEx3(window) && k == 5)
            expected << stemField();
        expected << gap(k);
    }
    expected << startButton() << solutionButton() << nextButton();
    QList<QWidget *> chain;
    for (QWidget *next = gap(0)->nextInFocusChain(); chain.size() < expected.size();
         next = next->nextInFocusChain()) {
        if (next->focusPolicy() & Qt::TabFocus)
            chain << next;
    }
    QCOMPARE(chain, expected);
}

void tst_gapfill::leavingFilledGap_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("started");
    QTest::addColumn<bool>("right");
    for (const char *window : {"v02d3", "v02d4"}) {
        for (const bool started : {false, true}) {
            for (const bool right : {true, false}) {
                QTest::addRow("%s_%s_%s", window, right ? "right" : "wrong", started ? "started" : "before_start")
                    << QString::fromLatin1(window) << started << right;
            }
        }
    }
}

void tst_gapfill::leavingFilledGap()
{
    QFETCH(QString, window);
    QFETCH(bool, started);
    QFETCH(bool, right);
    QVERIFY(open(window));
    if (started)
        start();
    const int k = 3;
    click(gap(k));
    QCOMPARE(w->currentGap(), k);
    const QString keys = right ? keysOf(window).at(k) : QStringLiteral("x");
    typeText(gap(k), keys);
    const QString typed = gap(k)->text();
    QTest::keyClick(gap(k), Qt::Key_Tab);

    if (right) {
        QCOMPARE(t->feedback.take(), QList<FeedbackCall>{});
        QVERIFY(!gap(k)->isEnabled());
        QCOMPARE(gap(k)->text(), typed);
        QCOMPARE(gap(k)->palette().color(QPalette::Base), lockedBackground(window, k));
        QCOMPARE(w->rightCount(), 1);
        QCOMPARE(focused(), gap(k + 1));
        QCOMPARE(w->currentGap(), k + 1);
    } else {
        QCOMPARE(t->feedback.take(), wrong(titleOf(window)));
        QVERIFY(gap(k)->isEnabled());
        QCOMPARE(gap(k)->text(), typed);
        QCOMPARE(w->rightCount(), 0);
        QCOMPARE(focused(), gap(k));
        QCOMPARE(w->currentGap(), k);
    }
    QCOMPARE(nextButton()->isEnabled(), started);
}

void tst_gapfill::wrongGapHoldsFocus()
{
    QFETCH(QString, window);
    QVERIFY(open(window));
    start();
    click(gap(2));
    typeText(gap(2), QStringLiteral("oot"));

    // Every attempt to leave is refused once, by Tab, Shift+Tab or the mouse.
    QTest::keyClick(gap(2), Qt::Key_Tab);
    QCOMPARE(t->feedback.take(), wrong(titleOf(window)));
    QCOMPARE(focused(), gap(2));
    QTest::keyClick(gap(2), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(t->feedback.take(), wrong(titleOf(window)));
    QCOMPARE(focused(), gap(2));
    click(gap(7));
    QCOMPARE(t->feedback.take(), wrong(titleOf(window)));
    QCOMPARE(focused(), gap(2));
    QCOMPARE(w->currentGap(), 2);
    QCOMPARE(gap(2)->text(), QStringLiteral("oot"));

    // Emptying the gap releases it.
    selectAllAndType(gap(2), QString());
    click(gap(7));
    QCOMPARE(t->feedback.take(), QList<FeedbackCall>{});
    QCOMPARE(focused(), gap(7));
    QCOMPARE(w->currentGap(), 7);
    QCOMPARE(w->rightCount(), 0);
}

// A gap that is tried again and again kept every edit of every try in its undo history, for
// as long as the window was open. Each try starts a new history; the text, cursor and
// selection stay as the learner left them.
void tst_gapfill::wrongTryLetsGoOfItsEdits()
{
    QFETCH(QString, window);
    QVERIFY(open(window));
    start();
    click(gap(2));
    typeText(gap(2), QStringLiteral("oot"));
    QTest::keyClick(gap(2), Qt::Key_Left);
    enter(gap(2));
    QCOMPARE(t->feedback.take(), wrong(titleOf(window)));
    QCOMPARE(gap(2)->text(), QStringLiteral("oot"));
    QCOMPARE(gap(2)->cursorPosition(), 2);
    QVERIFY(!gap(2)->isUndoAvailable());
    QTest::keyClick(gap(2), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(gap(2)->text(), QStringLiteral("oot"));

    // Within a try the learner's own undo still works, and a selection outlives the check.
    typeText(gap(2), QStringLiteral("x"));
    QCOMPARE(gap(2)->text(), QStringLiteral("ooxt"));
    QTest::keyClick(gap(2), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(gap(2)->text(), QStringLiteral("oot"));
    QTest::keyClick(gap(2), Qt::Key_Home);
    QTest::keyClick(gap(2), Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(gap(2), Qt::Key_Right, Qt::ShiftModifier);
    enter(gap(2));
    QCOMPARE(t->feedback.take(), wrong(titleOf(window)));
    QCOMPARE(gap(2)->selectedText(), QStringLiteral("oo"));
    QCOMPARE(gap(2)->cursorPosition(), 2);
    QVERIFY(!gap(2)->isUndoAvailable());

    // Many tries leave no history behind.
    QTest::keyClick(gap(2), Qt::Key_End);
    for (int i = 0; i < 50; ++i) {
        typeText(gap(2), QStringLiteral("x"));
        QTest::keyClick(gap(2), Qt::Key_Backspace);
        enter(gap(2));
        QCOMPARE(t->feedback.take(), wrong(titleOf(window)));
    }
    QVERIFY(!gap(2)->isUndoAvailable());
    QCOMPARE(gap(2)->text(), QStringLiteral("oot"));
}

void tst_gapfill::wrongTryLetsGoOfStemEdits()
{
    QVERIFY(open(QStringLiteral("v02d4")));
    start();
    click(stemField());
    QTest::keyClick(stemField(), Qt::Key_End);
    typeText(stemField(), QStringLiteral("x"));
    const QString stem = stemField()->text();
    click(gap(5));
    typeText(gap(5), QStringLiteral("y"));
    enter(gap(5));
    QCOMPARE(t->feedback.take(), wrong(titleOf(QStringLiteral("v02d4"))));
    QCOMPARE(stemField()->text(), stem);
    QVERIFY(!stemField()->isUndoAvailable());
    QVERIFY(!gap(5)->isUndoAvailable());
}

void tst_gapfill::emptyAnswerGaps_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<bool>("byBlanksAndTab");
    for (const int k : {9, 11, 17, 18})
        QTest::addRow("gap%d_enter", k) << k << false;
    QTest::newRow("gap9_blanks_tab") << 9 << true;
    QTest::newRow("gap18_blanks_tab") << 18 << true;
}

void tst_gapfill::emptyAnswerGaps()
{
    QFETCH(int, k);
    QFETCH(bool, byBlanksAndTab);
    const QString window = QStringLiteral("v02d4");
    const QString title = titleOf(window);
    QVERIFY(open(window));
    start();

    // Leaving it empty does nothing.
    click(gap(k));
    QTest::keyClick(gap(k), Qt::Key_Tab);
    QCOMPARE(t->feedback.take(), QList<FeedbackCall>{});
    QVERIFY(gap(k)->isEnabled());
    QCOMPARE(focused(), gap(k + 1));

    click(gap(k));
    QTest::mouseClick(solutionButton(), Qt::LeftButton);
    QCOMPARE(t->feedback.take(), (QList<FeedbackCall>{FeedbackCall::message(
                                     QMessageBox::Warning, title, texts::formIs + QStringLiteral("(nothing: leave this gap empty and press Enter)"))}));
    QCOMPARE(focused(), gap(k));

    typeText(gap(k), QStringLiteral("ok"));
    enter(gap(k));
    QCOMPARE(t->feedback.take(), wrong(title, QStringLiteral("This gap takes no ending.")));
    QCOMPARE(gap(k)->text(), QStringLiteral("ok"));
    selectAllAndType(gap(k), QString());

    if (byBlanksAndTab) {
        // Blanks count as text for leaving, and trim to the empty answer.
        typeText(gap(k), QStringLiteral("  "));
        QTest::keyClick(gap(k), Qt::Key_Tab);
    } else {
        enter(gap(k));
    }
    QCOMPARE(t->feedback.take(), QList<FeedbackCall>{});
    QVERIFY(!gap(k)->isEnabled());
    QCOMPARE(w->rightCount(), 1);
    QCOMPARE(focused(), gap(k + 1));
}

void tst_gapfill::stemGap_data()
{
    // The typing path only: each split of the word is a row of the rules' own test.
    QTest::addColumn<QString>("gapKeys");
    QTest::addColumn<QString>("stemKeys"); // "-": Text2 left as it is
    QTest::addColumn<QString>("stemText");
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("diagnosis"); // of the word the stem field and the gap make
    const QString unchanged = QStringLiteral("-");
    QTest::newRow("ul_with_francia") << "ul" << unchanged << "francia" << false
                                     << QStringLiteral("Check the length of a vowel in «franciaul».");
    QTest::newRow("ul_with_francia_lengthened") << "ul" << "franci'" << "franciá" << true << "";
    QTest::newRow("whole_word_in_gap_stem_emptied") << "franci'ul" << "" << "" << true << "";
    QTest::newRow("blanks_around_both") << " ul " << " franci' " << " franciá " << true << "";
    // Two steps from the word, harmony and length: nothing is named.
    QTest::newRow("umlaut_with_francia") << "-l" << unchanged << "francia" << false << "";
    QTest::newRow("whole_word_twice") << "franci'ul" << unchanged << "francia" << false << "";
}

void tst_gapfill::stemGap()
{
    QFETCH(QString, gapKeys);
    QFETCH(QString, stemKeys);
    QFETCH(QString, stemText);
    QFETCH(bool, right);
    QFETCH(QString, diagnosis);
    const QString window = QStringLiteral("v02d4");
    QVERIFY(open(window));
    start();
    click(gap(5));
    typeText(gap(5), gapKeys);

    // Text2 takes the accent keys and the focus without changing CurrentGap.
    click(stemField());
    QCOMPARE(focused(), stemField());
    QCOMPARE(w->currentGap(), 5);
    if (stemKeys != QLatin1String("-"))
        selectAllAndType(stemField(), stemKeys);
    QCOMPARE(stemField()->text(), stemText);
    QCOMPARE(t->feedback.take(), QList<FeedbackCall>{});
    enter(stemField());

    if (right) {
        QCOMPARE(t->feedback.take(), QList<FeedbackCall>{});
        QVERIFY(!gap(5)->isEnabled());
        QVERIFY(stemField()->isEnabled());
        QCOMPARE(w->rightCount(), 1);
        QCOMPARE(focused(), gap(6));
    } else {
        QCOMPARE(t->feedback.take(), wrong(titleOf(window), diagnosis));
        QVERIFY(gap(5)->isEnabled());
        QCOMPARE(w->rightCount(), 0);
        QCOMPARE(focused(), gap(5));
    }
    QCOMPARE(stemField()->text(), stemText);
}

void tst_gapfill::stemSolutionIsAccepted()
{
    // Solution names the whole word, and typing that word is right: the stem emptied and the
    // word in the gap, or the stem lengthened and the suffix in the gap.
    const QString window = QStringLiteral("v02d4");
    QVERIFY(open(window));
    start();
    click(gap(5));
    QTest::mouseClick(solutionButton(), Qt::LeftButton);
    QCOMPARE(t->feedback.take(), (QList<FeedbackCall>{FeedbackCall::message(
                                     QMessageBox::Warning, titleOf(window), texts::formIs + QStringLiteral("franciául"))}));
    QCOMPARE(focused(), gap(5));

    click(stemField());
    selectAllAndType(stemField(), QString());
    click(gap(5));
    typeText(gap(5), QStringLiteral("franci'ul"));
    QCOMPARE(gap(5)->text(), QStringLiteral("franciául"));
    enter(gap(5));
    QCOMPARE(t->feedback.take(), QList<FeedbackCall>{});
    QVERIFY(!gap(5)->isEnabled());
    QCOMPARE(w->rightCount(), 1);
    QCOMPARE(focused(), gap(6));
}

void tst_gapfill::leavingStemGapNeverChecks()
{
    QVERIFY(open(QStringLiteral("v02d4")));
    start();
    click(gap(5));
    typeText(gap(5), QStringLiteral("xy"));
    QTest::keyClick(gap(5), Qt::Key_Tab);
    QCOMPARE(focused(), gap(6));
    click(gap(5));
    click(stemField());
    click(gap(0));
    QCOMPARE(t->feedback.take(), QList<FeedbackCall>{});
    QCOMPARE(gap(5)->text(), QStringLiteral("xy"));
    QVERIFY(gap(5)->isEnabled());
    QCOMPARE(w->currentGap(), 0);

    // Only Next checks it, also from gap 5's own Enter.
    click(gap(5));
    enter(gap(5));
    QCOMPARE(t->feedback.take(), wrong(titleOf(QStringLiteral("v02d4"))));
    QCOMPARE(focused(), gap(5));
}

void tst_gapfill::dodoWraps()
{
    QFETCH(QString, window);
    QVERIFY(open(window));
    start();
    const int last = w->gapCount() - 1;

    click(gap(1));
    answerFocusedGap(window, 1);
    QCOMPARE(focused(), gap(2));

    // A right answer in the last gap goes on to the first open gap from the top.
    click(gap(last));
    answerFocusedGap(window, last);
    QCOMPARE(focused(), gap(0));
    QCOMPARE(w->currentGap(), 0);

    // From gap 0 the locked gap 1 is skipped.
    answerFocusedGap(window, 0);
    QCOMPARE(focused(), gap(2));
    QCOMPARE(w->currentGap(), 2);

    // The last open gap before a run of locked ones at the end wraps past them.
    click(gap(last - 1));
    answerFocusedGap(window, last - 1);
    QCOMPARE(focused(), gap(2));
    QCOMPARE(w->currentGap(), 2);
    QCOMPARE(w->rightCount(), 4);
    QCOMPARE(t->feedback.take(), QList<FeedbackCall>{});
}

void tst_gapfill::mouseClickOnNextChecksOnce()
{
    QFETCH(QString, window);
    QVERIFY(open(window));
    start();
    typeText(gap(0), keysOf(window).at(0));
    QTest::mouseClick(nextButton(), Qt::LeftButton);
    QCOMPARE(t->feedback.take(), QList<FeedbackCall>{});
    QVERIFY(!gap(0)->isEnabled());
    QCOMPARE(w->rightCount(), 1);
    QCOMPARE(focused(), gap(1));

    // In exercise 3 a word of place, in the wrong gap.
    typeText(gap(1), QStringLiteral("kint"));
    QTest::mouseClick(nextButton(), Qt::LeftButton);
    QCOMPARE(t->feedback.take(),
             wrong(titleOf(window), isEx3(window) ? QStringLiteral("«kint» is a word of this exercise, but not the one "
                                                                   "this gap needs.")
                                                  : QString()));
    QCOMPARE(focused(), gap(1));
    QVERIFY(gap(1)->isEnabled());
    QCOMPARE(w->rightCount(), 1);
}

void tst_gapfill::completionAndRestart()
{
    QFETCH(QString, window);
    QVERIFY(open(window));
    const int n = w->gapCount();
    start();

    QString captionWhileOpen;
    int countWhileOpen = -1;
    t->feedback.whileOpen = [&](const FeedbackCall &) {
        captionWhileOpen = startButton()->text();
        countWhileOpen = w->rightCount();
    };
    for (int k = 0; k < n; ++k) {
        answerFocusedGap(window, k);
        if (k < n - 1)
            QVERIFY2(t->feedback.calls().isEmpty(), qPrintable(gap(k)->objectName()));
    }
    QCOMPARE(t->feedback.take(), QList<FeedbackCall>{completed(titleOf(window), cleanRun(window))});
    QCOMPARE(captionWhileOpen, texts::start);
    QCOMPARE(countWhileOpen, n);

    QCOMPARE(startButton()->text(), texts::restart);
    QVERIFY(!nextButton()->isEnabled());
    QVERIFY(!solutionButton()->isEnabled());
    QCOMPARE(w->rightCount(), n);
    for (int k = 0; k < n; ++k) {
        QVERIFY(!gap(k)->isEnabled());
        QCOMPARE(gap(k)->palette().color(QPalette::Base), lockedBackground(window, k));
        if (!isEx3(window) && !isUlGap(k))
            QCOMPARE(gap(k)->palette().color(QPalette::Disabled, QPalette::Text), QColor(0xFF, 0, 0));
    }
    QCOMPARE(gap(3)->text(), isEx3(window) ? QStringLiteral("mellett") : QStringLiteral("ek"));

    // Enter after the box, as the help text teaches, leaves the finished text as it is.
    QVERIFY(qobject_cast<QPushButton *>(focused()) == nullptr);
    QTest::keyClick(focused() ? focused() : static_cast<QWidget *>(w), Qt::Key_Return);
    QCOMPARE(w->rightCount(), n);
    QVERIFY(!gap(0)->isEnabled());

    // Restart opens and empties everything and starts over in gap 0.
    t->feedback.whileOpen = nullptr;
    QTest::mouseClick(startButton(), Qt::LeftButton);
    expectAllOpenAndEmpty(window);
    QCOMPARE(w->rightCount(), 0);
    QVERIFY(nextButton()->isEnabled());
    QVERIFY(solutionButton()->isEnabled());
    QCOMPARE(startButton()->text(), texts::restart);
    QCOMPARE(focused(), gap(0));
    QCOMPARE(w->currentGap(), 0);
    if (!isEx3(window))
        QCOMPARE(stemField()->text(), QStringLiteral("francia"));

    // From now on every click restarts, at any point.
    answerFocusedGap(window, 0);
    answerFocusedGap(window, 1);
    QCOMPARE(w->rightCount(), 2);
    QTest::mouseClick(startButton(), Qt::LeftButton);
    expectAllOpenAndEmpty(window);
    QCOMPARE(w->rightCount(), 0);
    QCOMPARE(focused(), gap(0));
    QCOMPARE(t->feedback.take(), QList<FeedbackCall>{});
}

void tst_gapfill::startMidwayClearsNothing()
{
    QFETCH(QString, window);
    QVERIFY(open(window));
    start();
    click(gap(1));
    answerFocusedGap(window, 1);
    QCOMPARE(focused(), gap(2));
    if (!isEx3(window))
        selectAllAndType(stemField(), QStringLiteral("xyz"));

    start();
    QCOMPARE(t->feedback.take(), QList<FeedbackCall>{});
    QVERIFY(!gap(1)->isEnabled());
    QCOMPARE(gap(1)->text(), isEx3(window) ? QStringLiteral("bent") : QStringLiteral("ök"));
    QCOMPARE(w->rightCount(), 1);
    QCOMPARE(startButton()->text(), texts::start);
    QCOMPARE(focused(), gap(0));
    QCOMPARE(w->currentGap(), 0);
    if (!isEx3(window))
        QCOMPARE(stemField()->text(), QStringLiteral("francia"));
}

void tst_gapfill::startWithGap0Locked()
{
    QFETCH(QString, window);
    QVERIFY(open(window));
    // Accepted by leaving the gap, before Start.
    typeText(gap(0), keysOf(window).at(0));
    QTest::keyClick(gap(0), Qt::Key_Tab);
    QVERIFY(!gap(0)->isEnabled());
    QCOMPARE(focused(), gap(1));

    // Start enables Next and Solution, but the focus cannot go to the locked gap 0.
    start();
    QVERIFY(nextButton()->isEnabled());
    QVERIFY(solutionButton()->isEnabled());
    QCOMPARE(focused(), gap(1));
    QCOMPARE(w->currentGap(), 1);
    QCOMPARE(w->rightCount(), 1);
    answerFocusedGap(window, 1);
    QCOMPARE(w->rightCount(), 2);
    QCOMPARE(focused(), gap(2));
    QCOMPARE(t->feedback.take(), QList<FeedbackCall>{});
}

void tst_gapfill::menuAndOtherWindowDoNotCheck()
{
    QFETCH(QString, window);
    QVERIFY(open(window));
    start();
    click(gap(4));
    typeText(gap(4), QStringLiteral("al"));

    // An opened menu takes the focus without the learner leaving the gap.
    child<QMenu>(w, QStringLiteral("mnuOptions"))->popup(w->mapToGlobal(QPoint(0, 0)));
    QTRY_VERIFY(child<QMenu>(w, QStringLiteral("mnuOptions"))->isVisible());
    QTest::keyClick(child<QMenu>(w, QStringLiteral("mnuOptions")), Qt::Key_Escape);
    QTRY_VERIFY(!child<QMenu>(w, QStringLiteral("mnuOptions"))->isVisible());
    QTRY_COMPARE(focused(), gap(4));
    QCOMPARE(t->feedback.take(), QList<FeedbackCall>{});

    // So does the menu bar from the keyboard: Alt alone, and a menu's access key.
    QTest::keyClick(gap(4), Qt::Key_Alt);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTest::keyClick(gap(4), Qt::Key_H, Qt::AltModifier);
    QTRY_VERIFY(child<QMenu>(w, QStringLiteral("mnuHelp"))->isVisible());
    QTest::keyClick(child<QMenu>(w, QStringLiteral("mnuHelp")), Qt::Key_Escape);
    QTRY_VERIFY(!child<QMenu>(w, QStringLiteral("mnuHelp"))->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_COMPARE(focused(), gap(4));
    QCOMPARE(w->currentGap(), 4);
    QVERIFY(gap(4)->isEnabled());
    QCOMPARE(t->feedback.take(), QList<FeedbackCall>{});

    // So does another window.
    auto *other = new QWidget;
    other->setObjectName(QStringLiteral("other"));
    other->show();
    other->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(other));
    QCOMPARE(t->feedback.take(), QList<FeedbackCall>{});
    delete other;
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QCOMPARE(focused(), gap(4));
    QCOMPARE(w->currentGap(), 4);
    QCOMPARE(t->feedback.take(), QList<FeedbackCall>{});

    // The learner leaving it still runs the check.
    QTest::keyClick(gap(4), Qt::Key_Tab);
    QCOMPARE(t->feedback.take(), wrong(titleOf(window)));
    QCOMPARE(focused(), gap(4));
}

void tst_gapfill::sharedAccessKeyDoesNotCheck()
{
    // "S&olution" and "&Options" share Alt+O in exercise 3: each press only passes the focus
    // on, which is not the learner leaving the gap.
    QVERIFY(open(QStringLiteral("v02d3")));
    start();
    click(gap(2));
    typeText(gap(2), QStringLiteral("xx"));
    QTest::keyClick(gap(2), Qt::Key_O, Qt::AltModifier);
    QVERIFY(settle(w));
    QCOMPARE(t->feedback.take(), QList<FeedbackCall>{});
    QCOMPARE(w->currentGap(), 2);
    QVERIFY(gap(2)->isEnabled());
    QCOMPARE(w->rightCount(), 0);
}

void tst_gapfill::reopenIsFresh()
{
    QFETCH(QString, window);
    QVERIFY(open(window));
    start();
    answerFocusedGap(window, 0);
    QCOMPARE(w->rightCount(), 1);

    // "&4" in exercise 3 and "&3" in exercise 4 are both Command8.
    const QString toOther = QStringLiteral("Command8");
    const QString otherName = isEx3(window) ? QStringLiteral("v02d4") : QStringLiteral("v02d3");
    QTest::mouseClick(child<QPushButton>(w, toOther), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto *other = findWindow<GapFillWindow>(otherName);
    QVERIFY(other);
    QVERIFY(!findWindow(window));
    QTest::mouseClick(child<QPushButton>(other, toOther), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    w = findWindow<GapFillWindow>(window);
    QVERIFY(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
    QCOMPARE(w->rightCount(), 0);
    QCOMPARE(startButton()->text(), texts::start);
    QVERIFY(!nextButton()->isEnabled());
    expectAllOpenAndEmpty(window);
    QCOMPARE(t->feedback.take(), QList<FeedbackCall>{});
}

void tst_gapfill::boxFocusRoundTrip_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("how");
    for (const char *window : {"v02d3", "v02d4"}) {
        for (const char *how : {"enter", "tab", "mouse", "solution", "complete"})
            QTest::addRow("%s_%s", window, how) << QString::fromLatin1(window) << QString::fromLatin1(how);
    }
}

void tst_gapfill::boxFocusRoundTrip()
{
    QFETCH(QString, window);
    QFETCH(QString, how);
    const QString title = titleOf(window);
    QVERIFY(open(window));
    start();
    t->feedback.whileOpen = [](const FeedbackCall &) { ::boxFocusRoundTrip(); };
    const int k = 2;
    click(gap(k));

    if (how == QLatin1String("complete")) {
        click(gap(0));
        for (int j = 0; j < w->gapCount(); ++j)
            answerFocusedGap(window, j);
        QCOMPARE(t->feedback.take(), QList<FeedbackCall>{completed(title, cleanRun(window))});
        QCOMPARE(w->rightCount(), w->gapCount());
        QCOMPARE(startButton()->text(), texts::restart);
        return;
    }
    if (how == QLatin1String("solution")) {
        QTest::mouseClick(solutionButton(), Qt::LeftButton);
        QCOMPARE(t->feedback.take().size(), 1);
    } else {
        typeText(gap(k), QStringLiteral("itt"));
        if (how == QLatin1String("enter"))
            enter(gap(k));
        else if (how == QLatin1String("tab"))
            QTest::keyClick(gap(k), Qt::Key_Tab);
        else
            click(gap(k + 3));
        QCOMPARE(t->feedback.take(),
                 wrong(title, isEx3(window)
                                  ? QStringLiteral("«itt» is a word of this exercise, but not the one this gap needs.")
                                  : QString()));
    }
    // One box only, and the gap keeps the focus and stays the one worked on.
    QCOMPARE(focused(), gap(k));
    QCOMPARE(w->currentGap(), k);
    QVERIFY(gap(k)->isEnabled());
}

void tst_gapfill::realMessageBoxes()
{
    QFETCH(QString, window);
    const QString title = titleOf(window);
    RealBoxApp real;
    RealBoxCloser closer;
    real.app.OpenExercise(exerciseOf(window), nullptr);
    w = findWindow<GapFillWindow>(window);
    QVERIFY(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
    start();
    // Once a box is closed the window manager gives the window back its activation; the
    // offscreen platform has none, so the test does that part.
    const auto backInGap = [&](int k) {
        return QTest::qWaitFor([&] {
            if (!QApplication::activeWindow() && !QApplication::activeModalWidget())
                w->activateWindow();
            return w->isActiveWindow() && focused() == gap(k);
        });
    };

    // A wrong answer by Enter: one box, and the focus back in the gap.
    typeText(gap(0), QStringLiteral("lent"));
    enter(gap(0));
    QVERIFY(backInGap(0));
    QCOMPARE(closer.boxes.size(), 1);

    // By Tab: the box takes the focus from the gap the Tab went to; still one box only.
    QTest::keyClick(gap(0), Qt::Key_Tab);
    QVERIFY(backInGap(0));
    QCOMPARE(closer.boxes.size(), 2);
    QCOMPARE(w->currentGap(), 0);

    // Solution of the gap, then the focus back in it.
    selectAllAndType(gap(0), QString());
    QTest::mouseClick(solutionButton(), Qt::LeftButton);
    QVERIFY(backInGap(0));
    QCOMPARE(closer.boxes.size(), 3);

    // Every gap right: each lock moves on to the next gap, and only the last one reports.
    for (int k = 0; k < w->gapCount(); ++k) {
        QVERIFY2(backInGap(k), qPrintable(gap(k)->objectName()));
        answerFocusedGap(window, k);
    }
    QTRY_COMPARE(startButton()->text(), texts::restart);
    QCOMPARE(w->rightCount(), w->gapCount());
    QVERIFY(settle(w));

    const QString solution = isEx3(window) ? texts::postpositionIs + QStringLiteral("fent")
                                           : texts::formIs + QStringLiteral("vagyok");
    // The live boxes' informative lines: the kind of mistake, where there is one, and the run.
    const QString diagnosis =
        isEx3(window) ? QStringLiteral("«lent» is a word of this exercise, but not the one this gap needs.") : QString();
    const QString summary = isEx3(window) ? QStringLiteral("12 gaps · 2 wrong tries · 1 solution shown")
                                          : QStringLiteral("22 gaps · 2 wrong tries · 1 solution shown");
    QCOMPARE(closer.boxes,
             (QList<FeedbackCall>{FeedbackCall::message(QMessageBox::Warning, title, texts::wrong, diagnosis),
                                  FeedbackCall::message(QMessageBox::Warning, title, texts::wrong, diagnosis),
                                  FeedbackCall::message(QMessageBox::Warning, title, solution),
                                  completed(title, summary)}));
    deleteAllWindows();
    w = nullptr;
}

void tst_gapfill::runSummary()
{
    QFETCH(QString, window);
    const QString title = titleOf(window);
    QVERIFY(open(window));
    start();
    const FeedbackCall solution0 = FeedbackCall::message(
        QMessageBox::Warning, title,
        isEx3(window) ? texts::postpositionIs + QStringLiteral("fent") : texts::formIs + QStringLiteral("vagyok"));

    // Gap 0: a wrong try by Enter and one by Tab, its solution looked at twice.
    typeText(gap(0), QStringLiteral("x"));
    enter(gap(0));
    QTest::mouseClick(solutionButton(), Qt::LeftButton);
    QTest::keyClick(gap(0), Qt::Key_Tab);
    selectAllAndType(gap(0), QString());
    QTest::mouseClick(solutionButton(), Qt::LeftButton);
    QCOMPARE(t->feedback.take(), wrong(title) + QList<FeedbackCall>{solution0} + wrong(title)
                                     + QList<FeedbackCall>{solution0});
    QCOMPARE(focused(), gap(0));
    answerFocusedGap(window, 0);

    // Gap 1: its solution once.
    QCOMPARE(focused(), gap(1));
    QTest::mouseClick(solutionButton(), Qt::LeftButton);
    QCOMPARE(t->feedback.take().size(), 1);
    for (int k = 1; k < w->gapCount(); ++k)
        answerFocusedGap(window, k);
    QCOMPARE(t->feedback.take(),
             QList<FeedbackCall>{completed(title, isEx3(window)
                                                      ? QStringLiteral("12 gaps · 2 wrong tries · 2 solutions shown")
                                                      : QStringLiteral("22 gaps · 2 wrong tries · 2 solutions shown"))});

    // Restart: the new run is counted from nothing.
    start();
    for (int k = 0; k < w->gapCount(); ++k)
        answerFocusedGap(window, k);
    QCOMPARE(t->feedback.take(), QList<FeedbackCall>{completed(title, cleanRun(window))});
}

QTEST_MAIN(tst_gapfill)
#include "tst_gapfill.moc"
