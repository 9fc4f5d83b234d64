// Whatever is clicked or typed, and in whatever order: no window is freed under an open
// message box, a late access-key click does nothing, no second exercise window opens, and
// every answer box stays quick whatever is pasted into it.
#include "content/exercises.h"
#include "platform/setwindowpos.h"
#include "ui/alap.h"
#include "ui/answerbox.h"
#include "ui/ex1/v02d1.h"
#include "ui/ex2/multilinebox.h"
#include "ui/ex2/v02d2.h"
#include "ui/gapfill/gapfillwindow.h"
#include "ui/look.h"
#include "ui/sobre.h"
#include "testapp.h"
#include "texts.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QAction>
#include <QClipboard>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QSignalSpy>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <memory>

namespace {

const QStringList exerciseWindowNames{QStringLiteral("alap"),  QStringLiteral("v02d1"), QStringLiteral("v02d2"),
                                      QStringLiteral("v02d3"), QStringLiteral("v02d4")};

// The main menu and the exercise windows that are open.
QStringList openExerciseWindows()
{
    QStringList open;
    for (const QString &name : openWindowNames()) {
        if (exerciseWindowNames.contains(name))
            open << name;
    }
    return open;
}

// Presses Alt and a letter as a keyboard does: the toolkit clicks the button a moment later.
void accessKey(QWidget *window, Qt::Key letter)
{
    QTest::keyClick(window, letter, Qt::AltModifier);
}

// The milliseconds until the last delayed click that an access key left pending on the
// window's buttons falls due; 0 when there is none or all are due.
int untilLastDelayedClick(const QWidget *window)
{
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    int longest = 0;
    for (QAbstractButton *b : window->findChildren<QAbstractButton *>()) {
        if (!b->isDown())
            continue;
        for (const QAbstractEventDispatcher::TimerInfo &timer : dispatcher->registeredTimers(b))
            longest = std::max(longest, dispatcher->remainingTime(timer.timerId));
    }
    return longest;
}

// The program busy, without running its loop, until every delayed click it has pending is
// due: they then all fall due in one pass of the loop.
void busyPastDelayedClicks(QWidget *window)
{
    while (const int left = untilLastDelayedClick(window))
        QTest::qSleep(left);
    // The dispatcher counts whole milliseconds, rounded down: the last fraction passes too.
    QTest::qSleep(1);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

Exercise exerciseOf(const QString &window)
{
    if (window == QLatin1String("v02d1"))
        return Exercise::Ex1;
    if (window == QLatin1String("v02d2"))
        return Exercise::Ex2a;
    if (window == QLatin1String("v02d3"))
        return Exercise::Ex3;
    return Exercise::Ex4;
}

// A megabyte of letters, as a careless paste brings it.
QString megabyte()
{
    return QString(1 << 20, u'x');
}

} // namespace

class tst_robustness : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setUpTestApplication(); }
    void cleanup();

    void splashWaitsForAboutMessage();
    void splashWithRealAboutMessage();
    void boxBelongsToTheWindowThatAsks();

    void lateClickUnderMessageDoesNothing_data();
    void lateClickUnderMessageDoesNothing();
    void lateClickUnderRealMessage();

    void twoLateClicksOpenOneWindow_data();
    void twoLateClicksOpenOneWindow();

    void answerBoxesAreCapped_data();
    void answerBoxesAreCapped();
    void multiLineBoxCapKeepsLettersWhole();
    void everyInsertionIsCapped_data();
    void everyInsertionIsCapped();

    void onTopAfterManyWindows();

private:
    QWidget *open(const QString &window);
    std::unique_ptr<TestApp> t;
};

void tst_robustness::cleanup()
{
    if (t)
        t->feedback.whileOpen = nullptr;
    QCOMPARE(finishTest(t), QStringList{});
    QVERIFY(openWindowNames().isEmpty());
}

QWidget *tst_robustness::open(const QString &window)
{
    t = std::make_unique<TestApp>();
    t->app.module().AboutSeen = 1;
    if (window == QLatin1String("alap")) {
        t->app.showMainMenu();
        auto *menu = findWindow(window);
        return menu && QTest::qWaitForWindowActive(menu) ? menu : nullptr;
    }
    if (window == QLatin1String("sobre")) {
        t->app.ShowAboutWindow();
        auto *about = findWindow(window);
        return about && QTest::qWaitForWindowActive(about) ? about : nullptr;
    }
    return openExercise<QWidget>(*t, exerciseOf(window), window);
}

