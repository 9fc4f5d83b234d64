// The built-in windows show what the built-in lesson's file says: a changed copy of the
// lesson handed to the windows' maker changes what the learner is shown and what is right,
// typed with the accent keys; and a lesson that does not fit the tables the windows keep
// beside it (its gaps, items and stem field counted and placed as they expect) is refused.
#include "content/builtincontent.h"
#include "content/builtinextras.h"
#include "content/builtinlesson.h"
#include "content/catalogue.h"
#include "content/lessonreader.h"
#include "ui/exercisewindows.h"
#include "ui/frame/exerciseframe.h"
#include "ui/gapfill/gapfilllayouts.h"
#include "ui/gapfill/gapfillwindow.h"
#include "testapp.h"

#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

lesson::Exercise &exerciseOf(lesson::Lesson &l, const QString &id)
{
    for (lesson::Exercise &e : l.exercises) {
        if (e.id == id)
            return e;
    }
    qFatal("no exercise %s in the built-in lesson", qPrintable(id));
}

// The built-in lesson with one change, by its name in the table below.
lesson::Lesson changed(const QString &change)
{
    lesson::Lesson l = builtin::loaded();
    if (change == u"ex1_item_removed"_s) {
        exerciseOf(l, u"1"_s).sentences.items.removeLast();
    } else if (change == u"ex2a_item_added"_s) {
        exerciseOf(l, u"2a"_s).conjugation.items << lesson::ConjugationItem{
            .person = u"te"_s, .stem = u"tud"_s, .answer = u"tudsz"_s};
    } else if (change == u"ex2b_own_items"_s) {
        lesson::Exercise &b = exerciseOf(l, u"2b"_s);
        b.conjugation.itemsFrom.clear();
        b.conjugation.items = exerciseOf(l, u"2a"_s).conjugation.items.first(3);
    } else if (change == u"ex2b_as_words"_s) {
        exerciseOf(l, u"2b"_s).conjugation.showPerson = lesson::Conjugation::ShowPerson::Word;
    } else if (change == u"ex3_gap_dropped"_s) {
        lesson::GapFill &g = exerciseOf(l, u"3"_s).gapFill;
        const int last = int(g.gaps.size()) - 1;
        g.gaps.removeLast();
        for (QList<lesson::Piece> &paragraph : g.paragraphs)
            paragraph.removeIf([last](const lesson::Piece &p) { return p.gap == last; });
    } else if (change == u"ex4_stem_lost"_s) {
        exerciseOf(l, u"4"_s).gapFill.gaps[builtin::exercise4StemGap].stem.reset();
    } else if (change == u"ex4_stem_moved"_s) {
        QList<lesson::Gap> &gaps = exerciseOf(l, u"4"_s).gapFill.gaps;
        gaps[6].stem = gaps[builtin::exercise4StemGap].stem;
        gaps[builtin::exercise4StemGap].stem.reset();
    } else if (change == u"ex4_alternatives"_s) {
        exerciseOf(l, u"4"_s).gapFill.gaps[0].answers << u"vagyunk"_s;
    } else if (change == u"ex3_missing"_s) {
        l.exercises.removeIf([](const lesson::Exercise &e) { return e.id == u"3"_s; });
    } else if (change == u"ex4_of_another_kind"_s) {
        exerciseOf(l, u"4"_s).kind = lesson::Kind::Conjugation;
    } else if (change != u"none"_s) {
        qFatal("no change %s", qPrintable(change));
    }
    return l;
}

} // namespace

class tst_builtinlesson : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setUpTestApplication(); }
    void cleanup();

    void shippedFitsTheTables();
    void mismatches_data();
    void mismatches();
    void mismatchStopsTheWindow();
    void sentencesFromTheFile();
    void conjugationFromTheFile();
    void gapFillFromTheFile_data();
    void gapFillFromTheFile();

