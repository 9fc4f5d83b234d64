// The run of a gap-fill text without a window: what a right and a wrong answer do, where dodo
// goes next, completion, Restart and the tally the completion box reports.
#include "content/builtincontent.h"
#include "kinds/gapfillrun.h"

#include <QTest>

using gapfill::Run;
using Outcome = gapfill::Run::Outcome;

namespace {

// A step of the learner: go to a gap, answer the current one, look at its solution, or press
// Start/Restart.
struct Step {
    enum Kind { Go, Answer, Solution, Start } kind = Go;
    int gap = 0;      // for Go
    QString text{};   // for Answer
};

Step go(int gap) { return {.kind = Step::Go, .gap = gap}; }
Step answer(const char *text) { return {.kind = Step::Answer, .text = QString::fromUtf8(text)}; }
Step solution() { return {.kind = Step::Solution}; }
Step start() { return {.kind = Step::Start}; }

// The state that steps() compares after the last step of a row. The defaults describe a run of
// exercise 3 just opened, so a row names the members that differ from that.
struct Expected {
    int current = 0;
    // In rising order, because steps() builds its own list by counting the gap numbers up.
    QList<int> locked{};
    bool completed = false;
    bool restartDue = false;
    QString summary = QStringLiteral("12 gaps · 0 wrong tries · 0 solutions shown"); // the completion box's, now
    QList<Outcome> outcomes{}; // of the answers, in turn
};

// The step done as the window does it: after a right answer dodo moves on. The outcomes of
// the answers are kept.
void apply(Run &run, const gaprules::GapRules &rules, const Step &s, QList<Outcome> &outcomes)
{
    switch (s.kind) {
    case Step::Go:
        run.setCurrentGap(s.gap);
        break;
    case Step::Answer:
        outcomes << run.check(rules, s.text, QString());
        // Completed is a different outcome from Right, so after the answer that closes the last
        // open gap dodo is not moved; the completed row therefore ends on gap 11.
        if (outcomes.last() == Outcome::Right)
            run.moveToNextOpenGap();
        break;
    case Step::Solution:
        run.solutionShown();
        break;
    case Step::Start:
        run.start();
        break;
    }
}

// Goes to each gap by number before answering it, so the steps do not depend on where dodo stands;
// the tally row appends them after going to gap 4.
QList<Step> allOfExercise3()
{
    QList<Step> steps;
    for (const gaprules::Gap &g : builtin::exercise3Gaps())
        steps << go(g.index) << Step{.kind = Step::Answer, .text = g.answers.first()};
    return steps;
}

} // namespace

// The macros need the global namespace, hence their place after the unnamed one closes; the types
// are declared so that addColumn and QFETCH can carry them.
Q_DECLARE_METATYPE(Step)
Q_DECLARE_METATYPE(Expected)

class TestGapFillRun : public QObject {
    Q_OBJECT
private slots:
    void steps_data();
    void steps();
    void nextOpenGap_data();
    void nextOpenGap();
};

