// The frame that the exercise windows share, as each window shows it: load state, caption,
// client area, Char, OnTop, Help, Close, the go-to buttons and the title-bar close box.
#include "ui/alap.h"
#include "ui/frame/exerciseframe.h"
#include "ui/sobre.h"
#include "testapp.h"
#include "texts.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

namespace {


// These constants are built from top to bottom, so this one must stand above the help texts that
// use it, and those above frames, which copies them.
const QString crLf = QStringLiteral("\r\n");
// howTo compares the whole message, so the breaks count: a single one after the opening text and a
// blank line before the part about Char.
const QString pictureHelp = texts::helpStart + crLf + texts::helpPicture + crLf + crLf + texts::helpChar;
const QString oneGapHelp = texts::helpOneGap + crLf + crLf + texts::helpChar;
const QString anyGapHelp = texts::helpAnyGap + crLf + crLf + texts::helpChar;

// What one window's frame looks like; rows for further windows add one of these.
struct FrameRow {
    const char *window;
    Exercise exercise;
    const char *suffix;
    // The position in this array is the button number used throughout: goToKeys, targets and
    // texts::goToButtons follow the same order, so reordering one means reordering all four.
    std::array<const char *, 5> goTo; // "&1", "2&a", "2&b", "&3", "&4"
    // Runs from 0 to 4. load expects this button alone to be disabled, and goTo_data makes no row
    // for it.
    int own;                          // index of the go-to button disabled at opening
    // When true, goTo_data leaves out buttons 1 and 2, because pressing them does not replace the
    // window.
    bool modeButtons;                 // "2&a" and "2&b" switch modes inside the window
    const char *closeName;
    const char *startName;   // the exercise's Start button, which starts a run
    const char *focusAtLoad; // where the focus is once the window has opened
    const char *charName;
    const char *keyTableName;
    QRect keyTablePlace;
    bool keyTableWraps;
    QString onTopCaption;
    const char *optionsName;
    // Tested by its first character, so a row without a box needs "" and not a null pointer.
    const char *answerBox; // the box Char puts the focus into, "" for none
    QString help;
    const char *menuButton; // the main menu's button that opens the window
    // Inclusive: 5 means a draw from six items, 0 to 5. The rows for 3 and 4 leave it out and keep
    // -1.
    int lastItem = -1;      // Start draws an item from 0 to this; -1: no draw
};

// Tests refer to an entry by its position. The window v02d2 has two entries, one for each mode,
// with the same control names but a different suffix, own button and menu button.
const QList<FrameRow> frames{
    {.window = "v02d1", .exercise = Exercise::Ex1, .suffix = " 1.",
     .goTo = {"Command6", "Command1", "Command2", "Command3", "Command4"}, .own = 0, .modeButtons = false,
     .closeName = "Cerrar", .startName = "Comenzar", .focusAtLoad = "Comenzar", .charName = "Command5",
     .keyTableName = "Label6", .keyTablePlace = QRect(16, 360, 593, 25), .keyTableWraps = false,
     .onTopCaption = texts::onTopO, .optionsName = "mnuOpciones", .answerBox = "Text1", .help = pictureHelp,
     .menuButton = "Button1", .lastItem = 5},
    {.window = "v02d2", .exercise = Exercise::Ex2a, .suffix = " 2/a.",
     .goTo = {"Command10", "Command5", "Command6", "Command7", "Command8"}, .own = 1, .modeButtons = true,
     .closeName = "Command3", .startName = "Command1", .focusAtLoad = "Command1", .charName = "Command11",
     .keyTableName = "Label6", .keyTablePlace = QRect(16, 360, 593, 25), .keyTableWraps = true,
     .onTopCaption = texts::onTopT, .optionsName = "mnuOptions", .answerBox = "Text2", .help = oneGapHelp,
     .menuButton = "Button2", .lastItem = 23},
    {.window = "v02d2", .exercise = Exercise::Ex2b, .suffix = " 2/b.",
     .goTo = {"Command10", "Command5", "Command6", "Command7", "Command8"}, .own = 2, .modeButtons = true,
     .closeName = "Command3", .startName = "Command1", .focusAtLoad = "Command1", .charName = "Command11",
     .keyTableName = "Label6", .keyTablePlace = QRect(16, 360, 593, 25), .keyTableWraps = true,
     .onTopCaption = texts::onTopT, .optionsName = "mnuOptions", .answerBox = "Text2", .help = oneGapHelp,
     .menuButton = "AniPushButton1", .lastItem = 23},
    {.window = "v02d3", .exercise = Exercise::Ex3, .suffix = " 3.",
     .goTo = {"Command5", "Command6", "Command7", "Command10", "Command8"}, .own = 3, .modeButtons = false,
     .closeName = "Command3", .startName = "Command1", .focusAtLoad = "Text1(0)", .charName = "Command9",
     .keyTableName = "Label3", .keyTablePlace = QRect(8, 360, 593, 25), .keyTableWraps = false,
     .onTopCaption = texts::onTopT, .optionsName = "mnuOptions", .answerBox = "", .help = anyGapHelp,
     .menuButton = "Button3"},
    {.window = "v02d4", .exercise = Exercise::Ex4, .suffix = " 4.",
     .goTo = {"Command5", "Command6", "Command7", "Command8", "Command9"}, .own = 4, .modeButtons = false,
     .closeName = "Command3", .startName = "Command1", .focusAtLoad = "Text1(0)", .charName = "Command10",
     .keyTableName = "Label3", .keyTablePlace = QRect(16, 360, 593, 25), .keyTableWraps = false,
     .onTopCaption = texts::onTopT, .optionsName = "mnuOptions", .answerBox = "", .help = anyGapHelp,
     .menuButton = "Button4"},
};


// The access keys of the go-to buttons "&1", "2&a", "2&b", "&3", "&4".
const std::array<Qt::Key, 5> goToKeys{Qt::Key_1, Qt::Key_A, Qt::Key_B, Qt::Key_3, Qt::Key_4};

// The suffix is part of the name because v02d2 alone would stand for two rows. For " 2/a." the
// slash and the dot go and the space becomes an underscore, giving "v02d2_2a".
QByteArray rowName(const FrameRow &f)
{
    return QByteArray(f.window) + QByteArray(f.suffix).replace('/', "").replace('.', "").replace(' ', '_');
}

// Shared by the data slots that run once for each entry of frames. Only the index travels as test
// data; the test reads the entry back with frames.at(row).
void addFrameRows()
{
    // Name and type must match QFETCH(int, row) in the tests.
    QTest::addColumn<int>("row");
    for (int i = 0; i < frames.size(); ++i)
        QTest::newRow(rowName(frames.at(i)).constData()) << i;
}

// What must be found after a go-to button has been pressed, whichever window it was pressed in.
struct Target {
    Exercise exercise;
    const char *window;
    const char *suffix;
    // 0 means that opening this target does not set ConjMode, so goTo then expects the earlier
    // value.
    qint16 conjMode;
    const char *disabledThere; // the button of the target that the opening disables
};

// Indexed by go-to button number, not by row of frames. Button 2, for example, must lead to v02d2
// with the suffix " 2/b.", ConjMode 3 and Command6 disabled.
const std::array<Target, 5> targets{{
    {.exercise = Exercise::Ex1, .window = "v02d1", .suffix = " 1.", .conjMode = 0, .disabledThere = "Command6"},
    {.exercise = Exercise::Ex2a, .window = "v02d2", .suffix = " 2/a.", .conjMode = 2, .disabledThere = "Command5"},
    {.exercise = Exercise::Ex2b, .window = "v02d2", .suffix = " 2/b.", .conjMode = 3, .disabledThere = "Command6"},
    {.exercise = Exercise::Ex3, .window = "v02d3", .suffix = " 3.", .conjMode = 0, .disabledThere = "Command10"},
    {.exercise = Exercise::Ex4, .window = "v02d4", .suffix = " 4.", .conjMode = 0, .disabledThere = "Command9"},
}};


} // namespace