private:
    // The built-in exercise's window made from l, as the application makes it.
    ExerciseFrame *open(const lesson::Lesson &l, Exercise key);
    void takeNothing() { QCOMPARE(t->feedback.take(), QList<FeedbackCall>{}); }

    std::unique_ptr<TestApp> t;
};

void tst_builtinlesson::cleanup()
{
    QCOMPARE(finishTest(t), QStringList{});
}

ExerciseFrame *tst_builtinlesson::open(const lesson::Lesson &l, Exercise key)
{
    t = std::make_unique<TestApp>();
    if (key == Exercise::Ex2a)
        t->app.module().ConjMode = 2;
    const CatalogueEntry &entry = catalogue::entry(key);
    ExerciseFrame *w = exerciseWindow(entry.kind)(t->app, l, entry, t->app.exercises());
    if (!w)
        return nullptr;
    w->show();
    w->openedAs(key);
    return QTest::qWaitForWindowActive(w) ? w : nullptr;
}

// The file the program ships, as the reader reads it, fits; so do the gap-fill layouts, gap
// for gap.
void tst_builtinlesson::shippedFitsTheTables()
{
    const lesson::ReadResult shipped = lesson::read(builtinlesson::file(), builtinlesson::fileName(),
                                                    builtinlesson::folder());
    QVERIFY2(shipped.ok(), qPrintable(shipped.messages().join(u'\n')));
    QCOMPARE(builtin::mismatches(*shipped.lesson), QStringList{});
    QCOMPARE(gapFillLayout("ex3")->gaps.size(), std::size_t(builtin::exercise3GapCount));
    QCOMPARE(gapFillLayout("ex4")->gaps.size(), std::size_t(builtin::exercise4GapCount));
}

void tst_builtinlesson::mismatches_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("expected");
    const auto row = [](const char *change, QStringList expected) {
        QTest::newRow(change) << QString::fromLatin1(change) << expected;
    };
    row("none", {});
    row("ex1_item_removed", {u"exercise 1 has 16 items, the tables 17"_s});
    // 2/b takes 2/a's items, which the one window switches between.
    row("ex2a_item_added", {u"exercise 2a has 25 items, the tables 24"_s});
    row("ex2b_own_items", {u"exercise 2b does not take the items of 2a"_s});
    row("ex2b_as_words", {u"exercise 2b does not show the person as a picture"_s});
    row("ex3_gap_dropped", {u"exercise 3 has 11 gaps, the tables 12"_s});
    row("ex4_stem_lost", {u"exercise 4's gap 5 lacks a stem field"_s});
    row("ex4_stem_moved", {u"exercise 4's gap 5 lacks a stem field"_s, u"exercise 4's gap 6 has a stem field"_s});
    row("ex4_alternatives", {u"exercise 4's gap 0 has more than one answer"_s});
    row("ex3_missing", {u"exercise 3 is missing"_s});
    row("ex4_of_another_kind", {u"exercise 4 is of another kind"_s});
}

// What the tables key by gap and item no longer matches a lesson of another shape: each
// mismatch is named, so that the program stops with it instead of showing a wrong window.
void tst_builtinlesson::mismatches()
{
    QFETCH(QString, change);
    QFETCH(QStringList, expected);
    QCOMPARE(builtin::mismatches(changed(change)), expected);
}

