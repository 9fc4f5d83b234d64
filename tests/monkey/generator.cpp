/*
 * Chooses one Action per call of next() by weighted chance, looking at the widgets Qt reports at
 * that moment. A modal message box or an open menu comes first, then the steps left in m_plan,
 * then a spell of work in one exercise window, then free exploring. The methods only describe a
 * step by object names, keys and text; they change no widget. plan() asks the probes for the right
 * answer and returns several steps: the first goes out at once, and next() hands out the rest.
 * Chance comes from m_rng alone, so the order and number of draws decide which steps a seed gives.
 */
#include "generator.h"
#include "content/builtincontent.h"

#include "badinput.h"
#include "content/catalogue.h"
#include "kinds/sentencerules.h"
#include "input.h"
#include "probes.h"
#include "ui/alap.h"
#include "ui/look.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Compares the object name with the window names of the catalogue. Only a window found there can
// begin a spell of work in next().
bool isExercise(const QWidget *w)
{
    const QString n = w->objectName();
    for (const CatalogueEntry &e : catalogue::entries()) {
        if (n == QLatin1String(e.windowName))
            return true;
    }
    return false;
}

// Windows without an object name are left out, since an action refers to its window by that name.
QList<QWidget *> visibleWindows()
{
    QList<QWidget *> out;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip
            && !w->objectName().isEmpty())
            out << w;
    }
    return out;
}

// The small letter after the first '&', or a null QChar if there is none: "&Start" gives 's',
// while "A && B" gives null because a doubled '&' stands for the sign itself.
QChar mnemonic(const QString &caption)
{
    const qsizetype i = caption.indexOf(u'&');
    if (i < 0 || i + 1 >= caption.size() || caption.at(i + 1) == u'&')
        return {};
    return caption.at(i + 1).toLower();
}

// The rectangle of the control that lies inside its window, in the window's coordinates.
QRect shownPart(QWidget *window, QWidget *control)
{
    // mapTo() needs the window to be an ancestor of the control. An empty result means that the
    // control lies wholly outside the window, and click() then drops it.
    return QRect(control->mapTo(window, QPoint(0, 0)), control->size()) & window->rect();
}

bool hits(QWidget *window, QWidget *control, QPoint inWindow)
{
    // childAt() gives the innermost widget, so a point on a text field may report its viewport.
    // That is why a descendant of the control counts as a hit too. A null result means bare
    // window, which only the window itself can claim.
    QWidget *at = window->childAt(inWindow);
    if (!at)
        return control == window;
    return at == control || control->isAncestorOf(at);
}

// Relative weights for click(): a button at 3 is drawn as often as three labels or ten widgets of
// the last kind. The clickable kinds are tested first, so one that is also a QLabel would keep the
// higher weight.
double clickWeight(QWidget *c)
{
    if (qobject_cast<QAbstractButton *>(c) || qobject_cast<ClickableImage *>(c) || qobject_cast<QLineEdit *>(c)
        || qobject_cast<QPlainTextEdit *>(c))
        return 3.0;
    if (qobject_cast<QLabel *>(c))
        return 1.0;
    return 0.3;
}

} // namespace

Generator::Generator(quint64 seed)
    : m_rng(seed ^ 0xA5A5A5A5A5A5A5A5ULL)
{
}

Action Generator::key(int key, Qt::KeyboardModifiers modifiers, const QString &text)
{
    Action a;
    a.kind = Action::Key;
    a.key = key;
    a.modifiers = modifiers;
    a.text = text;
    return a;
}

Action Generator::typed(const QString &text)
{
    Action a;
    a.kind = Action::Type;
    a.text = text;
    return a;
}

// The point is in the control's own coordinates. The action keeps names instead of pointers, with
// "." for the window itself, so it holds nothing that dies with a widget.
Action Generator::clickOn(QWidget *window, QWidget *control, QPoint at)
{
    Action a;
    a.kind = Action::Click;
    a.window = window->objectName();
    a.target = control == window ? QStringLiteral(".") : control->objectName();
    // click() lets this button through even when it has no object name, so it needs a fixed target
    // here.
    if (auto *box = qobject_cast<QMessageBox *>(window); box && control == box->button(QMessageBox::Ok))
        a.target = QStringLiteral("OK");
    a.at = at;
    return a;
}

