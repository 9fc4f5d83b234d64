// The lesson that is open: the built-in one read from its file, or a lesson file opened from
// the main menu's Lesson menu or the command line (a teacher's file of another program
// imported on the way); the main menu offers its exercises, every one in reach of the keys.
#include "content/builtinlesson.h"
#include "content/lessoncatalogue.h"
#include "content/lessonreader.h"
#include "ui/alap.h"
#include "ui/filelessonwindows.h"
#include "ui/frame/exerciseframe.h"
#include "testapp.h"

#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Hands out the files a test names, one per Open lesson, and keeps what the dialog was asked.
class ScriptedPicker final : public LessonFilePicker {
public:
    QStringList files;
    QStringList filters;

    QString chooseLessonFile(QWidget *, const QString &, const QString &filter) override
    {
        filters << filter;
        return files.isEmpty() ? QString() : files.takeFirst();
    }
};

QString fixture(const QString &name)
{
    return QStringLiteral(VIDOMA_TEST_FIXTURES "/") + name;
}

// A lesson of count gap-fill exercises, "1" to count, each with its own title and sub-heading.
QString writeLesson(const QTemporaryDir &dir, int count)
{
    QByteArray text = "vidoma = 1\ntitle = \"Sok\"\nlanguage = \"hu\"\n";
    for (int i = 1; i <= count; ++i) {
        text += "\n[[exercise]]\nid = \"" + QByteArray::number(i) + "\"\nkind = \"gapfill\"\n"
                "title = \"Exercise number " + QByteArray::number(i) + "\"\n"
                "subtitle = \"(Part " + QByteArray::number(i) + ")\"\n"
                "text = \"A l\xC3\xA1mpa {fent} van.\"\n";
    }
    const QString path = dir.filePath(u"lesson%1.vidoma.toml"_s.arg(count));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

QStringList headingsOf(const alap *menu, int count)
{
    QStringList shown;
    for (int i = 1; i <= count; ++i)
        shown << child<QLabel>(menu, u"heading%1"_s.arg(i))->text() + u" | "_s
                     + child<QLabel>(menu, u"subHeading%1"_s.arg(i))->text();
    return shown;
}

} // namespace

class tst_lessonmenu : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setUpTestApplication(); }
    void init();
    void cleanup();

    void builtInReadFromItsFile();
    void fileLessonMenu_data();
    void fileLessonMenu();
    void faultyFileKeepsLesson_data();
    void faultyFileKeepsLesson();
    void importedOnTheWay();
    void builtInLessonBack();
    void startWithFile();
    void fileExercisesInTheirWindows();

private:
    alap *menu() { return findWindow<alap>(u"alap"_s); }
    // Ctrl+O in the menu, as the learner presses it, and waits for the menu of the new lesson.
    void pressOpenLesson();

    std::unique_ptr<TestApp> t;
    ScriptedPicker picker;
    std::unique_ptr<QTemporaryDir> dir;
    QList<int> opened; // the exercise indexes the file lesson's windows were asked for
};

void tst_lessonmenu::init()
{
    t = std::make_unique<TestApp>();
    t->app.module().AboutSeen = 1;
    t->app.setFilePicker(picker);
    opened.clear();
    t->app.setFileExerciseWindow([this](Host &, const lesson::Lesson &, int index, std::span<const CatalogueEntry>) -> ExerciseFrame * {
        opened << index;
        return nullptr;
    });
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
}

void tst_lessonmenu::cleanup()
{
    QCOMPARE(finishTest(t), QStringList{});
    QVERIFY(picker.files.isEmpty());
    picker.filters.clear();
}

