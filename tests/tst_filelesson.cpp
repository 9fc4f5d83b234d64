// A lesson opened from a file, in the windows of its kinds: the example lesson and small
// lessons of their own driven through the real windows with real keys.
#include "content/lessoncatalogue.h"
#include "content/lessoncontent.h"
#include "content/lessonreader.h"
#include "ui/filelessonwindows.h"
#include "ui/ex1/readyimage.h"
#include "ui/ex2/multilinebox.h"
#include "ui/ex2/v02d2.h"
#include "ui/frame/exerciseframe.h"
#include "ui/gapfill/gapfillwindow.h"
#include "testapp.h"
#include "texts.h"

#include <QAccessible>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <deque>

namespace {

QString examplePath()
{
    return QStringLiteral(VIDOMA_EXAMPLES "/example.vidoma.toml");
}

lesson::Lesson exampleLesson()
{
    const lesson::ReadResult r = lesson::readFile(examplePath());
    if (!r.ok())
        qFatal("the example lesson does not read: %s", qPrintable(r.messages().join(QLatin1Char('\n'))));
    return *r.lesson;
}

// A lesson of its own, read as a teacher's file is read.
lesson::Lesson lessonOf(const QByteArray &toml)
{
    const lesson::ReadResult r = lesson::read(toml, QStringLiteral("test.vidoma.toml"), QString());
    if (!r.ok())
        qFatal("a test lesson does not read: %s", qPrintable(r.messages().join(QLatin1Char('\n'))));
    return *r.lesson;
}

QByteArray gapFillLesson(const QByteArray &text, const QByteArray &more = {})
{
    return "vidoma = 1\ntitle = \"T\"\nlanguage = \"hu\"\n[[exercise]]\nid = \"g\"\nkind = \"gapfill\"\n"
           "title = \"Fill in the gaps.\"\n"
        + more + "text = '''\n" + text + "\n'''\n";
}

QByteArray conjugationLesson(const QByteArray &more = {})
{
    return "vidoma = 1\ntitle = \"T\"\nlanguage = \"hu\"\n[[exercise]]\nid = \"c\"\nkind = \"conjugation\"\n"
           "title = \"Put in the endings.\"\nsolution = \"The form is: \"\n"
        + more
        + "[[exercise.item]]\nperson = \"én\"\nstem = \"beszél\"\nanswer = \"beszélek\"\n"
          "[[exercise.item]]\nperson = \"ő\"\nstem = \"van\"\nanswer = \"van\"\n"
          "[[exercise.item]]\nperson = \"te\"\nstem = \"van\"\nanswer = \"vagy\"\n";
}

int exerciseOfKind(const lesson::Lesson &l, lesson::Kind kind)
{
    for (qsizetype i = 0; i < l.exercises.size(); ++i) {
        if (l.exercises[i].kind == kind)
            return int(i);
    }
    return -1;
}

// A text of the most gaps a lesson may have: gap k in "A szó száma k: {szó}.", ten to a paragraph.
lesson::Lesson longText()
{
    QByteArray text;
    for (int k = 0; k < 300; ++k)
        text += "A szó száma " + QByteArray::number(k) + ": {szó}." + (k % 10 == 9 ? "\n\n" : " ");
    return lessonOf(gapFillLesson(text));
}

QList<FeedbackCall> wrong(const QString &title, const QString &diagnosis = {})
{
    return {FeedbackCall::beep(), FeedbackCall::message(QMessageBox::Warning, title, texts::wrong, diagnosis)};
}

} // namespace

class tst_filelesson : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setUpTestApplication(); }
    void cleanup();

    void gapFillAnswers_data();
    void gapFillAnswers();
    void gapFillSolutionAndCompletion();
    void gapFillStemSplitAnywhere_data();
    void gapFillStemSplitAnywhere();
    void gapFillIgnoreCase_data();
    void gapFillIgnoreCase();
    void gapFillFlows();
    void gapFillScreenReaderNames();
    void textIsPlain();
    void headingsArePlain_data();
    void headingsArePlain();
    void longTextScrollsToFocusedGap();
    void longTextMadeWhenNeeded_data();
    void longTextMadeWhenNeeded();
    void longTextLastGapByTab();
    void longTextFarGapAnswered();
    void longTextFarGapForScreenReader();
    void pageKeepsRoomForScrollBarOnlyWhenItScrolls_data();
    void pageKeepsRoomForScrollBarOnlyWhenItScrolls();
    void goToRowOffersTheLesson();
    void conjugationRun();
    void conjugationShowsPerson_data();
    void conjugationShowsPerson();
    void sentencesRun();
    void sentencesNextPictureReadyWhileTyping();
    void sentencesAsks_data();
    void sentencesAsks();

private:
    // Opens exercise index of the lesson as the application opens an exercise.
    template<typename W = ExerciseFrame>
    W *open(const lesson::Lesson &l, int index, const QString &folder = QString());
    // Opens the long text with what is out of sight held back until something needs it.
    GapFillWindow *openHeldBack(const lesson::Lesson &l);
    bool inView(int k) const;
    QLineEdit *gap(int k) const { return child<QLineEdit>(w, QStringLiteral("Text1(%1)").arg(k)); }
    QPushButton *button(const char *name) const { return child<QPushButton>(w, QLatin1String(name)); }
    void enter(QWidget *box) { QTest::keyClick(box, Qt::Key_Return); }

    std::unique_ptr<TestApp> t;
    ExerciseFrame *w = nullptr;
    // The go-to rows of each lesson opened, as the application keeps them for its windows.
    std::deque<LessonCatalogue> rows;
};

