#include "kinds/sentencesrun.h"

#include "core/answertext.h"
#include "core/randomsource.h"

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

bool Run::extend()
{
    if (m_running)
        return false;
    m_extended = true;
    return true;
}

void Run::start()
{
    m_toBeDrawn.fill(false);
    for (int i = 0; i <= last(); ++i)
        m_toBeDrawn[std::size_t(i)] = true;
    m_tally.restart();
    m_running = true;
    m_drawnCount = 0;
    m_item = drawIndex(m_random, 0, last());
    m_toBeDrawn[std::size_t(m_item)] = false;
    m_drawnCount = 1;
}

void Run::draw()
{
    // While fewer than the run's count are drawn, one is still to be, so this ends.
    do
        m_item = drawIndex(m_random, 0, last());
    while (!m_toBeDrawn[std::size_t(m_item)]);
    m_toBeDrawn[std::size_t(m_item)] = false;
    ++m_drawnCount;
}

Run::Outcome Run::answer(const QString &corrected)
{
    if (!m_running)
        return Outcome::Wrong;
    if (!current().accepted.contains(corrected)) {
        m_tally.wrongTry();
        return Outcome::Wrong;
    }
    if (m_drawnCount < count()) {
        draw();
        return Outcome::Next;
    }
    m_summary = m_tally.summary(count(), diagnosis::Unit::Items);
    m_running = false;
    m_item = 0;
    m_drawnCount = 0;
    m_extended = false;
    return Outcome::Done;
}

} // namespace sentencesrun