// Runs each check against the windows listed in frames. A data slot supplies the row, the test
// opens that window through open(), which fills t, w and m_row, and the small lookup helpers then
// find controls by the names in that row. They are therefore usable only after open() has
// succeeded. Qt Test calls cleanup() after every data row, and there the application is finished
// and unexpected beeps or boxes make the test fail.
class tst_frame : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setUpTestApplication(); }
    void cleanup();

    void opensFromMainMenu_data() { addFrameRows(); }
    void opensFromMainMenu();
    void load_data() { addFrameRows(); }
    void load();
    void onTopTwice_data() { addFrameRows(); }
    void onTopTwice();
    void charShowsAndHides_data() { addFrameRows(); }
    void charShowsAndHides();
    void howTo_data() { addFrameRows(); }
    void howTo();
    void about_data() { addFrameRows(); }
    void about();
    void closeGoesToFreshMenu_data() { addFrameRows(); }
    void closeGoesToFreshMenu();
    void titleBarCloseLeavesNoMenu_data() { addFrameRows(); }
    void titleBarCloseLeavesNoMenu();
    void goTo_data();
    void goTo();
    void reopenedFrameIsFresh_data() { addFrameRows(); }
    void reopenedFrameIsFresh();

private:
    bool open(int row);
    // Gives null when no button has this name, which lets load() report the missing name itself.
    QPushButton *button(const char *name) const { return w->findChild<QPushButton *>(QLatin1String(name)); }
    // The frame's controls of the window open in this test, by the names its row gives.
    const FrameRow &row() const { return frames.at(m_row); }
    // Without an argument it searches w; goTo passes the window that has replaced it.
    QLabel *keyTable(QWidget *window = nullptr) const;
    QPushButton *charButton() const { return child<QPushButton>(w, QLatin1String(row().charName)); }
    QPushButton *closeButton() const { return child<QPushButton>(w, QLatin1String(row().closeName)); }
    QPushButton *goToButton(int i) const { return child<QPushButton>(w, QLatin1String(row().goTo[std::size_t(i)])); }
    QAction *action(const char *name, QWidget *window = nullptr) const
    {
        return child<QAction>(window ? window : w, QLatin1String(name));
    }
    QMenu *menu(const char *name) const { return child<QMenu>(w, QLatin1String(name)); }
    // A run in progress: Start, with the item it draws scripted.
    void startRun()
    {
        // The script has to be in place before the click, since the click is handled at once and
        // the draw happens in it.
        if (row().lastItem >= 0)
            t->random.pushIndices({0}, 0, row().lastItem);
        QTest::mouseClick(button(row().startName), Qt::LeftButton);
    }

    // Set by open() only. opensFromMainMenu does not go through it, so row() and the helpers built
    // on it do not describe its window.
    int m_row = 0;

    std::unique_ptr<TestApp> t;
    // Not owned here. It must not be used once a click or a close has got rid of the window.
    ExerciseFrame *w = nullptr;
};

