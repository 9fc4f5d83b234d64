// What a screen reader gets from each window (roles, names, descriptions, states and the
// order of the tree), and every exercise done from start to end with the keyboard alone.
#include "kinds/gapreading.h"
#include "ui/alap.h"
#include "ui/ex1/v02d1.h"
#include "ui/ex2/v02d2.h"
#include "ui/frame/exerciseframe.h"
#include "ui/hatter.h"
#include "ui/sobre.h"
#include "testapp.h"
#include "texts.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

// The interface comes from Qt's accessibility cache, which owns it, so callers must not delete it.
// Qt gives null where it has no interface for the object, and the helpers below that use the
// result at once need a control that exists.
QAccessibleInterface *accessible(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// Reads through the accessible interface and not through the widget's own accessibleName, so a
// name worked out by the interface itself is seen as a screen reader gets it. The object must not
// be null.
QString nameOf(QObject *object)
{
    return accessible(object)->text(QAccessible::Name);
}

// Same route as nameOf, for the Description text. An empty result equals QString() in a QCOMPARE,
// since Qt treats null and empty strings as equal there.
QString descriptionOf(QObject *object)
{
    return accessible(object)->text(QAccessible::Description);
}

// The objects of the accessible children of a control, in the tree's order.
QList<QObject *> treeChildren(QObject *parent)
{
    QList<QObject *> list;
    // Only direct children are walked. What lies inside a child, such as the controls within a
    // panel, needs a call of its own with that child as the parent.
    QAccessibleInterface *iface = accessible(parent);
    for (int i = 0; i < iface->childCount(); ++i) {
        // A child without an object of its own, or a null child, is kept as a null entry, so that
        // positions in the list stay the positions in the tree. The check below sits in a lambda
        // because a failing QCOMPARE does a bare return, which would not compile in a function
        // that returns a list; the walk therefore goes on after a failure, with the test already
        // marked as failed.
        QAccessibleInterface *c = iface->child(i);
        list << (c ? c->object() : nullptr);
        // Every child knows its place, as a screen reader that walks back up asks it.
        if (c)
            [&] { QCOMPARE(iface->indexOfChild(c), i); }();
    }
    return list;
}

// Gives object names, not spoken names, so that tests can tell controls apart whatever their texts
// are. An entry without an object reads "?" and still counts in the order.
QStringList treeChildNames(QObject *parent)
{
    QStringList names;
    for (QObject *o : treeChildren(parent))
        names << (o ? o->objectName() : QStringLiteral("?"));
    return names;
}

// One control as a screen reader reads it; a null description is not checked.
struct Reading {
    // The window's object name, as findWindow looks it up, for example "v02d1"; it is not the
    // caption.
    const char *window;
    const char *control; // empty: the window itself
    QAccessible::Role role;
    // The whole name as spoken. It is compared exactly, so the leading blanks of a caption count
    // too.
    QString name;
    // Left out of a row, this stays a null string and the description goes unchecked. Written as
    // "" it is empty but not null, and then the control must have no description. The two look
    // alike in a table but test different things.
    QString description{};
};

}

// The macro has to stand at global scope, which is why the unnamed namespace is closed before it
// and opened again after it. QTest needs the metatype to carry a Reading in a data column.
Q_DECLARE_METATYPE(Reading)

namespace {

// Turns a table of readings into data rows with a single column. The row is named after window and
// control, as in "alap_Button1", or "alap_window" where the control is empty, so one control can
// be run by itself from the command line.
void addReadingRows(std::initializer_list<Reading> rows)
{
    QTest::addColumn<Reading>("reading");
    for (const Reading &r : rows)
        QTest::addRow("%s_%s", r.window, *r.control ? r.control : "window") << r;
}

// Finds the widget a row speaks of, at any depth below its window. The result is null when the
// window or the control is not found, and checkReading turns that into a failure.
QWidget *controlOf(const Reading &r)
{
    QWidget *window = findWindow(QString::fromLatin1(r.window));
    if (!window || !*r.control)
        return window;
    return window->findChild<QWidget *>(QString::fromUtf8(r.control));
}

// Role and name are always compared, the description only when the row gives one. The macros
// return from this helper alone, so a caller goes on with its next statement after a failure here.
void checkReading(const Reading &r)
{
    QWidget *control = controlOf(r);
    // The control's name is the failure message, as a bare "control is null" would not tell which
    // one was missing.
    QVERIFY2(control, r.control);
    QAccessibleInterface *iface = accessible(control);
    QVERIFY(iface);
    QCOMPARE(iface->role(), r.role);
    QCOMPARE(iface->text(QAccessible::Name), r.name);
    if (!r.description.isNull())
        QCOMPARE(iface->text(QAccessible::Description), r.description);
}

// The English keys that type a Hungarian text through the accent keys.
QString englishKeys(const QString &text)
{
    // The two strings are matched by position: the letter at index n is typed with the key at
    // index n. A letter added to one needs its key at the same place in the other. The second half
    // holds the capitals, with the shifted characters of the same keys.
    static const QString letters = QStringLiteral("áéíóöőúüűÁÉÍÓÖŐÚÜŰ");
    static const QString keys = QStringLiteral("';`=0[]-\\\":~+){}_|");
    QString out;
    for (const QChar c : text) {
        // Characters that are not in the list, indexOf giving -1, pass through unchanged. So
        // "fölött" becomes "f0l0tt" and "ágy" becomes "'gy", while "taxi" stays as it is.
        const qsizetype at = letters.indexOf(c);
        out += at >= 0 ? keys.at(at) : c;
    }
    return out;
}

// Types with real key events into whatever has the focus, as the learner's keyboard does.
void typeIntoFocus(const QString &keys)
{
    // The focus is asked for again before each character, because a key may move it. A text sent
    // to one remembered widget would miss such a move and hide what the learner would meet.
    for (const QChar c : keys) {
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        QTest::keyClicks(focus, QString(c));
    }
}

// Sends one key to the focus widget, with no fallback to a window: a test in which nothing has the
// focus fails here, as the learner's key would go nowhere.
void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClick(focus, key, modifiers);
}

// Presses the control that has this letter as its access key in the window. Failure is recorded in
// the test, but the caller still runs on.
void accessKey(QWidget *window, Qt::Key letter)
{
    QVERIFY(pressAccessKey(window, letter));
}

// The index is the item number that the tests push into the random source. A normal run uses items
// 0 to 5, a Plus run all 17, so the order of this list must not change on its own.
const QStringList ex1Sentences{
    QStringLiteral("Az asztal az ajtó mellett van."),
    QStringLiteral("A taxi a fa alatt van."),
    QStringLiteral("A telefon az ágy és a szekrény között van."),
    QStringLiteral("A taxiállomás a pályaudvar előtt van."),
    QStringLiteral("A kulcs a telefon fölött van."),
    QStringLiteral("A fa a ház mögött van."),
    QStringLiteral("A lámpa az asztal fölött van."),
    QStringLiteral("A táska az asztal alatt van."),
    QStringLiteral("A taxi a szálloda előtt van."),
    QStringLiteral("A parkoló a szálloda mögött van."),
    QStringLiteral("A posta a szálloda mellett van."),
    QStringLiteral("Az asztal az ablak előtt van."),
    QStringLiteral("A kép az ablak mellett van."),
    QStringLiteral("A szekrény az ablak és az ajtó között van."),
    QStringLiteral("A híd a templom mögött van."),
    QStringLiteral("A templom a folyó mellett van."),
    QStringLiteral("A lépcső a lift mellett van."),
};

