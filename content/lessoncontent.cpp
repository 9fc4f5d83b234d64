/*
 * Turns an exercise as it was read into the values the rules of its kind work with: gap rules with
 * their stems, conjugation items split into stem and ending, sentence items with joined picture
 * paths. Apart from constant lists no state is kept; joinPictures alone changes the lesson it is
 * given. What a lesson leaves out, such as the solution text or the words of place, gets its
 * default here.
 */
#include "content/lessoncontent.h"

#include <QDir>

namespace lessoncontent {

gaprules::GapRules gapRules(const lesson::Exercise &e)
{
    QList<gaprules::Gap> gaps;
    QStringList every;
    for (qsizetype k = 0; k < e.gapFill.gaps.size(); ++k) {
        const lesson::Gap &g = e.gapFill.gaps[k];
        gaprules::Gap rule{.index = int(k), .answers = g.answers, .ignoreCase = e.ignoreCase};
        if (g.stem) {
            // The first word becomes the answer and the others are also right: "[alma]{t|}" gives
            // "almát" as the answer and "alma" beside it.
            const QStringList words = g.words();
            rule.stem = gaprules::Stem{
                .gap = int(k), .text = *g.stem, .answer = words.value(0), .alsoRight = words.mid(1)};
        }
        gaps << rule;
        // Each answer is listed once, and the empty answer of a gap that stays empty is no word to
        // place.
        for (const QString &a : g.answers) {
            if (!a.isEmpty() && !every.contains(a))
                every << a;
        }
    }
    return gaprules::GapRules(e.solution.value_or(lesson::Lesson::defaultSolution()), gaps,
                              e.gapFill.placeWords.value_or(every));
}

conjugation::Item conjugationItem(const lesson::ConjugationItem &i, bool ignoreCase)
{
    static const QStringList pronouns{QStringLiteral("én"), QStringLiteral("te"), QStringLiteral("ő")};
    conjugation::Item item{.person = int(pronouns.indexOf(i.person)), .stem = i.stem, .personText = i.person,
                           .ignoreCase = ignoreCase};
    // With the stem "kér" and the answer "kérek" the ending is "ek"; "almát" does not start with
    // "alma", so the whole word is asked. Any text starts with an empty stem, hence the second
    // test.
    if (i.answer.startsWith(i.stem) && !i.stem.isEmpty()) {
        item.ending = i.answer.mid(i.stem.size());
    } else {
        item.word = i.answer;
        item.stemEditable = true;
    }
    return item;
}

const QList<lesson::ConjugationItem> &conjugationItemsOf(const lesson::Lesson &lesson, const lesson::Exercise &e)
{
    if (e.conjugation.itemsFrom.isEmpty())
        return e.conjugation.items;
    for (const lesson::Exercise &other : lesson.exercises) {
        if (other.id == e.conjugation.itemsFrom && other.kind == lesson::Kind::Conjugation)
            return other.conjugation.items;
    }
    // The caller gets a reference, so the empty list has to outlive the call.
    static const QList<lesson::ConjugationItem> none;
    return none;
}

std::vector<conjugation::Item> conjugationItems(const lesson::Lesson &lesson, const lesson::Exercise &e)
{
    std::vector<conjugation::Item> items;
    for (const lesson::ConjugationItem &i : conjugationItemsOf(lesson, e))
        items.push_back(conjugationItem(i, e.ignoreCase));
    return items;
}

std::vector<sentencerules::Item> sentenceItems(const lesson::Exercise &e, const QString &folder)
{
    const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    std::vector<sentencerules::Item> items;
    items.reserve(std::size_t(e.sentences.items.size()));
    for (const lesson::SentenceItem &i : e.sentences.items) {
        items.push_back(sentencerules::Item{.accepted = i.answers,
                                            .picture = dir.filePath(i.picture),
                                            .description = i.description,
                                            .nouns = i.hint,
                                            .ignoreCase = e.ignoreCase});
    }
    return items;
}

void joinPictures(lesson::Lesson &l, const QString &folder)
{
    const QDir dir(folder);
    for (lesson::Exercise &e : l.exercises) {
        for (lesson::SentenceItem &item : e.sentences.items)
            item.picture = dir.filePath(item.picture);
    }
}

int sentenceAsks(const lesson::Exercise &e)
{
    return e.sentences.asks.value_or(int(e.sentences.items.size()));
}

const lesson::Exercise *exercise(const lesson::Lesson &lesson, const QString &id)
{
    for (const lesson::Exercise &e : lesson.exercises) {
        if (e.id == id)
            return &e;
    }
    return nullptr;
}

} // namespace lessoncontent