void tst_lessonmenu::pressOpenLesson()
{
    alap *before = menu();
    QVERIFY(before && QTest::qWaitForWindowActive(before));
    QTest::keyClick(before, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(picker.filters.size(), 1);
    // Lesson files first; the formats imported on the fly too.
    QVERIFY(picker.filters.first().startsWith(u"Lessons (*.vidoma.toml)"_s));
    for (const char *pattern : {"*.gift", "*.xml", "*.jcl", "*.h5p", "*.json", "*.kvtml", "*.txt"})
        QVERIFY2(picker.filters.first().contains(QLatin1String(pattern)), pattern);
}

void tst_lessonmenu::builtInReadFromItsFile()
{
    // The lesson open at start-up is the file among the resources, as the reader reads it.
    QVERIFY(t->app.builtInLessonOpen());
    const lesson::ReadResult shipped = lesson::read(builtinlesson::file(), builtinlesson::fileName(),
                                                    builtinlesson::folder());
    QVERIFY2(shipped.ok(), qPrintable(shipped.messages().join(QLatin1Char('\n'))));
    QCOMPARE(t->app.builtInLesson(), *shipped.lesson);
    const std::span<const CatalogueEntry> rows = t->app.exercises();
    const std::span<const CatalogueEntry> table = catalogue::entries();
    QCOMPARE(rows.size(), table.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        QCOMPARE(rows[i].key, table[i].key);
        QCOMPARE(QString::fromUtf8(rows[i].heading), QString::fromUtf8(table[i].heading));
        QCOMPARE(QString::fromUtf8(rows[i].subHeading), QString::fromUtf8(table[i].subHeading));
    }
}

void tst_lessonmenu::fileLessonMenu_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("one") << 1;
    QTest::newRow("six") << 6;
    QTest::newRow("twelve") << 12;
}

void tst_lessonmenu::fileLessonMenu()
{
    QFETCH(int, count);
    picker.files << writeLesson(*dir, count);
    t->app.showMainMenu();
    const QPointer<alap> old = menu();
    pressOpenLesson();
    QTRY_VERIFY(menu() && menu() != old && menu()->isVisible());
    QTRY_VERIFY(!old);
    alap *m = menu();
    QVERIFY(QTest::qWaitForWindowActive(m));
    QVERIFY(!t->app.builtInLessonOpen());
    QCOMPARE(t->app.currentLesson().exercises.size(), qsizetype(count));

    const QList<QPushButton *> &buttons = m->exerciseButtons();
    QCOMPARE(buttons.size(), qsizetype(count));
    QStringList expected;
    for (int i = 1; i <= count; ++i) {
        QCOMPARE(buttons[i - 1]->text(), u"&%1"_s.arg(i));
        expected << u"Exercise number %1 | (Part %1)"_s.arg(i);
    }
    QCOMPARE(headingsOf(m, count), expected);

    // Tab reaches every button, each in sight inside the window when it has the focus, and
    // Space on it opens its exercise.
    QWidget *client = clientOf(m);
    buttons.first()->setFocus();
    QTRY_VERIFY(buttons.first()->hasFocus());
    for (int i = 0; i < count; ++i) {
        if (i > 0) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QTRY_COMPARE(QApplication::focusWidget(), buttons[i]);
        }
        const QRect place(buttons[i]->mapTo(client, QPoint(0, 0)), buttons[i]->size());
        QVERIFY2(client->rect().contains(place), qPrintable(buttons[i]->text()));
        if (auto *area = m->findChild<QScrollArea *>(u"menuRows"_s))
            QVERIFY(area->viewport()->rect().contains(
                QRect(buttons[i]->mapTo(area->viewport(), QPoint(0, 0)), buttons[i]->size())));
        QTest::keyClick(buttons[i], Qt::Key_Space);
        QTRY_COMPARE(opened.size(), i + 1);
        QCOMPARE(opened.last(), i);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), child<QPushButton>(m, u"Command1"_s));
}

void tst_lessonmenu::faultyFileKeepsLesson_data()
{
    QTest::addColumn<bool>("fromFile"); // a file lesson open before, or the built-in one
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("shown"); // the box's lines, each by what it says
    const QStringList faults{
        u"bad.vidoma.toml:9:31: error: gap 2 has no answer; write {} for a gap that stays empty"_s,
        u"bad.vidoma.toml:15:1: error: item 1 of exercise 2 has no 'answer'"_s,
        u"bad.vidoma.toml:18:1: error: unknown key 'anwser' in item 1 of exercise 2; did you mean 'answer'?"_s,
        u"bad.vidoma.toml:25:11: error: picture 'pics/taxi.png' not found next to the lesson"_s};
    QTest::newRow("faulty lesson over the built-in one") << false << fixture(u"lessons/bad.vidoma.toml"_s) << faults;
    QTest::newRow("faulty lesson over a file lesson") << true << fixture(u"lessons/bad.vidoma.toml"_s) << faults;
    QTest::newRow("missing file") << false << fixture(u"lessons/none.vidoma.toml"_s)
                                  << QStringList{u"none.vidoma.toml: cannot be read: "_s};
    QTest::newRow("nothing importable")
        << true << u"choices.gift.txt"_s
        << QStringList{u"choices.gift.txt: nothing could be imported"_s,
                       u"choices.gift.txt:1: skipped: multiple choice is not a typed answer"_s};
}

