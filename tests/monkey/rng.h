// The monkey's random numbers: one seed gives the same choices and the same draws on every
// machine, so that a run can be told by its seed.
#pragma once

#include "core/randomsource.h"

#include <QtGlobal>

class Rng {
public:
    explicit Rng(quint64 seed) : m_state(seed) {}

    quint64 next()
    {
        // splitmix64: small, fast and the same everywhere.
        quint64 z = (m_state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    double uniform() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }
    int below(int n) { return n <= 0 ? 0 : int(next() % quint64(n)); }
    int between(int lo, int hi) { return lo + below(hi - lo + 1); }
    bool chance(double p) { return uniform() < p; }

private:
    quint64 m_state;
};

// The program's own draws, from the monkey's seed instead of the clock.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(quint64 seed) : m_rng(seed ^ 0x5DEECE66DULL) {}
    double uniform() override { return m_rng.uniform(); }

private:
    Rng m_rng;
};
