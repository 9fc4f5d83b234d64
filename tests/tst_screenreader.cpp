// What a screen reader asks of the text and what it is told: every text question answered at
// once on every answer box and label, the text's language, announcements where nothing else
// speaks, and the smaller readings (go-to buttons, the run summary, Escape in About).
#include "app/messageboxfeedback.h"
#include "core/textboundary.h"
#include "ui/accessibility.h"
#include "testapp.h"
#include "texts.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using textboundary::Piece;
using textboundary::Unit;
using textboundary::Where;

// pieces_data() and pieces() carry these types through test table columns, which hold their values
// by meta-type. The declarations have to stand at global scope: the macro specialises a template
// of Qt's own and would not compile inside the anonymous namespace below.
Q_DECLARE_METATYPE(Piece)
Q_DECLARE_METATYPE(Unit)
Q_DECLARE_METATYPE(Where)

namespace {

// Qt keeps the interface in its own cache and deletes it along with the object, so callers use the
// pointer without owning it.
QAccessibleInterface *accessible(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

const QList<QAccessible::TextBoundaryType> allBoundaries{
    QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::SentenceBoundary,
    QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary};

// Every question at every offset, the ends and past them: each answer a piece of the text.
void askEverything(QAccessibleTextInterface *text, const QString &what)
{
    const int n = text->characterCount();
    // Read once as the yardstick: every answer below is compared with a slice of this string, so
    // the text has to stay as it is while the questions are asked.
    const QString whole = text->text(0, n);
    for (QAccessible::TextBoundaryType type : allBoundaries) {
        // For the 17 characters of "fent  az ágy. Ki?" the offsets run from -2 to 19, 22 of them;
        // with six boundaries and three questions that makes 396 answers to check.
        for (int offset = -2; offset <= n + 2; ++offset) {
            for (int where = 0; where < 3; ++where) {
                // Start values that no right answer can have: an interface that leaves start or
                // end unwritten fails the range check instead of passing by luck.
                int start = -7;
                int end = -7;
                const QString got = where == 0 ? text->textBeforeOffset(offset, type, &start, &end)
                    : where == 1            ? text->textAtOffset(offset, type, &start, &end)
                                            : text->textAfterOffset(offset, type, &start, &end);
                const QString at = QStringLiteral("%1, boundary %2, offset %3, question %4")
                                       .arg(what).arg(int(type)).arg(offset).arg(where);
                // A failed check returns from this function alone, not from the test that called
                // it, so the caller has to ask QTest::currentTestFailed() afterwards.
                QVERIFY2(0 <= start && start <= end && end <= n, qPrintable(at));
                // An empty answer passes with start equal to end, since mid() then gives an empty
                // string and QString treats null and empty as equal.
                QVERIFY2(got == whole.mid(start, end - start), qPrintable(at));
                // The piece at an offset must hold that offset, but just where a character stands
                // there. At n or outside the text there is none, and the pieces before and after
                // lie elsewhere by nature.
                if (where == 1 && offset >= 0 && offset < n)
                    QVERIFY2(start <= offset && offset < end, qPrintable(at));
            }
        }
    }
}

} // namespace

class tst_screenreader : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpTestApplication(); }
    // Runs before each data row, not just each test, so every row gets a program of its own and no
    // window, draw or recorded message carries over.
    void init() { t = std::make_unique<TestApp>(); }
    // A row whose own checks all passed can still fail here, if finishTest() has anything to
    // report.
    void cleanup() { QCOMPARE(finishTest(t), QStringList{}); }

    void pieces_data();
    void pieces();
    void textQuestionsOnEveryBoxAndLabel_data();
    void textQuestionsOnEveryBoxAndLabel();
    void languages_data();
    void languages();
    void quotedWordsAreHungarian();
    void announcements_data();
    void announcements();
    void goToButtonsNamedByExercise();
    void summaryReadAsWords();
    void escapeClosesAbout();

private:
    std::unique_ptr<TestApp> t;
};