void tst_robustness::splashWaitsForAboutMessage()
{
    t = std::make_unique<TestApp>();
    t->app.start();
    auto *splash = findWindow<sobre>(QStringLiteral("sobre"));
    QVERIFY(splash);
    QStringList seenWhileOpen;
    QSignalSpy splashTimeUp(child<QTimer>(splash, QStringLiteral("Timer1")), &QTimer::timeout);
    t->feedback.whileOpen = [&](const FeedbackCall &) {
        // The learner reads the message past the splash's time.
        QTRY_VERIFY(!splashTimeUp.isEmpty());
        seenWhileOpen = openWindowNames();
    };
    QTest::mouseClick(child(splash, QStringLiteral("Image2")), Qt::LeftButton);
    QCOMPARE(seenWhileOpen, QStringList{QStringLiteral("sobre")});
    const QList<FeedbackCall> calls = t->feedback.take();
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls[0].title, texts::aboutTitle);

    // Closing the box hands over at once.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(openWindowNames(), (QStringList{QStringLiteral("alap"), QStringLiteral("hatter")}));
    QCOMPARE(t->app.module().AboutSeen, 1);
}

void tst_robustness::splashWithRealAboutMessage()
{
    RealBoxApp real;
    real.app.start();
    auto *splash = findWindow<sobre>(QStringLiteral("sobre"));
    QVERIFY(splash);
    QVERIFY(QTest::qWaitForWindowActive(splash));
    QSignalSpy splashTimeUp(child<QTimer>(splash, QStringLiteral("Timer1")), &QTimer::timeout);
    RealBoxCloser closer([&] { return !splashTimeUp.isEmpty(); });
    QTest::mouseClick(child(splash, QStringLiteral("Image2")), Qt::LeftButton);
    QCOMPARE(closer.boxes.size(), 1);
    QCOMPARE(closer.boxes[0].title, texts::aboutTitle);
    QTRY_COMPARE(openWindowNames(), (QStringList{QStringLiteral("alap"), QStringLiteral("hatter")}));
}

// A compositor that places windows itself puts a box over the window it belongs to; that is
// the window that asks, also when another one of the program's windows is the active one.
void tst_robustness::boxBelongsToTheWindowThatAsks()
{
    RealBoxApp real;
    real.app.module().AboutSeen = 1;
    real.app.showMainMenu();
    auto *menu = findWindow<alap>(QStringLiteral("alap"));
    QVERIFY(menu);
    real.app.ShowAboutWindow();
    auto *about = findWindow<sobre>(QStringLiteral("sobre"));
    QVERIFY(about);
    about->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(about));

    RealBoxCloser closer;
    QPointer<QWidget> owner;
    closer.beforeClose = [&](QMessageBox *box) { owner = box->parentWidget(); };
    menu->findChild<QAction *>(QStringLiteral("mnuHow"))->trigger();
    QCOMPARE(closer.boxes.size(), 1);
    QCOMPARE(owner.data(), static_cast<QWidget *>(menu));
}

void tst_robustness::lateClickUnderMessageDoesNothing_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("opener"); // what opens a box before the click falls due
    QTest::addColumn<QString>("box");
    QTest::newRow("menu_exercise_then_how_to") << "alap" << int(Qt::Key_1) << "mnuHow" << "Select the exercise";
    QTest::newRow("menu_end_then_how_to") << "alap" << int(Qt::Key_E) << "mnuHow" << "Select the exercise";
    QTest::newRow("ex1_close_then_how_to") << "v02d1" << int(Qt::Key_C) << "mnuHow" << "Click the";
    QTest::newRow("ex2_goto_then_how_to") << "v02d2" << int(Qt::Key_3) << "mnuHow" << "Click the";
    QTest::newRow("ex3_goto_then_wrong_gap") << "v02d3" << int(Qt::Key_A) << "tab" << texts::wrong;
    QTest::newRow("ex4_close_then_wrong_gap") << "v02d4" << int(Qt::Key_C) << "tab" << texts::wrong;
    QTest::newRow("about_ok_then_notepad") << "sobre" << int(Qt::Key_O) << "Image2" << "     This program";
}