// Runs parallel to ex1Sentences: entry n says in English what the picture for sentence n shows.
// For item 4, "a key hanging above a telephone" goes with "A kulcs a telefon fölött van."
const QStringList ex1Shows{
    QStringLiteral("a table beside a door"),
    QStringLiteral("a taxi under a tree"),
    QStringLiteral("a telephone between a bed and a wardrobe"),
    QStringLiteral("a taxi stand in front of a railway station"),
    QStringLiteral("a key hanging above a telephone"),
    QStringLiteral("a tree behind a house"),
    QStringLiteral("a lamp hanging above a table"),
    QStringLiteral("a bag under a table"),
    QStringLiteral("a taxi in front of a hotel"),
    QStringLiteral("a car park behind a hotel"),
    QStringLiteral("a post office next to a hotel"),
    QStringLiteral("a table in front of a window"),
    QStringLiteral("a picture next to a window"),
    QStringLiteral("a wardrobe between a window and a door"),
    QStringLiteral("a bridge behind a church"),
    QStringLiteral("a church beside a river"),
    QStringLiteral("stairs next to a lift"),
};

// The description of the key table in each exercise window, compared as a whole. The list items
// tested in frame() carry the same nine pairs one by one.
const QString keyTableReading = QStringLiteral(
    "á: apostrophe key; é: semicolon; í: grave accent; ó: equals sign; ö: zero; ő: left bracket; "
    "ú: right bracket; ü: hyphen; ű: backslash. With Shift, the capital letters.");

// Indexed by gap number, counted from 0, so entry 0 belongs to Text1(0), which is spoken as "gap 1
// of 12".
const QStringList ex3Answers{"fent", "bent", "ott", "mellett", "fölött", "alatt",
                             "előtt", "mellett", "mögött", "előtt", "mellett", "között"};
// One entry for each of the 22 gaps. An empty string is an answer too: the gap has to stay empty,
// and Enter alone confirms it. Entry 5, "ul", goes with a stem that has to be changed as well.
const QStringList ex4Answers{"vagyok", "ök", "ok", "ek", "sz", "ul", "ul", "ül", "ek", "", "ul",
                             "", "ul", "ül", "ul", "ul", "van", "", "", "ok", "ok", "ek"};

// The completion box's summary of a run with no wrong try and no solution looked at.
QString cleanRun(int count, const char *unit)
{
    // For example cleanRun(6, "items") gives "6 items · 0 wrong tries · 0 solutions shown". The
    // tests that use it must therefore make no wrong try and never press Solution.
    return QStringLiteral("%1 %2 · 0 wrong tries · 0 solutions shown").arg(count).arg(QLatin1String(unit));
}

// What exercises 1 and 2 report at the end of a run. Exercise 1 beeps first and exercise 2 does
// not, hence the flag. The gap exercises end with another text and the Critical icon, so their
// tests spell the message out themselves.
QList<FeedbackCall> doneMessage(const QString &title, bool beep, int items)
{
    QList<FeedbackCall> calls;
    if (beep)
        calls << FeedbackCall::beep();
    calls << FeedbackCall::message(QMessageBox::Warning, title, texts::done, cleanRun(items, "items"));
    return calls;
}

} // namespace

// QTest calls the private slots in the order they are declared and pairs each one with its _data
// slot by name. No window or recorded message passes from one row to the next, because the program
// under test is built anew for each.
class tst_accessibility : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setUpTestApplication(); }
    // Runs before each data row, not just before each function, so a test may leave windows open
    // or a run unfinished.
    void init() { t = std::make_unique<TestApp>(); }
    // Runs after failed rows too. The list that finishTest returns has to be empty, so a test must
    // take the feedback it causes and push the random numbers that it wants to control.
    void cleanup() { QCOMPARE(finishTest(t), QStringList{}); }

    void shell_data();
    void shell();
    void aboutTreeLeavesOutHiddenPictures();
    void aboutNotepadByKeyboard_data();
    void aboutNotepadByKeyboard();

    void frame_data();
    void frame();
    void keyTableInTreeOnlyWhenShown();

    void ex1_data();
    void ex1();
    void ex1HiddenThingsStayOutOfTheTree();
    void ex1PictureFollowsTheItem();
    void ex1NounHintByKeyboard();

    void ex2_data();
    void ex2();
    void ex2DescribesTheItem_data();
    void ex2DescribesTheItem();

    void gapSentences_data();
    void gapSentences();
    void gapNames_data();
    void gapNames();

    void gapFill_data();
    void gapFill();
    void gapTreeFollowsReadingOrder_data();
    void gapTreeFollowsReadingOrder();
    void lockedGapSaysWhatItHolds();
    void stemFieldBeforeGap5InTabOrder();
    void completionLeavesFocusOnANamedControl();

    void keyboardOnlyEx1_data();
    void keyboardOnlyEx1();
    void keyboardOnlyEx2_data();
    void keyboardOnlyEx2();
    void keyboardOnlyEx3();
    void keyboardOnlyEx4();

private:
    QWidget *openMenu();
    QWidget *openFromMenu(Qt::Key key, const QString &window);
    // Owned by the fixture and replaced in init(). Pointers to windows found in one test must not
    // be kept for the next.
    std::unique_ptr<TestApp> t;
};

// Shows the main menu and waits until it is active. The wait matters because the key helpers send
// to the focus widget, and there is none until a window is active. Null on a timeout, which
// callers check with QVERIFY.
QWidget *tst_accessibility::openMenu()
{
    t->app.module().AboutSeen = 1;
    t->app.showMainMenu();
    QWidget *menu = findWindow(QStringLiteral("alap"));
    return menu && QTest::qWaitForWindowActive(menu) ? menu : nullptr;
}

// The learner's way in: the menu's access key of the exercise.
QWidget *tst_accessibility::openFromMenu(Qt::Key key, const QString &window)
{
    QWidget *menu = openMenu();
    if (!menu)
        return nullptr;
    // A letter that does not work shows up twice: as a failure in accessKey, and as a null result
    // here when the exercise window is not found or does not become active.
    accessKey(menu, key);
    QWidget *w = findWindow(window);
    return w && QTest::qWaitForWindowActive(w) ? w : nullptr;
}

// One table for the three windows outside the exercises. Rows without a fifth entry, such as the
// End button, leave the description open.
void tst_accessibility::shell_data()
{
    addReadingRows({
        {"alap", "", QAccessible::Window, baseTitle},
        {"alap", "Button1", QAccessible::Button,
         "Exercise 1: Make sentences according to the pictures in spoken and/or written form.",
         "Adverbs of place: the most important postpositions."},
        {"alap", "Button2", QAccessible::Button, "Exercise 2/a: Put in the correct suffixes.",
         "Verb conjugation: the singular of the present tense."},
        {"alap", "AniPushButton1", QAccessible::Button, "Exercise 2/b: Put in the correct suffixes.",
         "Verb conjugation: the singular of the present tense."},
        {"alap", "Button3", QAccessible::Button, "Exercise 3: Put in the missing adverbs and postpositions of place.",
         "Put in the missing adverbs and postpositions of place."},
        {"alap", "Button4", QAccessible::Button, "Exercise 4: Fill in the gaps.", "Verbal and adverbial suffixes."},
        {"alap", "Command1", QAccessible::Button, "End"},
        {"sobre", "", QAccessible::Dialog, "  About Vidoma!"},
        {"sobre", "Image2", QAccessible::Button, "More information",
         "A notepad: opens the message about the program."},
        {"sobre", "Command1", QAccessible::Button, "OK"},
        {"hatter", "", QAccessible::Window, "   V I D O M A  !"},
    });
}