void tst_filelesson::cleanup()
{
    GapFillWindow::setRestMadeOnceShown(true);
    w = nullptr;
    QCOMPARE(finishTest(t), QStringList{});
}

template<typename W>
W *tst_filelesson::open(const lesson::Lesson &l, int index, const QString &folder)
{
    t = std::make_unique<TestApp>();
    lesson::Lesson joined = l;
    if (!folder.isEmpty())
        lessoncontent::joinPictures(joined, folder);
    rows.push_back(LessonCatalogue::of(joined));
    w = makeFileExercise(t->app, joined, index, rows.back().entries());
    if (!w)
        return nullptr;
    w->show();
    w->openedAs(Exercise(index));
    if (!QTest::qWaitForWindowActive(w))
        return nullptr;
    // A long text makes what is out of sight once it is shown; the tests of its far gaps
    // that hold this back open it themselves.
    auto *g = qobject_cast<GapFillWindow *>(w);
    if (g && !QTest::qWaitFor([g] { return g->isTextMade(); }))
        return nullptr;
    return qobject_cast<W *>(w);
}

GapFillWindow *tst_filelesson::openHeldBack(const lesson::Lesson &l)
{
    GapFillWindow::setRestMadeOnceShown(false);
    t = std::make_unique<TestApp>();
    rows.push_back(LessonCatalogue::of(l));
    w = makeFileExercise(t->app, l, 0, rows.back().entries());
    if (!w)
        return nullptr;
    w->show();
    w->openedAs(Exercise(0));
    if (!QTest::qWaitForWindowActive(w))
        return nullptr;
    auto *g = qobject_cast<GapFillWindow *>(w);
    // Only what is in sight is there: the gaps far below are not.
    if (!g || g->isTextMade() || w->findChild<QLineEdit *>(QStringLiteral("Text1(299)")))
        return nullptr;
    return g;
}

bool tst_filelesson::inView(int k) const
{
    const QScrollArea *scroller = qobject_cast<GapFillWindow *>(w)->textScroller();
    const QRect shown(gap(k)->mapTo(scroller->viewport(), QPoint(0, 0)), gap(k)->size());
    return gap(k)->isVisible() && scroller->viewport()->rect().contains(shown);
}

// The example's gap-fill text: "A lámpa az ágy {fölött|felett} van, a táska a szekrény
// {mellett}. Az autó a ház {előtt} áll. Én a ház előtt vár{ok}, Péter bent ül{}. Ő
// magyar{ul} beszél, és [angol]{ul} is tanul{}."
void tst_filelesson::gapFillAnswers_data()
{
    QTest::addColumn<int>("gapNo");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("diagnosis");
    QTest::newRow("alternative, accent keys") << 0 << "f0l0tt" << true << "";
    QTest::newRow("the other alternative") << 0 << "felett" << true << "";
    QTest::newRow("accents left off") << 0 << "folott" << false
                                      << "«folott» is missing its accents; Char lists the keys for accented letters.";
    QTest::newRow("word of place in the wrong gap") << 1 << "el[tt" << false
                                                    << "«előtt» is a word of this exercise, but not the one this gap needs.";
    QTest::newRow("ending") << 3 << "ok" << true << "";
    QTest::newRow("stays empty, a letter typed") << 4 << "t" << false << "This gap takes no ending.";
}

void tst_filelesson::gapFillAnswers()
{
    QFETCH(int, gapNo);
    QFETCH(QString, keys);
    QFETCH(bool, right);
    QFETCH(QString, diagnosis);
    const lesson::Lesson l = exampleLesson();
    auto *g = open<GapFillWindow>(l, exerciseOfKind(l, lesson::Kind::GapFill), QString());
    QVERIFY(g);
    QTest::mouseClick(button("Command1"), Qt::LeftButton);
    gap(gapNo)->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(g->currentGap(), gapNo);
    typeText(gap(gapNo), keys);
    enter(gap(gapNo));
    if (right) {
        QTRY_VERIFY(!gap(gapNo)->isEnabled());
        QCOMPARE(g->rightCount(), 1);
        QCOMPARE(t->feedback.take(), QList<FeedbackCall>{});
    } else {
        QTRY_COMPARE(t->feedback.calls().size(), 2);
        const QList<FeedbackCall> calls = t->feedback.take();
        QCOMPARE(calls, wrong(g->windowTitle(), diagnosis));
        QVERIFY(gap(gapNo)->isEnabled());
        QCOMPARE(g->rightCount(), 0);
        QCOMPARE(QApplication::focusWidget(), gap(gapNo));
    }
}