void tst_robustness::lateClickUnderMessageDoesNothing()
{
    QFETCH(QString, window);
    QFETCH(int, key);
    QFETCH(QString, opener);
    QFETCH(QString, box);
    QWidget *w = open(window);
    QVERIFY(w);
    const QStringList before = openWindowNames();
    if (opener == QLatin1String("tab"))
        QTest::keyClicks(w->findChild<QLineEdit *>(QStringLiteral("Text1(0)")), QStringLiteral("x"));
    bool clickPendingUnderBox = false;
    bool openAfterClickDue = false;
    t->feedback.whileOpen = [&](const FeedbackCall &) {
        clickPendingUnderBox = anyButtonDown(w);
        QVERIFY(settle(w));
        openAfterClickDue = findWindow(window) == w;
    };

    accessKey(w, Qt::Key(key));
    if (opener == QLatin1String("tab"))
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    else if (opener == QLatin1String("Image2"))
        QTest::mouseClick(w->findChild<QWidget *>(opener), Qt::LeftButton);
    else
        w->findChild<QAction *>(opener)->trigger();

    QVERIFY(clickPendingUnderBox);
    QVERIFY(openAfterClickDue);
    const QList<FeedbackCall> calls = t->feedback.take();
    QVERIFY(!calls.isEmpty());
    QVERIFY2(calls.last().text.startsWith(box), qPrintable(calls.last().text));
    // The click fell due under the box and was dropped, so nothing changed after it either.
    QVERIFY(settle(w));
    QCOMPARE(openWindowNames(), before);
    QCOMPARE(t->quitCalls, 0);
}

void tst_robustness::lateClickUnderRealMessage()
{
    // The shortest way in, with a real box: Alt+1 on the menu, then Help > How to at once.
    RealBoxApp real;
    real.app.module().AboutSeen = 1;
    real.app.showMainMenu();
    auto *menu = findWindow<alap>(QStringLiteral("alap"));
    QVERIFY(menu);
    QVERIFY(QTest::qWaitForWindowActive(menu));
    // The box stays until the click has fallen due under it. A click that wrongly went through
    // takes the menu with it, which the test then reports rather than reads a freed window.
    const QPointer<QWidget> alive = menu;
    RealBoxCloser closer([alive] { return !alive || !anyButtonDown(alive); });
    accessKey(menu, Qt::Key_1);
    QVERIFY(anyButtonDown(menu));
    child<QAction>(menu, QStringLiteral("mnuHow"))->trigger();
    QCOMPARE(closer.boxes.size(), 1);
    QVERIFY(alive);
    QVERIFY(settle(alive));
    QCOMPARE(openExerciseWindows(), QStringList{QStringLiteral("alap")});
}

void tst_robustness::twoLateClicksOpenOneWindow_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<QString>("opened");
    QTest::newRow("menu_two_exercises") << "alap" << int(Qt::Key_1) << int(Qt::Key_3) << "v02d1";
    QTest::newRow("menu_same_mode_twice") << "alap" << int(Qt::Key_A) << int(Qt::Key_A) << "v02d2";
    QTest::newRow("ex3_2a_then_2b") << "v02d3" << int(Qt::Key_A) << int(Qt::Key_B) << "v02d2";
    QTest::newRow("ex3_close_then_goto") << "v02d3" << int(Qt::Key_C) << int(Qt::Key_1) << "alap";
    QTest::newRow("ex1_goto_then_close") << "v02d1" << int(Qt::Key_4) << int(Qt::Key_C) << "v02d4";
    QTest::newRow("ex2_goto_then_goto") << "v02d2" << int(Qt::Key_1) << int(Qt::Key_4) << "v02d1";
}

void tst_robustness::twoLateClicksOpenOneWindow()
{
    QFETCH(QString, window);
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(QString, opened);
    QWidget *w = open(window);
    QVERIFY(w);
    accessKey(w, Qt::Key(first));
    // The second press of the same key finds its click pending and adds none; another key's does.
    accessKey(w, Qt::Key(second));
    busyPastDelayedClicks(w);
    QCOMPARE(openExerciseWindows(), QStringList{opened});
}

