/*
 * Draws items at random without repeats and moves on only when an answer is accepted. A mark stays
 * true until its item is put on show, by FirstItem() or NextItem(), so an item drawn ahead still
 * counts as undrawn. start() must come before answers count.
 */
#include "kinds/sentencesrun.h"

#include "core/answertext.h"
#include "core/randomsource.h"

#include <algorithm>
#include <utility>

namespace sentencesrun {

Corrections correct(const QString &boxText, int limit)
{
    const auto held = [limit](const QString &text) { return text.left(limit); };
    Corrections c;
    c.read = answertext::read(boxText);
    c.squeezed = answertext::squeezeBlanks(held(c.read));
    c.capital = sentencerules::capitalFirst(held(c.squeezed));
    c.stop = sentencerules::fullStop(held(c.capital.text));
    c.answer = answertext::trimBlanks(held(c.stop.text));
    return c;
}

Run::Run(RandomSource &random, std::span<const sentencerules::Item> items, int asks)
    : m_random(random)
    , m_items(items)
    , m_asks(std::max(1, asks))
    , m_marks(items.size(), true)
{
}

int Run::hi() const
{
    const int last = int(m_items.size()) - 1;
    // With 10 items and 6 asked the last index is 5, with 4 items it is 3; extended, the 10 give
    // 9.
    return m_plusMode == 1 ? last : std::min(m_asks - 1, last);
}

bool Run::extend()
{
    // hi() depends on the mode, so a change during a run would shift the range being drawn from.
    if (m_running)
        return false;
    m_plusMode = 1;
    return true;
}

void Run::start()
{
    m_marks.fill(true);
    m_tally.restart();
    m_running = true;
    // An item drawn ahead in an abandoned run is dropped, since the new first draw might pick the
    // same one.
    m_upcoming = -1;
    FirstItem(0, hi());
}

void Run::FirstItem(int lo, int hi)
{
    m_itemNo = drawIndex(m_random, lo, hi);
    m_marks[std::size_t(m_itemNo)] = false;
    m_drawnCount = 1;
}

int Run::DrawNew(int lo, int hi)
{
    // While fewer than the range's count are drawn, one is still to be, so this ends.
    int item = 0;
    do
        item = drawIndex(m_random, lo, hi);
    while (!m_marks[std::size_t(item)]);
    return item;
}

void Run::drawAhead()
{
    if (m_running && m_upcoming < 0 && m_drawnCount < count())
        m_upcoming = DrawNew(0, hi());
}

void Run::NextItem(int lo, int hi)
{
    // Taking the item drawn ahead also resets it to -1, which lets drawAhead() draw again.
    m_itemNo = m_upcoming >= 0 ? std::exchange(m_upcoming, -1) : DrawNew(lo, hi);
    m_marks[std::size_t(m_itemNo)] = false;
    ++m_drawnCount;
}

Run::Outcome Run::answer(const QString &corrected)
{
    // Outside a run nothing enters the tally.
    if (!m_running)
        return Outcome::Wrong;
    if (!current().accepted.contains(corrected, current().ignoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive)) {
        m_tally.wrongTry();
        return Outcome::Wrong;
    }
    if (m_drawnCount < count()) {
        NextItem(0, hi());
        return Outcome::Next;
    }
    // Must precede the reset of m_plusMode: count() would otherwise fall back to the unextended
    // number.
    m_summary = m_tally.summary(count(), diagnosis::Unit::Items);
    m_running = false;
    m_itemNo = 0;
    m_drawnCount = 0;
    m_upcoming = -1;
    m_plusMode = 0;
    return Outcome::Done;
}

} // namespace sentencesrun
