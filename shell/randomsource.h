// Uniform random numbers in [0, 1) for the exercises' draws, replaceable in tests.
#pragma once

#include <random>

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double uniform() = 0;  // 0 <= r < 1
};

// Seeded from the clock once: the order of the items differs from run to run.
class ClockRandom final : public RandomSource {
public:
    ClockRandom();
    double uniform() override;

private:
    std::mt19937_64 m_engine;
};

// lo + floor(n * r) with n = hi - lo + 1: an index in lo..hi with equal chances.
int drawIndex(RandomSource &random, int lo, int hi);