void tst_filelesson::gapFillSolutionAndCompletion()
{
    const lesson::Lesson l = lessonOf(gapFillLesson("Az asztal {alatt} van.\n\nÉn [angol]{ul} beszél{ek}.",
                                                    "solution = \"The right word is: \"\n"));
    auto *g = open<GapFillWindow>(l, 0);
    QVERIFY(g);
    // The lesson's own title, and the exercise's id.
    QCOMPARE(g->windowTitle(), QStringLiteral("  Vidoma!  ---  T: g."));
    QTest::mouseClick(button("Command1"), Qt::LeftButton);
    QTRY_COMPARE(QApplication::focusWidget(), gap(0));
    QTest::mouseClick(button("Command4"), Qt::LeftButton);
    QTRY_COMPARE(t->feedback.calls().size(), 1);
    QCOMPARE(t->feedback.take(), QList<FeedbackCall>{FeedbackCall::message(
                                     QMessageBox::Warning, g->windowTitle(), QStringLiteral("The right word is: alatt"))});
    typeText(gap(0), QStringLiteral("alatt"));
    enter(gap(0));
    QTRY_COMPARE(QApplication::focusWidget(), gap(1));
    QTest::mouseClick(button("Command4"), Qt::LeftButton);
    QTRY_COMPARE(t->feedback.calls().size(), 1);
    QCOMPARE(t->feedback.take().value(0).text, QStringLiteral("The right word is: angolul"));
    typeText(gap(1), QStringLiteral("ul"));
    enter(gap(1));
    QTRY_COMPARE(QApplication::focusWidget(), gap(2));
    typeText(gap(2), QStringLiteral("ek"));
    enter(gap(2));
    QTRY_COMPARE(t->feedback.calls().size(), 1);
    QCOMPARE(t->feedback.take(), QList<FeedbackCall>{FeedbackCall::message(
                                     QMessageBox::Critical, g->windowTitle(), texts::completed,
                                     QStringLiteral("3 gaps · 0 wrong tries · 2 solutions shown"))});
    QCOMPARE(button("Command1")->text(), texts::restart);
    QCOMPARE(g->rightCount(), 3);
}

void tst_filelesson::gapFillStemSplitAnywhere_data()
{
    QTest::addColumn<QString>("stem");
    QTest::addColumn<QString>("ending");
    QTest::addColumn<bool>("right");
    QTest::newRow("stem as given") << "francia" << "ul" << false;
    QTest::newRow("stem lengthened") << "franci'" << "ul" << true;
    QTest::newRow("the whole word in the stem") << "franci'ul" << "" << true;
    QTest::newRow("split inside the ending") << "franci'u" << "l" << true;
    QTest::newRow("wrong ending") << "franci'" << "-l" << false;
}

void tst_filelesson::gapFillStemSplitAnywhere()
{
    QFETCH(QString, stem);
    QFETCH(QString, ending);
    QFETCH(bool, right);
    const lesson::Lesson l = lessonOf(gapFillLesson("Én [francia]{ul} beszélek."));
    auto *g = open<GapFillWindow>(l, 0);
    QVERIFY(g);
    auto *field = child<QLineEdit>(w, QStringLiteral("Text2"));
    QCOMPARE(field->text(), QStringLiteral("francia"));
    QTest::mouseClick(button("Command1"), Qt::LeftButton);
    QTRY_COMPARE(QApplication::focusWidget(), gap(0));
    // The stem field comes just before its gap.
    QTest::keyClick(gap(0), Qt::Key_Backtab);
    QTRY_COMPARE(QApplication::focusWidget(), field);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Delete);
    if (stem == QLatin1String("francia"))
        typeText(field, QStringLiteral("francia"));
    else
        typeText(field, stem);
    typeText(gap(0), ending);
    enter(gap(0));
    if (right) {
        QTRY_COMPARE(t->feedback.calls().size(), 1);
        QCOMPARE(t->feedback.take().value(0).icon, QMessageBox::Critical);
    } else {
        QTRY_COMPARE(t->feedback.calls().size(), 2);
        QCOMPARE(t->feedback.take().value(1).text, texts::wrong);
    }
    QCOMPARE(g->rightCount(), right ? 1 : 0);
}

void tst_filelesson::gapFillIgnoreCase_data()
{
    QTest::addColumn<QByteArray>("setting");
    QTest::addColumn<bool>("right");
    QTest::newRow("exact by default") << QByteArray() << false;
    QTest::newRow("ignore_case = true") << QByteArray("ignore_case = true\n") << true;
}

void tst_filelesson::gapFillIgnoreCase()
{
    QFETCH(QByteArray, setting);
    QFETCH(bool, right);
    const lesson::Lesson l = lessonOf(gapFillLesson("Ez {Budapest}.", setting));
    auto *g = open<GapFillWindow>(l, 0);
    QVERIFY(g);
    QTest::mouseClick(button("Command1"), Qt::LeftButton);
    QTRY_COMPARE(QApplication::focusWidget(), gap(0));
    typeText(gap(0), QStringLiteral("budapest"));
    enter(gap(0));
    QTRY_VERIFY(!t->feedback.calls().isEmpty());
    const QList<FeedbackCall> calls = t->feedback.take();
    QCOMPARE(calls.value(right ? 0 : 1).text, right ? texts::completed : texts::wrong);
}