// Menu and About window are both opened for each row, so that one body serves the whole table.
// Only controls whose object name starts with "Button" go on to the accelerator check;
// AniPushButton1 and the Command buttons are just read.
void tst_accessibility::shell()
{
    QFETCH(Reading, reading);
    QVERIFY(openMenu());
    t->app.ShowAboutWindow();
    checkReading(reading);
    // The access key stays what the caption gives, whatever the name.
    if (QString::fromLatin1(reading.control).startsWith(QLatin1String("Button")))
        QVERIFY(!accessible(controlOf(reading))->text(QAccessible::Accelerator).isEmpty());
}

void tst_accessibility::aboutTreeLeavesOutHiddenPictures()
{
    // The About window's stored emblem frames are hidden pictures: not in its tree.
    QVERIFY(openMenu());
    t->app.ShowAboutWindow();
    auto *about = findWindow(QStringLiteral("sobre"));
    QVERIFY(about);
    // The whole list is compared, order included, so any further direct child fails the test. The
    // notepad picture is not in it, because only the first level is read.
    QCOMPARE(treeChildNames(about), (QStringList{"SSPanel1", "Command1"}));
}

void tst_accessibility::aboutNotepadByKeyboard_data()
{
    // The key travels as an int and is cast back to Qt::Key where it is pressed.
    QTest::addColumn<int>("key");
    QTest::newRow("space") << int(Qt::Key_Space);
    QTest::newRow("enter") << int(Qt::Key_Return);
}

void tst_accessibility::aboutNotepadByKeyboard()
{
    QFETCH(int, key);
    QVERIFY(openMenu());
    t->app.ShowAboutWindow();
    auto *about = findWindow(QStringLiteral("sobre"));
    QVERIFY(QTest::qWaitForWindowActive(about));
    // OK first, then the notepad: Tab reaches it.
    QCOMPARE(QApplication::focusWidget(), child(about, QStringLiteral("Command1")));
    // Waiting for the active window above comes first: without it the focus widget would still be
    // that of the menu, or none.
    pressKey(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), child(about, QStringLiteral("Image2")));
    QVERIFY(accessible(child(about, QStringLiteral("Image2")))->state().focused);
    pressKey(Qt::Key(key));
    // take() hands over the recorded calls and empties the record, so later checks see only what
    // came after.
    const QList<FeedbackCall> calls = t->feedback.take();
    // The size is checked before the entry is used, as indexing an empty list would end the whole
    // test program instead of failing one row.
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls[0].title, texts::aboutTitle);
    QVERIFY(calls[0].text.startsWith(QLatin1String("     This program")));
    // Space and Enter on the notepad must leave the About window open. Had the key reached the OK
    // button instead, this and the message check above would tell.
    QVERIFY(findWindow(QStringLiteral("sobre")));
}

// The same frame controls have different object names in each window, so the names come with the
// row. Exercise 2/a stands for the window v02d2, which also serves 2/b.
void tst_accessibility::frame_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("keyTable");
    QTest::addColumn<QString>("charButton");
    QTest::newRow("v02d1") << int(Exercise::Ex1) << "v02d1" << "Label6" << "Command5";
    QTest::newRow("v02d2") << int(Exercise::Ex2a) << "v02d2" << "Label6" << "Command11";
    QTest::newRow("v02d3") << int(Exercise::Ex3) << "v02d3" << "Label3" << "Command9";
    QTest::newRow("v02d4") << int(Exercise::Ex4) << "v02d4" << "Label3" << "Command10";
}

void tst_accessibility::frame()
{
    QFETCH(int, exercise);
    QFETCH(QString, window);
    QFETCH(QString, keyTable);
    QWidget *w = openExercise<QWidget>(*t, Exercise(exercise), window);
    QVERIFY(w);
    QCOMPARE(accessible(w)->role(), QAccessible::Window);
    // Only the start is compared, since each exercise window adds its own number to the base
    // caption; the full titles are checked in the tables of the single exercises.
    QVERIFY(nameOf(w).startsWith(baseTitle));
    QAccessibleInterface *table = accessible(child(w, keyTable));
    QCOMPARE(table->text(QAccessible::Name), QStringLiteral("Accent keys"));
    QCOMPARE(table->text(QAccessible::Description), keyTableReading);
    // The client area has no name here. It gets one when a gap exercise is completed, see
    // completionLeavesFocusOnANamedControl().
    QCOMPARE(nameOf(child(w, QStringLiteral("client"))), QString());

    // A list of the nine keys, each item where its part of the table is drawn, left to right.
    QFETCH(QString, charButton);
    // Shows the table through its Char button, so that the rectangles below belong to a visible
    // widget. Before a run the first button still reads Start, not Restart, so Alt+R means Char
    // alone.
    accessKey(w, Qt::Key_R);
    QCOMPARE(table->role(), QAccessible::List);
    QCOMPARE(table->childCount(), 9);
    const QStringList items{"á: apostrophe key", "é: semicolon",    "í: grave accent",
                            "ó: equals sign",    "ö: zero",         "ő: left bracket",
                            "ú: right bracket",  "ü: hyphen",       "ű: backslash"};
    // Rectangles of accessible interfaces are in screen coordinates, so table and items can be
    // compared directly.
    const QRect whole = table->rect();
    int left = whole.left();
    for (int i = 0; i < 9; ++i) {
        QAccessibleInterface *item = table->child(i);
        QVERIFY(item);
        QCOMPARE(item->role(), QAccessible::ListItem);
        QCOMPARE(item->text(QAccessible::Name), items[i]);
        // Parent and index are the way back up from an item; a reader that starts at the item
        // needs both to find its place in the list.
        QCOMPARE(item->parent(), table);
        QCOMPARE(table->indexOfChild(item), i);
        // Zero is no valid id. Accessibility events name their target by this number, so an item
        // without one could not be announced.
        QVERIFY(QAccessible::uniqueId(item) != 0);
        const QRect r = item->rect();
        QVERIFY2(whole.contains(r), qPrintable(QStringLiteral("item %1").arg(i)));
        QVERIFY(r.left() >= left);
        // Each item must begin at or after the right edge of the one before. QRect::right() is the
        // last column inside the rectangle, so neighbours may touch in that one column but not
        // overlap further.
        left = r.right();
        // The lookup by position must lead back to the very same interface pointer, so the items
        // have to be kept objects and not made anew at each call.
        QCOMPARE(table->childAt(r.center().x(), r.center().y()), item);
    }
    // One past the last index: the answer is null, not a repeat of the last item.
    QVERIFY(!table->child(9));
    QVERIFY(child(w, charButton));
}

// Goes through hidden, shown and hidden again, because Char works as a toggle. A table left in the
// tree while hidden would be read out with nothing on the screen.
void tst_accessibility::keyTableInTreeOnlyWhenShown()
{
    auto *w = openExercise<QWidget>(*t, Exercise::Ex3, QStringLiteral("v02d3"));
    QVERIFY(w);
    QWidget *client = clientOf(w);
    QVERIFY(!treeChildNames(client).contains(QStringLiteral("Label3")));
    accessKey(w, Qt::Key_R);
    QVERIFY(treeChildNames(client).contains(QStringLiteral("Label3")));
    QVERIFY(!accessible(child(w, QStringLiteral("Label3")))->state().invisible);
    accessKey(w, Qt::Key_R);
    QVERIFY(!treeChildNames(client).contains(QStringLiteral("Label3")));
}