void tst_robustness::answerBoxesAreCapped_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("pasted");
    const QString word(40000, u'k');
    QTest::newRow("ex1_answer_megabyte") << "v02d1" << "Text1" << megabyte();
    QTest::newRow("ex1_answer_long_word") << "v02d1" << "Text1" << word;
    QTest::newRow("ex2_gap_megabyte") << "v02d2" << "Text2" << megabyte();
    QTest::newRow("ex2_gap_long_word") << "v02d2" << "Text2" << word;
    QTest::newRow("ex2_gap_lines") << "v02d2" << "Text2" << QStringLiteral("ok\n").repeated(20000);
    QTest::newRow("ex2_stem_megabyte") << "v02d2" << "Text1" << megabyte();
    QTest::newRow("ex3_gap_megabyte") << "v02d3" << "Text1(0)" << megabyte();
    QTest::newRow("ex4_gap_long_word") << "v02d4" << "Text1(5)" << word;
    QTest::newRow("ex4_stem_megabyte") << "v02d4" << "Text2" << megabyte();
}

void tst_robustness::answerBoxesAreCapped()
{
    QFETCH(QString, window);
    QFETCH(QString, box);
    QFETCH(QString, pasted);
    QWidget *w = open(window);
    QVERIFY(w);
    if (window == QLatin1String("v02d2")) {
        // Item 7 opens the stem box for typing.
        t->random.pushIndices({7}, 0, 23);
        QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);
    } else if (window == QLatin1String("v02d1")) {
        t->random.pushIndices({0}, 0, 5);
        QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("Comenzar")), Qt::LeftButton);
    }
    QWidget *answer = w->findChild<QWidget *>(box);
    QVERIFY(answer);
    answer->setFocus();
    // The paste replaces what the box held (the stem boxes come filled).
    QTest::keyClick(answer, Qt::Key_A, Qt::ControlModifier);
    QGuiApplication::clipboard()->setText(pasted);
    QElapsedTimer clock;
    clock.start();
    QTest::keyClick(answer, Qt::Key_V, Qt::ControlModifier);
    const qint64 paste = clock.restart();
    QCOMPARE(shownText(answer).size(), qsizetype(answerbox::maxLength));
    QCOMPARE(shownText(answer), pasted.left(answerbox::maxLength));

    // A full box takes no more, by key or paste, and still answers at once.
    QTest::keyClicks(answer, QStringLiteral("a0"));
    answer->repaint();
    const qint64 keys = clock.restart();
    QCOMPARE(shownText(answer), pasted.left(answerbox::maxLength));
    QTest::keyClick(answer, Qt::Key_Backspace);
    QTest::keyClicks(answer, QStringLiteral("0"));
    answer->repaint();
    // The stem box of exercise 2 takes keys as they are; every other box maps them.
    const QString zero = window == QLatin1String("v02d2") && box == QLatin1String("Text1") ? QStringLiteral("0")
                                                                                           : QStringLiteral("\u00F6");
    QCOMPARE(shownText(answer), pasted.left(answerbox::maxLength - 1) + zero);
    // Generous bounds: an uncapped box took most of a second per key after such a paste.
    QVERIFY2(paste < 200, qPrintable(QStringLiteral("paste took %1 ms").arg(paste)));
    QVERIFY2(keys < 100, qPrintable(QStringLiteral("two keys took %1 ms").arg(keys)));
    QGuiApplication::clipboard()->clear();
}

void tst_robustness::multiLineBoxCapKeepsLettersWhole()
{
    MultiLineBox box;
    box.setMaxLength(4);
    box.show();
    box.setFocus();
    // A letter outside the basic plane takes two places; one place left does not split it.
    QGuiApplication::clipboard()->setText(QStringLiteral("abc\U0001F600d"));
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box.toPlainText(), QStringLiteral("abc"));
    QTest::keyClick(&box, Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(box.toPlainText(), QStringLiteral("abc\n"));
    QTest::keyClick(&box, Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClicks(&box, QStringLiteral("e"));
    QCOMPARE(box.toPlainText(), QStringLiteral("abc\n"));
    // A selection makes room for what replaces it.
    box.selectAll();
    QGuiApplication::clipboard()->setText(QStringLiteral("wxyz!"));
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box.toPlainText(), QStringLiteral("wxyz"));
    QGuiApplication::clipboard()->clear();
}