// A window asked for with a lesson that does not fit stops the program with the mismatch, as
// the program stops for a built-in file that does not read: run in a process of its own.
void tst_builtinlesson::mismatchStopsTheWindow()
{
    if (qEnvironmentVariableIsSet("VIDOMA_TEST_MISMATCH")) {
        ExerciseFrame *w = open(changed(u"ex3_gap_dropped"_s), Exercise::Ex3);
        // Not reached: the maker has stopped the program.
        delete w;
        return;
    }
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"VIDOMA_TEST_MISMATCH"_s, u"1"_s);
    child.setProcessEnvironment(env);
    // The test's own output and the program's message, in one.
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {u"-nocrashhandler"_s, u"mismatchStopsTheWindow"_s});
    QVERIFY(child.waitForFinished(60000));
    // Under Windows the child's lines end in CR LF.
    const QString err = QString::fromUtf8(child.readAll()).remove(u'\r');
    QVERIFY2(child.exitStatus() == QProcess::CrashExit || child.exitCode() != 0, qPrintable(err));
    QVERIFY2(err.contains(u"The built-in lesson does not fit its tables:\nexercise 3 has 11 gaps, the tables 12"_s),
             qPrintable(err));
}

// Exercise 1 with item 0's sentence, hint and a normal run of two items changed in the file:
// the window's example, hint, Solution and check are the file's, and the old sentence is wrong.
void tst_builtinlesson::sentencesFromTheFile()
{
    lesson::Lesson l = builtin::loaded();
    lesson::Exercise &e = exerciseOf(l, u"1"_s);
    e.sentences.items[0].answers = {u"A szék az ajtó előtt van."_s, u"Az ajtó előtt van a szék."_s};
    e.sentences.items[0].hint = u"szék, ajtó"_s;
    e.sentences.asks = 2;
    ExerciseFrame *w = open(l, Exercise::Ex1);
    QVERIFY(w);
    auto *shown = child<QLabel>(w, u"Label1"_s);
    auto *box = child<QLineEdit>(w, u"Text1"_s);

    QTest::mouseClick(child<QPushButton>(w, u"Modelo"_s), Qt::LeftButton);
    QCOMPARE(shown->text(), u"A szék az ajtó előtt van."_s);

    t->random.pushIndices({0, 1}, 0, 1);
    QTest::mouseClick(child<QPushButton>(w, u"Comenzar"_s), Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_F2);
    QCOMPARE(t->feedback.take(),
             QList<FeedbackCall>{FeedbackCall::message(QMessageBox::Information, texts::title + u" 1."_s,
                                                       u"szék, ajtó"_s)});
    QTest::mouseClick(child<QPushButton>(w, u"Solución"_s), Qt::LeftButton);
    QCOMPARE(shown->text(), u"A szék az ajtó előtt van."_s);

    // The sentence the program's own table had for the picture.
    typeText(box, u"Az asztal az ajt= mellett van."_s);
    QTest::keyClick(box, Qt::Key_Return);
    const QList<FeedbackCall> wrong = t->feedback.take();
    QCOMPARE(wrong.size(), 2);
    QCOMPARE(wrong.first(), FeedbackCall::beep());
    QCOMPARE(wrong.last().text, texts::wrong);

    box->clear();
    typeText(box, u"Az ajt= el[tt van a sz;k."_s);
    QTest::keyClick(box, Qt::Key_Return);
    takeNothing();
    QVERIFY(box->text().isEmpty());
    // The second and last item of the run.
    QCOMPARE(shown->text(), u"A taxi a fa alatt van."_s);
    typeText(box, u"A taxi a fa alatt van."_s);
    QTest::keyClick(box, Qt::Key_Return);
    const QList<FeedbackCall> done = t->feedback.take();
    QCOMPARE(done.size(), 2);
    QCOMPARE(done.first(), FeedbackCall::beep());
    QCOMPARE(child<QPushButton>(w, u"Comenzar"_s)->text(), texts::restart);
}