// The state before a run. The "" for Image1 and Text1 requires that they have no description yet;
// the rows with four entries do not check it.
void tst_accessibility::ex1_data()
{
    addReadingRows({
        {"v02d1", "", QAccessible::Window, baseTitle + " 1."},
        {"v02d1", "Picture1", QAccessible::Grouping, "Picture"},
        {"v02d1", "Image1", QAccessible::Graphic, "no picture", ""},
        {"v02d1", "Comenzar", QAccessible::Button, "Start"},
        {"v02d1", "Modelo", QAccessible::Button, "Example"},
        {"v02d1", "Plusd1", QAccessible::Button, "Plus"},
        {"v02d1", "Text1", QAccessible::EditableText, "Your sentence", ""},
    });
}

void tst_accessibility::ex1()
{
    QFETCH(Reading, reading);
    QVERIFY(openExercise<v02d1>(*t, Exercise::Ex1, QStringLiteral("v02d1")));
    checkReading(reading);
}

void tst_accessibility::ex1HiddenThingsStayOutOfTheTree()
{
    auto *w = openExercise<v02d1>(*t, Exercise::Ex1, QStringLiteral("v02d1"));
    QVERIFY(w);
    QWidget *client = clientOf(w);
    // One stored picture for each of the 17 sentences, Image2(0) to Image2(16).
    for (int i = 0; i < 17; ++i) {
        auto *store = child<QLabel>(w, QStringLiteral("Image2(%1)").arg(i));
        QVERIFY(store->isHidden());
        // Out of the client area, as before: hiding it changes nothing on the screen.
        QVERIFY(!client->rect().intersects(store->geometry()));
    }
    // Read before Start: the answer box is not in the tree either until a run gives it something
    // to answer.
    const QStringList ready = treeChildNames(client);
    QVERIFY2(!ready.join(u' ').contains(QLatin1String("Image2(")), qPrintable(ready.join(u' ')));
    QVERIFY(!ready.contains(QStringLiteral("Label1")));
    QVERIFY(!ready.contains(QStringLiteral("Text1")));

    // During a run the model sentence waits hidden in Label1; it joins the tree with Solution.
    // The first item, and the one a right answer would show: it is drawn ahead once the window idles.
    t->random.pushIndices({4, 0}, 0, 5);
    // Index 4 is drawn first, out of the range 0 to 5 of a normal run, so the item is "A kulcs a
    // telefon fölött van."
    accessKey(w, Qt::Key_S);
    // The label already holds the answer while hidden. If hiding did not take it out of the tree,
    // a screen reader would give the solution away, which is what the next checks rule out.
    QCOMPARE(child<QLabel>(w, QStringLiteral("Label1"))->text(), ex1Sentences[4]);
    QStringList running = treeChildNames(client);
    QVERIFY(running.contains(QStringLiteral("Text1")));
    QVERIFY(!running.contains(QStringLiteral("Label1")));
    accessKey(w, Qt::Key_L);
    running = treeChildNames(client);
    QVERIFY(running.contains(QStringLiteral("Label1")));
    QCOMPARE(nameOf(child(w, QStringLiteral("Label1"))), ex1Sentences[4]);
    // One typed letter is enough to take the solution away again, from the screen and from the
    // tree.
    typeIntoFocus(QStringLiteral("A"));
    QVERIFY(!treeChildNames(client).contains(QStringLiteral("Label1")));
}

void tst_accessibility::ex1PictureFollowsTheItem()
{
    auto *w = openExercise<v02d1>(*t, Exercise::Ex1, QStringLiteral("v02d1"));
    QVERIFY(w);
    QWidget *picture = child(w, QStringLiteral("Image1"));
    QWidget *box = child(w, QStringLiteral("Text1"));
    // Example shows the picture of item 0 without a run, so its name is known without pushing a
    // random number.
    accessKey(w, Qt::Key_E);
    QCOMPARE(nameOf(picture), ex1Shows[0]);

    accessKey(w, Qt::Key_P);
    // Each number from 0 to 16 appears once, in an order that differs from the list, so a picture
    // name that followed the position in the run instead of the item would fail at the first step.
    const QList<int> order{16, 4, 0, 9, 12, 1, 2, 3, 5, 6, 7, 8, 10, 11, 13, 14, 15};
    t->random.pushIndices(order, 0, 16);
    accessKey(w, Qt::Key_S);
    for (int item : order) {
        QCOMPARE(nameOf(picture), ex1Shows[item]);
        QVERIFY(descriptionOf(picture).contains(QLatin1String("F2")));
        // The box the learner types in says what the picture shows, and its description
        // changes with the picture, so a screen reader says the new one there.
        QCOMPARE(descriptionOf(box), QStringLiteral("The picture shows %1.").arg(ex1Shows[item]));
        // English, never the sentence: no Hungarian letter, no Hungarian word but the two
        // that English shares.
        const QString said = nameOf(picture) + descriptionOf(picture) + descriptionOf(box);
        // The loop names the small letters only; the capitals are covered by the case-insensitive
        // search.
        for (const QChar c : QStringLiteral("áéíóöőúüű"))
            QVERIFY(!said.contains(c, Qt::CaseInsensitive));
        // The full stop is cut off first so that the last word is clean. Words of one or two
        // letters are passed over, since "a" is an English word too. For item 16 this leaves
        // "lépcső", "mellett" and "van" to look for, with "lift" let through.
        for (const QString &word : ex1Sentences[item].chopped(1).split(u' ')) {
            if (word.size() > 2 && word != QLatin1String("taxi") && word != QLatin1String("lift"))
                QVERIFY2(!said.contains(QStringLiteral(" %1 ").arg(word)), qPrintable(word));
        }
        // A right answer followed by Enter brings up the next picture, so the loop's next pass
        // reads the next item.
        typeIntoFocus(englishKeys(ex1Sentences[item]));
        pressKey(Qt::Key_Return);
    }
    QCOMPARE(t->feedback.take(), doneMessage(baseTitle + " 1.", true, 17));
    // After the last item the picture and the description of the box fall back to what they were
    // before the run; an old description would describe a picture that is gone.
    QCOMPARE(nameOf(picture), QStringLiteral("no picture"));
    QCOMPARE(descriptionOf(box), QString());
}

void tst_accessibility::ex1NounHintByKeyboard()
{
    auto *w = openExercise<v02d1>(*t, Exercise::Ex1, QStringLiteral("v02d1"));
    QVERIFY(w);
    // Outside a run F2 does what a click on the picture does: nothing.
    pressKey(Qt::Key_F2);
    QCOMPARE(t->feedback.take(), QList<FeedbackCall>{});
    // Item 2 is chosen because its sentence has three nouns, so the message also shows how several
    // are joined: "telefon, ágy, szekrény".
    t->random.pushIndices({2}, 0, 5);
    accessKey(w, Qt::Key_S);
    QCOMPARE(QApplication::focusWidget(), child(w, QStringLiteral("Text1")));
    pressKey(Qt::Key_F2);
    QCOMPARE(t->feedback.take(), (QList<FeedbackCall>{FeedbackCall::message(
                                     QMessageBox::Information, baseTitle + " 1.",
                                     QStringLiteral("telefon, ágy, szekrény"))}));
    // F2 types nothing into the answer.
    QCOMPARE(child<QLineEdit>(w, QStringLiteral("Text1"))->text(), QString());
}

// Read in the 2/b form of the window, as the title row shows. The "" entries require that stem,
// ending and picture have no description before a run.
void tst_accessibility::ex2_data()
{
    addReadingRows({
        {"v02d2", "", QAccessible::Window, baseTitle + " 2/b."},
        {"v02d2", "Command1", QAccessible::Button, "Start"},
        {"v02d2", "Text1", QAccessible::EditableText, "Stem", ""},
        {"v02d2", "Text2", QAccessible::EditableText, "Ending", ""},
        {"v02d2", "Image1", QAccessible::Graphic, "Pronoun picture", ""},
    });
}