// Runs after a failed test too, so the next row starts with w at null.
void tst_frame::cleanup()
{
    w = nullptr;
    // Every beep and box must have been expected.
    QCOMPARE(finishTest(t), QStringList{});
}

bool tst_frame::open(int row)
{
    // An application made by the test itself is kept, so a main menu shown beforehand is still
    // there. It also lets reopenedFrameIsFresh open twice in the same application.
    if (!t)
        t = std::make_unique<TestApp>();
    const FrameRow &f = frames.at(row);
    m_row = row;
    w = openExercise<ExerciseFrame>(*t, f.exercise, QLatin1String(f.window), t->app.mainMenu());
    // The pointer becomes a bool: false when no window came up, which the callers check with
    // QVERIFY.
    return w;
}

QLabel *tst_frame::keyTable(QWidget *window) const
{
    if (!window)
        return child<QLabel>(w, QLatin1String(row().keyTableName));
    // row() still describes the window the test started from, so the label's name is looked up by
    // the other window's object name. Going from 1 to 3, row() would give "Label6" while v02d3
    // calls it "Label3". For v02d2 the first entry matches, which is enough because both entries
    // name the same label.
    for (const FrameRow &f : frames) {
        if (window->objectName() == QLatin1String(f.window))
            return child<QLabel>(window, QLatin1String(f.keyTableName));
    }
    return nullptr;
}

