/*
 * Seeds a Mersenne Twister from the clock and draws doubles with 53 random bits each.
 */
#include "app/clockrandom.h"

#include <chrono>

ClockRandom::ClockRandom()
    : m_engine(static_cast<std::mt19937_64::result_type>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count()))
{
}

double ClockRandom::uniform()
{
    return std::generate_canonical<double, 53>(m_engine);
}