void tst_accessibility::ex2()
{
    QFETCH(Reading, reading);
    QVERIFY(openExercise<v02d2>(*t, Exercise::Ex2b, QStringLiteral("v02d2")));
    checkReading(reading);
}

// Items count through eight verbs for each of three persons: item / 8 is the person and item % 8
// the verb. Item 10 is person 1, verb 2, "te: vár___"; item 21 is person 2, verb 5, "ül" with the
// figure of digit 3. An empty picture column marks the 2/a rows.
void tst_accessibility::ex2DescribesTheItem_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("ending");
    QTest::addColumn<QString>("picture");
    QTest::newRow("2a_en") << int(Exercise::Ex2a) << 0 << "én: áll___" << "";
    QTest::newRow("2a_te") << int(Exercise::Ex2a) << 10 << "te: vár___" << "";
    QTest::newRow("2a_o") << int(Exercise::Ex2a) << 23 << "ő: van___" << "";
    QTest::newRow("2b_en") << int(Exercise::Ex2b) << 3 << "a stick figure whose head is the digit 1: beszél___"
                           << "a stick figure whose head is the digit 1";
    QTest::newRow("2b_te") << int(Exercise::Ex2b) << 15 << "a stick figure whose head is the digit 2: van___"
                           << "a stick figure whose head is the digit 2";
    QTest::newRow("2b_o") << int(Exercise::Ex2b) << 21 << "a stick figure whose head is the digit 3: ül___"
                          << "a stick figure whose head is the digit 3";
}

void tst_accessibility::ex2DescribesTheItem()
{
    QFETCH(int, exercise);
    QFETCH(int, item);
    QFETCH(QString, ending);
    QFETCH(QString, picture);
    auto *w = openExercise<v02d2>(*t, Exercise(exercise), QStringLiteral("v02d2"));
    QVERIFY(w);
    // The range 0 to 23 covers all 24 items; the first draw decides the item that is described.
    t->random.pushIndices({item}, 0, 23);
    accessKey(w, Qt::Key_S);
    QWidget *gap = child(w, QStringLiteral("Text2"));
    // A run starts in the ending box, not in the stem box before it, so the description that
    // matters is the one on Text2.
    QCOMPARE(QApplication::focusWidget(), gap);
    QCOMPARE(descriptionOf(gap), ending);
    QWidget *image = child(w, QStringLiteral("Image1"));
    QCOMPARE(descriptionOf(image), picture);
    // Exactly one of the two is in the tree: the picture in 2/b, the label in 2/a. Both together
    // would say the person twice, none would leave the learner without it.
    QCOMPARE(treeChildNames(clientOf(w)).contains(QStringLiteral("Image1")), !picture.isEmpty());
    QCOMPARE(treeChildNames(clientOf(w)).contains(QStringLiteral("Label1")), picture.isEmpty());
}

// The third member of a Gap marks an ending, read without a blank after its word: "beszél___"
// against "lámpa ___". The gap asked for reads "___" and other open gaps "…", which lets the
// learner hear which one has the focus.
void tst_accessibility::gapSentences_data()
{
    using E = gapreading::Element;
    QTest::addColumn<QList<E>>("elements");
    QTest::addColumn<int>("gap");
    QTest::addColumn<QList<gapreading::GapShows>>("shows");
    QTest::addColumn<QString>("sentence");
    // Two sentences in four pieces of text. The first ends with the piece "." and the next piece
    // starts a new one, although there is no blank between them in the strings.
    const QList<E> ex3Line{{E::Text, "Az asztal lent van, a lámpa "}, {E::Gap, {}}, {E::Text, "."},
                           {E::Text, "A portás"}, {E::Gap, {}}, {E::Text, "van, a sofőr kint."}};
    QTest::newRow("word_before_full_stop") << ex3Line << 0 << QList<gapreading::GapShows>{}
                                           << "Az asztal lent van, a lámpa ___.";
    QTest::newRow("word_inside_sentence") << ex3Line << 1 << QList<gapreading::GapShows>{}
                                          << "A portás ___ van, a sofőr kint.";
    // Three ending gaps, a Stem, and a text that both ends one sentence and starts the next. The
    // leading ".  " belongs to an earlier sentence and must not be read.
    const QList<E> endings{{E::Text, ".  Te beszél"}, {E::Gap, {}, true}, {E::Stem, "francia"},
                           {E::Gap, {}, true}, {E::Text, "?  Én csak magyar"}, {E::Gap, {}, true}, {E::Text, "és"}};
    QTest::newRow("ending_other_gap_open") << endings << 1 << QList<gapreading::GapShows>{}
                                           << "Te beszél… francia___?";
    // The gap asked for is itself locked with "sz" but still reads "___"; only the other gaps show
    // what they hold.
    QTest::newRow("ending_other_gap_locked") << endings << 0 << QList<gapreading::GapShows>{{true, "sz"}, {}}
                                             << "Te beszél___ francia…?";
    // " sz " is trimmed before it joins its word, giving "beszélsz". The list has one entry for
    // three gaps: those without an entry count as open.
    QTest::newRow("locked_one_shows_its_text") << endings << 1 << QList<gapreading::GapShows>{{true, " sz "}}
                                               << "Te beszélsz francia___?";
    // The text ends without a closing mark, and the sentence simply runs to the end of the
    // elements.
    QTest::newRow("sentence_runs_on") << endings << 2 << QList<gapreading::GapShows>{} << "Én csak magyar___ és";
    // A sentence without a gap is read with the sentence before it.
    const QList<E> answered{{E::Text, "Ki beszél"}, {E::Gap, {}}, {E::Text, "itt angol"}, {E::Gap, {}, true},
                            {E::Text, "?  Az újságíró."}, {E::Text, "Ő beszél"}, {E::Gap, {}, true}, {E::Text, "."}};
    // "Az újságíró." has no gap of its own, so nobody would hear it while moving from gap to gap.
    // It is therefore added to the question it answers.
    QTest::newRow("gapless_sentence_joins_the_one_before") << answered << 0 << QList<gapreading::GapShows>{}
                                                           << "Ki beszél ___ itt angol…? Az újságíró.";
    QTest::newRow("next_sentence_keeps_its_own") << answered << 2 << QList<gapreading::GapShows>{}
                                                 << "Ő beszél___.";
    // The line has gaps 0 and 1, so 5 is out of range and gives an empty string.
    QTest::newRow("no_such_gap") << ex3Line << 5 << QList<gapreading::GapShows>{} << "";
    // A sentence ends at any run of blanks after its mark, and nowhere else.
    const QList<E> blanks{{E::Text, "Jó napot!\t\n Hogy"}, {E::Gap, {}}, {E::Text, "van? \r\v\f Kb.5 perc"},
                          {E::Gap, {}}, {E::Text, "."}};
    // "Jó napot!" has no gap and no sentence before it to join, and it is left out. Tab and line
    // feed after the mark count as blanks.
    QTest::newRow("mark_then_tab_newline") << blanks << 0 << QList<gapreading::GapShows>{} << "Hogy ___ van?";
    // The point in "Kb.5" has no blank after it, so it ends nothing and "Kb.5 perc" stays
    // together.
    QTest::newRow("mark_without_blank_runs_on") << blanks << 1 << QList<gapreading::GapShows>{}
                                                << "Kb.5 perc ___.";
}