void tst_frame::opensFromMainMenu()
{
    QFETCH(int, row);
    const FrameRow &f = frames.at(row);
    // open() is not used here, since the click on the menu's button must do the opening.
    t = std::make_unique<TestApp>();
    t->app.module().AboutSeen = 1;
    t->app.showMainMenu();
    alap *menu = t->app.mainMenu();
    QVERIFY(menu);
    auto *b = menu->findChild<QPushButton *>(QLatin1String(f.menuButton));
    QVERIFY(b);
    QTest::mouseClick(b, Qt::LeftButton);
    // Objects given to deleteLater go only when this event is delivered, and no event loop runs
    // between the click and the checks. Without this line a closed window could still be found.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(openWindowNames(), (QStringList{QStringLiteral("hatter"), QLatin1String(f.window)}));
    w = findWindow<ExerciseFrame>(QLatin1String(f.window));
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), baseTitle + QLatin1String(f.suffix));
}

void tst_frame::load()
{
    QFETCH(int, row);
    const FrameRow &f = frames.at(row);
    QVERIFY(open(row));
    const QString title = baseTitle + QLatin1String(f.suffix);
    QCOMPARE(w->windowTitle(), title);
    QCOMPARE(t->app.module().TitleText, title);
    QVERIFY(isCentred(w));
    QVERIFY(isTopMost(w));
    QVERIFY(action("mnuOntop")->isChecked());
    QCOMPARE(action("mnuOntop")->text(), f.onTopCaption);
    QCOMPARE(menu(f.optionsName)->title(), texts::options);
    // The lists are compared whole, so an extra entry, a missing one or another order fails.
    QCOMPARE(menu(f.optionsName)->actions(), QList<QAction *>{action("mnuOntop")});
    QCOMPARE(action("mnuHow")->text(), texts::howTo);
    QCOMPARE(action("mnuAbout")->text(), texts::about);
    QCOMPARE(menu("mnuHelp")->title(), QStringLiteral("&Help"));
    QCOMPARE(menu("mnuHelp")->actions(), (QList<QAction *>{action("mnuHow"), action("mnuAbout")}));
    QCOMPARE(w->menuBar()->actions(), (QList<QAction *>{menu(f.optionsName)->menuAction(), menu("mnuHelp")->menuAction()}));

    // The client area below the menu bar, and a title bar with only the close box.
    QCOMPARE(clientOf(w)->size(), QSize(614, 392));
    // QRect's bottom() is y + height - 1, hence the + 1. A bar 22 pixels high at y 0 has its
    // bottom at 21, and the client area starts at 22.
    QCOMPARE(clientOf(w)->y(), w->menuBar()->geometry().bottom() + 1);
    QCOMPARE(w->size(), QSize(614, w->menuBar()->height() + 392));
    const Qt::WindowFlags flags = w->windowFlags();
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(flags & Qt::WindowTitleHint);

    for (int i = 0; i < 5; ++i) {
        QPushButton *b = button(f.goTo[std::size_t(i)]);
        QVERIFY2(b, f.goTo[std::size_t(i)]);
        QCOMPARE(b->text(), texts::goToButtons[i]);
        // For 2/a, own is 1, so Command5 must be disabled and the other four enabled.
        QCOMPARE(b->isEnabled(), i != f.own);
    }
    QCOMPARE(closeButton()->text(), texts::close);
    QVERIFY(closeButton()->isEnabled());
    QCOMPARE(charButton()->text(), texts::charButton);
    QVERIFY(charButton()->isEnabled());
    QCOMPARE(keyTable()->geometry(), f.keyTablePlace);
    QCOMPARE(keyTable()->wordWrap(), f.keyTableWraps);
    QVERIFY(keyTable()->isHidden());
    QCOMPARE(QApplication::focusWidget(), w->findChild<QWidget *>(QLatin1String(f.focusAtLoad)));

    // The disabled button has no action, by mouse or by its access key (which clicks a
    // little later, as a pressed-down button).
    QTest::mouseClick(goToButton(f.own), Qt::LeftButton);
    QVERIFY(pressAccessKey(w, goToKeys[std::size_t(f.own)]));
    QCOMPARE(openWindowNames(), QStringList{QLatin1String(f.window)});
    // The window name is not enough for v02d2, where both modes share it; the caption would show a
    // switch of mode.
    QCOMPARE(w->windowTitle(), title);
}

