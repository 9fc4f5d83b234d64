// The built-in lesson's conjugation items of exercises 2/a and 2/b, assembled once.
#pragma once

#include "kinds/conjugation.h"

#include <array>

namespace builtin {

inline constexpr int ConjugationItemCount = 24;
inline constexpr int ConjugationVerbCount = 8;

// Item n: verb n mod 8 ("áll", "tanul", "vár", "beszél", "siet", "ül", "örül", "van"),
// person n / 8.
const std::array<conjugation::Item, ConjugationItemCount> &conjugationItems();
const conjugation::Item &conjugationItem(int n);

} // namespace builtin