Action Generator::clickCentre(QWidget *window, QWidget *control)
{
    // The centre is taken as it is, with no test whether another control covers it or the window
    // shows it.
    return clickOn(window, control, control->rect().center());
}

// The order of the tests is the order of precedence. What blocks input is asked first, because
// planned steps were made for the screen as it was before.
Action Generator::next()
{
    if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
        Q_UNUSED(box);
        // The rest of the plan is dropped, but m_workLeft stays: once the box is gone and the work
        // window is active again, the spell goes on with a new plan.
        m_plan.clear();
        return boxStep();
    }
    if (auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
        m_plan.clear();
        return popupStep(popup);
    }
    // Queued steps do not count against m_workLeft, so a spell of 60 can give far more than 60
    // actions.
    if (!m_plan.isEmpty())
        return m_plan.takeFirst();
    QWidget *active = QApplication::activeWindow();
    if (active && active->objectName() == u"sobre") {
        // The splash: the notepad while its timer runs, so that the box meets the hand-over.
        auto *ok = active->findChild<QPushButton *>(QStringLiteral("Command1"));
        auto *notepad = active->findChild<QWidget *>(QStringLiteral("Image2"));
        if (ok && ok->isHidden() && notepad && m_rng.chance(0.35))
            return clickOn(active, notepad, QPoint(m_rng.below(notepad->width()), m_rng.below(notepad->height())));
    }
    // m_workWindow turns null when its window is destroyed, and the test for null keeps it from
    // matching when no window is active. With another window active the spell ends below.
    if (m_workLeft > 0 && m_workWindow && m_workWindow == active) {
        --m_workLeft;
        return workStep(active);
    }
    m_workLeft = 0;
    if (active && isExercise(active) && m_rng.chance(0.03)) {
        m_workWindow = active;
        // The step returned here comes on top of the number drawn, as only the branch above counts
        // down.
        m_workLeft = m_rng.between(60, 600);
        return workStep(active);
    }
    return exploreStep(active);
}

namespace {

// Returns index i with the chance of weight i over the total, so weights need not add up to 100.
// With {65, 20, 15} and a draw of 0.7, r is 70: not below 65, so 5 is left, which is below 20, and
// the result is 1.
int pick(Rng &rng, std::initializer_list<double> weights)
{
    double total = 0;
    for (double w : weights)
        total += w;
    double r = rng.uniform() * total;
    int i = 0;
    for (double w : weights) {
        if (r < w)
            return i;
        r -= w;
        ++i;
    }
    // Reached only if rounding leaves r just short of falling under the last weight; the last
    // index is then the right one.
    return i - 1;
}

} // namespace

// Answers the box in 55 of 96 cases. The others try what a learner might do instead, and a choice
// that finds no target becomes a wait, so that there is an action to return.
Action Generator::boxStep()
{
    switch (pick(m_rng, {55, 18, 8, 5, 4, 2, 2, 2})) {
    case 0: {
        Action a;
        a.kind = Action::Box;
        // The cast takes the numbers 0 to 5, so this count has to follow the values of BoxWay.
        a.way = Action::BoxWay(m_rng.below(6));
        return a;
    }
    case 1:
        return wait();
    case 2:
        return randomKey();
    case 3:
        // The click may go to any visible named window, also to one behind the box, where modal
        // blocking has to hold it off.
        if (auto a = clickAnywhere())
            return *a;
        return wait();
    case 4:
        return accessKey(QApplication::activeWindow(), false);
    case 5:
        return busy();
    case 6:
        return typeSomething(QApplication::activeWindow());
    default:
        if (auto a = closeBox())
            return *a;
        return wait();
    }
}

