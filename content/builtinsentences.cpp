/*
 * Holds the table of picture sentences and offers it both by item and by field. The table is the
 * single source: the four field lists are copied out of it by one helper, each on its first call,
 * and are then kept for the life of the program. Position is what ties everything together, so
 * entry i of a field list belongs to item i of the table. The first request for a field list
 * builds the table too, if nothing has asked for it before.
 */
#include "content/builtinsentences.h"

namespace builtin {

using sentencerules::Item;

// The number of accepted sentences is the product of the free choices. For the telephone between
// the bed and the wardrobe these are 2 word orders, 2 orders of the nouns and 2 forms, "között"
// and "közt", which makes 8. The key above the telephone has 2 word orders and 2 forms, so 4, and
// the bag under the table has the 2 word orders alone. A new variant must therefore be written out
// in each combination, with the article fitted to the word after it: "a" before a consonant, "az"
// before a vowel.
const std::array<Item, sentenceItemCount> &sentenceItems()
{
    // ő (U+0151) is the double-acute o; õ or ö in its place is a wrong answer. After the model
    // sentence, what standard Hungarian says as well: the place first and the thing last, the
    // two nouns of "között" either way round, the twins "felett" and "közt", and for the table
    // by the window "alatt" as well as "előtt".
    static const std::array<Item, sentenceItemCount> list{{
        {
            .accepted = {
                QStringLiteral("Az asztal az ajtó mellett van."),
                QStringLiteral("Az ajtó mellett van az asztal."),
            },
            .picture = QStringLiteral(":/ex1/picture00.gif"),
            .description = QStringLiteral("a table beside a door"),
            .nouns = QStringLiteral("asztal, ajtó"),
        },
        {
            .accepted = {
                QStringLiteral("A taxi a fa alatt van."),
                QStringLiteral("A fa alatt van a taxi."),
            },
            .picture = QStringLiteral(":/ex1/picture01.gif"),
            .description = QStringLiteral("a taxi under a tree"),
            .nouns = QStringLiteral("taxi, fa"),
        },
        {
            .accepted = {
                QStringLiteral("A telefon az ágy és a szekrény között van."),
                QStringLiteral("A telefon az ágy és a szekrény közt van."),
                QStringLiteral("A telefon a szekrény és az ágy között van."),
                QStringLiteral("A telefon a szekrény és az ágy közt van."),
                QStringLiteral("Az ágy és a szekrény között van a telefon."),
                QStringLiteral("Az ágy és a szekrény közt van a telefon."),
                QStringLiteral("A szekrény és az ágy között van a telefon."),
                QStringLiteral("A szekrény és az ágy közt van a telefon."),
            },
            .picture = QStringLiteral(":/ex1/picture02.gif"),
            .description = QStringLiteral("a telephone between a bed and a wardrobe"),
            .nouns = QStringLiteral("telefon, ágy, szekrény"),
        },
        {
            .accepted = {
                QStringLiteral("A taxiállomás a pályaudvar előtt van."),
                QStringLiteral("A pályaudvar előtt van a taxiállomás."),
            },
            .picture = QStringLiteral(":/ex1/picture03.gif"),
            .description = QStringLiteral("a taxi stand in front of a railway station"),
            .nouns = QStringLiteral("taxiállomás, pályaudvar"),
        },
        {
            .accepted = {
                QStringLiteral("A kulcs a telefon fölött van."),
                QStringLiteral("A kulcs a telefon felett van."),
                QStringLiteral("A telefon fölött van a kulcs."),
                QStringLiteral("A telefon felett van a kulcs."),
            },
            .picture = QStringLiteral(":/ex1/picture04.gif"),
            .description = QStringLiteral("a key hanging above a telephone"),
            .nouns = QStringLiteral("kulcs, telefon"),
        },
        {
            .accepted = {
                QStringLiteral("A fa a ház mögött van."),
                QStringLiteral("A ház mögött van a fa."),
            },
            .picture = QStringLiteral(":/ex1/picture05.gif"),
            .description = QStringLiteral("a tree behind a house"),
            .nouns = QStringLiteral("fa, ház"),
        },
        {
            .accepted = {
                QStringLiteral("A lámpa az asztal fölött van."),
                QStringLiteral("A lámpa az asztal felett van."),
                QStringLiteral("Az asztal fölött van a lámpa."),
                QStringLiteral("Az asztal felett van a lámpa."),
            },
            .picture = QStringLiteral(":/ex1/picture06.gif"),
            .description = QStringLiteral("a lamp hanging above a table"),
            .nouns = QStringLiteral("lámpa, asztal"),
        },
        {
            .accepted = {
                QStringLiteral("A táska az asztal alatt van."),
                QStringLiteral("Az asztal alatt van a táska."),
            },
            .picture = QStringLiteral(":/ex1/picture07.gif"),
            .description = QStringLiteral("a bag under a table"),
            .nouns = QStringLiteral("táska, asztal"),
        },
        {
            .accepted = {
                QStringLiteral("A taxi a szálloda előtt van."),
                QStringLiteral("A szálloda előtt van a taxi."),
            },
            .picture = QStringLiteral(":/ex1/picture08.gif"),
            .description = QStringLiteral("a taxi in front of a hotel"),
            .nouns = QStringLiteral("taxi, szálloda"),
        },
        {
            .accepted = {
                QStringLiteral("A parkoló a szálloda mögött van."),
                QStringLiteral("A szálloda mögött van a parkoló."),
            },
            .picture = QStringLiteral(":/ex1/picture09.gif"),
            .description = QStringLiteral("a car park behind a hotel"),
            .nouns = QStringLiteral("parkoló, szálloda"),
        },
        {
            .accepted = {
                QStringLiteral("A posta a szálloda mellett van."),
                QStringLiteral("A szálloda mellett van a posta."),
            },
            .picture = QStringLiteral(":/ex1/picture10.gif"),
            .description = QStringLiteral("a post office next to a hotel"),
            .nouns = QStringLiteral("posta, szálloda"),
        },
        {
            .accepted = {
                QStringLiteral("Az asztal az ablak előtt van."),
                QStringLiteral("Az asztal az ablak alatt van."),
                QStringLiteral("Az ablak előtt van az asztal."),
                QStringLiteral("Az ablak alatt van az asztal."),
            },
            .picture = QStringLiteral(":/ex1/picture11.gif"),
            .description = QStringLiteral("a table in front of a window"),
            .nouns = QStringLiteral("asztal, ablak"),
        },
        {
            .accepted = {
                QStringLiteral("A kép az ablak mellett van."),
                QStringLiteral("Az ablak mellett van a kép."),
            },
            .picture = QStringLiteral(":/ex1/picture12.gif"),
            .description = QStringLiteral("a picture next to a window"),
            .nouns = QStringLiteral("kép, ablak"),
        },
        {
            .accepted = {
                QStringLiteral("A szekrény az ablak és az ajtó között van."),
                QStringLiteral("A szekrény az ablak és az ajtó közt van."),
                QStringLiteral("A szekrény az ajtó és az ablak között van."),
                QStringLiteral("A szekrény az ajtó és az ablak közt van."),
                QStringLiteral("Az ablak és az ajtó között van a szekrény."),
                QStringLiteral("Az ablak és az ajtó közt van a szekrény."),
                QStringLiteral("Az ajtó és az ablak között van a szekrény."),
                QStringLiteral("Az ajtó és az ablak közt van a szekrény."),
            },
            .picture = QStringLiteral(":/ex1/picture13.gif"),
            .description = QStringLiteral("a wardrobe between a window and a door"),
            .nouns = QStringLiteral("szekrény, ablak, ajtó"),
        },
        {
            .accepted = {
                QStringLiteral("A híd a templom mögött van."),
                QStringLiteral("A templom mögött van a híd."),
            },
            .picture = QStringLiteral(":/ex1/picture14.gif"),
            .description = QStringLiteral("a bridge behind a church"),
            .nouns = QStringLiteral("híd, templom"),
        },
        {
            .accepted = {
                QStringLiteral("A templom a folyó mellett van."),
                QStringLiteral("A folyó mellett van a templom."),
            },
            .picture = QStringLiteral(":/ex1/picture15.gif"),
            .description = QStringLiteral("a church beside a river"),
            .nouns = QStringLiteral("templom, folyó"),
        },
        {
            .accepted = {
                QStringLiteral("A lépcső a lift mellett van."),
                QStringLiteral("A lift mellett van a lépcső."),
            },
            .picture = QStringLiteral(":/ex1/picture16.gif"),
            .description = QStringLiteral("stairs next to a lift"),
            .nouns = QStringLiteral("lépcső, lift"),
        },
    }};
    // The rows stand in the order of their picture numbers, from 00 to 16, and each noun hint
    // names the thing first and then the place, as the model sentence does. The array's size is
    // fixed by sentenceItemCount: a row too many does not compile, but a row too few compiles and
    // leaves an empty item at the end, so the constant has to change together with the rows.
    return list;
}

namespace {
// Views of one field of every item, for those that go through the items by field.
template <typename T, typename Field>
std::array<T, sentenceItemCount> field(Field get)
{
    // T cannot be deduced from the arguments, so each caller names it, while the type of the
    // lambda is deduced. The array starts with default-made values, and the loop then overwrites
    // all of them.
    std::array<T, sentenceItemCount> all;
    // The bound comes from the array itself, which has the same constant size as the table, so the
    // index fits both. Calling sentenceItems() on each round costs little, as the table is built
    // only the first time.
    for (std::size_t i = 0; i < all.size(); ++i)
        all[i] = get(sentenceItems()[i]);
    return all;
}
} // namespace

// One sentence for each picture, whichever the item itself gives as its sentence. Code that judges
// an answer needs acceptedSentences() instead, because the other word orders and twins are not in
// this list.
const std::array<QString, sentenceItemCount> &sentences()
{
    // The lambda returns by value, so the list owns its strings and does not refer into the table.
    // Qt shares the character data between such copies, which keeps them cheap. The deduced type
    // is the array named in the function's return type, so the reference returned is to this
    // static and not to a temporary.
    static const auto list = field<QString>([](const Item &item) { return item.sentence(); });
    return list;
}

// Here an entry is a whole list of sentences, and the lists differ in length: entry 0 has 2, entry
// 2 has 8 and entry 4 has 4. Code that goes through them must ask each list for its size.
const std::array<QStringList, sentenceItemCount> &acceptedSentences()
{
    static const auto list = field<QStringList>([](const Item &item) { return item.accepted; });
    return list;
}

// The descriptions are in English and tell what the picture shows, including where one thing
// stands to the other, so they give away the relation that the noun hint leaves open.
const std::array<QString, sentenceItemCount> &pictureDescriptions()
{
    static const auto list = field<QString>([](const Item &item) { return item.description; });
    return list;
}

// An entry is one string with the nouns separated by a comma and a blank, for example "telefon,
// ágy, szekrény". There are two nouns, or three where the sentence uses "között", and they stand
// without articles.
const std::array<QString, sentenceItemCount> &nounHints()
{
    static const auto list = field<QString>([](const Item &item) { return item.nouns; });
    return list;
}

} // namespace builtin
