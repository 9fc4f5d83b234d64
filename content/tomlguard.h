// What the TOML parser must not be given: the toml++ of Debian 12 reaches undefined behaviour
// when it asks whether some characters beyond ASCII are blanks, which it does for a character
// outside quotes and comments (a key typed "címe", a text without its quotes) and for the first
// character after a backslash that ends a line between """ quotes. Such a file is refused
// before it is parsed, at the place of that character.
#pragma once

#include <QString>

#include <optional>
#include <string_view>

namespace lesson {

struct UnsafeCharacter {
    int line = 0;   // from 1
    int column = 0; // in characters, from 1
    QString message{};
};

std::optional<UnsafeCharacter> unsafeForParser(std::string_view bytes);

} // namespace lesson
