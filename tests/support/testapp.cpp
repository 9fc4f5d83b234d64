/*
 * Sets up an application for a test, drives its windows with keys and reports what the test left
 * behind. TestApp joins the App to the fakes; finishTest reads the fakes' leftovers and then tears
 * everything down. In between, keys go in through typeText or pressAccessKey, settle runs the
 * event loop until their effects are in, and the find, frame and text helpers look at the result.
 * RealBoxCloser serves real modal boxes, working from a timer because the test itself is held up
 * inside the box's event loop.
 */
#include "testapp.h"

#include "content/exercises.h"
#include "ui/look.h"

#include <QAbstractButton>
#include <QDebug>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <algorithm>
#include <cmath>
#include <QPointer>
#include <QScreen>
#include <QTest>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

TestApp::TestApp()
    : app(feedback, random)
{
    app.setQuit([this] { ++quitCalls; });
    registerExerciseWindows(app);
}

RealBoxApp::RealBoxApp()
    : app(feedback, random)
{
    app.setQuit([] {});
    registerExerciseWindows(app);
}

RealBoxApp::~RealBoxApp()
{
    deleteAllWindows();
}

// The body runs before the members go, so the windows are deleted while the app, the feedback and
// the random source still exist.
TestApp::~TestApp()
{
    deleteAllWindows();
}

bool isTopMost(const QWidget *window)
{
    if (!window)
        return false;
#ifdef Q_OS_WIN
    // Only the Windows platform's window ids are window handles.
    if (QGuiApplication::platformName() == QLatin1String("windows")) {
        const auto style = GetWindowLongPtrW(reinterpret_cast<HWND>(window->winId()), GWL_EXSTYLE);
        return (style & WS_EX_TOPMOST) != 0;
    }
#endif
    return window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

QRect nativeFrame(const QWidget *window)
{
#ifdef Q_OS_WIN
    if (QGuiApplication::platformName() == QLatin1String("windows")) {
        RECT r{};
        if (!GetWindowRect(reinterpret_cast<HWND>(window->winId()), &r))
            return {};
        // RECT's right and bottom lie one past the window, QRect's corners inside it: left 100 and
        // right 300 become 100 to 299, width 200.
        return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
    }
#endif
    return window->frameGeometry();
}

bool isCentred(const QWidget *window)
{
    const QRect screen = window->screen()->geometry();
    const QRect outer = window->frameGeometry();
    // On a screen 1920 wide that starts at 0, a window 801 wide should sit at 559; 558 to 560
    // pass.
    return qAbs(outer.left() - screen.left() - (screen.width() - outer.width()) / 2) <= 1
        && qAbs(outer.top() - screen.top() - (screen.height() - outer.height()) / 2) <= 1;
}

void setUpTestApplication()
{
    look::setUpApplication();
}

QWidget *findWindow(const QString &name)
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->objectName() == name && !w->parentWidget() && !w->isHidden())
            return w;
    }
    return nullptr;
}

QStringList openWindowNames()
{
    QStringList names;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (!w->parentWidget() && !w->isHidden())
            names << w->objectName();
    }
    names.sort();
    return names;
}

