// A random source that gives the numbers a test has scripted.
#pragma once

#include "core/randomsource.h"

#include <QList>
#include <initializer_list>
#include <utility>

class ScriptedRandom final : public RandomSource {
public:
    double uniform() override;

    void push(double r) { m_script << r; }
    // Scripts the draws of these indices from the range lo..hi.
    void pushIndices(std::initializer_list<int> indices, int lo, int hi);
    void pushIndices(const QList<int> &indices, int lo, int hi);

    qsizetype remaining() const { return m_script.size(); }
    // Drops the scripted draws left unused and says how many there were. A test that
    // scripts a draw which may not come takes it back this way; any left fails its end.
    qsizetype discard() { return std::exchange(m_script, {}).size(); }
    // True once a draw came after the script ran out; such draws sweep every index in turn
    // rather than hang a draw-until-new loop.
    bool overrun() const { return m_overrun; }

private:
    QList<double> m_script;
    bool m_overrun = false;
    int m_sweep = 0;
};