void tst_lessonmenu::faultyFileKeepsLesson()
{
    QFETCH(bool, fromFile);
    QFETCH(QString, file);
    QFETCH(QStringList, shown);
    t->app.showMainMenu();
    if (fromFile) {
        QVERIFY(t->app.openLesson(writeLesson(*dir, 6), menu()));
        QTRY_VERIFY(menu() && menu()->isVisible());
    }
    const QString titleBefore = t->app.currentLesson().title;
    const qsizetype rowsBefore = t->app.exercises().size();
    alap *before = menu();
    if (file == u"choices.gift.txt"_s) {
        // Only a question that is no typed answer.
        file = dir->filePath(file);
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("Ki \xC3\xBCl a taxiban? {=a sof\xC5\x91r ~a port\xC3\xA1s}\n");
    }
    picker.files << file;
    pressOpenLesson();
    QTRY_COMPARE(t->feedback.calls().size(), qsizetype(1));
    const FeedbackCall box = t->feedback.take().first();
    QCOMPARE(box.icon, QMessageBox::Warning);
    QCOMPARE(box.text, u"This file cannot be opened as a lesson; the lesson stays as it was."_s);
    // Every fault at once, in the order of the file.
    const QStringList lines = box.informative.split(u'\n');
    QCOMPARE(lines.size(), shown.size());
    for (qsizetype i = 0; i < lines.size(); ++i)
        QVERIFY2(lines[i].contains(shown[i]), qPrintable(lines[i]));
    QCOMPARE(t->app.builtInLessonOpen(), !fromFile);
    QCOMPARE(t->app.currentLesson().title, titleBefore);
    QCOMPARE(t->app.exercises().size(), rowsBefore);
    QCOMPARE(menu(), before);
}

void tst_lessonmenu::importedOnTheWay()
{
    // Recognised by its content: the name says nothing of GIFT.
    QFile::copy(fixture(u"import/skipped.gift.txt"_s), dir->filePath(u"questions.txt"_s));
    picker.files << dir->filePath(u"questions.txt"_s);
    t->app.showMainMenu();
    pressOpenLesson();
    QTRY_COMPARE(t->feedback.calls().size(), qsizetype(1));
    const FeedbackCall box = t->feedback.take().first();
    QCOMPARE(box.icon, QMessageBox::Information);
    QCOMPARE(box.text, u"Some questions of this file were not imported:"_s);
    QVERIFY2(box.informative.startsWith(u"questions.txt:1: skipped: multiple choice is not a typed answer\n"_s),
             qPrintable(box.informative));
    QVERIFY(box.informative.contains(u"questions.txt:13: imported as exercise 1, gap 0"_s));
    QVERIFY(!t->app.builtInLessonOpen());
    QCOMPARE(t->app.currentLesson().exercises.size(), 1);
    QCOMPARE(t->app.currentLesson().exercises.first().gapFill.gaps.first().answers, QStringList{u"mellett"_s});
    QTRY_VERIFY(menu() && menu()->isVisible());
    QCOMPARE(menu()->exerciseButtons().size(), 1);
}

void tst_lessonmenu::builtInLessonBack()
{
    picker.files << writeLesson(*dir, 12);
    t->app.showMainMenu();
    pressOpenLesson();
    QTRY_VERIFY(menu() && menu()->exerciseButtons().size() == 12);
    alap *m = menu();
    QVERIFY(QTest::qWaitForWindowActive(m));
    // Alt+L opens the Lesson menu, B its Built-in lesson.
    QTest::keyClick(m, Qt::Key_L, Qt::AltModifier);
    QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
    QCOMPARE(QApplication::activePopupWidget()->objectName(), u"mnuLesson"_s);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_B);
    QTRY_VERIFY(t->app.builtInLessonOpen());
    QTRY_VERIFY(menu() && menu() != m && menu()->isVisible());
    // The built-in menu exactly as it always was.
    QCOMPARE(menu()->exerciseButtons().size(), 5);
    for (int i = 0; i < 5; ++i)
        QCOMPARE(menu()->exerciseButtons()[i]->text(), texts::goToButtons[i]);
    QVERIFY(!menu()->findChild<QScrollArea *>(u"menuRows"_s));
    QCOMPARE(child<QPushButton>(menu(), u"Button1"_s)->geometry(), QRect(16, 88, 73, 42));
    QCOMPARE(child<QLabel>(menu(), u"heading1"_s)->text(),
             u"Make sentences according to the              pictures in  spoken and/or written form. "_s);
    // Its exercises open the built-in windows again.
    QTest::keyClick(menu()->exerciseButtons()[3], Qt::Key_Space);
    QTRY_VERIFY(findWindow(u"v02d3"_s));
    QVERIFY(opened.isEmpty());
}