// Pieces are half-open: start is the first character, end the one past the last. A blank belongs
// to the word before it, so in "alma korte" the words are 0 to 5 and 5 to 10. Where there is no
// such piece the answer is empty and sits at the edge it ran into: 0,0 at the front, 10,10 at the
// back.
void tst_screenreader::pieces_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("offset");
    QTest::addColumn<Unit>("unit");
    QTest::addColumn<Where>("where");
    QTest::addColumn<Piece>("piece");
    const QString two = QStringLiteral("alma korte");
    QTest::newRow("word_at_start") << two << 0 << Unit::Word << Where::At << Piece{0, 5};
    QTest::newRow("word_in_blank_belongs_before") << two << 4 << Unit::Word << Where::At << Piece{0, 5};
    QTest::newRow("word_at_second") << two << 7 << Unit::Word << Where::At << Piece{5, 10};
    // The end of the text still counts as in the last word, as for a caret behind it, while a
    // character question at the same offset gets an empty piece.
    QTest::newRow("word_at_end_is_last") << two << 10 << Unit::Word << Where::At << Piece{5, 10};
    QTest::newRow("word_before_second") << two << 7 << Unit::Word << Where::Before << Piece{0, 5};
    QTest::newRow("word_before_first_empty") << two << 2 << Unit::Word << Where::Before << Piece{0, 0};
    QTest::newRow("word_after_first") << two << 2 << Unit::Word << Where::After << Piece{5, 10};
    QTest::newRow("word_after_last_empty") << two << 7 << Unit::Word << Where::After << Piece{10, 10};
    QTest::newRow("word_past_end_empty") << two << 11 << Unit::Word << Where::At << Piece{10, 10};
    QTest::newRow("word_before_start_empty") << two << -1 << Unit::Word << Where::At << Piece{0, 0};
    QTest::newRow("leading_blanks_are_a_piece") << QStringLiteral("  fent") << 0 << Unit::Word << Where::At
                                                << Piece{0, 2};
    QTest::newRow("accented_word") << QStringLiteral("ülsz ő") << 1 << Unit::Word << Where::At << Piece{0, 5};
    QTest::newRow("char_at") << two << 3 << Unit::Character << Where::At << Piece{3, 4};
    QTest::newRow("char_at_end_empty") << two << 10 << Unit::Character << Where::At << Piece{10, 10};
    QTest::newRow("char_before_end_is_last") << two << 10 << Unit::Character << Where::Before << Piece{9, 10};
    // The picture character takes two UTF-16 units, at 1 and 2, and b stands at 3; an answer of 1
    // to 2 would cut the pair in half.
    QTest::newRow("char_surrogate_pair_whole") << QStringLiteral("a\U0001F600b") << 1 << Unit::Character
                                               << Where::At << Piece{1, 3};
    // The first sentence has ten characters and takes the blank after its question mark, so the
    // second starts at 11; that one ends with the blank at 23, and the last letter stands alone at
    // 24.
    const QString sentences = QStringLiteral("Ki beszél? Az újságíró. Ő");
    QTest::newRow("sentence_first") << sentences << 3 << Unit::Sentence << Where::At << Piece{0, 11};
    QTest::newRow("sentence_second") << sentences << 11 << Unit::Sentence << Where::At << Piece{11, 24};
    QTest::newRow("sentence_after") << sentences << 3 << Unit::Sentence << Where::After << Piece{11, 24};
    // A full stop with no blank after it ends no sentence, so all ten characters form one piece.
    QTest::newRow("abbreviation_runs_on") << QStringLiteral("Kb.5 perc.") << 5 << Unit::Sentence << Where::At
                                          << Piece{0, 10};
    // The break takes places 3 and 4 and belongs to the line it ends, so the second line starts at
    // 5 and the first is 0 to 5.
    QTest::newRow("line_of_two") << QStringLiteral("egy\r\nketto") << 6 << Unit::Line << Where::At << Piece{5, 10};
    QTest::newRow("line_before") << QStringLiteral("egy\r\nketto") << 6 << Unit::Line << Where::Before
                                 << Piece{0, 5};
    QTest::newRow("paragraph_single") << two << 3 << Unit::Paragraph << Where::At << Piece{0, 10};
    QTest::newRow("whole") << two << 3 << Unit::Whole << Where::At << Piece{0, 10};
    QTest::newRow("empty_text") << QString() << 0 << Unit::Word << Where::At << Piece{0, 0};
    QTest::newRow("empty_text_after") << QString() << 0 << Unit::Sentence << Where::After << Piece{0, 0};
}

void tst_screenreader::pieces()
{
    QFETCH(QString, text);
    QFETCH(int, offset);
    QFETCH(Unit, unit);
    QFETCH(Where, where);
    QFETCH(Piece, piece);
    const Piece got = textboundary::piece(text, offset, unit, where);
    // Start and end are compared one by one, so that a failure prints the number that is off.
    QCOMPARE(got.start, piece.start);
    QCOMPARE(got.end, piece.end);
}