Action Generator::popupStep(QMenu *popup)
{
    QList<QAction *> items;
    for (QAction *a : popup->actions()) {
        // An Item action refers to its entry by object name, so entries without one, and hidden
        // ones, cannot be chosen.
        if (!a->objectName().isEmpty() && a->isVisible())
            items << a;
    }
    switch (pick(m_rng, {45, 25, 10, 12, 3, 5})) {
    case 0:
        if (!items.isEmpty()) {
            Action a;
            a.kind = Action::Item;
            a.target = items[m_rng.below(int(items.size()))]->objectName();
            return a;
        }
        return wait();
    case 1: {
        switch (pick(m_rng, {25, 15, 10, 15, 35})) {
        case 0:
            return key(Qt::Key_Escape, {}, QStringLiteral("\x1b"));
        case 1:
            return key(Qt::Key_Down, {}, {});
        case 2:
            return key(Qt::Key_Up, {}, {});
        case 3:
            return key(Qt::Key_Return, {}, QStringLiteral("\r"));
        default: {
            if (items.isEmpty())
                return randomKey();
            // Inside an open menu the letter works without Alt. The key code is the capital and
            // the text the small letter, as for an unshifted key.
            const QChar m = mnemonic(items[m_rng.below(int(items.size()))]->text());
            if (m.isNull())
                return randomKey();
            return key(m.toUpper().unicode(), {}, QString(m));
        }
        }
    }
    case 2:
        if (auto a = clickAnywhere())
            return *a;
        return wait();
    case 3:
        return wait();
    case 4:
        return busy();
    default:
        if (auto a = menuTitle(QApplication::activeWindow()))
            return *a;
        return randomKey();
    }
}

// A choice that finds nothing to act on leaves the switch and draws again. Four draws at most keep
// this from looping on an empty screen; after them it waits.
Action Generator::exploreStep(QWidget *active)
{
    for (int attempt = 0; attempt < 4; ++attempt) {
        switch (pick(m_rng, {26, 22, 9, 5, 9, 6, 4, 0.6, 6, 4})) {
        case 0:
            // The condition is the chance and the active window together: three clicks in four
            // stay in the active window, the rest go to a random visible one, which may be the
            // same. With no active window the click goes anywhere.
            if (auto a = m_rng.chance(0.75) && active ? click(active, false) : clickAnywhere())
                return *a;
            break;
        case 1:
            return randomKey();
        case 2:
            return accessKey(active, false);
        case 3:
            return typeSomething(active);
        case 4:
            if (active) {
                // Even outside a spell an item is sometimes answered properly. The whole plan is
                // stored and its first step taken; next() gives the others before it chooses
                // again.
                m_plan = plan(active);
                if (!m_plan.isEmpty())
                    return m_plan.takeFirst();
            }
            break;
        case 5:
            return paste(active);
        case 6:
            if (auto a = menuTitle(active))
                return *a;
            break;
        case 7:
            if (auto a = closeBox())
                return *a;
            break;
        case 8:
            return wait();
        default:
            return busy();
        }
    }
    return wait();
}

// The same four draws as in exploreStep(), but with half the weight on plan(). There is no click
// in other windows and no CloseBox here, and click() and accessKey() are told to pass over
// controls that leave the window, so that the spell lasts.
Action Generator::workStep(QWidget *window)
{
    for (int attempt = 0; attempt < 4; ++attempt) {
        switch (pick(m_rng, {50, 14, 4, 3, 12, 4, 2, 8, 1.5})) {
        case 0:
            m_plan = plan(window);
            if (!m_plan.isEmpty())
                return m_plan.takeFirst();
            break;
        case 1:
            return randomKey();
        case 2:
            return typeSomething(window);
        case 3:
            return paste(window);
        case 4:
            if (auto a = click(window, true))
                return *a;
            break;
        case 5:
            return accessKey(window, true);
        case 6:
            if (auto a = menuTitle(window))
                return *a;
            break;
        case 7:
            return wait();
        default:
            return busy();
        }
    }
    return wait();
}

