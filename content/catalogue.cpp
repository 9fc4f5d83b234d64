/*
 * Keeps the fixed table of exercises and answers look-ups in it by key or by id. The rows are
 * plain constants in the order in which they are offered, so references, pointers and the span
 * given out stay valid for the whole run. The help paragraphs are shared texts that the rows point
 * to, and they become one string only when the help is asked for.
 */
#include "content/catalogue.h"

#include <QStringList>

namespace {

const char *const startEnter =
    "Click the \"Start\" button and put your solution. Then press the \"Enter\" key. Go on.";
const char *const picture = "Click on the picture to see the nouns you have to use in the sentence.";
const char *const charKey =
    "If you want to see how to type the special Hungarian characters (á, é etc.) on an "
    "English keyboard, click the \"Char\" button. If you want that information to desappear, "
    "click again.";
const char *const oneGap =
    "Click the \"Start\" button and put your solution in the gap. Then press the \"Enter\" key. Go on.";
const char *const anyGap = "Click the \"Start\" button and put your solution in any of the gaps. "
                           "Then press the \"Enter\" key. Go on.";

// Rows 2a and 2b share a window name and a content name, so only the key, the id and the captions
// tell them apart.
const CatalogueEntry lesson[] = {
    {Exercise::Ex1, "1", "v02d1", "&1", "1",
     "Make sentences according to the              pictures in  spoken and/or written form. ",
     "(Adverbs of place: the most important postpositions.)", {startEnter, picture, "", charKey}, "ex1",
     ExerciseKind::Sentences},
    {Exercise::Ex2a, "2a", "v02d2", "2&a", "2/a", "Put in the correct suffixes.",
     "(Verb conjugation: the singular of the present tense.)", {oneGap, "", charKey, nullptr}, "ex2",
     ExerciseKind::Conjugation},
    {Exercise::Ex2b, "2b", "v02d2", "2&b", "2/b", "Put in the correct suffixes.",
     "(Verb conjugation: the singular of the present tense.)", {oneGap, "", charKey, nullptr}, "ex2",
     ExerciseKind::Conjugation},
    {Exercise::Ex3, "3", "v02d3", "&3", "3", "Put in the missing adverbs and postpositions of place.", "",
     {anyGap, "", charKey, nullptr}, "ex3", ExerciseKind::GapFill},
    {Exercise::Ex4, "4", "v02d4", "&4", "4", "Fill in the gaps.", "(Verbal and adverbial suffixes.)",
     {anyGap, "", charKey, nullptr}, "ex4", ExerciseKind::GapFill},
};

} // namespace

namespace catalogue {

std::span<const CatalogueEntry> entries()
{
    return lesson;
}

const CatalogueEntry &entry(Exercise key)
{
    for (const CatalogueEntry &e : lesson) {
        if (e.key == key)
            return e;
    }
    // Every key has its row; a key without one is a programming error caught by the tests.
    Q_ASSERT_X(false, "catalogue::entry", "an exercise without its row");
    // Where assertions are compiled out, an unknown key gets the first row, so the reference
    // returned is still a real one.
    return lesson[0];
}

const CatalogueEntry *find(const QString &id)
{
    for (const CatalogueEntry &e : lesson) {
        if (id == QLatin1String(e.id))
            return &e;
    }
    return nullptr;
}

QString helpText(const CatalogueEntry &entry, const QString &crLf)
{
    QStringList lines;
    for (const char *line : entry.help) {
        // A full list has no null at its end, as in exercise 1, and there the array's size ends
        // the loop. Exercise 3 gives three lines, the middle one blank.
        if (!line)
            break;
        lines << QString::fromUtf8(line);
    }
    return lines.join(crLf);
}

} // namespace catalogue
