#include "scriptedrandom.h"

#include <cmath>

double ScriptedRandom::uniform()
{
    if (!m_script.isEmpty())
        return m_script.takeFirst();
    m_overrun = true;
    // The golden-ratio sequence falls into every bin of any range sooner or later.
    ++m_sweep;
    return std::fmod(m_sweep * 0.6180339887498949, 1.0);
}

void ScriptedRandom::pushIndices(std::initializer_list<int> indices, int lo, int hi)
{
    pushIndices(QList<int>(indices), lo, hi);
}

void ScriptedRandom::pushIndices(const QList<int> &indices, int lo, int hi)
{
    const int n = hi - lo + 1;
    for (int index : indices)
        m_script << (index - lo + 0.5) / n;
}