void deleteAllWindows()
{
    for (const QPointer<QWidget> &w : App::windows())
        delete w.data();
    // With no receiver given, this carries out every pending deleteLater() of this thread, which
    // would otherwise wait for an event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QStringList finishTest(std::unique_ptr<TestApp> &t)
{
    QStringList left;
    // An empty t has no leftovers to name, but the windows are still deleted below.
    if (t) {
        for (const FeedbackCall &call : t->feedback.take()) {
            QString described;
            QDebug(&described) << call;
            left << described;
        }
        if (t->random.remaining() > 0)
            left << QStringLiteral("%1 scripted draws unused").arg(t->random.remaining());
        if (t->random.overrun())
            left << QStringLiteral("draws past the script");
    }
    // The leftovers live in t, so they have to be read before this.
    t.reset();
    deleteAllWindows();
    return left;
}

QString shownText(const QWidget *control)
{
    if (auto *b = qobject_cast<const QAbstractButton *>(control))
        return b->text();
    if (auto *l = qobject_cast<const QLabel *>(control))
        return l->text();
    if (auto *e = qobject_cast<const QLineEdit *>(control))
        return e->text();
    if (auto *m = qobject_cast<const QPlainTextEdit *>(control))
        return m->toPlainText();
    return {};
}

int pixelsOfPoints(double points)
{
    // 9 points are 12 pixels; 10 points are 13.33, rounded to 13.
    return int(std::lround(points * 96.0 / 72.0));
}

void typeKey(QWidget *widget, QChar character)
{
    // The key code is the capital while the text keeps its case: ő goes out as key Ő with text ő.
    // No Shift is reported, even for a capital.
    QKeyEvent press(QEvent::KeyPress, character.toUpper().unicode(), Qt::NoModifier, QString(character));
    QCoreApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, character.toUpper().unicode(), Qt::NoModifier, QString(character));
    QCoreApplication::sendEvent(widget, &release);
}

void typeText(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClicks(widget, QString(c));
        else
            typeKey(widget, c);
    }
}

RealBoxCloser::RealBoxCloser(std::function<bool()> holdUntil)
    : m_holdUntil(std::move(holdUntil))
{
    m_timer.setInterval(20);
    connect(&m_timer, &QTimer::timeout, this, &RealBoxCloser::poll);
    m_timer.start();
}

void RealBoxCloser::poll()
{
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    // No box yet, or the condition does not hold: the next tick, 20 ms later, looks again.
    if (!box || (m_holdUntil && !m_holdUntil()))
        return;
    boxes << FeedbackCall::message(box->icon(), box->windowTitle(), box->text(), box->informativeText());
    if (beforeClose)
        beforeClose(box);
    // As on a keyboard: the press closes the box, the release reaches whatever has the
    // focus once the box is gone, which must not take it for a new Enter.
    QTest::keyPress(box, Qt::Key_Return);
    QTimer::singleShot(0, [] {
        if (QWidget *focus = QApplication::focusWidget())
            QTest::keyRelease(focus, Qt::Key_Return);
    });
}

bool anyButtonDown(const QWidget *window)
{
    const QList<QAbstractButton *> buttons = window->findChildren<QAbstractButton *>();
    return std::any_of(buttons.begin(), buttons.end(), [](const QAbstractButton *b) { return b->isDown(); });
}

namespace {

QList<QPointer<QAbstractButton>> buttonsOf(const QWidget *window)
{
    // The window may go while its clicks run (a go-to button closes it), its buttons with it.
    QList<QPointer<QAbstractButton>> buttons;
    for (QAbstractButton *b : window->findChildren<QAbstractButton *>())
        buttons << b;
    return buttons;
}

bool settle(const QList<QPointer<QAbstractButton>> &buttons)
{
    // A zero timer is a posted event: it runs behind everything posted before it.
    QObject behind;
    bool reached = false;
    // The context object cancels the call if the wait gives up first, so the lambda cannot write
    // to reached after this function has returned.
    QTimer::singleShot(0, &behind, [&reached] { reached = true; });
    // Gives up after qWaitFor's default of five seconds. A button deleted meanwhile leaves a null
    // pointer and counts as released.
    const bool settled = QTest::qWaitFor([&] {
        return reached && std::none_of(buttons.begin(), buttons.end(), [](const QPointer<QAbstractButton> &b) {
                   return b && b->isDown();
               });
    });
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return settled;
}

} // namespace

bool settle(QWidget *window)
{
    return settle(buttonsOf(window));
}

bool pressAccessKey(QWidget *window, Qt::Key letter)
{
    // Taken before the key goes out: afterwards window may dangle, so settle gets this list and
    // not the window.
    const QList<QPointer<QAbstractButton>> buttons = buttonsOf(window);
    QTest::keyClick(window, letter, Qt::AltModifier);
    return settle(buttons);
}
