// What the TOML parser must not be given: the toml++ of Debian 12 reaches undefined behaviour
// when it asks whether some characters beyond ASCII (the accented letters among them) are
// blanks, which it asks of every character outside string values: in keys, quoted ones too
// (a key typed "címe"), in bare values (a text without its quotes), and right after a
// backslash in a """ string or after one that joins lines. Such a file is refused before it
// is parsed, at the place of that character. All but the last are faults in a lesson anyway;
// for the last, the message gives the way round.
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