void tst_screenreader::textQuestionsOnEveryBoxAndLabel_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<QString>("window");
    QTest::newRow("v02d1") << int(Exercise::Ex1) << "v02d1";
    QTest::newRow("v02d2") << int(Exercise::Ex2a) << "v02d2";
    QTest::newRow("v02d3") << int(Exercise::Ex3) << "v02d3";
    QTest::newRow("v02d4") << int(Exercise::Ex4) << "v02d4";
}

// Fills the boxes, gathers every widget that holds text into one list, then puts all questions to
// each and times the whole round. Labels are asked with the text the window gave them.
void tst_screenreader::textQuestionsOnEveryBoxAndLabel()
{
    QFETCH(int, exercise);
    QFETCH(QString, window);
    QWidget *w = openExercise<QWidget>(*t, Exercise(exercise), window);
    QVERIFY(w);
    // Words, blanks and punctuation in every box, the toolkit's loop case among them.
    const QList<QLineEdit *> boxes = w->findChildren<QLineEdit *>();
    // Without a single box the loops below would have nothing to ask and the final count would
    // hold at 0 >= 0.
    QVERIFY(!boxes.isEmpty());
    for (QLineEdit *box : boxes) {
        if (!box->isReadOnly())
            box->setText(QStringLiteral("fent  az ágy. Ki?"));
    }
    // Started once the window is open and filled, so that the limit at the end measures the
    // questions and not the loading.
    QElapsedTimer clock;
    clock.start();
    int asked = 0;
    QList<QWidget *> texts;
    for (QLineEdit *box : boxes)
        texts << box;
    for (QLabel *label : w->findChildren<QLabel *>()) {
        if (!label->text().isEmpty())
            texts << label;
    }
    // Exercise 2's ending box, a plain-text editor with the toolkit's own interface.
    for (QPlainTextEdit *box : w->findChildren<QPlainTextEdit *>()) {
        box->setPlainText(QStringLiteral("fent  az ágy. Ki?"));
        texts << box;
    }
    for (QWidget *x : texts) {
        QAccessibleInterface *iface = accessible(x);
        QVERIFY(iface);
        QAccessibleTextInterface *text = iface->textInterface();
        if (!text) // the key table reads as a list, a picture as a picture
            continue;
        askEverything(text, x->objectName());
        // The checks in askEverything() end just that function; without this the loop would go on
        // after a failure.
        if (QTest::currentTestFailed())
            return;
        ++asked;
    }
    // Widgets without a text interface are skipped above and not counted, so a window where the
    // interfaces had gone missing would fall short here.
    QVERIFY(asked >= boxes.size());
    // A ceiling for the whole window: a question that loops without end or takes far too long
    // shows up as a failure with the time it took.
    QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
}

void tst_screenreader::languages_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("language");
    QTest::newRow("ex1_sentence_box") << int(Exercise::Ex1) << "v02d1" << "Text1" << "hu";
    QTest::newRow("ex1_heading_english") << int(Exercise::Ex1) << "v02d1" << "Label4" << "en";
    QTest::newRow("ex1_model_sentence") << int(Exercise::Ex1) << "v02d1" << "Label1" << "hu";
    QTest::newRow("ex2_stem") << int(Exercise::Ex2a) << "v02d2" << "Text1" << "hu";
    QTest::newRow("ex2_ending") << int(Exercise::Ex2a) << "v02d2" << "Text2" << "hu";
    QTest::newRow("ex2_pronoun") << int(Exercise::Ex2a) << "v02d2" << "Label1" << "hu";
    QTest::newRow("ex3_piece") << int(Exercise::Ex3) << "v02d3" << "Label1(0)" << "hu";
    QTest::newRow("ex3_gap") << int(Exercise::Ex3) << "v02d3" << "Text1(0)" << "hu";
    QTest::newRow("ex3_heading_english") << int(Exercise::Ex3) << "v02d3" << "Label2(0)" << "en";
    QTest::newRow("ex4_stem_field") << int(Exercise::Ex4) << "v02d4" << "Text2" << "hu";
    QTest::newRow("ex4_piece") << int(Exercise::Ex4) << "v02d4" << "Label1(13)" << "hu";
}

