// The built-in lesson's conjugation items of exercises 2/a and 2/b, assembled once.
#pragma once

#include "kinds/conjugation.h"

#include <array>

namespace builtin {

inline constexpr int conjugationItemCount = 24;
inline constexpr int conjugationVerbCount = 8;

// Item n: verb n mod 8 ("áll", "tanul", "vár", "beszél", "siet", "ül", "örül", "van"),
// person n / 8.
const std::array<conjugation::Item, conjugationItemCount> &conjugationItems();
const conjugation::Item &conjugationItem(int n);

} // namespace builtin
