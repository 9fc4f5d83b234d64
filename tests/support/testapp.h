// A fresh application object with a fake feedback and a scripted random source, and the
// small tools that every window test uses.
#pragma once

#include "fakefeedback.h"
#include "scriptedrandom.h"
#include "texts.h"
#include "app/app.h"
#include "app/messageboxfeedback.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFont>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

struct TestApp {
    TestApp();
    ~TestApp();
    FakeFeedback feedback;
    ScriptedRandom random;
    App app;
    int quitCalls = 0;
};

// An application object with the real modal message boxes, for the paths where the boxes'
// own focus moves and event loops matter. Its windows go with it.
struct RealBoxApp {
    RealBoxApp();
    ~RealBoxApp();
    MessageBoxFeedback feedback;
    ScriptedRandom random;
    App app;
};

// TitleText as InitMessages leaves it, before a window appends its number.
inline const QString &baseTitle = texts::title;

// Whether the window stays above ordinary windows: the native window's top-most style on
// Windows, the toolkit's stay-on-top flag elsewhere.
bool isTopMost(const QWidget *window);

// The window's outer rectangle as the window system has it: the native window's on Windows,
// the toolkit's frame geometry elsewhere.
QRect nativeFrame(const QWidget *window);

// Whether the window's outer rectangle is centred on its screen, to the pixel.
bool isCentred(const QWidget *window);

// Sets up the application as main() does; call from initTestCase().
void setUpTestApplication();

// The open top-level window with this object name, or nullptr.
QWidget *findWindow(const QString &name);

template<typename T>
T *findWindow(const QString &name)
{
    return qobject_cast<T *>(findWindow(name));
}

// Names of the windows that are open (not hidden, not being deleted), sorted.
QStringList openWindowNames();

// Deletes every window and processes pending deletions, so a test starts with none.
void deleteAllWindows();

// Ends a test: names whatever it left behind, which should be nothing: beeps and boxes it
// did not take, scripted draws it did not use or draws past the script. The application
// object and every window are gone afterwards.
QStringList finishTest(std::unique_ptr<TestApp> &t);

// The control of that objectName under parent. A test that names a control the window does
// not have stops there, with the name.
template<typename T = QWidget>
T *child(const QObject *parent, const QString &name)
{
    T *found = parent ? parent->findChild<T *>(name) : nullptr;
    if (!found)
        qFatal("no %s named \"%s\"", T::staticMetaObject.className(), qPrintable(name));
    return found;
}

// Opens an exercise as the menu or a go-to button does (closing the caller, if any) and waits
// until its window is active; nullptr if it did not open.
template<typename W>
W *openExercise(TestApp &t, Exercise exercise, const QString &name, QWidget *caller = nullptr)
{
    t.app.OpenExercise(exercise, caller);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    W *w = findWindow<W>(name);
    return w && QTest::qWaitForWindowActive(w) ? w : nullptr;
}

// The client area of a window (an exercise window's or the main menu's central widget).
inline QWidget *clientOf(const QWidget *window)
{
    return child(window, QStringLiteral("client"));
}

// The text a button, label or text box shows; empty for other controls.
QString shownText(const QWidget *control);

// The pixel size of a font given in points at 96 dpi, as the windows set it.
int pixelsOfPoints(double points);

// Types text with real key events, ő, ű, Ő and Ű included, which QTest::keyClicks cannot send.
void typeText(QWidget *widget, const QString &text);

// A key press whose event carries this text, as a keyboard with that key would send it.
void typeKey(QWidget *widget, QChar character);

// Watches for real modal message boxes and closes each with Enter, recording what it showed;
// each box stays open until holdUntil holds (at once without it), so that what the test is
// after, such as a timer firing, happens under the box.
class RealBoxCloser : public QObject {
    Q_OBJECT
public:
    explicit RealBoxCloser(std::function<bool()> holdUntil = {});
    QList<FeedbackCall> boxes;

    // Runs on each box just before it is closed, e.g. to look at its labels.
    std::function<void(QMessageBox *)> beforeClose;

private:
    void poll();
    QTimer m_timer;
    std::function<bool()> m_holdUntil;
};

// Whether any of the window's buttons is held down, as an access key holds its button a
// moment before the toolkit clicks it.
bool anyButtonDown(const QWidget *window);

// Returns once whatever the last key or click set going has run: the delayed click of every
// button of the window an access key held down, and every event posted before now. A check
// that something did not happen, made after it, cannot pass by looking too early. False if
// a button stayed down.
bool settle(QWidget *window);

// Alt and the letter, then waits until the button it pressed has been clicked: the toolkit
// holds an access key's button down a moment before it clicks it. False if none let go.
bool pressAccessKey(QWidget *window, Qt::Key letter);
