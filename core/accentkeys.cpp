#include "core/accentkeys.h"

void mapAccentKey(char16_t &key)
{
    for (const AccentKey &k : AccentKeys) {
        if (key == k.typed) {
            key = k.letter;
            return;
        }
    }
}
