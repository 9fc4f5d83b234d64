// A run of exercise 1 with no window: the draws and what is still to come, the extended run,
// the end of a run and its tally, and the corrections an answer goes through.
#include "kinds/sentencesrun.h"
#include "content/builtincontent.h"
#include "scriptedrandom.h"

#include <QTest>

using sentencesrun::Run;
using Outcome = sentencesrun::Run::Outcome;

namespace {
const QString &sentence(int item)
{
    return builtin::sentenceItems()[std::size_t(item)].sentence();
}
} // namespace

class tst_sentencesrun : public QObject {
    Q_OBJECT
private slots:
    void drawsEachItemOnce_data();
    void drawsEachItemOnce();
    void tallyAndEnd();
    void extendOnlyBetweenRuns();
    void variantIsRightAndStaysOnItem();
    void drawAheadKeepsTheDraws_data();
    void drawAheadKeepsTheDraws();
    void corrections_data();
    void corrections();
};

void tst_sentencesrun::drawsEachItemOnce_data()
{
    // The draws scripted, and the items they give: a draw of an item already shown is
    // drawn again.
    QTest::addColumn<bool>("extended");
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<QList<int>>("items");
    QTest::newRow("six, no repeat") << false << QList<int>{3, 0, 5, 1, 4, 2} << QList<int>{3, 0, 5, 1, 4, 2};
    QTest::newRow("six, repeats drawn again")
        << false << QList<int>{2, 2, 2, 4, 2, 4, 0, 1, 5, 3} << QList<int>{2, 4, 0, 1, 5, 3};
    QList<int> all;
    for (int i = 16; i >= 0; --i)
        all << i;
    QTest::newRow("extended, all seventeen") << true << all << all;
    QList<int> repeats{16, 16, 0};
    for (int i = 15; i >= 2; --i)
        repeats << i << 0;
    repeats << 1;
    QList<int> given{16, 0};
    for (int i = 15; i >= 1; --i)
        given << i;
    QTest::newRow("extended, repeats drawn again") << true << repeats << given;
}

void tst_sentencesrun::drawsEachItemOnce()
{
    QFETCH(bool, extended);
    QFETCH(QList<int>, draws);
    QFETCH(QList<int>, items);
    ScriptedRandom random;
    random.pushIndices(draws, 0, extended ? 16 : 5);
    Run run(random, builtin::sentenceItems());
    if (extended)
        QVERIFY(run.extend());
    run.start();
    QVERIFY(run.running());
    QCOMPARE(run.count(), items.size());
    QList<int> seen;
    for (qsizetype i = 0; i < items.size(); ++i) {
        seen << run.ItemNo();
        QCOMPARE(run.DrawnCount(), i + 1);
        QVERIFY(!run.Marks()[std::size_t(run.ItemNo())]);
        const Outcome outcome = run.answer(run.current().sentence());
        QCOMPARE(outcome, i + 1 < items.size() ? Outcome::Next : Outcome::Done);
        if (outcome == Outcome::Next) {
            for (int shown : seen)
                QVERIFY(!run.Marks()[std::size_t(shown)]);
        }
    }
    QCOMPARE(seen, items);
    QCOMPARE(random.remaining(), 0);
    QVERIFY(!random.overrun());
}

void tst_sentencesrun::tallyAndEnd()
{
    ScriptedRandom random;
    random.pushIndices({0, 1, 2, 3, 4, 5}, 0, 5);
    Run run(random, builtin::sentenceItems());
    run.start();
    QCOMPARE(run.answer(QStringLiteral("Az asztal az ajtó mellett.")), Outcome::Wrong);
    QCOMPARE(run.ItemNo(), 0);
    QCOMPARE(run.DrawnCount(), 1);
    run.solutionShown();
    run.solutionShown();
    QCOMPARE(run.answer(sentence(0)), Outcome::Next);
    for (int item = 1; item < 5; ++item)
        QCOMPARE(run.answer(sentence(item)), Outcome::Next);
    QCOMPARE(run.answer(QString()), Outcome::Wrong);
    QCOMPARE(run.answer(sentence(5)), Outcome::Done);
    QCOMPARE(run.summary(), QStringLiteral("6 items · 2 wrong tries · 1 solution shown"));
    QVERIFY(!run.running());
    QCOMPARE(run.DrawnCount(), 0);
    // Over: an answer is no longer judged, and nothing more is drawn.
    QCOMPARE(run.answer(sentence(0)), Outcome::Wrong);
    QCOMPARE(random.remaining(), 0);

    // A new run starts its tally afresh.
    random.pushIndices({5, 4, 3, 2, 1, 0}, 0, 5);
    run.start();
    for (int item = 5; item >= 0; --item)
        QCOMPARE(run.answer(sentence(item)), item > 0 ? Outcome::Next : Outcome::Done);
    QCOMPARE(run.summary(), QStringLiteral("6 items · 0 wrong tries · 0 solutions shown"));
}

