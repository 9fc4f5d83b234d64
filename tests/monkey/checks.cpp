/*
 * Looks over the top-level widgets after a step and returns the first broken rule as text, or an
 * empty string. The probes tell what kind of exercise a window holds and give its counts, which
 * are compared with each other and with the state of its gaps. A restart is judged at the moment
 * of the click, through a connection to the start button, and what is found waits in m_problem for
 * the next afterStep(). Widgets already counted or connected are remembered by address until they
 * are destroyed.
 */
#include "checks.h"

#include "probes.h"
#include "content/catalogue.h"
#include "ui/answerbox.h"
#include "texts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTextDocument>

namespace {

// Picks the windows of which one at most may be visible: "alap" and those named in the catalogue.
// A window with another name may be open beside them.
bool isExerciseOrMenu(const QString &name)
{
    if (name == u"alap")
        return true;
    for (const CatalogueEntry &e : catalogue::entries()) {
        if (name == QLatin1String(e.windowName))
            return true;
    }
    return false;
}

int lockedGaps(const probes::GapFill &g)
{
    int n = 0;
    // A gap counts as locked if it, or a parent below the window, is disabled. The window's own
    // state is left out, so disabling the whole window does not make its gaps look locked.
    for (QLineEdit *gap : g.gaps)
        n += gap->isEnabledTo(gap->window()) ? 0 : 1;
    return n;
}

// A gap is locked only by its right answer, and a locked gap cannot be changed: it still holds
// it. The stem's gap is left out, as its field stays open after the gap is locked.
QString wronglyLocked(const probes::GapFill &g)
{
    for (int k = 0; k < g.gaps.size(); ++k) {
        QLineEdit *gap = g.gaps[k];
        if (gap->isEnabledTo(gap->window()) || k == g.stemGap)
            continue;
        // The index k ties a field to its rule, so g.gaps and g.rules must be in the same order.
        if (!g.rules.gap(k).isRight(gap->text()))
            return QStringLiteral("%1 holds \"%2\"").arg(gap->objectName(), gap->text().left(40));
    }
    return {};
}

// Whatever was typed or pasted, no answer box holds more than the cap.
QString overCap(QWidget *window)
{
    for (QLineEdit *box : window->findChildren<QLineEdit *>()) {
        if (box->text().size() > answerbox::maxLength)
            return QStringLiteral("%1 holds %2 characters").arg(box->objectName()).arg(box->text().size());
    }
    // A text document counts one closing separator even when empty, hence the minus one:
    // "fent\nbent" counts 10 and has size 9.
    for (QPlainTextEdit *box : window->findChildren<QPlainTextEdit *>()) {
        // Line breaks count as the box counts them: one character each.
        const qsizetype size = box->document()->characterCount() - 1;
        if (size > answerbox::maxLength)
            return QStringLiteral("%1 holds %2 characters").arg(box->objectName()).arg(size);
    }
    return {};
}

// Tells how the window differs from an exercise not yet begun. A window that is neither a gap fill
// nor a conjugation gives an empty result, the same as one in order.
QString freshProblem(QWidget *window)
{
    if (auto g = probes::gapFill(window)) {
        for (QLineEdit *gap : g->gaps) {
            if (!gap->isEnabledTo(window) || !gap->text().isEmpty())
                return QStringLiteral("gap %1 is %2 with \"%3\"")
                    .arg(gap->objectName(), gap->isEnabledTo(window) ? u"open" : u"locked", gap->text().left(20));
        }
        // Tested apart from the fields, since a restart could clear every gap and still keep the
        // old count.
        if (g->rightCount != 0)
            return QStringLiteral("rightCount() is %1").arg(g->rightCount);
        return {};
    }
    if (auto c = probes::conjugation(window)) {
        if (c->solvedCount != 0 || c->emptiedSlots != 0 || !c->solvedList.isEmpty())
            return QStringLiteral("solvedCount() %1, %2 emptied slots, list \"%3\"")
                .arg(c->solvedCount)
                .arg(c->emptiedSlots)
                .arg(c->solvedList.left(40));
        return {};
    }
    return {};
}

} // namespace

