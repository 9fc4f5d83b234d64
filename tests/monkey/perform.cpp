/*
 * Looks up an action's window and control by name in what Qt shows right now, and sends mouse, key
 * or close input to the QWindow behind it. perform() is one switch over the action's kind, and the
 * helpers above it find the receiver, decide whether a modal box is in the way and map points.
 * Nothing is kept between calls, so a step that comes back as Again is looked up afresh next time.
 * Key strokes go to whichever window has the focus, except those for a message box, which go to
 * the box itself.
 */
#include "perform.h"

#include "badinput.h"
#include "input.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QThread>
#include <QWindow>

namespace {

// A focus window that is hidden counts as none. stroke() also hands this on as a function, so that
// the focus can be asked for again during a key stroke.
QWindow *focusWindow()
{
    QWindow *w = QGuiApplication::focusWindow();
    return w && w->isVisible() ? w : nullptr;
}

// As the window system hands on a close request: not to a window that a modal box blocks.
bool blockedByModal(QWindow *window)
{
    const QWindow *modal = QGuiApplication::modalWindow();
    if (!modal || modal == window)
        return false;
    // A dialog opened from the modal box has that box among its transient parents and stays
    // usable. The main window does not reach the box on this walk and is blocked.
    for (const QWindow *w = window; w; w = w->transientParent()) {
        if (w == modal)
            return false;
    }
    return true;
}

// A click on a window that is not active activates it first, unless a modal box blocks it.
bool activateFirst(QWidget *window, int attempt)
{
    // Attempts 0 and 1 may ask for activation; from 2 on the click goes ahead, so a window that is
    // refused activation cannot hold up the run. False means "click now", also when a popup is
    // open or another window is modal.
    if (attempt >= 2 || QApplication::activeWindow() == window || QApplication::activePopupWidget())
        return false;
    QWidget *modal = QApplication::activeModalWidget();
    if (modal && modal != window)
        return false;
    window->activateWindow();
    return true;
}

QWidget *findControl(QWidget *window, const QString &name)
{
    if (name == u".")
        return window;
    // The box's OK button is found by its role, not by an object name. A box without one gives
    // null, which perform() turns into Skipped.
    if (auto *box = qobject_cast<QMessageBox *>(window); box && name == u"OK")
        return box->button(QMessageBox::Ok);
    for (QWidget *c : window->findChildren<QWidget *>(name)) {
        if (c->isVisible())
            return c;
    }
    return nullptr;
}

// perform() compares this count before and after a key, so a shortcut that changes the text
// without adding an accent letter is not reported.
int accentLetterCount(const QString &text)
{
    int n = 0;
    for (const QChar c : text)
        n += isAccentLetter(c) ? 1 : 0;
    return n;
}

QString boxText(QWidget *w)
{
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return e->text();
    if (auto *e = qobject_cast<QPlainTextEdit *>(w))
        return e->toPlainText();
    return {};
}

void clickAt(QWidget *window, QWidget *control, QPoint at)
{
    // A point outside the control is pulled to its edge: x = 95 on a control 80 wide becomes 79.
    // The inner max keeps the upper bound at 0 for an empty control, since std::clamp needs low <=
    // high.
    const QPoint inside(std::clamp(at.x(), 0, std::max(0, control->width() - 1)),
                        std::clamp(at.y(), 0, std::max(0, control->height() - 1)));
    QPoint p = control->mapTo(window, inside);
    // The control may stick out of its window, so the mapped point is held inside the window as
    // well.
    p.setX(std::clamp(p.x(), 0, std::max(0, window->width() - 1)));
    p.setY(std::clamp(p.y(), 0, std::max(0, window->height() - 1)));
    if (QWindow *handle = window->windowHandle())
        sendClick(handle, p);
}

void stroke(QWindow *window, const KeyStroke &k)
{
    sendKeyStroke(window, k, [] { return focusWindow(); });
}

} // namespace

QWidget *findWindow(const QString &name)
{
    QWidget *found = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        // Popups are left out even if the name fits; an open menu is reached through Action::Item.
        if (w->objectName() == name && w->isVisible() && w->windowType() != Qt::Popup)
            found = w;
    }
    return found;
}