void tst_screenreader::languages()
{
    QFETCH(int, exercise);
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, language);
    QWidget *w = openExercise<QWidget>(*t, Exercise(exercise), window);
    QVERIFY(w);
    QWidget *c = child(w, control);
    QVERIFY(c);
    // Some labels are blank until an exercise runs. The text gives the attribute run something to
    // cover, so that the end compared below is more than 0.
    if (auto *label = qobject_cast<QLabel *>(c); label && label->text().isEmpty())
        label->setText(QStringLiteral("én"));
    if (auto *box = qobject_cast<QPlainTextEdit *>(c))
        box->setPlainText(QStringLiteral("ek"));
    QAccessibleTextInterface *text = accessible(c)->textInterface();
    QVERIFY(text);
    int start = -1;
    int end = -1;
    // One run must cover the whole text, in the "name:value;" form that accessibility text
    // attributes use.
    QCOMPARE(text->attributes(0, &start, &end), QStringLiteral("language:%1;").arg(language));
    QCOMPARE(start, 0);
    QCOMPARE(end, text->characterCount());
    // The program itself speaks English.
    QCOMPARE(QLocale().name(), QStringLiteral("en_GB"));
}

void tst_screenreader::quotedWordsAreHungarian()
{
    // As a message box marks its labels: English, with the learner's words quoted in Hungarian.
    QLabel label(QStringLiteral("One word is wrong: «vaa», «x»."));
    // The second language is for what stands between the guillemets; the marks themselves stay in
    // the first.
    accessibility::setLanguage(&label, QStringLiteral("en"), QStringLiteral("hu"));
    QAccessibleTextInterface *text = accessible(&label)->textInterface();
    QVERIFY(text);
    struct Expected {
        int offset;
        const char *attributes;
        int start;
        int end;
    };
    // The opening mark stands at 19 and the word at 20 to 22, so the runs are 0-20 English, 20-23
    // Hungarian, 23-27 English, 27-28 Hungarian and 28-30 English. Each run is asked at its first
    // and last offset, and offset 30, the end of the text, answers with the last run.
    const Expected rows[] = {
        {0, "language:en;", 0, 20},  {19, "language:en;", 0, 20},  {20, "language:hu;", 20, 23},
        {22, "language:hu;", 20, 23}, {23, "language:en;", 23, 27}, {26, "language:en;", 23, 27},
        {27, "language:hu;", 27, 28}, {28, "language:en;", 28, 30}, {30, "language:en;", 28, 30},
    };
    for (const Expected &r : rows) {
        int start = -1;
        int end = -1;
        const QString got = text->attributes(r.offset, &start, &end);
        const QString at = QStringLiteral("offset %1").arg(r.offset);
        QVERIFY2(got == QLatin1String(r.attributes), qPrintable(at + u' ' + got));
        QVERIFY2(start == r.start && end == r.end, qPrintable(at + QStringLiteral(" %1-%2").arg(start).arg(end)));
    }
}

// The keys are access keys pressed in order, and the text is what the notice holds after the last
// one: ex1_solution starts the run with S and then shows its answer with L.
void tst_screenreader::announcements_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("said");
    QTest::newRow("ex1_plus") << int(Exercise::Ex1) << "v02d1" << QList<int>{Qt::Key_P} << texts::extended;
    QTest::newRow("ex1_char") << int(Exercise::Ex1) << "v02d1" << QList<int>{Qt::Key_R}
                              << "Accent keys: á: apostrophe key; é: semicolon; í: grave accent; ó: equals sign; "
                                 "ö: zero; ő: left bracket; ú: right bracket; ü: hyphen; ű: backslash. "
                                 "With Shift, the capital letters.";
    QTest::newRow("ex1_solution") << int(Exercise::Ex1) << "v02d1" << QList<int>{Qt::Key_S, Qt::Key_L}
                                  << "Az asztal az ajtó mellett van.";
    QTest::newRow("ex2_switch_to_2b") << int(Exercise::Ex2a) << "v02d2" << QList<int>{Qt::Key_B}
                                      << texts::heading2b;
    QTest::newRow("ex3_start") << int(Exercise::Ex3) << "v02d3" << QList<int>{Qt::Key_S}
                               << "gap 1 of 12. Az asztal lent van, a lámpa ___.";
    QTest::newRow("ex4_start") << int(Exercise::Ex4) << "v02d4" << QList<int>{Qt::Key_S}
                               << "gap 1 of 22. Én Nagy János ___.";
}

