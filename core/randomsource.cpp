#include "core/randomsource.h"

#include <algorithm>
#include <cmath>

int drawIndex(RandomSource &random, int lo, int hi)
{
    const int n = hi - lo + 1;
    const int index = lo + static_cast<int>(std::floor(n * random.uniform()));
    // generate_canonical may round up to 1.0 on some libraries; keep the index in range.
    return std::clamp(index, lo, hi);
}