void tst_robustness::everyInsertionIsCapped_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    const QString emoji = QStringLiteral("\U0001F600");
    QTest::newRow("ex2_ending_emoji") << "v02d2" << "Text2" << emoji;
    QTest::newRow("ex2_ending_format_first") << "v02d2" << "Text2" << QStringLiteral("\u200Bk");
    QTest::newRow("ex2_ending_private_use") << "v02d2" << "Text2" << QStringLiteral("\uE000");
    QTest::newRow("ex1_answer_emoji") << "v02d1" << "Text1" << emoji;
    QTest::newRow("ex3_gap_emoji") << "v02d3" << "Text1(0)" << emoji;
    QTest::newRow("ex4_gap_format_first") << "v02d4" << "Text1(5)" << QStringLiteral("\u2060k");
}

void tst_robustness::everyInsertionIsCapped()
{
    // Keys whose text does not start with a printable character, typed into a box one place
    // short of its cap and then into a full one, as an outside driver typed them.
    QFETCH(QString, window);
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QWidget *w = open(window);
    QVERIFY(w);
    if (window == QLatin1String("v02d2")) {
        t->random.pushIndices({0}, 0, 23);
        QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);
    } else if (window == QLatin1String("v02d1")) {
        t->random.pushIndices({0}, 0, 5);
        QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("Comenzar")), Qt::LeftButton);
    }
    QWidget *answer = w->findChild<QWidget *>(box);
    QVERIFY(answer);
    answer->setFocus();
    const QString filled(answerbox::maxLength - 1, u'k');
    QGuiApplication::clipboard()->setText(filled);
    QTest::keyClick(answer, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(shownText(answer), filled);
    const auto typeKeys = [&](int times) {
        for (int i = 0; i < times; ++i) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, typed);
            QCoreApplication::sendEvent(answer, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, typed);
            QCoreApplication::sendEvent(answer, &release);
        }
    };
    typeKeys(10);
    const QString shown = shownText(answer);
    QVERIFY2(shown.size() <= answerbox::maxLength, qPrintable(QString::number(shown.size())));
    // What went in went in whole: no half of a surrogate pair at the end.
    QVERIFY(shown.startsWith(filled));
    QVERIFY(!shown.back().isHighSurrogate());
    QVERIFY(typed.startsWith(shown.mid(filled.size())));
    typeKeys(150);
    QCOMPARE(shownText(answer), shown);
    QGuiApplication::clipboard()->clear();
}

void tst_robustness::onTopAfterManyWindows()
{
    // Many windows made and gone first: on a platform whose window ids are a counter, the ids
    // grow past the small numbers the window system never hands out.
    for (int i = 0; i < 60; ++i) {
        QWidget gone;
        gone.resize(50, 30);
        gone.show();
        QVERIFY(gone.windowHandle());
    }
    QWidget window;
    window.resize(200, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const bool windowsPlatform = QGuiApplication::platformName() == QLatin1String("windows");

    QElapsedTimer clock;
    clock.start();
    QVERIFY(winpos::SetWindowPos(&window, winpos::InsertAfter::TopMost, 0, 0, 0, 0, winpos::NoMove | winpos::NoSize));
    QVERIFY(isTopMost(&window));
    // Elsewhere than the Windows platform the toolkit's own window carries the change.
    if (!windowsPlatform)
        QVERIFY(window.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(winpos::SetWindowPos(&window, winpos::InsertAfter::NoTopMost, 0, 0, 0, 0, winpos::NoMove | winpos::NoSize));
    QVERIFY(!isTopMost(&window));
    if (!windowsPlatform)
        QVERIFY(!window.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY2(clock.elapsed() < 2000, qPrintable(QStringLiteral("%1 ms").arg(clock.elapsed())));
    QVERIFY(window.isVisible());
}

QTEST_MAIN(tst_robustness)
#include "tst_robustness.moc"
