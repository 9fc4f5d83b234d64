// Uniform random numbers in [0, 1) for the exercises' draws, replaceable in tests.
#pragma once

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double uniform() = 0;  // 0 <= r < 1
};

// lo + floor(n * r) with n = hi - lo + 1: an index in lo..hi with equal chances.
int drawIndex(RandomSource &random, int lo, int hi);