// The text wraps at the page's edge, keeps its paragraphs, and each gap is as wide as its
// longest answer.
void tst_filelesson::gapFillFlows()
{
    const lesson::Lesson l = lessonOf(gapFillLesson(
        "Rövid {a|hosszú-hosszú-hosszú-válasz} szó. Egy mondat, amely elég hosszú ahhoz, hogy a "
        "sor végén túlmenjen, és a következő sorban folytatódjon {itt}.\n\nÚj bekezdés {b}."));
    auto *g = open<GapFillWindow>(l, 0);
    QVERIFY(g);
    QScrollArea *scroller = g->textScroller();
    QVERIFY(scroller);
    const QWidget *page = scroller->widget();
    const QFontMetrics metrics(gap(0)->font());
    QVERIFY(gap(0)->width() > metrics.horizontalAdvance(QStringLiteral("hosszú-hosszú-hosszú-válasz")));
    QVERIFY(gap(2)->width() < gap(0)->width());
    // Every piece inside the page's width; the second gap on a later line than the first,
    // the third in a paragraph of its own, below a space.
    for (const QWidget *piece : page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        QVERIFY2(piece->geometry().right() < page->width() + 4, qPrintable(piece->objectName()));
    QVERIFY(gap(1)->y() > gap(0)->y());
    QVERIFY(gap(2)->y() > gap(1)->y() + gap(1)->height());
    QCOMPARE(gap(2)->x(), child<QLabel>(page, QStringLiteral("Label1(%1)").arg(
                                                  page->findChildren<QLabel *>().size() - 2))
                                  ->geometry()
                                  .right()
                              - 4 + 1);
}

void tst_filelesson::gapFillScreenReaderNames()
{
    const lesson::Lesson l = exampleLesson();
    QVERIFY(open<GapFillWindow>(l, exerciseOfKind(l, lesson::Kind::GapFill)));
    QCOMPARE(gap(1)->accessibleName(), QStringLiteral("gap 2 of 8"));
    QCOMPARE(gap(1)->accessibleDescription(), QStringLiteral("A lámpa az ágy … van, a táska a szekrény ___."));
    QCOMPARE(gap(3)->accessibleDescription(), QStringLiteral("Én a ház előtt vár___, Péter bent ül…."));
}

// What a lesson writes is shown as written, never read as markup.
void tst_filelesson::textIsPlain()
{
    const lesson::Lesson l = lessonOf(gapFillLesson("Ez <b>félkövér</b> {szó} &amp; <i>dőlt</i>."));
    QVERIFY(open<GapFillWindow>(l, 0));
    QStringList shown;
    for (const QLabel *label : w->findChildren<QLabel *>()) {
        if (label->objectName().startsWith(QLatin1String("Label1(")))
            shown << label->text();
        QVERIFY(label->textFormat() == Qt::PlainText);
    }
    QCOMPARE(shown.join(QString()).simplified(), QStringLiteral("Ez <b>félkövér</b> &amp; <i>dőlt</i>."));
}

void tst_filelesson::headingsArePlain_data()
{
    QTest::addColumn<QByteArray>("toml");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("shown");
    const QByteArray title = "title = \"<b>Bold</b> &amp;\"\n";
    QTest::newRow("gap-fill heading") << gapFillLesson("Ez {szó}.").replace("title = \"Fill in the gaps.\"\n", title)
                                      << "Label2(0)" << "g. <b>Bold</b> &amp;";
    QTest::newRow("conjugation heading") << conjugationLesson().replace("title = \"Put in the endings.\"\n", title)
                                         << "Label2" << "c. <b>Bold</b> &amp;";
}

void tst_filelesson::headingsArePlain()
{
    QFETCH(QByteArray, toml);
    QFETCH(QString, control);
    QFETCH(QString, shown);
    QVERIFY(open(lessonOf(toml), 0));
    auto *label = child<QLabel>(w, control);
    QCOMPARE(label->text(), shown);
    QCOMPARE(label->textFormat(), Qt::PlainText);
}

// A text of the most gaps a lesson may have opens, and the page follows the focus to a gap
// far below the window's edge.
void tst_filelesson::longTextScrollsToFocusedGap()
{
    QByteArray text;
    for (int k = 0; k < 300; ++k)
        text += "A szó száma " + QByteArray::number(k) + ": {szó}." + (k % 10 == 9 ? "\n\n" : " ");
    const lesson::Lesson l = lessonOf(gapFillLesson(text));
    auto *g = open<GapFillWindow>(l, 0);
    QVERIFY(g);
    QCOMPARE(g->gapCount(), 300);
    // Every gap is read in its sentence, the last ones too.
    QCOMPARE(gap(299)->accessibleName(), QStringLiteral("gap 300 of 300"));
    QCOMPARE(gap(299)->accessibleDescription(), QStringLiteral("A szó száma 299: ___."));
    QScrollArea *scroller = g->textScroller();
    QVERIFY(scroller->verticalScrollBar()->maximum() > 0);
    QCOMPARE(scroller->verticalScrollBar()->value(), 0);
    QTest::mouseClick(button("Command1"), Qt::LeftButton);
    QTRY_COMPARE(QApplication::focusWidget(), gap(0));
    // Shift+Tab from the first gap goes round to the last buttons; the gaps come by Tab.
    for (int k = 0; k < 150; ++k)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), gap(150));
    const auto inView = [&](int k) {
        const QRect shown(gap(k)->mapTo(scroller->viewport(), QPoint(0, 0)), gap(k)->size());
        return scroller->viewport()->rect().contains(shown);
    };
    QTRY_VERIFY(inView(150));
    QVERIFY(!inView(0));
    // dodo's move after a right answer scrolls too.
    typeText(gap(150), QStringLiteral("sz=")); // "szó"
    enter(gap(150));
    QTRY_COMPARE(QApplication::focusWidget(), gap(151));
    QTRY_VERIFY(inView(151));
    gap(299)->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(inView(299));
    QCOMPARE(g->rightCount(), 1);
}

