/*
 * Turns characters into key strokes and feeds key and mouse events to Qt's window-system entry
 * points. strokeFor() works out key, modifiers and text, and sendKeyStroke() plays them as presses
 * and releases, with the modifier keys around them. A handler may destroy the window in the middle
 * of a sequence, so the senders hold it in a QPointer and look again between events. The tables of
 * accent letters and accent keys run in the same order, which viaAccentKeys() relies on.
 */
#include "input.h"

#include "core/accentkeys.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <QWindow>

namespace {

// Letters of the accent keys, small then capital, in the order of accentKeys().
const QString accentLetters = [] {
    QString small, capital;
    for (const AccentKey &k : accentKeyTable) {
        small += QChar(k.letter);
        capital += QChar(k.capital);
    }
    return small + capital;
}();

const QString shifted = QStringLiteral("~!@#$%^&*()_+{}|:\"<>?");

// Milliseconds since the first call, but at least one more than the last result: if that was 40
// and the clock still says 40, this gives 41.
int timestamp()
{
    static QElapsedTimer clock;
    static int last = 0;
    if (!clock.isValid())
        clock.start();
    // Strictly rising, as the window system's are; a real gap lets double clicks happen.
    last = std::max(last + 1, int(clock.elapsed()));
    return last;
}

void modifierKeys(QWindow *window, QEvent::Type type, Qt::KeyboardModifiers modifiers)
{
    static const std::pair<Qt::KeyboardModifier, Qt::Key> order[] = {
        {Qt::ShiftModifier, Qt::Key_Shift},
        {Qt::ControlModifier, Qt::Key_Control},
        {Qt::AltModifier, Qt::Key_Alt},
        {Qt::MetaModifier, Qt::Key_Meta},
    };
    QPointer<QWindow> w(window);
    // Each event carries the modifiers held apart from its own key. Pressing Shift and Ctrl sends
    // Shift with none, then Ctrl with Shift; releasing sends Shift with Ctrl still held, then Ctrl
    // with none.
    Qt::KeyboardModifiers held = type == QEvent::KeyPress ? Qt::KeyboardModifiers() : modifiers;
    for (const auto &[modifier, key] : order) {
        if (!(modifiers & modifier) || !w)
            continue;
        if (type == QEvent::KeyRelease)
            held &= ~modifier;
        qt_handleKeyEvent(w, type, key, held);
        if (type == QEvent::KeyPress)
            held |= modifier;
    }
}

} // namespace

KeyStroke strokeFor(const QString &character)
{
    KeyStroke k;
    k.text = character;
    if (character.size() != 1)
        return k; // a surrogate pair comes as text alone, as from an input method
    const QChar c = character.at(0);
    const char16_t u = c.unicode();
    if (u == u'\n' || u == u'\r') {
        k.key = Qt::Key_Return;
        k.text = QStringLiteral("\r");
    } else if (u == u'\t') {
        k.key = Qt::Key_Tab;
    } else if (u == u' ') {
        k.key = Qt::Key_Space;
    } else if (u < 0x20 || u == 0x7F || c.isSurrogate()) {
        k.key = 0;
    } else if (u < 0x80) {
        // Qt's codes for these keys equal the capital's character code, so 'a' and 'A' share key
        // 0x41 and differ in Shift and text.
        k.key = QChar(u).toUpper().unicode();
        if ((u >= u'A' && u <= u'Z') || shifted.contains(c))
            k.modifiers = Qt::ShiftModifier;
    } else {
        k.key = c.toUpper().unicode();
        if (c.isUpper())
            k.modifiers = Qt::ShiftModifier;
    }
    return k;
}

QStringList keyCharacters(const QString &text)
{
    QStringList out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Half a pair on its own falls to the other branch and becomes a stroke by itself.
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out << text.mid(i, 2);
            ++i;
        } else {
            out << QString(text.at(i));
        }
    }
    return out;
}

const QString &accentKeys()
{
    static const QString keys = [] {
        QString plain, shift;
        for (const AccentKey &k : accentKeyTable) {
            plain += QChar(k.key);
            shift += QChar(k.shiftedKey);
        }
        return plain + shift;
    }();
    return keys;
}

bool isAccentLetter(QChar c)
{
    return accentLetters.contains(c);
}

QString viaAccentKeys(const QString &text)
{
    QString out = text;
    for (QChar &c : out) {
        // Position i in the letters is position i in accentKeys(), small letters before capitals
        // in one and plain keys before shifted in the other. Other characters stay, and the length
        // does not change.
        const qsizetype i = accentLetters.indexOf(c);
        if (i >= 0)
            c = accentKeys().at(i);
    }
    return out;
}

void sendKeyStroke(QWindow *window, const KeyStroke &stroke, const std::function<QWindow *()> &focusAfter)
{
    QPointer<QWindow> w(window);
    modifierKeys(w, QEvent::KeyPress, stroke.modifiers);
    if (!w)
        return;
    qt_handleKeyEvent(w, QEvent::KeyPress, stroke.key, stroke.modifiers, stroke.text);
    // Asked only after the press, which may have opened, closed or switched windows. If nothing
    // has the focus, the pressed window gets the release, provided it still exists.
    QPointer<QWindow> release(focusAfter());
    if (!release)
        release = w;
    if (!release)
        return;
    qt_handleKeyEvent(release, QEvent::KeyRelease, stroke.key, stroke.modifiers, stroke.text);
    modifierKeys(release, QEvent::KeyRelease, stroke.modifiers);
}

void sendClick(QWindow *window, QPoint local)
{
    QPointer<QWindow> w(window);
    // The window must not be null here; the checks below are for one destroyed by an event.
    const QPointF global = w->mapToGlobal(local);
    qt_handleMouseEvent(w, local, global, Qt::NoButton, Qt::NoButton, QEvent::MouseMove, {}, timestamp());
    if (!w)
        return;
    qt_handleMouseEvent(w, local, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress, {}, timestamp());
    if (!w)
        return;
    // The button state is the one after the event: left while pressed, none once released.
    qt_handleMouseEvent(w, local, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease, {}, timestamp());
}
