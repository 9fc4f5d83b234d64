// The accent keys: which key of an English keyboard types which Hungarian letter.
#pragma once

#include <array>

// A key of an English keyboard and the Hungarian letter it types in an answer box.
struct AccentKey {
    char16_t typed;
    char16_t letter;
};

// Unshifted keys give the small letters, their US-keyboard Shift forms the capitals; the
// order is the one in which the keys are tried.
inline constexpr std::array<AccentKey, 18> AccentKeys{{
    {u'\'', u'\u00E1'}, {u';', u'\u00E9'}, {u'`', u'\u00ED'}, {u'\\', u'\u0171'},
    {u'[', u'\u0151'},  {u'-', u'\u00FC'}, {u'0', u'\u00F6'}, {u']', u'\u00FA'},
    {u'=', u'\u00F3'},  {u'"', u'\u00C1'}, {u':', u'\u00C9'}, {u'~', u'\u00CD'},
    {u'|', u'\u0170'},  {u'{', u'\u0150'}, {u'_', u'\u00DC'}, {u')', u'\u00D6'},
    {u'}', u'\u00DA'},  {u'+', u'\u00D3'},
}};

// Replaces an English-keyboard key by the Hungarian letter it stands for.
void mapAccentKey(char16_t &key);