std::optional<Action> Generator::click(QWidget *window, bool keepInWindow)
{
    if (!window)
        return std::nullopt;
    QList<QWidget *> candidates;
    QList<double> weights;
    double total = 0;
    for (QWidget *c : window->findChildren<QWidget *>()) {
        if (!c->isVisible() || qobject_cast<QMenu *>(c) || qobject_cast<QMenuBar *>(c))
            continue;
        auto *box = qobject_cast<QMessageBox *>(window);
        // In a message box the OK button is taken even without a name, as clickOn() has a target
        // for it.
        const bool ok = box && c == box->button(QMessageBox::Ok);
        if (c->objectName().isEmpty() && !ok)
            continue;
        if (keepInWindow && probes::leavesWindow(window, c))
            continue;
        // Besides sparing clicks on hidden parts, this makes sure that width and height are at
        // least 1 for the draws below.
        if (shownPart(window, c).isEmpty())
            continue;
        candidates << c;
        weights << clickWeight(c);
        total += weights.last();
    }
    if (candidates.isEmpty())
        return std::nullopt;
    // Walks the weights as pick() does. With 3, 1, 3 and a draw of 0.5, r is 3.5; taking off 3
    // leaves 0.5, which is below 1, so the second control is chosen. The bound on i makes rounding
    // end at the last control.
    double r = m_rng.uniform() * total;
    qsizetype i = 0;
    while (i + 1 < candidates.size() && r >= weights[i]) {
        r -= weights[i];
        ++i;
    }
    QWidget *c = candidates[i];
    const QRect part = shownPart(window, c);
    // A point of the control that no other control covers; the centre if none is found.
    for (int attempt = 0; attempt < 6; ++attempt) {
        const QPoint p(part.left() + m_rng.below(part.width()), part.top() + m_rng.below(part.height()));
        // The point was drawn in the window's coordinates for hits(), and clickOn() wants the
        // control's.
        if (hits(window, c, p))
            return clickOn(window, c, c->mapFrom(window, p));
    }
    return clickCentre(window, c);
}

std::optional<Action> Generator::clickAnywhere()
{
    const QList<QWidget *> windows = visibleWindows();
    if (windows.isEmpty())
        return std::nullopt;
    return click(windows[m_rng.below(int(windows.size()))], false);
}

std::optional<Action> Generator::menuTitle(QWidget *window)
{
    if (!window)
        return std::nullopt;
    auto *bar = window->findChild<QMenuBar *>();
    if (!bar || !bar->isVisible())
        return std::nullopt;
    QList<QMenu *> menus;
    for (QAction *a : bar->actions()) {
        // The action names the menu and not its title entry, so titles without a menu or with an
        // unnamed one are passed over.
        if (a->menu() && !a->menu()->objectName().isEmpty())
            menus << a->menu();
    }
    if (menus.isEmpty())
        return std::nullopt;
    Action a;
    a.kind = Action::Menu;
    a.window = window->objectName();
    a.target = menus[m_rng.below(int(menus.size()))]->objectName();
    return a;
}

Action Generator::randomKey()
{
    const QString &accents = accentKeys();
    // Drawn before the choice, so each call uses up this number even if its case has no need of
    // it. Moving it into the cases would change the steps that follow from a seed.
    const QChar accent = accents.at(m_rng.below(int(accents.size())));
    // One weight for each case in order, the default last. The first five, the accent keys bare or
    // with a modifier, take 33.5 of 101.5, about a third.
    const int choice = pick(m_rng, {22, 6, 3, 1.5, 1, 18, 5, 9, 1, 3, 6, 4, 5, 1.5, 4, 4, 4, 1, 2, 0.5});
    switch (choice) {
    case 0: {
        const KeyStroke k = strokeFor(QString(accent));
        return key(k.key, k.modifiers, k.text);
    }
    case 1:
    case 2:
    case 3: {
        // With Ctrl, Alt or Meta the key keeps its text, as some systems send it.
        static const Qt::KeyboardModifier extra[] = {Qt::ControlModifier, Qt::AltModifier, Qt::MetaModifier};
        const KeyStroke k = strokeFor(QString(accent));
        // Choices 1, 2 and 3 pick Ctrl, Alt and Meta, so the order of the array must match the
        // weights 6, 3 and 1.5.
        return key(k.key, k.modifiers | extra[choice - 1], k.text);
    }
    case 4: {
        const KeyStroke k = strokeFor(QString(accent));
        return key(k.key, k.modifiers | Qt::ShiftModifier, k.text);
    }
    case 5: {
        static const QString plain = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ123456789 .,?!");
        const KeyStroke k = strokeFor(QString(plain.at(m_rng.below(int(plain.size())))));
        return key(k.key, k.modifiers, k.text);
    }
    case 6: {
        static const QString letters = QStringLiteral("\u00E1\u00E9\u00ED\u00F3\u00F6\u0151\u00FA\u00FC\u0171\u00C1\u00C9\u0150\u0170");
        const KeyStroke k = strokeFor(QString(letters.at(m_rng.below(int(letters.size())))));
        return key(k.key, k.modifiers, k.text);
    }
    case 7:
        return key(Qt::Key_Return, {}, QStringLiteral("\r"));
    case 8:
        return key(Qt::Key_Enter, Qt::KeypadModifier, QStringLiteral("\r"));
    case 9:
        return key(Qt::Key_Return, Qt::ControlModifier, QStringLiteral("\r"));
    case 10:
        return key(Qt::Key_Tab, {}, QStringLiteral("\t"));
    case 11:
        return key(Qt::Key_Backtab, Qt::ShiftModifier, QStringLiteral("\t"));
    case 12:
        return key(Qt::Key_Backspace, {}, QStringLiteral("\b"));
    case 13:
        return key(Qt::Key_Delete, {}, QStringLiteral("\x7f"));
    case 14:
        return key(Qt::Key_Escape, {}, QStringLiteral("\x1b"));
    case 15: {
        static const int moves[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End};
        return key(moves[m_rng.below(6)], m_rng.chance(0.3) ? Qt::ShiftModifier : Qt::NoModifier, {});
    }
    case 16: {
        static const char edits[] = {'A', 'C', 'X', 'V', 'Z', 'Y'};
        const char c = edits[m_rng.below(6)];
        // Ctrl with a letter carries the control character as its text: 'A' gives 1, 'C' gives 3
        // and 'V' gives 22.
        return key(c, Qt::ControlModifier, QString(QChar(char16_t(c - 'A' + 1))));
    }
    case 17:
        return key(Qt::Key_Alt, {}, {});
    case 18:
        return key(Qt::Key_Space, {}, QStringLiteral(" "));
    default:
        return key(m_rng.chance(0.5) ? Qt::Key_F1 : Qt::Key_F10, {}, {});
    }
}

