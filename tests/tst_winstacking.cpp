// On Windows itself: the background owns the program's native windows, so a click on the
// background never buries them, and closing the background destroys none of them.
#include "ui/alap.h"
#include "ui/frame/exerciseframe.h"
#include "ui/hatter.h"
#include "testapp.h"

#include <QAction>
#include <QPushButton>
#include <QTest>

#include <windows.h>

namespace {

HWND handle(const QWidget *window)
{
    return reinterpret_cast<HWND>(window->winId());
}

// The visible top-level windows from the top of the screen's order down, as Windows keeps it.
QList<HWND> nativeOrder()
{
    QList<HWND> order;
    for (HWND w = GetTopWindow(nullptr); w; w = GetWindow(w, GW_HWNDNEXT)) {
        if (IsWindowVisible(w))
            order << w;
    }
    return order;
}

// The order, for a failure message: each window's caption, "owned" if it has an owner,
// "top-most" and "active" if it is.
QByteArray describeOrder()
{
    QStringList lines;
    for (HWND w : nativeOrder()) {
        wchar_t caption[256] = {};
        GetWindowTextW(w, caption, 256);
        lines << QStringLiteral("'%1'%2%3").arg(QString::fromWCharArray(caption),
                                                GetWindow(w, GW_OWNER) ? QStringLiteral(" owned") : QString(),
                                                GetWindowLongPtrW(w, GWL_EXSTYLE) & WS_EX_TOPMOST ? QStringLiteral(" top-most") : QString())
              + (w == GetForegroundWindow() ? QStringLiteral(" active") : QString());
    }
    return lines.join(QStringLiteral(", ")).toUtf8();
}

bool isAbove(const QWidget *upper, const QWidget *lower)
{
    const QList<HWND> order = nativeOrder();
    const qsizetype u = order.indexOf(handle(upper)), l = order.indexOf(handle(lower));
    return u >= 0 && l >= 0 && u < l;
}

// A real left click at a point of the screen, through the system's input queue: the move
// there and the button in one go, so that no other pointer position comes between.
void clickAt(QPoint p)
{
    INPUT input[3] = {};
    for (INPUT &i : input) {
        i.type = INPUT_MOUSE;
        i.mi.dx = MulDiv(p.x(), 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
        i.mi.dy = MulDiv(p.y(), 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
    }
    input[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    input[1].mi.dwFlags = MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_ABSOLUTE;
    input[2].mi.dwFlags = MOUSEEVENTF_LEFTUP | MOUSEEVENTF_ABSOLUTE;
    SendInput(3, input, sizeof(INPUT));
}

// A point of the background that the window does not cover: the background's client area
// near the corner farthest from it.
QPoint pointBeside(const QWidget *background, const QWidget *window)
{
    RECT r{};
    GetClientRect(handle(background), &r);
    POINT corner{8, r.bottom - 8};
    ClientToScreen(handle(background), &corner);
    const QPoint p(corner.x, corner.y);
    return nativeFrame(window).contains(p) ? QPoint(corner.x + r.right - 16, corner.y) : p;
}

} // namespace

class tst_winstacking : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void backgroundOwnsTheWindows();
    void clickOnBackground_data();
    void clickOnBackground();
    void backgroundRaisedAfterActivation_data();
    void backgroundRaisedAfterActivation();
    void closingBackgroundKeepsWindows();

private:
    std::unique_ptr<TestApp> t;
    alap *startMenu();
    QWidget *windowWithOnTopOff(bool exercise);
};

void tst_winstacking::initTestCase()
{
    setUpTestApplication();
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("windows"));
}

void tst_winstacking::cleanup()
{
    QCOMPARE(finishTest(t), QStringList{});
}

alap *tst_winstacking::startMenu()
{
    t = std::make_unique<TestApp>();
    t->app.module().AboutSeen = 1;
    t->app.showMainMenu();
    auto *menu = findWindow<alap>(QStringLiteral("alap"));
    return menu && QTest::qWaitForWindowActive(menu) ? menu : nullptr;
}

void tst_winstacking::backgroundOwnsTheWindows()
{
    alap *menu = startMenu();
    QVERIFY(menu);
    hatter *background = t->app.background();
    QVERIFY(background);
    QTRY_COMPARE(GetWindow(handle(menu), GW_OWNER), handle(background));
    QCOMPARE(GetWindow(handle(background), GW_OWNER), HWND(nullptr));
    // Owned, it keeps its taskbar button.
    QVERIFY(GetWindowLongPtrW(handle(menu), GWL_EXSTYLE) & WS_EX_APPWINDOW);
    // Only Windows is told: the toolkit's transient parent, which would tie the windows'
    // lifetimes, stays unset.
    QCOMPARE(menu->windowHandle()->transientParent(), nullptr);

    auto *exercise = openExercise<ExerciseFrame>(*t, Exercise::Ex3, QStringLiteral("v02d3"), menu);
    QVERIFY(exercise);
    QTRY_COMPARE(GetWindow(handle(exercise), GW_OWNER), handle(background));
    QCOMPARE(exercise->windowHandle()->transientParent(), nullptr);
}

// The main menu or an exercise window with OnTop off, owned by the background; nullptr if it
// could not be made so.
QWidget *tst_winstacking::windowWithOnTopOff(bool exercise)
{
    QWidget *window = startMenu();
    if (window && exercise)
        window = openExercise<ExerciseFrame>(*t, Exercise::Ex3, QStringLiteral("v02d3"), window);
    if (!window)
        return nullptr;
    // The main menu starts top-most with the item unmarked, so it takes two choices; an
    // exercise window starts marked.
    auto *onTop = child<QAction>(window, QStringLiteral("mnuOntop"));
    onTop->trigger();
    if (onTop->isChecked())
        onTop->trigger();
    if (isTopMost(window))
        return nullptr;
    const HWND background = handle(t->app.background());
    return QTest::qWaitFor([&] { return GetWindow(handle(window), GW_OWNER) == background; }) ? window : nullptr;
}

void tst_winstacking::clickOnBackground_data()
{
    QTest::addColumn<bool>("exercise");
    QTest::newRow("main menu") << false;
    QTest::newRow("exercise window") << true;
}

void tst_winstacking::clickOnBackground()
{
    QFETCH(bool, exercise);
    QWidget *window = windowWithOnTopOff(exercise);
    QVERIFY(window);
    hatter *background = t->app.background();

    const QPoint free = pointBeside(background, window);
    // The background is what the screen shows there before it is clicked.
    QTRY_COMPARE(GetAncestor(WindowFromPoint(POINT{free.x(), free.y()}), GA_ROOT), handle(background));
    clickAt(free);
    QTRY_VERIFY2(GetForegroundWindow() == handle(background),
                 QByteArray("the click at " + QByteArray::number(free.x()) + "," + QByteArray::number(free.y())
                            + " did not activate the background: " + describeOrder()));
    QVERIFY(QTest::qWaitForWindowActive(background));
    QTRY_VERIFY2(isAbove(window, background), "the background came above the window: " + describeOrder());
    // And stays there once everything the click started has run.
    QCoreApplication::processEvents();
    QVERIFY2(isAbove(window, background), "the background came above the window: " + describeOrder());
    QVERIFY(IsWindowVisible(handle(window)));
}

void tst_winstacking::backgroundRaisedAfterActivation_data()
{
    clickOnBackground_data();
}

// Wine may raise a clicked window only after its activation has been handled, on a loaded
// machine mostly so: the windows come back above the background however late it is raised.
void tst_winstacking::backgroundRaisedAfterActivation()
{
    QFETCH(bool, exercise);
    QWidget *window = windowWithOnTopOff(exercise);
    QVERIFY(window);
    hatter *background = t->app.background();
    background->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(background));
    QTRY_VERIFY2(isAbove(window, background), "the background came above the window: " + describeOrder());
    QCoreApplication::processEvents();