void tst_sentencesrun::extendOnlyBetweenRuns()
{
    ScriptedRandom random;
    random.pushIndices({1, 0, 2, 3, 4, 5}, 0, 5);
    Run run(random, builtin::sentenceItems());
    run.start();
    QVERIFY(!run.extend());
    QCOMPARE(run.PlusMode(), 0);
    QCOMPARE(run.count(), 6);
    for (int item : {1, 0, 2, 3, 4, 5})
        run.answer(sentence(item));
    QVERIFY(!run.running());

    QVERIFY(run.extend());
    QCOMPARE(run.count(), 17);
    QList<int> all;
    for (int i = 0; i < 17; ++i)
        all << i;
    random.pushIndices(all, 0, 16);
    run.start();
    for (int item : all)
        QCOMPARE(run.answer(sentence(item)), item < 16 ? Outcome::Next : Outcome::Done);
    QCOMPARE(run.summary(), QStringLiteral("17 items · 0 wrong tries · 0 solutions shown"));
    // The end of the extended run brings back the six.
    QCOMPARE(run.PlusMode(), 0);
    QCOMPARE(run.count(), 6);
}

void tst_sentencesrun::variantIsRightAndStaysOnItem()
{
    ScriptedRandom random;
    random.pushIndices({2, 0}, 0, 5);
    Run run(random, builtin::sentenceItems());
    run.start();
    QCOMPARE(run.current().nouns, QStringLiteral("telefon, ágy, szekrény"));
    // Another sentence's right answer is wrong here.
    QCOMPARE(run.answer(sentence(0)), Outcome::Wrong);
    QCOMPARE(run.ItemNo(), 2);
    QCOMPARE(run.answer(QStringLiteral("A szekrény és az ágy közt van a telefon.")), Outcome::Next);
    QCOMPARE(run.ItemNo(), 0);
}

void tst_sentencesrun::drawAheadKeepsTheDraws_data()
{
    QTest::addColumn<bool>("extended");
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<QList<int>>("shown");
    QTest::addColumn<int>("aheadPerItem"); // times the next item is drawn ahead while one is on show
    QTest::addColumn<bool>("wrongTries");  // a wrong answer before each right one, after drawing ahead

    // Draws of items already shown come between, and are drawn past as many times as they come.
    const QList<int> normalDraws{3, 0, 3, 5, 0, 1, 4, 4, 4, 2};
    const QList<int> normalShown{3, 0, 5, 1, 4, 2};
    const QList<int> extendedDraws{16, 0, 16, 8, 13, 2, 2, 5, 11, 7, 1, 16, 9, 15, 3, 12, 6, 14, 0, 4, 10};
    const QList<int> extendedShown{16, 0, 8, 13, 2, 5, 11, 7, 1, 9, 15, 3, 12, 6, 14, 4, 10};
    QTest::newRow("normal_never_ahead") << false << normalDraws << normalShown << 0 << false;
    QTest::newRow("normal_ahead_once") << false << normalDraws << normalShown << 1 << false;
    QTest::newRow("normal_ahead_twice_then_wrong") << false << normalDraws << normalShown << 2 << true;
    QTest::newRow("extended_ahead_once_then_wrong") << true << extendedDraws << extendedShown << 1 << true;
}