// Alt with a letter that a visible button or a menu title offers. Some 15 in 100 calls skip the
// search, and then, or when nothing is found, a random letter or digit is used, so unassigned
// access keys get tried too.
Action Generator::accessKey(QWidget *window, bool keepInWindow)
{
    QList<QChar> letters;
    if (window && !m_rng.chance(0.15)) {
        for (QAbstractButton *b : window->findChildren<QAbstractButton *>()) {
            if (!b->isVisible() || (keepInWindow && probes::leavesWindow(window, b)))
                continue;
            const QChar m = mnemonic(b->text());
            // A letter shared by two captions is listed twice and so is twice as likely.
            if (!m.isNull())
                letters << m;
        }
        if (auto *bar = window->findChild<QMenuBar *>()) {
            for (QAction *a : bar->actions()) {
                const QChar m = mnemonic(a->text());
                if (!m.isNull())
                    letters << m;
            }
        }
    }
    if (letters.isEmpty()) {
        static const QString any = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789");
        letters << any.at(m_rng.below(int(any.size())));
    }
    const QChar c = letters[m_rng.below(int(letters.size()))];
    return key(c.toUpper().unicode(), Qt::AltModifier, QString(c));
}

// The texts that the first matching probe accepts, in one flat list. For gaps this loses which
// answer belongs to which gap, so callers may well put a right word in a wrong place; plan() reads
// the probe itself for that reason.
QStringList Generator::rightAnswers(QWidget *window)
{
    QStringList out;
    if (!window)
        return out;
    if (auto g = probes::gapFill(window)) {
        for (const QStringList &answers : g->accepted)
            out << answers;
        if (!g->stemNeeded.isEmpty())
            out << g->stemNeeded;
    } else if (auto s = probes::sentences(window)) {
        out << s->expected;
    } else if (auto c = probes::conjugation(window)) {
        out << c->accepted;
    }
    // A null string equals an empty one in Qt, so this removes both, and a caller that finds the
    // list filled gets real text.
    out.removeAll(QString());
    return out;
}

// Types wherever the focus happens to be, with no click first. Six in ten texts are a right answer
// if there is one, the others up to a dozen random letters and spaces.
Action Generator::typeSomething(QWidget *window)
{
    QString text;
    const QStringList answers = rightAnswers(window);
    if (!answers.isEmpty() && m_rng.chance(0.6)) {
        text = answers[m_rng.below(int(answers.size()))];
    } else {
        static const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyz      \u00E1\u00E9\u0151\u0171");
        const int n = m_rng.between(1, 12);
        for (int i = 0; i < n; ++i)
            text += letters.at(m_rng.below(int(letters.size())));
    }
    return typed(m_rng.chance(0.5) ? viaAccentKeys(text) : text);
}