// Whatever comes first of what needs the whole text makes it, shown and in its Tab order.
void tst_filelesson::longTextMadeWhenNeeded_data()
{
    QTest::addColumn<QString>("need");
    QTest::newRow("Start") << "Start";
    QTest::newRow("Tab") << "Tab";
    QTest::newRow("Shift+Tab") << "Shift+Tab";
    QTest::newRow("the page scrolled") << "scroll";
    QTest::newRow("a screen reader lists the page") << "screen reader";
    QTest::newRow("shown, nothing else") << "shown";
}

void tst_filelesson::longTextMadeWhenNeeded()
{
    QFETCH(QString, need);
    auto *g = openHeldBack(longText());
    QVERIFY(g);
    QScrollArea *scroller = g->textScroller();
    if (need == QLatin1String("Start")) {
        QTest::keyClick(g, Qt::Key_S, Qt::AltModifier);
    } else if (need == QLatin1String("Tab")) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    } else if (need == QLatin1String("Shift+Tab")) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    } else if (need == QLatin1String("scroll")) {
        QTest::keyClick(scroller->verticalScrollBar(), Qt::Key_PageDown);
    } else if (need == QLatin1String("screen reader")) {
        QAccessibleInterface *page = QAccessible::queryAccessibleInterface(scroller->widget());
        QVERIFY(page);
        // Every gap and piece of text, not only those made when the window opened.
        const int listed = page->childCount();
        QCOMPARE(listed, int(scroller->widget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly).size()));
        QVERIFY(listed > 600);
    } else {
        // The window made the rest by itself once it had been painted.
        GapFillWindow::setRestMadeOnceShown(true);
        scroller->widget()->update();
    }
    QTRY_VERIFY(g->isTextMade());
    QVERIFY(gap(299)->isVisible());
    QCOMPARE(gap(299)->accessibleName(), QStringLiteral("gap 300 of 300"));
    QCOMPARE(gap(299)->accessibleDescription(), QStringLiteral("A szó száma 299: ___."));
    // The focus chain runs through the gaps in their order, then on to the buttons.
    QWidget *field = gap(0);
    for (int k = 1; k < 300; ++k) {
        do
            field = field->nextInFocusChain();
        while (!(field->focusPolicy() & Qt::TabFocus));
        QCOMPARE(field->objectName(), QStringLiteral("Text1(%1)").arg(k));
    }
    do
        field = field->nextInFocusChain();
    while (!(field->focusPolicy() & Qt::TabFocus));
    QCOMPARE(field, button("Command1"));
}

// Tab goes through every gap to the last one, which comes into sight, and Shift+Tab back.
void tst_filelesson::longTextLastGapByTab()
{
    auto *g = openHeldBack(longText());
    QVERIFY(g);
    QTest::keyClick(g, Qt::Key_S, Qt::AltModifier);
    QTRY_COMPARE(QApplication::focusWidget(), gap(0));
    for (int k = 1; k < 300; ++k) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Text1(%1)").arg(k));
    }
    QTRY_VERIFY(inView(299));
    QVERIFY(!inView(0));
    QCOMPARE(g->currentGap(), 299);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QTRY_COMPARE(QApplication::focusWidget(), gap(298));
    QVERIFY(inView(298));
    // One Tab past the last gap reaches the buttons.
    QTest::keyClick(gap(298), Qt::Key_Tab);
    QTest::keyClick(gap(299), Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), button("Command1"));
}

// A right answer typed in a gap far below the first screen is taken, and a wrong one gets
// its diagnosis; the focus and the page move on to the next gap.
void tst_filelesson::longTextFarGapAnswered()
{
    auto *g = openHeldBack(longText());
    QVERIFY(g);
    QTest::mouseClick(button("Command1"), Qt::LeftButton);
    QTRY_COMPARE(QApplication::focusWidget(), gap(0));
    gap(250)->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(g->currentGap(), 250);
    QTRY_VERIFY(inView(250));
    typeText(gap(250), QStringLiteral("szo"));
    enter(gap(250));
    QTRY_COMPARE(t->feedback.calls().size(), 2);
    QCOMPARE(t->feedback.take(), wrong(g->windowTitle(), QStringLiteral("«szo» is missing an accent; Char lists "
                                                                           "the keys for accented letters.")));
    QCOMPARE(QApplication::focusWidget(), gap(250));
    gap(250)->clear();
    typeText(gap(250), QStringLiteral("sz="));
    enter(gap(250));
    QTRY_VERIFY(!gap(250)->isEnabled());
    QCOMPARE(gap(250)->text(), QStringLiteral("szó"));
    QCOMPARE(g->rightCount(), 1);
    QCOMPARE(gap(250)->accessibleName(), QStringLiteral("gap 251 of 300, done: szó"));
    QTRY_COMPARE(QApplication::focusWidget(), gap(251));
    QTRY_VERIFY(inView(251));
}