void tst_sentencesrun::drawAheadKeepsTheDraws()
{
    QFETCH(bool, extended);
    QFETCH(QList<int>, draws);
    QFETCH(QList<int>, shown);
    QFETCH(int, aheadPerItem);
    QFETCH(bool, wrongTries);
    ScriptedRandom random;
    random.pushIndices(draws, 0, extended ? 16 : 5);
    Run run(random, builtin::sentenceItems());
    if (extended)
        run.extend();
    run.start();
    for (qsizetype k = 0; k < shown.size(); ++k) {
        QCOMPARE(run.ItemNo(), shown[k]);
        const auto marks = run.Marks();
        for (int i = 0; i < aheadPerItem; ++i) {
            run.drawAhead();
            // Drawn, but not part of the run until a right answer shows it.
            QCOMPARE(run.upcoming(), k + 1 < shown.size() ? shown[k + 1] : -1);
            QCOMPARE(run.ItemNo(), shown[k]);
            QCOMPARE(run.DrawnCount(), int(k) + 1);
            QCOMPARE(run.Marks(), marks);
        }
        if (wrongTries) {
            QCOMPARE(run.answer(QStringLiteral("A telefon.")), Outcome::Wrong);
            QCOMPARE(run.ItemNo(), shown[k]);
        }
        QCOMPARE(run.answer(sentence(shown[k])), k + 1 < shown.size() ? Outcome::Next : Outcome::Done);
        QCOMPARE(run.upcoming(), -1);
    }
    // The same numbers were taken, in the same order, however often the run drew ahead.
    QCOMPARE(random.remaining(), 0);
    QVERIFY(!random.overrun());
    // After the run there is nothing to draw ahead.
    run.drawAhead();
    QCOMPARE(run.upcoming(), -1);
    QVERIFY(!random.overrun());
}

void tst_sentencesrun::corrections_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("squeezed");
    QTest::addColumn<bool>("capitalWarn");
    QTest::addColumn<bool>("stopWarn");
    QTest::addColumn<QString>("answer");
    const int limit = 1000;
    QTest::newRow("right as typed") << sentence(1) << limit << sentence(1) << false << false << sentence(1);
    QTest::newRow("blanks squeezed, no warning")
        << QStringLiteral("  A taxi \t a  fa alatt van.  ") << limit << QStringLiteral(" A taxi a fa alatt van. ")
        << false << false << sentence(1);
    QTest::newRow("small first letter") << QStringLiteral("a taxi a fa alatt van.") << limit
                                        << QStringLiteral("a taxi a fa alatt van.") << true << false << sentence(1);
    QTest::newRow("no full stop") << QStringLiteral("A taxi a fa alatt van") << limit
                                  << QStringLiteral("A taxi a fa alatt van") << false << true << sentence(1);
    QTest::newRow("both") << QStringLiteral("á") << limit << QStringLiteral("á") << true << true
                          << QStringLiteral("Á.");
    QTest::newRow("invisible taken out first")
        << QStringLiteral("a\u200B taxi") << limit << QStringLiteral("a taxi") << true << true
        << QStringLiteral("A taxi.");
    // A full box has no room for the stop: the box cuts it, and what is compared is what it holds.
    QTest::newRow("full box cuts the stop") << QStringLiteral("A taxi") << 6 << QStringLiteral("A taxi") << false
                                            << true << QStringLiteral("A taxi");
    QTest::newRow("empty") << QString() << limit << QString() << false << true << QStringLiteral(".");
}

void tst_sentencesrun::corrections()
{
    QFETCH(QString, box);
    QFETCH(int, limit);
    QFETCH(QString, squeezed);
    QFETCH(bool, capitalWarn);
    QFETCH(bool, stopWarn);
    QFETCH(QString, answer);
    const sentencesrun::Corrections c = sentencesrun::correct(box, limit);
    QCOMPARE(c.squeezed, squeezed);
    QCOMPARE(c.capital.warn, capitalWarn);
    QCOMPARE(c.stop.warn, stopWarn);
    QCOMPARE(c.answer, answer);
}

QTEST_GUILESS_MAIN(tst_sentencesrun)
#include "tst_sentencesrun.moc"
