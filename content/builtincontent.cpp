/*
 * Reads the built-in lesson once and derives each exercise's content from it on demand. Every
 * derived list or rule set sits in its own function-local static, so the first call builds it and
 * later calls return the same object by reference. The first use of any of them goes through
 * loaded() to read(), which ends the program if the lesson is unreadable or does not fit the
 * tables.
 */
#include "content/builtincontent.h"

#include "content/builtinlesson.h"
#include "content/lessonreader.h"

#include <QtGlobal>

namespace builtin {

lesson::Lesson read()
{
    // The resources' pictures are the program's own and known to decode.
    const lesson::ReadResult r = lesson::read(builtinlesson::file(), builtinlesson::fileName(),
                                              builtinlesson::folder(), lesson::PictureCheck::Exists);
    // This test must come before the lesson is dereferenced below, since a failed read may hold
    // none.
    if (!r.ok())
        qFatal("The built-in lesson does not read:\n%s", qPrintable(r.messages().join(QLatin1Char('\n'))));
    const QStringList faults = mismatches(*r.lesson);
    if (!faults.isEmpty())
        qFatal("The built-in lesson does not fit its tables:\n%s", qPrintable(faults.join(QLatin1Char('\n'))));
    return *r.lesson;
}

const lesson::Lesson &loaded()
{
    static const lesson::Lesson once = read();
    return once;
}

namespace {

// Walks the items in order, so entry i of each list belongs to item i. T has to be named by the
// caller, as it appears only in the return type.
template <typename T, typename Field>
std::vector<T> field(Field get)
{
    std::vector<T> all;
    for (const sentencerules::Item &item : sentenceItems())
        all.push_back(get(item));
    return all;
}

} // namespace

const std::vector<sentencerules::Item> &sentenceItems()
{
    // The two arguments select the overload from builtinextras.h, not this function again.
    static const std::vector<sentencerules::Item> items = builtin::sentenceItems(loaded(), builtinlesson::folder());
    return items;
}

const std::vector<QString> &sentences()
{
    static const auto list = field<QString>([](const sentencerules::Item &item) { return item.sentence(); });
    return list;
}

const std::vector<QStringList> &acceptedSentences()
{
    static const auto list = field<QStringList>([](const sentencerules::Item &item) { return item.accepted; });
    return list;
}

const std::vector<QString> &nounHints()
{
    static const auto list = field<QString>([](const sentencerules::Item &item) { return item.nouns; });
    return list;
}

const std::vector<QString> &pictureDescriptions()
{
    static const auto list = field<QString>([](const sentencerules::Item &item) { return item.description; });
    return list;
}

const std::vector<conjugation::Item> &conjugationItems()
{
    static const std::vector<conjugation::Item> items = builtin::conjugationItems(loaded());
    return items;
}

const conjugation::Item &conjugationItem(int n)
{
    // Unlike a plain subscript, at() throws std::out_of_range for an n outside the list, a
    // negative one included.
    return conjugationItems().at(std::size_t(n));
}

const gaprules::GapRules &exercise3Rules()
{
    static const gaprules::GapRules rules = gapRules(loaded(), "ex3");
    return rules;
}

const gaprules::GapRules &exercise4Rules()
{
    static const gaprules::GapRules rules = gapRules(loaded(), "ex4");
    return rules;
}

const QList<gaprules::Gap> &exercise3Gaps()
{
    return exercise3Rules().gaps();
}

const QList<gaprules::Gap> &exercise4Gaps()
{
    return exercise4Rules().gaps();
}

const QString &ex3SolutionPrefix()
{
    return exercise3Rules().solutionPrefix();
}

const QString &ex4SolutionPrefix()
{
    return exercise4Rules().solutionPrefix();
}

const QStringList &ex3PlaceWords()
{
    return exercise3Rules().placeWords();
}

const gaprules::Stem &ex4Stem()
{
    // Relies on mismatches() having required a stem at gap 5; without one there would be nothing
    // to dereference.
    return *exercise4Rules().gap(exercise4StemGap).stem;
}

} // namespace builtin
