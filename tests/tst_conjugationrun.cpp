// A run of exercise 2 without a window: the draws, the items left, completion, the mode and
// the tally of the completion box.
#include "kinds/conjugationrun.h"
#include "content/builtincontent.h"
#include "scriptedrandom.h"

#include <QTest>

using conjugation::Mode;
using conjugation::Outcome;
using conjugation::Run;

namespace {

const QString wrongAnswer = QStringLiteral("x");

// Draws that solve every item in the given order; after each solved item the draws first
// hit `repeats` items already solved, which the run must skip without a further effect.
QList<int> drawsFor(const QList<int> &order, int repeats)
{
    QList<int> draws{order.first()};
    for (qsizetype k = 1; k < order.size(); ++k) {
        for (int r = 0; r < repeats && r < k; ++r)
            draws << order[r];
        draws << order[k];
    }
    return draws;
}

QList<int> allItems(bool reversed)
{
    QList<int> items;
    for (int n = 0; n < builtin::conjugationItemCount; ++n)
        items << (reversed ? builtin::conjugationItemCount - 1 - n : n);
    return items;
}

} // namespace

class tst_conjugationrun : public QObject {
    Q_OBJECT
private slots:
    void fullRun_data();
    void fullRun();
    void tally_data();
    void tally();
    void switchMode_data();
    void switchMode();
    void restartAfterDone();
};

void tst_conjugationrun::fullRun_data()
{
    QTest::addColumn<QList<int>>("order");
    QTest::addColumn<int>("repeats");
    QTest::newRow("in_item_order") << allItems(false) << 0;
    QTest::newRow("reversed") << allItems(true) << 0;
    QTest::newRow("draws_hit_solved_items") << QList<int>{7,  15, 23, 0,  1, 2,  3,  4,  5,  6,  8,  9,
                                                          10, 11, 12, 13, 14, 16, 17, 18, 19, 20, 21, 22}
                                            << 3;
}

void tst_conjugationrun::fullRun()
{
    QFETCH(QList<int>, order);
    QFETCH(int, repeats);
    ScriptedRandom random;
    random.pushIndices(drawsFor(order, repeats), 0, builtin::conjugationItemCount - 1);
    Run run(builtin::conjugationItems());
    run.start(random);
    for (qsizetype k = 0; k < order.size(); ++k) {
        QCOMPARE(run.itemNo(), order[k]);
        QCOMPARE(run.accepted(), conjugation::acceptedAnswer(builtin::conjugationItem(order[k])));
        const Outcome outcome = run.check(run.accepted(), random);
        if (k + 1 == order.size()) {
            QCOMPARE(outcome, Outcome::Done);
            break;
        }
        QCOMPARE(outcome, Outcome::Next);
        QCOMPARE(run.solvedCount(), int(k + 1));
        for (int n = 0; n < builtin::conjugationItemCount; ++n)
            QCOMPARE(run.isSolved(n), order.mid(0, k + 1).contains(n));
    }
    // Every scripted draw was taken, none more.
    QCOMPARE(random.remaining(), qsizetype(0));
    QVERIFY(!random.overrun());
    // Done: every item unsolved again for the next Start, the last one still current.
    QCOMPARE(run.solvedCount(), 0);
    for (int n = 0; n < builtin::conjugationItemCount; ++n)
        QVERIFY(!run.isSolved(n));
    QCOMPARE(run.itemNo(), order.last());
}

void tst_conjugationrun::tally_data()
{
    QTest::addColumn<int>("wrongTries");
    QTest::addColumn<QList<int>>("solutionsOn"); // the draws on whose items a solution is shown
    QTest::addColumn<QString>("summary");
    QTest::newRow("clean") << 0 << QList<int>{} << QStringLiteral("24 items · 0 wrong tries · 0 solutions shown");
    QTest::newRow("one_each") << 1 << QList<int>{0} << QStringLiteral("24 items · 1 wrong try · 1 solution shown");
    QTest::newRow("same_item_twice_counts_once")
        << 3 << QList<int>{0, 0, 5} << QStringLiteral("24 items · 3 wrong tries · 2 solutions shown");
}

void tst_conjugationrun::tally()
{
    QFETCH(int, wrongTries);
    QFETCH(QList<int>, solutionsOn);
    QFETCH(QString, summary);
    const QList<int> order = allItems(false);
    ScriptedRandom random;
    random.pushIndices(order, 0, builtin::conjugationItemCount - 1);
    Run run(builtin::conjugationItems());
    run.start(random);
    for (int k = 0; k < wrongTries; ++k) {
        // A wrong answer keeps the item on show and draws nothing.
        QCOMPARE(run.check(wrongAnswer, random), Outcome::Wrong);
        QCOMPARE(run.itemNo(), 0);
        QCOMPARE(run.solvedCount(), 0);
    }
    QCOMPARE(random.remaining(), qsizetype(order.size() - 1));
    Outcome outcome = Outcome::Next;
    for (int k = 0; k < builtin::conjugationItemCount; ++k) {
        for (int on : solutionsOn)
            if (on == k)
                run.solutionShown();
        outcome = run.check(run.accepted(), random);
    }
    QCOMPARE(outcome, Outcome::Done);
    QCOMPARE(run.summary(), summary);
}

void tst_conjugationrun::switchMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("to_words") << int(Mode::Words);
    QTest::newRow("to_pictures") << int(Mode::Pictures);
}

void tst_conjugationrun::switchMode()
{
    QFETCH(int, mode);
    Run run(builtin::conjugationItems());
    // A window opened without a mode shows the pictures.
    QCOMPARE(run.mode(), Mode::Pictures);
    ScriptedRandom random;
    random.pushIndices({9, 4}, 0, builtin::conjugationItemCount - 1);
    run.start(random);
    QCOMPARE(run.check(run.accepted(), random), Outcome::Next);
    QCOMPARE(run.itemNo(), 4);
    // A switch gives the run up: nothing solved, item 0 current, and no draw.
    run.switchMode(Mode(mode));
    QCOMPARE(run.mode(), Mode(mode));
    QCOMPARE(run.itemNo(), 0);
    QCOMPARE(run.solvedCount(), 0);
    QVERIFY(!run.isSolved(9));
    QCOMPARE(random.remaining(), qsizetype(0));
    QVERIFY(!random.overrun());
}

void tst_conjugationrun::restartAfterDone()
{
    const QList<int> order = allItems(false);
    ScriptedRandom random;
    random.pushIndices(order, 0, builtin::conjugationItemCount - 1);
    Run run(builtin::conjugationItems());
    run.switchMode(Mode::Words);
    run.start(random);
    QCOMPARE(run.check(wrongAnswer, random), Outcome::Wrong);
    run.solutionShown();
    while (run.check(run.accepted(), random) != Outcome::Done) {
    }
    // Restart: any item may come first, the tally starts afresh, the mode stays.
    random.pushIndices({order.last(), 3}, 0, builtin::conjugationItemCount - 1);
    run.start(random);
    QCOMPARE(run.itemNo(), order.last());
    QCOMPARE(run.mode(), Mode::Words);
    QCOMPARE(run.check(run.accepted(), random), Outcome::Next);
    QCOMPARE(run.itemNo(), 3);
    QCOMPARE(run.solvedCount(), 1);
    while (run.check(run.accepted(), random) != Outcome::Done) {
    }
    QCOMPARE(run.summary(), QStringLiteral("24 items · 0 wrong tries · 0 solutions shown"));
}

QTEST_GUILESS_MAIN(tst_conjugationrun)
#include "tst_conjugationrun.moc"
