#include "kinds/conjugationrun.h"

#include "core/randomsource.h"

namespace conjugation {

Run::Run(std::span<const Item> items)
    : m_items(items)
    , m_solved(items.size(), false)
{
}

void Run::clearSolved()
{
    m_solved.fill(false);
    m_solvedCount = 0;
}

void Run::switchMode(Mode mode)
{
    m_mode = mode;
    m_itemNo = 0;
    clearSolved();
}

void Run::start(RandomSource &random)
{
    m_tally.restart();
    clearSolved();
    m_itemNo = drawIndex(random, 0, itemCount() - 1);
}

Outcome Run::check(const QString &answer, RandomSource &random)
{
    const Qt::CaseSensitivity cs = m_items[std::size_t(m_itemNo)].ignoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive;
    if (answer.compare(accepted(), cs) != 0) {
        m_tally.wrongTry();
        return Outcome::Wrong;
    }
    m_solved[std::size_t(m_itemNo)] = true;
    ++m_solvedCount;
    if (m_solvedCount == itemCount()) {
        // The item last on show stays the current one until the next Start.
        clearSolved();
        return Outcome::Done;
    }
    // Every draw counts, a solved item's too, so that the draws stay the same; an unsolved
    // item is left, so this ends.
    do
        m_itemNo = drawIndex(random, 0, itemCount() - 1);
    while (m_solved[std::size_t(m_itemNo)]);
    return Outcome::Next;
}

} // namespace conjugation