Action Generator::paste(QWidget *window)
{
    Action a;
    a.kind = Action::Paste;
    const QStringList answers = rightAnswers(window);
    // Either table or text is filled: an index into badInputs(), or a text made here. Without a
    // right answer only the table is left.
    if (answers.isEmpty() || m_rng.chance(0.7)) {
        a.table = m_rng.below(int(badInputs().size()));
        return a;
    }
    // A right answer with junk before, after or on both sides.
    const QStringList &junk = junkPieces();
    // The two sides are drawn apart, so in 0.4 * 0.4, or 16 of 100 cases, the answer is pasted
    // bare.
    const QString before = m_rng.chance(0.6) ? junk[m_rng.below(int(junk.size()))] : QString();
    const QString after = m_rng.chance(0.6) ? junk[m_rng.below(int(junk.size()))] : QString();
    a.text = before + answers[m_rng.below(int(answers.size()))] + after;
    return a;
}

Action Generator::wait()
{
    Action a;
    a.kind = Action::Wait;
    switch (pick(m_rng, {85, 12, 3})) {
    case 0:
        a.ms = m_rng.between(0, 300);
        break;
    case 1:
        a.ms = m_rng.between(300, 1000);
        break;
    default:
        a.ms = m_rng.between(1000, 2000);
        break;
    }
    return a;
}

Action Generator::busy()
{
    Action a;
    a.kind = Action::Busy;
    a.ms = m_rng.between(30, 300);
    return a;
}

std::optional<Action> Generator::closeBox()
{
    const QList<QWidget *> windows = visibleWindows();
    if (windows.isEmpty())
        return std::nullopt;
    Action a;
    a.kind = Action::CloseBox;
    a.window = windows[m_rng.below(int(windows.size()))]->objectName();
    return a;
}

