/*
 * Supplies 24 conjugation items from a constant table that is built on the first call and kept
 * until the program ends. Callers get references into that one table, whole or by item number.
 * Position carries meaning: the items run through eight verbs for one person before the next
 * person starts.
 */
#include "content/builtinconjugation.h"

namespace builtin {

using conjugation::Item;

const std::array<Item, conjugationItemCount> &conjugationItems()
{
    const QString all = QStringLiteral("áll");
    const QString tanul = QStringLiteral("tanul");
    const QString var = QStringLiteral("vár");
    const QString beszel = QStringLiteral("beszél");
    const QString siet = QStringLiteral("siet");
    const QString ul = QStringLiteral("ül");
    const QString orul = QStringLiteral("örül");
    const QString van = QStringLiteral("van");
    const QString ok = QStringLiteral("ok");
    const QString ek = QStringLiteral("ek");
    const QString ook = QStringLiteral("ök");
    const QString sz = QStringLiteral("sz");
    // Item n stands at 8 * person + verb: n = 13 is person 1, verb 5, so "ül" with "sz". Rows 7
    // and 15 give a whole word instead of an ending. Moving a row would change which item a number
    // names.
    static const std::array<Item, conjugationItemCount> table{{
        {.person = 0, .stem = all, .ending = ok},
        {.person = 0, .stem = tanul, .ending = ok},
        {.person = 0, .stem = var, .ending = ok},
        {.person = 0, .stem = beszel, .ending = ek},
        {.person = 0, .stem = siet, .ending = ek},
        {.person = 0, .stem = ul, .ending = ook},
        {.person = 0, .stem = orul, .ending = ook},
        {.person = 0, .stem = van, .word = QStringLiteral("vagyok"), .stemEditable = true},
        {.person = 1, .stem = all, .ending = sz},
        {.person = 1, .stem = tanul, .ending = sz},
        {.person = 1, .stem = var, .ending = sz},
        {.person = 1, .stem = beszel, .ending = sz},
        {.person = 1, .stem = siet, .ending = sz},
        {.person = 1, .stem = ul, .ending = sz},
        {.person = 1, .stem = orul, .ending = sz},
        {.person = 1, .stem = van, .word = QStringLiteral("vagy"), .stemEditable = true},
        {.person = 2, .stem = all},
        {.person = 2, .stem = tanul},
        {.person = 2, .stem = var},
        {.person = 2, .stem = beszel},
        {.person = 2, .stem = siet},
        {.person = 2, .stem = ul},
        {.person = 2, .stem = orul},
        {.person = 2, .stem = van, .stemEditable = true},
    }};
    return table;
}

const Item &conjugationItem(int n)
{
    // The subscript is unchecked: n must be 0 to 23.
    return conjugationItems()[std::size_t(n)];
}

} // namespace builtin