void tst_screenreader::announcements()
{
    QFETCH(int, exercise);
    QFETCH(QString, window);
    QFETCH(QList<int>, keys);
    QFETCH(QString, said);
    // Exercise 1's Start draws the first picture, the table's, and once the window idles the
    // one a right answer would show.
    if (exercise == int(Exercise::Ex1) && keys.contains(Qt::Key_S))
        t->random.pushIndices({0, 1}, 0, 5);
    QWidget *w = openExercise<QWidget>(*t, Exercise(exercise), window);
    QVERIFY(w);
    // The access keys are meant for the window in use, so it has to be active before they are
    // pressed.
    QVERIFY(QTest::qWaitForWindowActive(w));
    for (int key : keys)
        QVERIFY(pressAccessKey(w, Qt::Key(key)));
    QWidget *note = clientOf(w)->findChild<QWidget *>(QStringLiteral("announcement"));
    QVERIFY(note);
    QVERIFY(note->isVisible());
    QAccessibleInterface *iface = accessible(note);
    // The Notification role marks the widget as a message to be spoken rather than a control to be
    // visited.
    QCOMPARE(iface->role(), QAccessible::Notification);
    QCOMPARE(iface->text(QAccessible::Name), said);
    // It takes no focus and so moves none.
    QVERIFY(!note->hasFocus());
    QCOMPARE(note->focusPolicy(), Qt::NoFocus);
}

void tst_screenreader::goToButtonsNamedByExercise()
{
    QWidget *w = openExercise<QWidget>(*t, Exercise::Ex3, QStringLiteral("v02d3"));
    QVERIFY(w);
    QStringList names;
    for (QPushButton *b : clientOf(w)->findChildren<QPushButton *>()) {
        // The spoken name is the full "Exercise 2/a", while the button shows "2&a" with its access
        // key; both are joined as name=text so that one list checks the pair.
        const QString name = accessible(b)->text(QAccessible::Name);
        if (name.startsWith(QStringLiteral("Exercise ")))
            names << name + u'=' + b->text();
    }
    // findChildren() follows the order in which the widgets were made, which is of no interest
    // here.
    names.sort();
    QCOMPARE(names, (QStringList{"Exercise 1=&1", "Exercise 2/a=2&a", "Exercise 2/b=2&b", "Exercise 3=&3",
                                 "Exercise 4=&4"}));
}

void tst_screenreader::summaryReadAsWords()
{
    MessageBoxFeedback feedback;
    QString name;
    QString shown;
    // message() does not return until its box closes, so the look at the box is queued first and
    // runs inside the box's own event loop.
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        for (QLabel *label : box->findChildren<QLabel *>()) {
            if (label->text().contains(QStringLiteral("gaps"))) {
                name = accessible(label)->text(QAccessible::Name);
                shown = label->text();
            }
        }
        // Ends that loop; without it message() below would wait for a click.
        box->accept();
    });
    feedback.message(QMessageBox::Critical, QStringLiteral("t"), QStringLiteral("done"),
                     QStringLiteral("12 gaps · 3 wrong tries · 1 solution shown"));
    // Only the spoken name has commas for the middle dots; the label on screen keeps its dots, as
    // the next comparison shows.
    QCOMPARE(name, QStringLiteral("12 gaps, 3 wrong tries, 1 solution shown"));
    QCOMPARE(shown, QStringLiteral("12 gaps · 3 wrong tries · 1 solution shown"));
}

void tst_screenreader::escapeClosesAbout()
{
    // With the splash marked as seen, the window opens in its About mode rather than as the
    // start-up splash.
    t->app.module().AboutSeen = 1;
    t->app.showMainMenu();
    t->app.ShowAboutWindow();
    QWidget *about = findWindow(QStringLiteral("sobre"));
    QVERIFY(about);
    QVERIFY(QTest::qWaitForWindowActive(about));
    QTest::keyClick(about, Qt::Key_Escape);
    // Both endings count: the window already deleted, or closed and still waiting for its
    // deletion.
    QTRY_VERIFY(!findWindow(QStringLiteral("sobre")) || !findWindow(QStringLiteral("sobre"))->isVisible());
}

// The tests need real widgets, so the main function has to create a full QApplication.
QTEST_MAIN(tst_screenreader)
#include "tst_screenreader.moc"