void tst_accessibility::gapSentences()
{
    QFETCH(QList<gapreading::Element>, elements);
    QFETCH(int, gap);
    QFETCH(QList<gapreading::GapShows>, shows);
    QFETCH(QString, sentence);
    QCOMPARE(gapreading::sentenceAround(elements, gap, shows), sentence);
}

// The gap is counted from 0 and spoken from 1, so 3 of 12 becomes "gap 4 of 12". Text in an open
// gap is not part of the name; a locked gap says its trimmed text, or "left empty" where it holds
// none.
void tst_accessibility::gapNames_data()
{
    QTest::addColumn<int>("gap");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("name");
    QTest::newRow("open") << 3 << 12 << false << "" << "gap 4 of 12";
    QTest::newRow("open_with_text") << 0 << 22 << false << "xy" << "gap 1 of 22";
    QTest::newRow("done") << 0 << 12 << true << " fent " << "gap 1 of 12, done: fent";
    QTest::newRow("done_empty") << 9 << 22 << true << "" << "gap 10 of 22, done: left empty";
}

void tst_accessibility::gapNames()
{
    QFETCH(int, gap);
    QFETCH(int, count);
    QFETCH(bool, locked);
    QFETCH(QString, text);
    QFETCH(QString, name);
    QCOMPARE(gapreading::gapName(gap, count, {locked, text}), name);
}

// Readings of both gap windows before a run, when all gaps are open: the gap itself is "___" and
// its neighbours "…". Gap 6 of exercise 4 has an added sentence, because its answer also needs a
// change in the stem field before it.
void tst_accessibility::gapFill_data()
{
    addReadingRows({
        {"v02d3", "", QAccessible::Window, baseTitle + " 3."},
        {"v02d3", "Text1(0)", QAccessible::EditableText, "gap 1 of 12", "Az asztal lent van, a lámpa ___."},
        {"v02d3", "Text1(1)", QAccessible::EditableText, "gap 2 of 12", "A portás ___ van, a sofőr kint."},
        {"v02d3", "Text1(2)", QAccessible::EditableText, "gap 3 of 12", "A taxi itt van, a szálloda ___."},
        {"v02d3", "Text1(3)", QAccessible::EditableText, "gap 4 of 12",
         "A szék az asztal ___, a lámpa az asztal …, a táska az asztal … van."},
        {"v02d3", "Text1(11)", QAccessible::EditableText, "gap 12 of 12",
         "Az asztal az ablak …, a kép az ablak …, a szekrény az ablak és az ajtó ___ van."},
        {"v02d3", "Command1", QAccessible::Button, "Start"},
        {"v02d3", "Command2", QAccessible::Button, "Next"},
        {"v02d3", "Label1(2)", QAccessible::StaticText, "A portás"},
        {"v02d4", "", QAccessible::Window, baseTitle + " 4."},
        {"v02d4", "Text1(0)", QAccessible::EditableText, "gap 1 of 22", "Én Nagy János ___."},
        {"v02d4", "Text1(1)", QAccessible::EditableText, "gap 2 of 22", "Nem ül___."},
        {"v02d4", "Text1(4)", QAccessible::EditableText, "gap 5 of 22", "Te beszél___ francia…?"},
        {"v02d4", "Text1(5)", QAccessible::EditableText, "gap 6 of 22", "Te beszél… francia___?"
                                                                          " The word before the gap changes too: it is in the field just before the gap, Shift+Tab."},
        {"v02d4", "Text1(9)", QAccessible::EditableText, "gap 10 of 22", "Ki beszél ___ itt angol…? Az újságíró."},
        {"v02d4", "Text1(16)", QAccessible::EditableText, "gap 17 of 22", "Hol ___ Péter?"},
        {"v02d4", "Text1(21)", QAccessible::EditableText, "gap 22 of 22", "Siet___."},
        {"v02d4", "Text2", QAccessible::EditableText, "stem of gap 6 of 22",
         "The word that gap 6 completes, read together with it; change it where the ending needs it."},
    });
}

void tst_accessibility::gapFill()
{
    QFETCH(Reading, reading);
    // The window's name decides which exercise to open, as the rows of both share this one
    // function.
    const bool ex3 = QLatin1String(reading.window) == QLatin1String("v02d3");
    QVERIFY(openExercise<QWidget>(*t, ex3 ? Exercise::Ex3 : Exercise::Ex4, QString::fromLatin1(reading.window)));
    checkReading(reading);
    QWidget *control = controlOf(reading);
    // Holds for the edit fields only: before Start they can already take the focus, so the learner
    // can read through the text first. Buttons and labels are skipped.
    if (qobject_cast<QLineEdit *>(control)) {
        QVERIFY(accessible(control)->state().focusable);
        QVERIFY(!accessible(control)->state().disabled);
    }
}

// The orders are written out by hand, as they cannot be derived from the numbers: in v02d3
// Label1(18) comes before Label1(17), and Text2 of v02d4 stands between gaps 4 and 5.
void tst_accessibility::gapTreeFollowsReadingOrder_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("text");
    QTest::newRow("v02d3") << int(Exercise::Ex3) << "v02d3"
                           << QStringList{"Label2(0)", "Label2(1)", "Label1(0)", "Text1(0)", "Label1(1)",
                                          "Label1(2)", "Text1(1)", "Label1(3)", "Label1(4)", "Text1(2)",
                                          "Label1(5)", "Label2(2)", "Label1(6)", "Text1(3)", "Label1(7)",
                                          "Text1(4)", "Label1(8)", "Label1(9)", "Text1(5)", "Label5",
                                          "Label1(10)", "Text1(6)", "Label1(11)", "Text1(7)", "Label1(12)",
                                          "Label6", "Text1(8)", "Label1(13)", "Label1(14)", "Text1(9)",
                                          "Label1(15)", "Text1(10)", "Label1(16)", "Label1(18)", "Text1(11)",
                                          "Label1(17)"};
    QTest::newRow("v02d4") << int(Exercise::Ex4) << "v02d4"
                           << QStringList{"Label2(0)", "Label1(0)", "Text1(0)", "Label1(1)", "Text1(1)",
                                          "Label1(2)", "Text1(2)", "Label1(3)", "Label1(4)", "Text1(3)",
                                          "Label1(5)", "Text1(4)", "Text2", "Text1(5)", "Label1(6)"};
}

void tst_accessibility::gapTreeFollowsReadingOrder()
{
    QFETCH(int, exercise);
    QFETCH(QString, window);
    QFETCH(QStringList, text);
    QWidget *w = openExercise<QWidget>(*t, Exercise(exercise), window);
    QVERIFY(w);
    QStringList tree;
    // Only the pieces of the text are kept; buttons and other frame controls are dropped, and
    // their places are checked separately below.
    for (const QString &name : treeChildNames(clientOf(w))) {
        if (name.startsWith(QLatin1String("Label1")) || name.startsWith(QLatin1String("Label2"))
            || name.startsWith(QLatin1String("Text")) || name == QLatin1String("Label5")
            || name == QLatin1String("Label6"))
            tree << name;
    }
    // Just the first part of the tree, as long as the row's list, is compared. The list for v02d4
    // can therefore stop at Label1(6).
    QCOMPARE(tree.mid(0, text.size()), text);
    // The frame's controls keep their places before the text, the engine's buttons after it.
    const QStringList all = treeChildNames(clientOf(w));
    QVERIFY(all.indexOf(QStringLiteral("Command3")) < all.indexOf(QStringLiteral("Label2(0)")));
    QVERIFY(all.indexOf(QStringLiteral("Text1(11)")) < all.indexOf(QStringLiteral("Command1")));
}