// A screen reader walking the tree reaches a far gap, named and described in its sentence.
void tst_filelesson::longTextFarGapForScreenReader()
{
    auto *g = openHeldBack(longText());
    QVERIFY(g);
    QAccessibleInterface *page = QAccessible::queryAccessibleInterface(g->textScroller()->widget());
    QVERIFY(page);
    QStringList names;
    QAccessibleInterface *far = nullptr;
    for (int i = 0; i < page->childCount(); ++i) {
        QAccessibleInterface *c = page->child(i);
        if (c->role() == QAccessible::EditableText)
            names << c->text(QAccessible::Name);
        if (c->text(QAccessible::Name) == QLatin1String("gap 281 of 300"))
            far = c;
    }
    QCOMPARE(names.size(), 300);
    QCOMPARE(names.first(), QStringLiteral("gap 1 of 300"));
    QCOMPARE(names.last(), QStringLiteral("gap 300 of 300"));
    QVERIFY(far);
    QCOMPARE(far->text(QAccessible::Description), QStringLiteral("A szó száma 280: ___."));
    QCOMPARE(far->object(), gap(280));
    // The text runs around it read in order.
    const int at = page->indexOfChild(far);
    QCOMPARE(page->child(at - 1)->text(QAccessible::Name), QStringLiteral("A szó száma 280: "));
}

// A page that scrolls keeps room for its scroll bar; a short one fills the frame, with no
// grey strip where no scroll bar is.
void tst_filelesson::pageKeepsRoomForScrollBarOnlyWhenItScrolls_data()
{
    QTest::addColumn<bool>("scrolls");
    QTest::newRow("short text") << false;
    QTest::newRow("long text") << true;
}

void tst_filelesson::pageKeepsRoomForScrollBarOnlyWhenItScrolls()
{
    QFETCH(bool, scrolls);
    auto *g = open<GapFillWindow>(scrolls ? longText() : lessonOf(gapFillLesson("Az asztal {alatt} van.")), 0);
    QVERIFY(g);
    QScrollArea *scroller = g->textScroller();
    QTRY_COMPARE(scroller->verticalScrollBar()->isVisible(), scrolls);
    const int scrollBar = scrolls ? scroller->verticalScrollBar()->width() : 0;
    QCOMPARE(scroller->widget()->width() + scrollBar, scroller->width() - 2);
    QCOMPARE(scroller->viewport()->width(), scroller->widget()->width());
    // What the learner sees at the right edge of the short page is the page's white.
    if (!scrolls) {
        const QImage shown = scroller->grab().toImage();
        QCOMPARE(shown.pixelColor(shown.width() - 3, shown.height() / 2), QColor(Qt::white));
    }
}

// The go-to row offers the lesson's exercises by their ids, this window's own disabled.
void tst_filelesson::goToRowOffersTheLesson()
{
    const lesson::Lesson l = exampleLesson();
    const int own = exerciseOfKind(l, lesson::Kind::GapFill);
    QVERIFY(open(l, own));
    QStringList captions;
    for (const lesson::Exercise &e : l.exercises) {
        auto *b = child<QPushButton>(clientOf(w), QStringLiteral("goTo") + e.id);
        captions << b->text();
        QCOMPARE(b->isEnabled(), e.id != l.exercises[own].id);
        QVERIFY(b->geometry().right() < ExerciseFrame::clientWidth);
    }
    QCOMPARE(captions, (QStringList{QStringLiteral("&1"), QStringLiteral("&2"), QStringLiteral("&3")}));
}

// A conjugation exercise of a lesson: the person and stem shown, the ending checked with its
// diagnosis, an answer that is not the stem and an ending typed whole in the stem box,
// Solution with the lesson's prefix, and the completion with its line for the run.
void tst_filelesson::conjugationRun()
{
    const lesson::Lesson l = lessonOf(conjugationLesson());
    auto *c = open<v02d2>(l, 0);
    QVERIFY(c);
    QCOMPARE(c->windowTitle(), QStringLiteral("  Vidoma!  ---  T: c."));
    QCOMPARE(shownText(child(w, QStringLiteral("Label2"))), QStringLiteral("c. Put in the endings."));
    auto *stem = child<QLineEdit>(w, QStringLiteral("Text1"));
    auto *ending = child<MultiLineBox>(w, QStringLiteral("Text2"));
    t->random.pushIndices({0}, 0, 2);
    QTest::mouseClick(button("Command1"), Qt::LeftButton);
    QTRY_COMPARE(QApplication::focusWidget(), ending);
    QCOMPARE(stem->text(), QStringLiteral("beszél"));
    QCOMPARE(shownText(child(w, QStringLiteral("Label1"))), QStringLiteral("én"));
    QCOMPARE(ending->accessibleDescription(), QStringLiteral("én: beszél___"));
    typeText(ending, QStringLiteral("ok"));
    enter(ending);
    QTRY_COMPARE(t->feedback.calls().size(), 2);
    QCOMPARE(t->feedback.take(), wrong(c->windowTitle(), QStringLiteral("Check the vowel harmony of the ending in «beszélok».")));
    QTest::mouseClick(button("Command4"), Qt::LeftButton);
    QTRY_COMPARE(t->feedback.calls().size(), 1);
    QCOMPARE(t->feedback.take().value(0).text, QStringLiteral("The form is: beszélek"));
    ending->clear();
    typeText(ending, QStringLiteral("ek"));
    t->random.pushIndices({2}, 0, 2);
    enter(ending);
    QTRY_COMPARE(stem->text(), QStringLiteral("van"));
    QCOMPARE(c->solvedCount(), 1);
    // "vagy" does not start with "van": the stem box itself takes the answer.
    QVERIFY(!stem->isReadOnly());
    QTest::keyClick(stem, Qt::Key_A, Qt::ControlModifier);
    typeText(stem, QStringLiteral("vagy"));
    t->random.pushIndices({1}, 0, 2);
    enter(ending);
    QTRY_COMPARE(c->solvedCount(), 2);
    QTRY_COMPARE(ending->accessibleDescription(), QStringLiteral("ő: van___"));
    QTest::mouseClick(ending, Qt::LeftButton);
    enter(ending);
    QTRY_COMPARE(t->feedback.calls().size(), 1);
    QCOMPARE(t->feedback.take(),
             QList<FeedbackCall>{FeedbackCall::message(QMessageBox::Warning, c->windowTitle(), texts::done,
                                                       QStringLiteral("3 items · 1 wrong try · 1 solution shown"))});
    QCOMPARE(shownText(child(w, QStringLiteral("Label3"))), QStringLiteral("beszélek; vagy; van; "));
}

