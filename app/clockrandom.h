// The random source of a real run.
#pragma once

#include "core/randomsource.h"

#include <random>

// Seeded from the clock once: the order of the items differs from run to run.
class ClockRandom final : public RandomSource {
public:
    ClockRandom();
    double uniform() override;

private:
    std::mt19937_64 m_engine;
};
