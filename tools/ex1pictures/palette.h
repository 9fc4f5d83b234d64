#pragma once

#include <array>
#include <cstdint>

// The exercise's pictures share one fixed colour table; the program relies on the
// order, so every index here is part of the file format.
namespace pal {

inline constexpr std::array<std::uint32_t, 8> colours = {
    0xC0C0C0, // 0 grey
    0x72DF85, // 1 green
    0xF0F096, // 2 pale yellow
    0xB88863, // 3 brown
    0xFF0000, // 4 red
    0xFFFFFF, // 5 white
    0xCCCCCC, // 6 light grey
    0x000000, // 7 black
};

enum Index : std::uint8_t { Grey, Green, Yellow, Brown, Red, White, LightGrey, Black };

} // namespace pal