void tst_frame::onTopTwice()
{
    QFETCH(int, row);
    QVERIFY(open(row));
    action("mnuOntop")->trigger();
    QVERIFY(!isTopMost(w));
    QVERIFY(!action("mnuOntop")->isChecked());
    action("mnuOntop")->trigger();
    QVERIFY(isTopMost(w));
    QVERIFY(action("mnuOntop")->isChecked());
    // Qt hides a window when its flags are changed, so an on-top switch made that way has to show
    // it again, and in the same place.
    QVERIFY(w->isVisible());
    QVERIFY(isCentred(w));
}

void tst_frame::charShowsAndHides()
{
    QFETCH(int, row);
    const FrameRow &f = frames.at(row);
    QVERIFY(open(row));
    QWidget *before = QApplication::focusWidget();
    QVERIFY(before);
    QWidget *answerBox = *f.answerBox ? w->findChild<QWidget *>(QLatin1String(f.answerBox)) : nullptr;
    // Char moves the focus only into an answer box that is visible at that moment. For 3 and 4
    // there is none, so the focus must stay where it was at opening.
    QWidget *expectedFocus = answerBox && answerBox->isVisible() ? answerBox : before;

    // By its access key, which leaves the focus where it is.
    QTest::keyClick(w, Qt::Key_R, Qt::AltModifier);
    // The access key clicks with a delay, so this polls until the label appears. The mouse clicks
    // further down act on release and can be checked at once.
    QTRY_VERIFY(keyTable()->isVisible());
    QCOMPARE(keyTable()->text(), texts::keyTable);
    QCOMPARE(QApplication::focusWidget(), expectedFocus);
    QTest::keyClick(w, Qt::Key_R, Qt::AltModifier);
    QTRY_VERIFY(keyTable()->isHidden());
    QCOMPARE(QApplication::focusWidget(), expectedFocus);

    // And by the mouse.
    QTest::mouseClick(charButton(), Qt::LeftButton);
    QVERIFY(keyTable()->isVisible());
    QTest::mouseClick(charButton(), Qt::LeftButton);
    QVERIFY(keyTable()->isHidden());
}

void tst_frame::howTo()
{
    QFETCH(int, row);
    const FrameRow &f = frames.at(row);
    QVERIFY(open(row));
    action("mnuHow")->trigger();
    // Exactly one box is expected, titled with the window's own caption.
    QCOMPARE(t->feedback.take(), (QList<FeedbackCall>{FeedbackCall::message(
                                     QMessageBox::Information, baseTitle + QLatin1String(f.suffix), f.help)}));
}

void tst_frame::about()
{
    QFETCH(int, row);
    const FrameRow &f = frames.at(row);
    QVERIFY(open(row));
    // With this set, the about window must show its Command1 at once and leave its Timer1 stopped.
    t->app.module().AboutSeen = 1;
    action("mnuAbout")->trigger();
    auto *aboutWindow = findWindow<sobre>(QStringLiteral("sobre"));
    QVERIFY(aboutWindow);
    QVERIFY(!child(aboutWindow, QStringLiteral("Command1"))->isHidden());
    QVERIFY(!child<QTimer>(aboutWindow, QStringLiteral("Timer1"))->isActive());
    QCOMPARE(findWindow(QLatin1String(f.window)), w);
    // Opening the about window must not change the title kept for the exercise.
    QCOMPARE(t->app.module().TitleText, baseTitle + QLatin1String(f.suffix));
}

