// The accent keys: which key of an English keyboard types which Hungarian letter.
#pragma once

#include <array>

// One key of an English keyboard, its US-keyboard Shift form, the small and capital Hungarian
// letters they type in an answer box, and the key's name as a screen reader speaks it.
struct AccentKey {
    char16_t key;
    char16_t shiftedKey;
    char16_t letter;
    char16_t capital;
    const char16_t *spokenName;
};

// In the order the Char table shows them.
inline constexpr std::array<AccentKey, 9> accentKeyTable{{
    {u'\'', u'"', u'\u00E1', u'\u00C1', u"apostrophe key"},
    {u';', u':', u'\u00E9', u'\u00C9', u"semicolon"},
    {u'`', u'~', u'\u00ED', u'\u00CD', u"grave accent"},
    {u'=', u'+', u'\u00F3', u'\u00D3', u"equals sign"},
    {u'0', u')', u'\u00F6', u'\u00D6', u"zero"},
    {u'[', u'{', u'\u0151', u'\u0150', u"left bracket"},
    {u']', u'}', u'\u00FA', u'\u00DA', u"right bracket"},
    {u'-', u'_', u'\u00FC', u'\u00DC', u"hyphen"},
    {u'\\', u'|', u'\u0171', u'\u0170', u"backslash"},
}};

// Replaces an English-keyboard key by the Hungarian letter it stands for.
void mapAccentKey(char16_t &key);