void TestGapFillRun::steps_data()
{
    QTest::addColumn<QList<Step>>("steps");
    QTest::addColumn<Expected>("expected");

    QTest::newRow("opened") << QList<Step>{} << Expected{.current = 0};
    QTest::newRow("right_locks_and_moves_on")
        << QList<Step>{answer("fent")}
        << Expected{.current = 1, .locked = {0}, .outcomes = {Outcome::Right}};
    QTest::newRow("wrong_stays_open")
        << QList<Step>{answer("lent")}
        << Expected{.current = 0, .summary = QStringLiteral("12 gaps · 1 wrong try · 0 solutions shown"),
                    .outcomes = {Outcome::Wrong}};
    // The first fent moves dodo to gap 1, and go(0) brings it back: a locked gap can be the
    // current one. Both later answers are Ignored, and the summary stays at 0 wrong tries although
    // lent is wrong there.
    QTest::newRow("locked_gap_not_checked_again")
        << QList<Step>{answer("fent"), go(0), answer("fent"), answer("lent")}
        << Expected{.current = 0, .locked = {0}, .outcomes = {Outcome::Right, Outcome::Ignored, Outcome::Ignored}};
    // Gap 2 locks first and sends dodo to 3; after gap 1 the next in turn would be 2, which is
    // locked, so dodo lands on 3 again.
    QTest::newRow("dodo_skips_locked_gaps")
        << QList<Step>{go(2), answer("ott"), go(1), answer("bent")}
        << Expected{.current = 3, .locked = {1, 2}, .outcomes = {Outcome::Right, Outcome::Right}};
    QTest::newRow("dodo_wraps_from_the_last_gap")
        << QList<Step>{go(11), answer("között")}
        << Expected{.current = 0, .locked = {11}, .outcomes = {Outcome::Right}};
    QTest::newRow("dodo_wraps_past_locked_first_gaps")
        << QList<Step>{answer("fent"), answer("bent"), go(11), answer("között")}
        << Expected{.current = 2, .locked = {0, 1, 11},
                    .outcomes = {Outcome::Right, Outcome::Right, Outcome::Right}};
    QTest::newRow("go_outside_the_text_keeps_the_gap")
        << QList<Step>{go(3), go(12), go(-1)} << Expected{.current = 3};

    QList<Step> all = allOfExercise3();
    QList<Outcome> allRight(11, Outcome::Right);
    allRight << Outcome::Completed;
    const QList<int> every{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    QTest::newRow("completed")
        << all << Expected{.current = 11, .locked = every, .completed = true, .restartDue = true,
                           .outcomes = allRight};

    // Both wrong answers fall on gap 0, whose solution is then shown twice, and gap 4's once: 2
    // wrong tries, 2 solutions. The right answers appended after them leave these counts alone.
    QList<Step> tallied{answer("lent"), answer("itt"), solution(), solution(), go(4), solution()};
    tallied += all;
    QList<Outcome> talliedOutcomes{Outcome::Wrong, Outcome::Wrong};
    talliedOutcomes += allRight;
    QTest::newRow("tally_counts_wrong_tries_and_gaps_shown_once")
        << tallied << Expected{.current = 11, .locked = every, .completed = true, .restartDue = true,
                               .summary = QStringLiteral("12 gaps · 2 wrong tries · 2 solutions shown"),
                               .outcomes = talliedOutcomes};

    QTest::newRow("start_before_completion_keeps_the_gaps")
        << QList<Step>{answer("fent"), start()}
        << Expected{.current = 1, .locked = {0}, .outcomes = {Outcome::Right}};

    // Start after completion opens the locked gaps, clears completed and puts the summary back to
    // the default, but dodo stays on gap 11 and restartDue stays true.
    QList<Step> restarted = tallied;
    restarted << start();
    const QList<Outcome> restartedOutcomes = talliedOutcomes;
    QTest::newRow("restart_opens_all_and_begins_a_new_tally")
        << restarted << Expected{.current = 11, .restartDue = true,
                                 .outcomes = restartedOutcomes};

    // Restart stays Restart: pressed in the middle of the next run, it opens the gaps again.
    QList<Step> again = restarted;
    // Locking gap 0 moves dodo to 1; the second Start opens gap 0 again without moving dodo back,
    // hence current 1 with no locked gaps.
    again << go(0) << answer("fent") << start();
    QList<Outcome> againOutcomes = restartedOutcomes;
    againOutcomes << Outcome::Right;
    QTest::newRow("restart_in_the_middle_of_a_later_run")
        << again << Expected{.current = 1, .restartDue = true, .outcomes = againOutcomes};
}

void TestGapFillRun::steps()
{
    QFETCH(QList<Step>, steps);
    QFETCH(Expected, expected);
    const gaprules::GapRules rules = builtin::exercise3Rules();
    Run run(rules.gapCount());
    QList<Outcome> outcomes;
    for (const Step &s : steps)
        apply(run, rules, s, outcomes);

    QCOMPARE(outcomes, expected.outcomes);
    QCOMPARE(run.currentGap(), expected.current);
    QList<int> locked;
    // Runs one past each end, from -1 to 12 for exercise 3, so isLocked must answer false for
    // numbers outside the text too.
    for (int k = -1; k <= run.gapCount(); ++k) {
        if (run.isLocked(k))
            locked << k;
    }
    QCOMPARE(locked, expected.locked);
    QCOMPARE(run.rightCount(), int(expected.locked.size()));
    QCOMPARE(run.isCompleted(), expected.completed);
    QCOMPARE(run.isRestartDue(), expected.restartDue);
    QCOMPARE(run.tally().summary(run.gapCount(), diagnosis::Unit::Gaps), expected.summary);
}

void TestGapFillRun::nextOpenGap_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("locked");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("next");

    QTest::newRow("next_is_open") << 4 << QList<int>{} << 1 << 2;
    QTest::newRow("round_from_the_last") << 4 << QList<int>{} << 3 << 0;
    // From gap 1 the search passes 2 and 3, both locked, and goes round to 0.
    QTest::newRow("past_locked") << 4 << QList<int>{2, 3} << 1 << 0;
    QTest::newRow("only_the_current_open") << 4 << QList<int>{0, 1, 3} << 2 << -1;
    // Gap 0 is itself open, yet the search does not come back to the gap it started from: -1 means
    // that no other gap is open.
    QTest::newRow("current_not_tried_again") << 3 << QList<int>{1, 2} << 0 << -1;
    QTest::newRow("one_gap") << 1 << QList<int>{} << 0 << -1;
    QTest::newRow("no_gaps") << 0 << QList<int>{} << 0 << -1;
}

void TestGapFillRun::nextOpenGap()
{
    QFETCH(int, count);
    QFETCH(QList<int>, locked);
    QFETCH(int, current);
    QFETCH(int, next);
    // Rules that take "x" in every gap, to lock the gaps the row names.
    QList<gaprules::Gap> gaps;
    for (int k = 0; k < count; ++k)
        gaps << gaprules::Gap{.index = k, .answers = {QStringLiteral("x")}};
    const gaprules::GapRules rules(QString(), gaps);
    Run run(count);
    // No row locks the whole text, so check returns Right here and not Completed.
    for (int k : locked) {
        run.setCurrentGap(k);
        QCOMPARE(run.check(rules, QStringLiteral("x"), QString()), Outcome::Right);
    }
    run.setCurrentGap(current);
    QCOMPARE(run.nextOpenGap(), next);
    run.moveToNextOpenGap();
    // With nothing to go to, nextOpenGap gives -1 and moveToNextOpenGap leaves dodo where it was.
    QCOMPARE(run.currentGap(), next >= 0 ? next : current);
}

QTEST_APPLESS_MAIN(TestGapFillRun)
#include "tst_gapfillrun.moc"