void tst_frame::closeGoesToFreshMenu()
{
    QFETCH(int, row);
    t = std::make_unique<TestApp>();
    t->app.module().AboutSeen = 1;
    t->app.showMainMenu();
    // A QPointer turns null when its object is destroyed, so it can tell that the menu is gone
    // where a plain pointer would dangle.
    QPointer<alap> firstMenu = t->app.mainMenu();
    QVERIFY(firstMenu);
    QVERIFY(open(row));
    // With the first menu destroyed, the one found after Close must be a new one and not the old
    // one shown again.
    QVERIFY(!firstMenu);

    // A run in progress is given up without a word.
    startRun();
    QTest::mouseClick(closeButton(), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(openWindowNames(), (QStringList{QStringLiteral("alap"), QStringLiteral("hatter")}));
    auto *menu = findWindow<alap>(QStringLiteral("alap"));
    QVERIFY(menu);
    QCOMPARE(menu->windowTitle(), baseTitle);
    QCOMPARE(t->app.module().TitleText, baseTitle);
}

void tst_frame::titleBarCloseLeavesNoMenu()
{
    QFETCH(int, row);
    t = std::make_unique<TestApp>();
    t->app.module().AboutSeen = 1;
    t->app.showMainMenu();
    QVERIFY(open(row));
    QCOMPARE(openWindowNames(), (QStringList{QStringLiteral("hatter"), QLatin1String(frames.at(row).window)}));

    // What the title bar's close box does.
    QVERIFY(w->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(openWindowNames(), QStringList{QStringLiteral("hatter")});
    QVERIFY(!t->app.mainMenu());
}

void tst_frame::goTo_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("button");
    static const char *const captions[] = {"1", "2a", "2b", "3", "4"};
    for (int r = 0; r < frames.size(); ++r) {
        for (int b = 0; b < 5; ++b) {
            // Windows 1, 3 and 4 give four rows each and the two modes of v02d2 three each, 18 in
            // all, with names such as "v02d2_2a_to_3".
            const bool modeButton = frames.at(r).modeButtons && (b == 1 || b == 2);
            if (b != frames.at(r).own && !modeButton)
                QTest::addRow("%s_to_%s", rowName(frames.at(r)).constData(), captions[b]) << r << b;
        }
    }
}

void tst_frame::goTo()
{
    QFETCH(int, row);
    // This local hides the member function button(), so the test uses goToButton() or findChild
    // instead.
    QFETCH(int, button);
    const Target &target = targets[std::size_t(button)];
    QVERIFY(open(row));
    // Whatever state the exercise is in, the go-to button replaces it without a word.
    startRun();
    QTest::mouseClick(charButton(), Qt::LeftButton);
    // Read after open() and startRun(), so that only the go-to click can account for a difference.
    const qint16 conjModeBefore = t->app.module().ConjMode;

    QTest::mouseClick(goToButton(button), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(openWindowNames(), QStringList{QLatin1String(target.window)});
    // From here on the checks use this pointer and pass it to the helpers, because w pointed to
    // the window that has been replaced.
    auto *there = findWindow<ExerciseFrame>(QLatin1String(target.window));
    QVERIFY(there);
    QCOMPARE(there->windowTitle(), baseTitle + QLatin1String(target.suffix));
    // Only the openers of 2/a and 2/b set the mode; the other openings leave it as it was.
    QCOMPARE(t->app.module().ConjMode, target.conjMode ? target.conjMode : conjModeBefore);
    auto *disabled = there->findChild<QPushButton *>(QLatin1String(target.disabledThere));
    QVERIFY(disabled);
    QVERIFY(!disabled->isEnabled());
    if (target.conjMode) {
        // The two modes share one window, so the button of the mode not opened must be usable:
        // Command6 after going to 2/a, Command5 after going to 2/b.
        const char *other = QLatin1String(target.disabledThere) == QLatin1String("Command5") ? "Command6" : "Command5";
        QVERIFY(there->findChild<QPushButton *>(QLatin1String(other))->isEnabled());
    }
    QVERIFY(keyTable(there)->isHidden());
    QVERIFY(action("mnuOntop", there)->isChecked());
}

void tst_frame::reopenedFrameIsFresh()
{
    QFETCH(int, row);
    QVERIFY(open(row));
    // A run, a visible key table and a switched-off OnTop are three changes that must not carry
    // over to the next opening.
    startRun();
    QTest::mouseClick(charButton(), Qt::LeftButton);
    action("mnuOntop")->trigger();
    QVERIFY(keyTable()->isVisible());
    QVERIFY(!action("mnuOntop")->isChecked());

    QTest::mouseClick(closeButton(), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The same application goes on, so a fresh state must come from the new window. open() also
    // points w at it, and the helpers below search there.
    QVERIFY(open(row));
    QVERIFY(keyTable()->isHidden());
    QVERIFY(action("mnuOntop")->isChecked());
    QVERIFY(isTopMost(w));
    QCOMPARE(button(frames.at(row).startName)->text(), texts::start);
    QVERIFY(button(frames.at(row).startName)->isEnabled());
}

QTEST_MAIN(tst_frame)
#include "tst_frame.moc"