void tst_accessibility::lockedGapSaysWhatItHolds()
{
    auto *w = openExercise<QWidget>(*t, Exercise::Ex3, QStringLiteral("v02d3"));
    QVERIFY(w);
    accessKey(w, Qt::Key_S);
    QWidget *gap0 = child(w, QStringLiteral("Text1(0)"));
    QWidget *gap1 = child(w, QStringLiteral("Text1(1)"));
    QCOMPARE(QApplication::focusWidget(), gap0);
    typeIntoFocus(QStringLiteral("fent"));
    pressKey(Qt::Key_Return);
    QCOMPARE(nameOf(gap0), QStringLiteral("gap 1 of 12, done: fent"));
    // A right answer locks the gap by disabling it, so it no longer takes the focus and Enter
    // moves on to the next one.
    QVERIFY(accessible(gap0)->state().disabled);
    QCOMPARE(QApplication::focusWidget(), gap1);
    QVERIFY(accessible(gap1)->state().focused);
    QCOMPARE(nameOf(gap1), QStringLiteral("gap 2 of 12"));

    // A locked neighbour reads with its answer in the other gaps' sentences.
    for (int k = 1; k <= 4; ++k) {
        // Fills gaps 1 to 4, after which gap 5 has the focus. Its sentence also holds gaps 3 and
        // 4, now locked with "mellett" and "fölött".
        typeIntoFocus(englishKeys(ex3Answers[k]));
        pressKey(Qt::Key_Return);
    }
    QCOMPARE(descriptionOf(child(w, QStringLiteral("Text1(5)"))),
             QStringLiteral("A szék az asztal mellett, a lámpa az asztal fölött, a táska az asztal ___ van."));
    // A wrong answer leaves the name as it was.
    typeIntoFocus(QStringLiteral("x"));
    pressKey(Qt::Key_Return);
    QCOMPARE(t->feedback.take(), (QList<FeedbackCall>{FeedbackCall::beep(),
                                                      FeedbackCall::message(QMessageBox::Warning,
                                                                            baseTitle + " 3.", texts::wrong)}));
    // Without "done", so the name tells a tried gap from a solved one.
    QCOMPARE(nameOf(child(w, QStringLiteral("Text1(5)"))), QStringLiteral("gap 6 of 12"));
}

void tst_accessibility::stemFieldBeforeGap5InTabOrder()
{
    auto *w = openExercise<QWidget>(*t, Exercise::Ex4, QStringLiteral("v02d4"));
    QVERIFY(w);
    QWidget *gap4 = child(w, QStringLiteral("Text1(4)"));
    QWidget *stem = child(w, QStringLiteral("Text2"));
    QWidget *gap5 = child(w, QStringLiteral("Text1(5)"));
    // The stem field is part of the answer to gap 5 and has to be passed on the way there; both
    // the chain itself and real Tab keys are tested.
    QCOMPARE(gap4->nextInFocusChain(), stem);
    QCOMPARE(stem->nextInFocusChain(), gap5);
    gap4->setFocus(Qt::TabFocusReason);
    pressKey(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), stem);
    pressKey(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), gap5);
    pressKey(Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), stem);
    // After the last gap the engine's buttons, then round to the window's first control.
    QWidget *last = child(w, QStringLiteral("Text1(21)"));
    QCOMPARE(last->nextInFocusChain(), child(w, QStringLiteral("Command1")));
}

void tst_accessibility::completionLeavesFocusOnANamedControl()
{
    auto *w = openExercise<QWidget>(*t, Exercise::Ex3, QStringLiteral("v02d3"));
    QVERIFY(w);
    accessKey(w, Qt::Key_S);
    for (const QString &answer : ex3Answers) {
        typeIntoFocus(englishKeys(answer));
        pressKey(Qt::Key_Return);
    }
    // The gap exercises end without a beep, so the message is the only call in the list.
    QCOMPARE(t->feedback.take(), (QList<FeedbackCall>{FeedbackCall::message(QMessageBox::Critical,
                                                                            baseTitle + " 3.", texts::completed, cleanRun(12, "gaps"))}));
    QWidget *focus = QApplication::focusWidget();
    // With all gaps locked no field is left to hold the focus. It goes to the client area, which
    // takes a name for the occasion so that the reader has something to say.
    QCOMPARE(focus, clientOf(w));
    QCOMPARE(nameOf(focus), QStringLiteral("Exercise completed: 12 of 12 gaps right"));
    QVERIFY(accessible(focus)->state().focused);
    // Restart opens the gaps again, and the names say so. Alt+R is shared with Char: it
    // moves the focus between the two, and Space presses the one that has it.
    QPushButton *restart = child<QPushButton>(w, QStringLiteral("Command1"));
    // At most two presses: Alt+R may land on Char first and on Restart the second time. The bound
    // keeps the test from looping forever if Restart is never reached.
    for (int i = 0; i < 2 && QApplication::focusWidget() != restart; ++i)
        accessKey(w, Qt::Key_R);
    QCOMPARE(QApplication::focusWidget(), restart);
    pressKey(Qt::Key_Space);
    QCOMPARE(QApplication::focusWidget(), child(w, QStringLiteral("Text1(0)")));
    QCOMPARE(nameOf(child(w, QStringLiteral("Text1(0)"))), QStringLiteral("gap 1 of 12"));
    // Restart also takes back the name, or the client area would go on saying that the exercise is
    // completed.
    QCOMPARE(nameOf(clientOf(w)), QString());
}

void tst_accessibility::keyboardOnlyEx1_data()
{
    QTest::addColumn<bool>("plus");
    QTest::newRow("normal") << false;
    QTest::newRow("plus") << true;
}

void tst_accessibility::keyboardOnlyEx1()
{
    QFETCH(bool, plus);
    QWidget *w = openFromMenu(Qt::Key_1, QStringLiteral("v02d1"));
    QVERIFY(w);
    if (plus)
        accessKey(w, Qt::Key_P);
    // Both lists hold each item of their run once: 0 to 16 with Plus, 0 to 5 without. The first
    // entry is 5 or 3, and the expected hint further down depends on it.
    const QList<int> order = plus ? QList<int>{5, 16, 0, 3, 8, 1, 2, 4, 6, 7, 9, 10, 11, 12, 13, 14, 15}
                                  : QList<int>{3, 0, 5, 1, 4, 2};
    t->random.pushIndices(order, 0, plus ? 16 : 5);
    accessKey(w, Qt::Key_S);
    for (int item : order) {
        // Lower-case start and no full stop: the corrections' warnings, then the next picture.
        QString keys = englishKeys(ex1Sentences[item]);
        if (item == order.first()) {
            // The accents are mapped before this, so toLower only changes the letters and
            // chopped(1) takes off the full stop. Item 3 is typed as "a taxi'llom's a p'lyaudvar
            // el[tt van".
            keys = keys.toLower().chopped(1);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        }
        typeIntoFocus(keys);
        pressKey(Qt::Key_Return);
    }
    const QString title = baseTitle + " 1.";
    // The nouns of the first item in the run: item 5 with Plus, item 3 without. Both have to
    // change if the order above does.
    const QString hint = plus ? QStringLiteral("fa, ház") : QStringLiteral("taxiállomás, pályaudvar");
    // In the order they happen: the hint from F2 before typing, then one beep and the two warnings
    // for the first answer. That answer still counts as right, since the summary at the end speaks
    // of 0 wrong tries.
    QList<FeedbackCall> expected{
        FeedbackCall::message(QMessageBox::Information, title, hint),
        FeedbackCall::beep(),
        FeedbackCall::message(QMessageBox::Warning, title, texts::capitals),
        FeedbackCall::message(QMessageBox::Warning, title, texts::fullStop),
    };
    expected << doneMessage(title, true, plus ? 17 : 6);
    QCOMPARE(t->feedback.take(), expected);
    QCOMPARE(child<QPushButton>(w, QStringLiteral("Comenzar"))->text(), texts::restart);
    QCOMPARE(QApplication::focusWidget(), child(w, QStringLiteral("Text1")));
    QCOMPARE(nameOf(QApplication::focusWidget()), QStringLiteral("Your sentence"));
}