// The attempt matters to Click and Menu alone, through activateFirst(); the other kinds answer
// Done or Skipped whatever it is.
Performed perform(const Action &a, int attempt)
{
    Performed r;
    switch (a.kind) {
    case Action::Click: {
        QWidget *window = findWindow(a.window);
        QWidget *control = window ? findControl(window, a.target) : nullptr;
        if (!control) {
            r.outcome = Performed::Skipped;
            break;
        }
        if (activateFirst(window, attempt)) {
            r.outcome = Performed::Again;
            break;
        }
        clickAt(window, control, a.at);
        break;
    }
    case Action::Key: {
        QWindow *target = focusWindow();
        if (!target) {
            r.outcome = Performed::Skipped;
            break;
        }
        // Ctrl, Alt or Meta with an accent key must not make the accent filter type a letter.
        const bool modifiedAccent = (a.modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            && a.text.size() == 1 && accentKeys().contains(a.text.at(0));
        // The key may close the window and delete the field. The QPointer then turns null and the
        // check is dropped instead of reading a dead widget.
        QPointer<QWidget> box = QApplication::focusWidget();
        const int before = modifiedAccent && box ? accentLetterCount(boxText(box)) : 0;
        stroke(target, {a.key, a.modifiers, a.text});
        if (modifiedAccent && box && accentLetterCount(boxText(box)) > before) {
            r.problem = QStringLiteral("modified-accent: %1 in %2 typed a letter: \"%3\"")
                            .arg(a.describe(), box->objectName(), boxText(box).right(20));
        }
        break;
    }
    case Action::Type: {
        for (const QString &c : keyCharacters(a.text)) {
            // Asked anew for each character, because the one before may have closed the window or
            // moved the focus. If "abc" loses its window after "a", the step ends as Skipped with
            // "a" already typed.
            QWindow *target = focusWindow();
            if (!target) {
                r.outcome = Performed::Skipped;
                break;
            }
            stroke(target, strokeFor(c));
        }
        break;
    }
    case Action::Paste: {
        QWindow *target = focusWindow();
        // A negative table number means the action's own text. With 5 bad inputs, 4 is the last
        // usable index and 5 is skipped, so the lookup below stays in range.
        if (!target || (a.table >= badInputs().size())) {
            r.outcome = Performed::Skipped;
            break;
        }
        QGuiApplication::clipboard()->setText(a.table >= 0 ? badInputs()[a.table].text : a.text);
        stroke(target, {Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16")});
        break;
    }
    case Action::Menu: {
        QWidget *window = findWindow(a.window);
        auto *bar = window ? window->findChild<QMenuBar *>() : nullptr;
        auto *menu = window ? window->findChild<QMenu *>(a.target) : nullptr;
        if (!bar || !menu || !bar->isVisible()) {
            r.outcome = Performed::Skipped;
            break;
        }
        if (activateFirst(window, attempt)) {
            r.outcome = Performed::Again;
            break;
        }
        // The title's rectangle is in the menu bar's coordinates, which is what clickAt() expects
        // together with the bar as control.
        const QRect title = bar->actionGeometry(menu->menuAction());
        clickAt(window, bar, title.center());
        break;
    }
    case Action::Item: {
        auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QAction *item = nullptr;
        if (popup) {
            for (QAction *x : popup->actions()) {
                if (x->objectName() == a.target)
                    item = x;
            }
        }
        if (!item || !popup->windowHandle()) {
            r.outcome = Performed::Skipped;
            break;
        }
        // The popup is a window of its own, so the item's rectangle needs no mapping.
        sendClick(popup->windowHandle(), popup->actionGeometry(item).center());
        break;
    }
    case Action::Box: {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->windowHandle()) {
            r.outcome = Performed::Skipped;
            break;
        }
        switch (a.way) {
        case Action::Enter:
            stroke(box->windowHandle(), {Qt::Key_Return, {}, QStringLiteral("\r")});
            break;
        case Action::Escape:
            stroke(box->windowHandle(), {Qt::Key_Escape, {}, QStringLiteral("\x1b")});
            break;
        case Action::Space:
            stroke(box->windowHandle(), {Qt::Key_Space, {}, QStringLiteral(" ")});
            break;
        case Action::ClickOk:
            // A box without an OK button gets no click, yet the step still counts as Done.
            if (QAbstractButton *ok = box->button(QMessageBox::Ok))
                clickAt(box, ok, ok->rect().center());
            break;
        case Action::TitleClose: {
            // What the title bar's close box does: a close request from the window system.
            QCloseEvent close;
            QCoreApplication::sendEvent(box->windowHandle(), &close);
            break;
        }
        case Action::CloseCall:
            // Calls the widget directly, without going through its window handle as TitleClose
            // does.
            box->close();
            break;
        }
        break;
    }
    case Action::CloseBox: {
        QWidget *window = findWindow(a.window);
        // sendEvent() delivers straight to the window and passes by Qt's own test for modal
        // windows, so that test is made here first.
        if (!window || !window->windowHandle() || blockedByModal(window->windowHandle())) {
            r.outcome = Performed::Skipped;
            break;
        }
        QCloseEvent close;
        QCoreApplication::sendEvent(window->windowHandle(), &close);
        break;
    }
    case Action::Wait:
        break;
    case Action::Busy:
        // Sleeps on the calling thread: events that arrive meanwhile wait until its event loop
        // runs again.
        QThread::msleep(ulong(a.ms));
        break;
    }
    return r;
}