    QVERIFY(SetWindowPos(handle(background), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE));
    QTRY_VERIFY2(isAbove(window, background), "the background stayed above the window: " + describeOrder());
    QCOMPARE(GetForegroundWindow(), handle(background));
    QVERIFY(IsWindowVisible(handle(window)));
}

void tst_winstacking::closingBackgroundKeepsWindows()
{
    alap *menu = startMenu();
    QVERIFY(menu);
    QPointer<hatter> background = t->app.background();
    QTRY_COMPARE(GetWindow(handle(menu), GW_OWNER), handle(background));
    const HWND menuHandle = handle(menu);

    // As its close box does.
    SendMessageW(handle(background), WM_SYSCOMMAND, SC_CLOSE, 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTRY_VERIFY(!background);
    QVERIFY(IsWindow(menuHandle));
    QVERIFY(IsWindowVisible(menuHandle));
    QCOMPARE(handle(menu), menuHandle);
    QCOMPARE(GetWindow(menuHandle, GW_OWNER), HWND(nullptr));
    QVERIFY(!(GetWindowLongPtrW(menuHandle, GWL_EXSTYLE) & WS_EX_APPWINDOW));
    QCOMPARE(openWindowNames(), QStringList{QStringLiteral("alap")});

    // Back from an exercise, the new menu is owned by a new background.
    auto *exercise = openExercise<ExerciseFrame>(*t, Exercise::Ex3, QStringLiteral("v02d3"), menu);
    QVERIFY(exercise);
    QTest::mouseClick(child<QPushButton>(exercise, QStringLiteral("Command3")), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto *fresh = findWindow<alap>(QStringLiteral("alap"));
    QVERIFY(fresh);
    QVERIFY(t->app.background());
    QTRY_COMPARE(GetWindow(handle(fresh), GW_OWNER), handle(t->app.background()));
}

QTEST_MAIN(tst_winstacking)
#include "tst_winstacking.moc"
