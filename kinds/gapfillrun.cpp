/*
 * Keeps one lock flag per gap and derives the number of right gaps and completion from those
 * flags, so the three cannot disagree. check() judges the current gap and locks it when right, but
 * stays on it; moving on is left to moveToNextOpenGap().
 */
#include "kinds/gapfillrun.h"

#include <algorithm>

namespace gapfill {

Run::Run(int gapCount)
    : m_locked(std::max(gapCount, 0), false)
{
    m_tally.restart();
}

bool Run::isLocked(int gap) const
{
    return gap >= 0 && gap < gapCount() && m_locked.at(gap);
}

int Run::rightCount() const
{
    return int(std::count(m_locked.cbegin(), m_locked.cend(), true));
}

bool Run::isCompleted() const
{
    return gapCount() > 0 && rightCount() == gapCount();
}

void Run::setCurrentGap(int gap)
{
    if (gap >= 0 && gap < gapCount())
        m_current = gap;
}

bool Run::start()
{
    if (!m_restartDue)
        return false;
    // The current gap stays where it was; only the locks and the tally start afresh.
    std::fill(m_locked.begin(), m_locked.end(), false);
    m_tally.restart();
    return true;
}

Run::Outcome Run::check(const gaprules::GapRules &rules, const QString &answer, const QString &stem)
{
    // With no gaps isLocked(0) is false, so the count needs its own test before gap 0 is looked up
    // in rules.
    if (gapCount() == 0 || isLocked(m_current))
        return Outcome::Ignored;
    if (!rules.gap(m_current).isRight(answer, stem)) {
        m_tally.wrongTry();
        return Outcome::Wrong;
    }
    m_locked[m_current] = true;
    if (!isCompleted())
        return Outcome::Right;
    m_restartDue = true;
    return Outcome::Completed;
}

int Run::nextOpenGap() const
{
    const int last = gapCount() - 1;
    int gap = m_current;
    // With 4 gaps and gap 2 current, the order tried is 3, 0, 1.
    for (int tried = 0; tried < last; ++tried) {
        gap = gap < last ? gap + 1 : 0;
        if (!isLocked(gap))
            return gap;
    }
    return -1;
}

void Run::moveToNextOpenGap()
{
    const int next = nextOpenGap();
    if (next >= 0)
        m_current = next;
}

} // namespace gapfill