void tst_accessibility::keyboardOnlyEx2_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("2a") << int(Qt::Key_A) << " 2/a.";
    QTest::newRow("2b") << int(Qt::Key_B) << " 2/b.";
}

void tst_accessibility::keyboardOnlyEx2()
{
    QFETCH(int, key);
    QFETCH(QString, suffix);
    QWidget *w = openFromMenu(Qt::Key(key), QStringLiteral("v02d2"));
    QVERIFY(w);
    QList<int> order;
    // Downwards from 23 to 0, so the third person comes first and the two items that need a new
    // stem, 15 and 7, are met in the middle of the run.
    for (int n = 23; n >= 0; --n)
        order << n;
    t->random.pushIndices(order, 0, 23);
    accessKey(w, Qt::Key_S);
    // First person endings by verb, item % 8. The last one is empty because that verb is "van",
    // whose whole form is typed in the stem box instead.
    const QStringList first{"ok", "ok", "ok", "ek", "ek", "ök", "ök", ""};
    for (int item : order) {
        QCOMPARE(QApplication::focusWidget(), child(w, QStringLiteral("Text2")));
        if (item == 7 || item == 15) {
            // The forms of "van": back to the stem box, and the whole word there.
            pressKey(Qt::Key_Backtab);
            QCOMPARE(QApplication::focusWidget(), child(w, QStringLiteral("Text1")));
            // Selects the whole stem, so the typed word replaces "van" instead of being added to
            // it.
            pressKey(Qt::Key_A, Qt::ControlModifier);
            typeIntoFocus(item == 7 ? QStringLiteral("vagyok") : QStringLiteral("vagy"));
        } else {
            // Item 13 is person 1 and gets "sz"; item 4 is person 0 and gets first[4], "ek"; items
            // from 16 up are person 2 and get no ending. That includes item 23, where "van" is
            // already right.
            const int person = item / 8;
            typeIntoFocus(englishKeys(person == 0 ? first[item % 8] : person == 1 ? QStringLiteral("sz") : QString()));
        }
        // Enter checks the item from either box, so the two "van" items need no way back to the
        // ending box.
        pressKey(Qt::Key_Return);
    }
    QCOMPARE(t->feedback.take(), doneMessage(baseTitle + suffix, false, 24));
    QPushButton *restart = child<QPushButton>(w, QStringLiteral("Command1"));
    QCOMPARE(restart->text(), texts::restart);
    // The focus waits on the window, so that one more Enter keeps the 24 solved forms;
    // Restart is still one access key away.
    QCOMPARE(QApplication::focusWidget(), child(w, QStringLiteral("client")));
    pressKey(Qt::Key_Return);
    QCOMPARE(t->feedback.take(), QList<FeedbackCall>{});
    QVERIFY(restart->isEnabled());
    // The label still holds its text after the extra Enter, which shows that no new run has
    // started.
    QVERIFY(!child<QLabel>(w, QStringLiteral("Label3"))->text().isEmpty());
    QCOMPARE(nameOf(restart), QStringLiteral("Restart"));
}

void tst_accessibility::keyboardOnlyEx3()
{
    QWidget *w = openFromMenu(Qt::Key_3, QStringLiteral("v02d3"));
    QVERIFY(w);
    accessKey(w, Qt::Key_S);
    // Gap 9 first by Tab from gap 0 (each empty gap is left unchecked), then the rest in order.
    for (int k = 0; k < 9; ++k)
        pressKey(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), child(w, QStringLiteral("Text1(9)")));
    typeIntoFocus(englishKeys(QStringLiteral("alatt")));
    pressKey(Qt::Key_Return);
    QCOMPARE(nameOf(child(w, QStringLiteral("Text1(9)"))), QStringLiteral("gap 10 of 12, done: alatt"));
    // The focus goes on from the gap just solved, past the last one and round to 0. Gap 9 is
    // locked and does not come up again, so gap 8 is the last.
    for (int k : {10, 11, 0, 1, 2, 3, 4, 5, 6, 7, 8}) {
        QCOMPARE(QApplication::focusWidget(), child(w, QStringLiteral("Text1(%1)").arg(k)));
        typeIntoFocus(englishKeys(ex3Answers[k]));
        pressKey(Qt::Key_Return);
    }
    QCOMPARE(t->feedback.take(), (QList<FeedbackCall>{FeedbackCall::message(QMessageBox::Critical,
                                                                            baseTitle + " 3.", texts::completed, cleanRun(12, "gaps"))}));
    QCOMPARE(child<QPushButton>(w, QStringLiteral("Command1"))->text(), texts::restart);
}

void tst_accessibility::keyboardOnlyEx4()
{
    QWidget *w = openFromMenu(Qt::Key_4, QStringLiteral("v02d4"));
    QVERIFY(w);
    accessKey(w, Qt::Key_S);
    for (int k = 0; k < ex4Answers.size(); ++k) {
        QCOMPARE(QApplication::focusWidget(), child(w, QStringLiteral("Text1(%1)").arg(k)));
        // The stem must be right before gap 5 is confirmed: "francia" becomes "franciá", and with
        // the ending "ul" the word is "franciául".
        if (k == 5) {
            // The stem field just before the gap: its last letter lengthened, back to the gap.
            pressKey(Qt::Key_Backtab);
            QCOMPARE(QApplication::focusWidget(), child(w, QStringLiteral("Text2")));
            pressKey(Qt::Key_End);
            pressKey(Qt::Key_Backspace);
            typeIntoFocus(englishKeys(QStringLiteral("á")));
            pressKey(Qt::Key_Tab);
            // The description follows the edited stem at once, before any Enter, and shows
            // "beszélsz" because gap 4 is already locked with "sz".
            QCOMPARE(descriptionOf(child(w, QStringLiteral("Text1(5)"))), QStringLiteral("Te beszélsz franciá___? The word before the gap changes too: it is in the field just before the gap, Shift+Tab."));
        }
        typeIntoFocus(englishKeys(ex4Answers[k]));
        // For the empty answers nothing has been typed, and Enter alone confirms the gap.
        pressKey(Qt::Key_Return);
    }
    QCOMPARE(t->feedback.take(), (QList<FeedbackCall>{FeedbackCall::message(QMessageBox::Critical,
                                                                            baseTitle + " 4.", texts::completed, cleanRun(22, "gaps"))}));
    // The changed stem stays in its field after the run; completing the exercise does not put the
    // first form back.
    QCOMPARE(child<QLineEdit>(w, QStringLiteral("Text2"))->text(), QStringLiteral("franciá"));
    QCOMPARE(nameOf(child(w, QStringLiteral("Text1(5)"))), QStringLiteral("gap 6 of 22, done: ul"));
    QCOMPARE(nameOf(child(w, QStringLiteral("Text1(9)"))), QStringLiteral("gap 10 of 22, done: left empty"));
}

// Makes the main function that creates the application object and runs the slots. The .moc file
// has to be included after it, as the Q_OBJECT class is defined in this .cpp and not in a header.
QTEST_MAIN(tst_accessibility)
#include "tst_accessibility.moc"
