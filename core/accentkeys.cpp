/*
 * Rewrites the key in place from the first matching table row; other characters stay unchanged.
 */
#include "core/accentkeys.h"

void mapAccentKey(char16_t &key)
{
    for (const AccentKey &k : accentKeyTable) {
        if (key == k.key) {
            key = k.letter;
            return;
        }
        if (key == k.shiftedKey) {
            key = k.capital;
            return;
        }
    }
}