void tst_filelesson::conjugationShowsPerson_data()
{
    QTest::addColumn<QByteArray>("setting");
    QTest::addColumn<bool>("picture");
    QTest::newRow("word") << QByteArray() << false;
    QTest::newRow("picture") << QByteArray("show_person = \"picture\"\n") << true;
}

void tst_filelesson::conjugationShowsPerson()
{
    QFETCH(QByteArray, setting);
    QFETCH(bool, picture);
    const lesson::Lesson l = lessonOf(conjugationLesson(setting));
    QVERIFY(open<v02d2>(l, 0));
    t->random.pushIndices({0}, 0, 2);
    QTest::mouseClick(button("Command1"), Qt::LeftButton);
    auto *image = child<QLabel>(w, QStringLiteral("Image1"));
    auto *person = child<QLabel>(w, QStringLiteral("Label1"));
    QTRY_COMPARE(image->isVisible(), picture);
    QCOMPARE(person->isVisible(), !picture);
    QCOMPARE(image->pixmap().isNull(), false);
    QCOMPARE(image->accessibleDescription(),
             picture ? QStringLiteral("a stick figure whose head is the digit 1") : QString());
}

// The example's sentences: each picture scaled whole into the picture box and named by its
// description, its hint on a click, the corrections and the diagnosis, Solution with the
// default prefix, the completion.
void tst_filelesson::sentencesRun()
{
    const lesson::Lesson l = exampleLesson();
    QVERIFY(open(l, exerciseOfKind(l, lesson::Kind::Sentences), QStringLiteral(VIDOMA_EXAMPLES)));
    QCOMPARE(shownText(child(w, QStringLiteral("Label4"))), QStringLiteral("1. Make sentences about the pictures."));
    // Every item is asked in a normal run: no extended one.
    QVERIFY(!child(w, QStringLiteral("Plusd1"))->isVisible());
    auto *image = child<QLabel>(w, QStringLiteral("Image1"));
    auto *box = child<QLineEdit>(w, QStringLiteral("Text1"));
    t->random.pushIndices({1}, 0, 2);
    QTest::mouseClick(child(w, QStringLiteral("Comenzar")), Qt::LeftButton);
    QTRY_COMPARE(QApplication::focusWidget(), box);
    QCOMPARE(image->accessibleName(), QStringLiteral("a lamp hanging above a bed"));
    QCOMPARE(box->accessibleDescription(), QStringLiteral("The picture shows a lamp hanging above a bed."));
    // Scaled to fit the box, its sides in proportion, centred: it reaches the box's middle
    // row or column from edge to edge.
    const QImage shown = image->pixmap().toImage();
    QCOMPARE(shown.size(), image->size());
    const bool acrossWidth = qAlpha(shown.pixel(0, shown.height() / 2)) == 255
        && qAlpha(shown.pixel(shown.width() - 1, shown.height() / 2)) == 255;
    const bool acrossHeight = qAlpha(shown.pixel(shown.width() / 2, 0)) == 255
        && qAlpha(shown.pixel(shown.width() / 2, shown.height() - 1)) == 255;
    QVERIFY(acrossWidth || acrossHeight);
    QTest::mouseClick(image, Qt::LeftButton);
    QTRY_COMPARE(t->feedback.calls().size(), 1);
    QCOMPARE(t->feedback.take().value(0),
             FeedbackCall::message(QMessageBox::Information, w->windowTitle(), QStringLiteral("lámpa, ágy")));
    typeText(box, QStringLiteral("a l'mpa az 'gy alatt van"));
    enter(box);
    QTRY_COMPARE(t->feedback.calls().size(), 5);
    const QList<FeedbackCall> calls = t->feedback.take();
    QCOMPARE(calls.value(1).text, texts::capitals);
    QCOMPARE(calls.value(2).text, texts::fullStop);
    QCOMPARE(calls.value(4).text, texts::wrong);
    QCOMPARE(calls.value(4).informative, QStringLiteral("One word is wrong: «alatt»."));
    QTest::mouseClick(child(w, QStringLiteral("Solución")), Qt::LeftButton);
    QTRY_VERIFY(child(w, QStringLiteral("Label1"))->isVisible());
    QCOMPARE(shownText(child(w, QStringLiteral("Label1"))),
             QStringLiteral("The correct answer is: A lámpa az ágy fölött van."));
    box->clear();
    typeText(box, QStringLiteral("Az 'gy felett van a l'mpa."));
    t->random.pushIndices({0}, 0, 2);
    enter(box);
    QTRY_COMPARE(image->accessibleName(), QStringLiteral("a car in front of a house"));
    typeText(box, QStringLiteral("Az aut= a h'z el[tt van."));
    t->random.pushIndices({2}, 0, 2);
    enter(box);
    QTRY_COMPARE(image->accessibleName(), QStringLiteral("a bag beside a wardrobe"));
    typeText(box, QStringLiteral("A t'ska a szekr;ny mellett van."));
    enter(box);
    QTRY_COMPARE(t->feedback.calls().size(), 2);
    QCOMPARE(t->feedback.take().value(1),
             FeedbackCall::message(QMessageBox::Warning, w->windowTitle(), texts::done,
                                   QStringLiteral("3 items · 1 wrong try · 1 solution shown")));
}