void Checks::count(QObject *object, const QString &what)
{
    // A window open for a hundred steps adds one, not a hundred.
    if (m_counted.contains(object))
        return;
    m_counted.insert(object);
    // The address must be forgotten on destruction: a new widget may get the same one and would
    // then go uncounted. The pointer serves only as a key and is not followed.
    connect(object, &QObject::destroyed, this, [this, object] { m_counted.remove(object); });
    ++seen[what];
}

void Checks::watch(QWidget *window)
{
    QAbstractButton *start = probes::startButton(window);
    // This is called again after each step while the window is visible. Without the test each call
    // would add a connection, and one click would count as many restarts.
    if (!start || m_watched.contains(start))
        return;
    m_watched.insert(start);
    connect(start, &QObject::destroyed, this, [this, start] { m_watched.remove(start); });
    // Connected after the window's own handler, so this runs once the restart is done.
    connect(start, &QAbstractButton::clicked, this, [this, w = QPointer<QWidget>(window), start] {
        if (w)
            startClicked(w, start);
    });
}

void Checks::startClicked(QWidget *window, QAbstractButton *start)
{
    // The label is read after the window's own handler has run, so it is the label that handler
    // left behind.
    if (start->text() != texts::restart)
        return;
    ++seen[QStringLiteral("restart ") + window->objectName()];
    const QString problem = freshProblem(window);
    // A signal handler has no caller to return the problem to, so it is kept. The first one stays
    // if another restart fails before it is fetched.
    if (!problem.isEmpty() && m_problem.isEmpty())
        m_problem = QStringLiteral("fresh-restart: %1 after Restart: %2").arg(window->objectName(), problem);
}

QString Checks::afterStep()
{
    // Handing out the problem also clears it, so it is reported once.
    if (!m_problem.isEmpty())
        return std::exchange(m_problem, {});
    const QList<QWidget *> tops = QApplication::topLevelWidgets();
    QStringList open;
    int windows = 0;
    for (QWidget *w : tops) {
        // Counted before the visibility test, so closed windows that were not deleted still add up
        // towards the limit. Dialogs with a parent are left out here but are part of tops.
        if (!w->parentWidget())
            ++windows;
        if (!w->isVisible())
            continue;
        const QString name = w->objectName();
        if (isExerciseOrMenu(name))
            open << name;
        count(w, qobject_cast<QMessageBox *>(w) ? QStringLiteral("message boxes") : QStringLiteral("opened ") + name);
        if (const QString over = overCap(w); !over.isEmpty())
            return QStringLiteral("capped: %1 in %2").arg(over, name);
        if (auto g = probes::gapFill(w)) {
            watch(w);
            const int locked = lockedGaps(*g);
            // With three gaps locked, rightCount() must be 3; a 2 or a 4 breaks the rule.
            if (g->rightCount != locked)
                return QStringLiteral("right-count: %1 has rightCount() %2 but %3 locked gaps")
                    .arg(name)
                    .arg(g->rightCount)
                    .arg(locked);
            if (const QString wrong = wronglyLocked(*g); !wrong.isEmpty())
                return QStringLiteral("locked-right: %1 has a locked gap that is not right: %2").arg(name, wrong);
        } else if (auto c = probes::conjugation(w)) {
            watch(w);
            if (c->solvedCount != c->emptiedSlots)
                return QStringLiteral("solved-count: %1 has solvedCount() %2 but %3 emptied slots")
                    .arg(name)
                    .arg(c->solvedCount)
                    .arg(c->emptiedSlots);
        }
    }
    maxWindows = std::max(maxWindows, windows);
    maxTopLevels = std::max(maxTopLevels, int(tops.size()));
    if (open.size() > 1)
        return QStringLiteral("one-window: %1 open at once").arg(open.join(QStringLiteral(", ")));
    // The limits themselves are allowed: 12 windows pass, 13 fail.
    if (windows > windowLimit)
        return QStringLiteral("window-count: %1 windows").arg(windows);
    if (tops.size() > topLevelLimit)
        return QStringLiteral("window-count: %1 top-level widgets").arg(tops.size());
    return {};
}
