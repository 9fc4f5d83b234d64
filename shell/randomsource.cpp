#include "shell/randomsource.h"

#include <algorithm>
#include <chrono>
#include <cmath>

ClockRandom::ClockRandom()
    : m_engine(static_cast<std::mt19937_64::result_type>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count()))
{
}

double ClockRandom::uniform()
{
    return std::generate_canonical<double, 53>(m_engine);
}

int drawIndex(RandomSource &random, int lo, int hi)
{
    const int n = hi - lo + 1;
    const int index = lo + static_cast<int>(std::floor(n * random.uniform()));
    // generate_canonical may round up to 1.0 on some libraries; keep the index in range.
    return std::clamp(index, lo, hi);
}