// Reads the state once and builds the steps from it, so they fit only as long as the window stays
// as it is. An empty list tells the caller to draw another kind of step.
QList<Action> Generator::plan(QWidget *window)
{
    QList<Action> steps;
    const auto selectAll = [] { return key(Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01")); };
    const auto erase = [] { return key(Qt::Key_Backspace, {}, QStringLiteral("\b")); };
    const auto enter = [] { return key(Qt::Key_Return, {}, QStringLiteral("\r")); };
    const auto spell = [this](const QString &text) { return typed(m_rng.chance(0.5) ? viaAccentKeys(text) : text); };
    // Adds nothing when the button is missing, hidden or disabled, which leaves the plan empty.
    const auto startRun = [&](QAbstractButton *start) {
        if (!start || !start->isVisible() || !start->isEnabled())
            return;
        const QChar m = mnemonic(start->text());
        if (!m.isNull() && m_rng.chance(0.3))
            steps << key(m.toUpper().unicode(), Qt::AltModifier, QString(m));
        else
            steps << clickCentre(window, start);
    };

    if (auto g = probes::gapFill(window)) {
        // A disabled next button is taken to mean that no run is going on, so the plan is to start
        // one.
        if (!g->next->isEnabled()) {
            startRun(g->start);
            return steps;
        }
        QList<int> open;
        for (int k = 0; k < g->gaps.size(); ++k) {
            if (g->gaps[k]->isEnabled())
                open << k;
        }
        if (open.isEmpty())
            return steps;
        // Mostly the current gap, else any open one, so that gaps are also filled out of order.
        const int k = open.contains(g->currentGap) && m_rng.chance(0.7) ? g->currentGap
                                                                           : open[m_rng.below(int(open.size()))];
        // The stem goes first when this gap depends on it. Typing replaces the selected text, so
        // no erase is needed.
        if (k == g->stemGap && g->stem && g->stem->text() != g->stemNeeded) {
            steps << clickCentre(window, g->stem) << selectAll() << spell(g->stemNeeded);
        }
        const QStringList &answers = g->accepted[k];
        QString answer = answers.isEmpty() ? QString() : answers[m_rng.below(int(answers.size()))];
        if (!answer.isEmpty() && m_rng.chance(0.1))
            answer = QStringLiteral("  ") + answer + QStringLiteral(" ");
        // Erasing is a step of its own because the answer can be empty, and then nothing typed
        // would replace the old text.
        steps << clickCentre(window, g->gaps[k]) << selectAll() << erase();
        if (!answer.isEmpty())
            steps << spell(answer);
        switch (pick(m_rng, {65, 20, 15})) {
        // Tab moves on without handing in the answer. With an empty answer this case falls into
        // Enter, which is why it stands before case 0; Enter then has 85 of 100.
        case 1:
            if (!answer.isEmpty()) {
                steps << key(Qt::Key_Tab, {}, QStringLiteral("\t"));
                break;
            }
            Q_FALLTHROUGH();
        case 0:
            steps << enter();
            break;
        default:
            steps << clickCentre(window, g->next);
            break;
        }
        return steps;
    }
    if (auto s = probes::sentences(window)) {
        if (!s->next->isVisible()) {
            if (auto *plus = window->findChild<QAbstractButton *>(QStringLiteral("Plusd1"));
                plus && plus->isVisible() && m_rng.chance(0.15))
                steps << clickCentre(window, plus);
            startRun(s->start);
            return steps;
        }
        QString answer = s->expected;
        // A built-in sentence stands in when none is expected, so that the change of the first
        // letter below has a letter to work on.
        if (answer.isEmpty())
            answer = builtin::sentences()[std::size_t(m_rng.below(builtin::sentenceItemCount))];
        // 55 in 100 answers stay exact. The rest differ a little: a small first letter, no full
        // stop, doubled or added spaces, or a stray word at the end.
        switch (pick(m_rng, {55, 10, 10, 10, 10, 5})) {
        case 1:
            answer[0] = answer.at(0).toLower();
            break;
        case 2:
            if (answer.endsWith(u'.'))
                answer.chop(1);
            break;
        case 3:
            answer.replace(u' ', QStringLiteral("  "));
            break;
        case 4:
            answer = QStringLiteral("  ") + answer + QStringLiteral("   ");
            break;
        case 5:
            answer += QStringLiteral(" x");
            break;
        default:
            break;
        }
        steps << clickCentre(window, s->answer) << selectAll() << erase() << spell(answer);
        steps << (m_rng.chance(0.8) ? enter() : clickCentre(window, s->next));
        return steps;
    }
    if (auto c = probes::conjugation(window)) {
        if (c->start->isEnabled()) {
            startRun(c->start);
            return steps;
        }
        auto *stem = window->findChild<QLineEdit *>(QStringLiteral("Text1"));
        auto *gap = window->findChild<QPlainTextEdit *>(QStringLiteral("Text2"));
        if (!stem || !gap)
            return steps;
        const QString shown = stem->text().trimmed();
        // If the stem shown begins the form, only the rest goes into the gap: for "olvasok" with
        // "olvas" shown, "ok" is typed. If the two are equal, the gap is emptied and handed in so.
        if (c->accepted.startsWith(shown)) {
            steps << clickCentre(window, gap) << selectAll() << erase();
            const QString ending = c->accepted.mid(shown.size());
            if (!ending.isEmpty())
                steps << spell(ending);
        } else {
            // The forms of "van": the stem itself is rewritten.
            steps << clickCentre(window, stem) << selectAll() << erase() << clickCentre(window, gap) << selectAll()
                  << erase() << spell(c->accepted);
        }
        steps << enter();
        return steps;
    }
    if (window->objectName() == u"alap") {
        const auto *menu = qobject_cast<const alap *>(window);
        const QList<QPushButton *> buttons = menu ? menu->exerciseButtons() : QList<QPushButton *>{};
        // value() gives a null pointer for an index outside the list, and then no step is added.
        if (QAbstractButton *b = buttons.value(m_rng.below(int(buttons.size()))); b) {
            if (m_rng.chance(0.3))
                steps << key(mnemonic(b->text()).toUpper().unicode(), Qt::AltModifier, QString(mnemonic(b->text())));
            else
                steps << clickCentre(window, b);
        }
        return steps;
    }
    if (window->objectName() == u"sobre") {
        // Until the button shows, the plan stays empty and the caller chooses something else.
        if (auto *ok = window->findChild<QAbstractButton *>(QStringLiteral("Command1")); ok && ok->isVisible())
            steps << clickCentre(window, ok);
        return steps;
    }
    return steps;
}