void tst_lessonmenu::startWithFile()
{
    // As "vidoma FILE" starts: the lesson opened before any window, its errors told first.
    QStringList told;
    const auto tell = [&told](const QStringList &errors) { told = errors; };
    QVERIFY(!t->app.openLesson(fixture(u"lessons/bad.vidoma.toml"_s), nullptr, tell));
    QCOMPARE(told.size(), 4);
    QVERIFY(told.first().endsWith(u"bad.vidoma.toml:9:31: error: gap 2 has no answer; write {} for a gap that stays empty"_s));
    QCOMPARE(t->feedback.take().size(), 1);
    QVERIFY(t->app.builtInLessonOpen());

    told.clear();
    QVERIFY(t->app.openLesson(fixture(u"lessons/good.vidoma.toml"_s), nullptr, tell));
    QVERIFY(told.isEmpty());
    QCOMPARE(t->app.currentLesson().title, u"Próba"_s);
    // Its picture found wherever the program was started.
    const QString picture = t->app.currentLesson().exercises.at(2).sentences.items.first().picture;
    QVERIFY2(QFileInfo(picture).isAbsolute() && QFileInfo::exists(picture), qPrintable(picture));
    t->app.showMainMenu();
    QTRY_VERIFY(menu() && menu()->isVisible());
    QStringList shown;
    for (const QPushButton *b : menu()->exerciseButtons())
        shown << b->text();
    QCOMPARE(shown, (QStringList{u"&1"_s, u"&2"_s, u"&3"_s}));
    QCOMPARE(child<QLabel>(menu(), u"heading2"_s)->text(), u"Conjugate the verbs."_s);
}

// The example lesson from the menu to its windows, through the real windows of its kinds: each
// exercise opens in the window of its kind, and the window's go-to row leads to the lesson's
// other exercises, not to the built-in ones.
void tst_lessonmenu::fileExercisesInTheirWindows()
{
    t->app.setFileExerciseWindow(makeFileExercise);
    picker.files << fixture(u"../examples/example.vidoma.toml"_s);
    t->app.showMainMenu();
    pressOpenLesson();
    QTRY_VERIFY(menu() && menu()->isVisible() && !t->app.builtInLessonOpen());
    alap *m = menu();
    QVERIFY(QTest::qWaitForWindowActive(m));
    QCOMPARE(m->exerciseButtons().size(), 3);

    QTest::keyClick(m->exerciseButtons().first(), Qt::Key_Space);
    QWidget *sentences = nullptr;
    QTRY_VERIFY((sentences = findWindow<QWidget>(u"v02d1"_s)) && sentences->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(sentences));
    // Its go-to row is the lesson's: three buttons captioned by the lesson's ids.
    QStringList captions;
    QPushButton *toGapFill = nullptr;
    for (QPushButton *b : sentences->findChildren<QPushButton *>()) {
        if (b->accessibleName().startsWith(u"Exercise "_s)) {
            captions << b->text();
            if (b->text() == u"&3"_s)
                toGapFill = b;
        }
    }
    captions.sort();
    QCOMPARE(captions, (QStringList{u"&1"_s, u"&2"_s, u"&3"_s}));
    QVERIFY(toGapFill);
    QTest::keyClick(toGapFill, Qt::Key_Space);
    QWidget *gapFill = nullptr;
    QTRY_VERIFY((gapFill = findWindow<QWidget>(u"v02d4"_s)) && gapFill->isVisible());
    // The lesson's own text, not the built-in exercise 4.
    QStringList pieces;
    for (QLabel *l : gapFill->findChildren<QLabel *>())
        pieces << l->text();
    const QString example = [] {
        QFile f(fixture(u"../examples/example.vidoma.toml"_s));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }();
    QVERIFY(!example.isEmpty());
    bool fromTheLesson = false;
    for (const QString &piece : pieces) {
        const QString words = piece.trimmed();
        if (words.size() > 8 && example.contains(words))
            fromTheLesson = true;
    }
    QVERIFY2(fromTheLesson, qPrintable(pieces.join(u" | "_s)));
    QVERIFY(!pieces.join(QString()).contains(u"Nagy J\u00e1nos"_s));
    gapFill->close();
}

QTEST_MAIN(tst_lessonmenu)
#include "tst_lessonmenu.moc"