// Exercise 2/a with item 0 and Solution's words changed in the file: the stem box shows the
// file's stem, the file's ending is right, and Solution names the file's form; 2/b, which
// takes the items of 2/a, asks the same.
void tst_builtinlesson::conjugationFromTheFile()
{
    lesson::Lesson l = builtin::loaded();
    lesson::Exercise &a = exerciseOf(l, u"2a"_s);
    a.conjugation.items[0] = lesson::ConjugationItem{.person = u"én"_s, .stem = u"köszön"_s, .answer = u"köszönök"_s};
    a.solution = u"Say it so: "_s;
    exerciseOf(l, u"2b"_s).solution = a.solution;
    ExerciseFrame *w = open(l, Exercise::Ex2a);
    QVERIFY(w);
    auto *stem = child<QLineEdit>(w, u"Text1"_s);
    auto *ending = child<QWidget>(w, u"Text2"_s);

    t->random.pushIndices({0, 1}, 0, 23);
    QTest::mouseClick(child<QPushButton>(w, u"Command1"_s), Qt::LeftButton);
    QCOMPARE(stem->text(), u"köszön"_s);
    QTest::mouseClick(child<QPushButton>(w, u"Command4"_s), Qt::LeftButton);
    const QList<FeedbackCall> solution = t->feedback.take();
    QCOMPARE(solution.size(), 1);
    QCOMPARE(solution.first().text, u"Say it so: köszönök"_s);

    typeText(ending, u"0k"_s);
    QTest::keyClick(ending, Qt::Key_Return);
    takeNothing();
    QVERIFY(child<QLabel>(w, u"Label3"_s)->text().contains(u"köszönök"_s));
    // Item 1, as the file has it too.
    QCOMPARE(stem->text(), u"tanul"_s);
}

void tst_builtinlesson::gapFillFromTheFile_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("oldKeys"); // the answer the program's own table had
    QTest::addColumn<QString>("answer");  // the file's new answer of gap 0
    QTest::addColumn<QString>("keys");    // typed for it
    QTest::newRow("3") << int(Exercise::Ex3) << u"3"_s << u"v02d3"_s << u"fent"_s << u"fölött"_s << u"f0l0tt"_s;
    QTest::newRow("4") << int(Exercise::Ex4) << u"4"_s << u"v02d4"_s << u"vagyok"_s << u"vagyunk"_s << u"vagyunk"_s;
}

// Gap 0 of each gap-fill text and Solution's words changed in the file: Solution names the
// file's answer, which is right, and the old one is wrong.
void tst_builtinlesson::gapFillFromTheFile()
{
    QFETCH(int, exercise);
    QFETCH(QString, id);
    QFETCH(QString, window);
    QFETCH(QString, oldKeys);
    QFETCH(QString, answer);
    QFETCH(QString, keys);
    lesson::Lesson l = builtin::loaded();
    lesson::Exercise &e = exerciseOf(l, id);
    e.gapFill.gaps[0].answers = {answer};
    e.solution = u"Write: "_s;
    auto *w = qobject_cast<GapFillWindow *>(open(l, Exercise(exercise)));
    QVERIFY(w);
    QCOMPARE(w->objectName(), window);
    auto *gap = child<QLineEdit>(w, u"Text1(0)"_s);

    QTest::mouseClick(child<QPushButton>(w, u"Command1"_s), Qt::LeftButton);
    QTRY_COMPARE(QApplication::focusWidget(), gap);
    QTest::mouseClick(child<QPushButton>(w, u"Command4"_s), Qt::LeftButton);
    const QList<FeedbackCall> solution = t->feedback.take();
    QCOMPARE(solution.size(), 1);
    QCOMPARE(solution.first().text, u"Write: "_s + answer);

    typeText(gap, oldKeys);
    QTest::keyClick(gap, Qt::Key_Return);
    const QList<FeedbackCall> wrong = t->feedback.take();
    QVERIFY(!wrong.isEmpty());
    QCOMPARE(wrong.first(), FeedbackCall::beep());
    QCOMPARE(w->rightCount(), 0);

    gap->clear();
    typeText(gap, keys);
    QTest::keyClick(gap, Qt::Key_Return);
    takeNothing();
    QCOMPARE(w->rightCount(), 1);
    QCOMPARE(gap->text(), answer);
}

QTEST_MAIN(tst_builtinlesson)
#include "tst_builtinlesson.moc"