// As in the built-in exercise 1, the picture a right answer shows is read from the lesson's
// folder and stretched while the learner types, and the check shows that one: the place
// shows what a plain label gives for it.
void tst_filelesson::sentencesNextPictureReadyWhileTyping()
{
    const lesson::Lesson l = exampleLesson();
    QVERIFY(open(l, exerciseOfKind(l, lesson::Kind::Sentences), QStringLiteral(VIDOMA_EXAMPLES)));
    auto *image = dynamic_cast<ReadyImage *>(child<QLabel>(w, QStringLiteral("Image1")));
    QVERIFY(image);
    auto *box = child<QLineEdit>(w, QStringLiteral("Text1"));
    const auto store = [this](int item) { return child<QLabel>(w, QStringLiteral("Image2(%1)").arg(item)); };
    // Beside it, on the same ground, as the lesson's pictures leave the box's sides clear.
    const auto asAPlainLabel = [image](const QPixmap &picture) {
        ClickableImage reference(image->parentWidget());
        reference.setGeometry(image->geometry());
        reference.setPixmap(picture);
        return reference.grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    const QList<int> shown{1, 0, 2};
    const QStringList answers{QStringLiteral("Az aut= a h'z el[tt van."), QStringLiteral("A l'mpa az 'gy f0l0tt van."),
                              QStringLiteral("A t'ska a szekr;ny mellett van.")};
    t->random.pushIndices(shown, 0, 2);
    QTest::mouseClick(child(w, QStringLiteral("Comenzar")), Qt::LeftButton);
    QTRY_COMPARE(QApplication::focusWidget(), box);
    for (qsizetype k = 0; k < shown.size(); ++k) {
        const int item = shown[k];
        QCOMPARE(image->pixmap().cacheKey(), store(item)->pixmap().cacheKey());
        QCOMPARE(image->grab().toImage().convertToFormat(QImage::Format_RGB32), asAPlainLabel(store(item)->pixmap()));
        typeText(box, QStringLiteral("A"));
        qint64 readAhead = 0;
        if (k + 1 < shown.size()) {
            QTRY_VERIFY(!image->prepared(shown[k + 1]).isNull());
            readAhead = image->prepared(shown[k + 1]).cacheKey();
            QVERIFY(store(shown[k + 1])->pixmap().isNull());
        }
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        typeText(box, answers[item]);
        enter(box);
        if (k + 1 < shown.size()) {
            QCOMPARE(t->feedback.take(), QList<FeedbackCall>{});
            QCOMPARE(store(shown[k + 1])->pixmap().cacheKey(), readAhead);
        }
    }
    QTRY_COMPARE(t->feedback.calls().size(), 2);
    QCOMPARE(t->feedback.take().value(1),
             FeedbackCall::message(QMessageBox::Warning, w->windowTitle(), texts::done,
                                   QStringLiteral("3 items · 0 wrong tries · 0 solutions shown")));
    QVERIFY(image->prepared(shown.last()).isNull());
}

void tst_filelesson::sentencesAsks_data()
{
    QTest::addColumn<QByteArray>("asks");
    QTest::addColumn<bool>("plus");
    QTest::newRow("all by default") << QByteArray() << false;
    QTest::newRow("asks = 2 of 3") << QByteArray("asks = 2\n") << true;
}

// A normal run asks as many as the lesson says; Plus then asks them all.
void tst_filelesson::sentencesAsks()
{
    QFETCH(QByteArray, asks);
    QFETCH(bool, plus);
    QFile file(examplePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray toml = file.readAll();
    toml.replace("kind = \"sentences\"\n", "kind = \"sentences\"\n" + asks);
    const lesson::ReadResult r = lesson::read(toml, QStringLiteral("example.vidoma.toml"), QStringLiteral(VIDOMA_EXAMPLES));
    QVERIFY(r.ok());
    QVERIFY(open(*r.lesson, 0, QStringLiteral(VIDOMA_EXAMPLES)));
    QCOMPARE(child(w, QStringLiteral("Plusd1"))->isVisible(), plus);
    QCOMPARE(child(w, QStringLiteral("Label2"))->isVisible(), plus);
}

QTEST_MAIN(tst_filelesson)
#include "tst_filelesson.moc"
