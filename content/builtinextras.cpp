/*
 * Checks that a lesson has the shape the built-in tables expect, then merges those tables into the
 * content converted by lessoncontent. The functions that return content go through fitting(),
 * which runs mismatches() and ends the program on any fault. That check has to come first, because
 * the tables are matched to gaps and items purely by position. The merge works on copies, so the
 * lesson passed in stays as it was.
 */
#include "content/builtinextras.h"

#include "content/lessoncontent.h"

#include <QtGlobal>

#include <cstring>
#include <initializer_list>

namespace builtin {

namespace {

using diagnosis::Context;
using diagnosis::Person;
using lesson::Exercise;

// Exercise 3's standard twins, which a gap accepts and Solution does not name.
struct Twin {
    int gap;
    const char16_t *variant;
};
// Gap numbers count from 0, so 11 is the last of exercise 3's 12 gaps.
const Twin ex3Twins[] = {
    {0, u"fenn"},
    {1, u"benn"},
    {4, u"felett"},
    {11, u"közt"},
};

// Exercise 4's gaps, what the diagnosis knows of each: a verb form typed whole, an ending
// after the verb's stem, -ul/-ül, or the ending of the stem field's word.
struct Ex4Gap {
    enum Kind { Word, Ending, Ul, StemEnding } kind;
    // Rows that name no verb, the Ul and StemEnding ones, keep these two defaults.
    const char16_t *verb = u"";
    Person person = Person::None;
};
// Row k describes gap k, counted from 0. The one StemEnding row must stay at index 5,
// exercise4StemGap, the only gap for which mismatches() demands a stem.
const Ex4Gap ex4Gaps[] = {
    {Ex4Gap::Word, u"van", Person::En},      {Ex4Gap::Ending, u"ül", Person::En},
    {Ex4Gap::Ending, u"áll", Person::En},    {Ex4Gap::Ending, u"beszél", Person::En},
    {Ex4Gap::Ending, u"beszél", Person::Te}, {Ex4Gap::StemEnding},
    {Ex4Gap::Ul},                            {Ex4Gap::Ul},
    {Ex4Gap::Ending, u"beszél", Person::En}, {Ex4Gap::Ending, u"beszél", Person::O},
    {Ex4Gap::Ul},                            {Ex4Gap::Ending, u"beszél", Person::O},
    {Ex4Gap::Ul},                            {Ex4Gap::Ul},
    {Ex4Gap::Ul},                            {Ex4Gap::Ul},
    {Ex4Gap::Word, u"van", Person::O},       {Ex4Gap::Ending, u"vár", Person::O},
    {Ex4Gap::Ending, u"sétál", Person::O},   {Ex4Gap::Ending, u"vár", Person::En},
    {Ex4Gap::Ending, u"sétál", Person::En},  {Ex4Gap::Ending, u"siet", Person::En},
};
// gapRules() subscripts this table with the lesson's gap numbers, which mismatches() holds to the
// same count; a shorter table would be read past its end.
static_assert(std::size(ex4Gaps) == exercise4GapCount);

// The forms of "van", whose stem the learner may change: 2/a's items 7, 15 and 23.
const int stemEditableItems[] = {7, 15, 23};

// The result can be null, when the lesson has no exercise of that id; mismatches() tests for it.
const Exercise *find(const lesson::Lesson &l, const char *id)
{
    return lessoncontent::exercise(l, QString::fromLatin1(id));
}

// Only records the fault and lets the caller go on, so callers repeat the null and kind tests
// before they read the fields of that kind.
void expectKind(QStringList &faults, const Exercise *e, const char *id, lesson::Kind kind)
{
    if (!e)
        faults << QStringLiteral("exercise %1 is missing").arg(QLatin1String(id));
    else if (e->kind != kind)
        faults << QStringLiteral("exercise %1 is of another kind").arg(QLatin1String(id));
}

// With 11 gaps in exercise 3 the line reads "exercise 3 has 11 gaps, the tables 12".
void expectCount(QStringList &faults, const char *id, const char *what, qsizetype has, int wanted)
{
    if (has != wanted)
        faults << QStringLiteral("exercise %1 has %2 %3, the tables %4").arg(QLatin1String(id)).arg(has)
                      .arg(QLatin1String(what)).arg(wanted);
}

// Checks the whole lesson on each call, not just the exercise asked for. The dereference at the
// end holds for the ids mismatches() looks up: 1, 2a, 2b, 3 and 4. An id it does not check could
// still come back null here.
const Exercise &fitting(const lesson::Lesson &l, const char *id)
{
    const QStringList faults = mismatches(l);
    if (!faults.isEmpty())
        qFatal("The built-in lesson does not fit its tables:\n%s", qPrintable(faults.join(QLatin1Char('\n'))));
    return *find(l, id);
}

} // namespace

// Gathers all the faults it can find instead of stopping at the first, so one run shows everything
// to be corrected. Details of an exercise are compared only once it is known to exist and be of
// the right kind.
QStringList mismatches(const lesson::Lesson &l)
{
    QStringList faults;
    const Exercise *ex1 = find(l, "1");
    expectKind(faults, ex1, "1", lesson::Kind::Sentences);
    if (ex1 && ex1->kind == lesson::Kind::Sentences)
        expectCount(faults, "1", "items", ex1->sentences.items.size(), sentenceItemCount);

    const Exercise *ex2a = find(l, "2a");
    const Exercise *ex2b = find(l, "2b");
    expectKind(faults, ex2a, "2a", lesson::Kind::Conjugation);
    expectKind(faults, ex2b, "2b", lesson::Kind::Conjugation);
    if (ex2a && ex2a->kind == lesson::Kind::Conjugation) {
        const QList<lesson::ConjugationItem> &items = lessoncontent::conjugationItemsOf(l, *ex2a);
        expectCount(faults, "2a", "items", items.size(), conjugationItemCount);
        if (ex2a->conjugation.showPerson != lesson::Conjugation::ShowPerson::Word)
            faults << QStringLiteral("exercise 2a does not show the person as a word");
        // Nested under 2a's test because the comparisons need 2a's items and solution as well.
        if (ex2b && ex2b->kind == lesson::Kind::Conjugation) {
            // One window shows both, switching between them: they must ask the same items.
            if (lessoncontent::conjugationItemsOf(l, *ex2b) != items)
                faults << QStringLiteral("exercise 2b does not take the items of 2a");
            if (ex2b->conjugation.showPerson != lesson::Conjugation::ShowPerson::Picture)
                faults << QStringLiteral("exercise 2b does not show the person as a picture");
            // conjugationSolution() takes 2a's text for both. The optional values themselves are
            // compared, so a text left out in one and the default written out in the other count
            // as different.
            if (ex2b->solution != ex2a->solution)
                faults << QStringLiteral("exercises 2a and 2b have different solution texts");
        }
    }

    const Exercise *ex3 = find(l, "3");
    expectKind(faults, ex3, "3", lesson::Kind::GapFill);
    if (ex3 && ex3->kind == lesson::Kind::GapFill) {
        expectCount(faults, "3", "gaps", ex3->gapFill.gaps.size(), exercise3GapCount);
        for (const lesson::Gap &g : ex3->gapFill.gaps) {
            if (g.stem)
                faults << QStringLiteral("exercise 3 has a stem field, the tables none");
        }
    }
    const Exercise *ex4 = find(l, "4");
    expectKind(faults, ex4, "4", lesson::Kind::GapFill);
    if (ex4 && ex4->kind == lesson::Kind::GapFill) {
        expectCount(faults, "4", "gaps", ex4->gapFill.gaps.size(), exercise4GapCount);
        for (qsizetype k = 0; k < ex4->gapFill.gaps.size(); ++k) {
            const lesson::Gap &g = ex4->gapFill.gaps[k];
            // A fault either way: gap 5 without a stem, or any other gap with one. gapRules()
            // reads the stem of gap 5 without testing for it.
            if (bool(g.stem) != (k == exercise4StemGap)) {
                faults << QStringLiteral("exercise 4's gap %1 %2 a stem field").arg(k).arg(
                    g.stem ? QStringLiteral("has") : QStringLiteral("lacks"));
            }
            // An empty list is caught here too; the StemEnding case in gapRules() takes the first
            // answer and needs one to be there.
            if (g.answers.size() != 1)
                faults << QStringLiteral("exercise 4's gap %1 has more than one answer").arg(k);
        }
    }
    return faults;
}

std::vector<sentencerules::Item> sentenceItems(const lesson::Lesson &l, const QString &folder)
{
    return lessoncontent::sentenceItems(fitting(l, "1"), folder);
}

int sentenceAsks(const lesson::Lesson &l)
{
    return lessoncontent::sentenceAsks(fitting(l, "1"));
}

std::vector<conjugation::Item> conjugationItems(const lesson::Lesson &l)
{
    std::vector<conjugation::Item> items = lessoncontent::conjugationItems(l, fitting(l, "2a"));
    for (conjugation::Item &item : items) {
        // The window names the three persons by their pronouns, as the item's person says.
        if (item.person >= 0)
            item.personText.clear();
    }
    // Runs over the person-by-verb order of the items: 7, 15 and 23 are verb 7 for persons 0, 1
    // and 2. Another order in the lesson file would mark the wrong stems.
    for (const int n : stemEditableItems)
        items[std::size_t(n)].stemEditable = true;
    return items;
}

QString conjugationSolution(const lesson::Lesson &l)
{
    // A lesson that sets no solution text for 2a gets the lesson format's default.
    return fitting(l, "2a").solution.value_or(lesson::Lesson::defaultSolution());
}

const char *gapTextId(const char *content)
{
    if (std::strcmp(content, "ex3") == 0)
        return "3";
    if (std::strcmp(content, "ex4") == 0)
        return "4";
    return nullptr;
}

// Takes the rules as the lesson gives them, changes a copy of their gaps, and builds new rules
// from that copy with the solution prefix and place words unchanged. An unknown content name ends
// the program before any lookup.
gaprules::GapRules gapRules(const lesson::Lesson &l, const char *content)
{
    const char *id = gapTextId(content);
    if (!id)
        qFatal("No built-in gap-fill text is named %s", content);
    const gaprules::GapRules read = lessoncontent::gapRules(fitting(l, id));
    QList<gaprules::Gap> gaps = read.gaps();
    if (std::strcmp(id, "3") == 0) {
        // The twin goes into the gap's variants and leaves its answers alone, so it is accepted
        // without becoming an answer of its own.
        for (const Twin &t : ex3Twins)
            gaps[t.gap].variants << QString::fromUtf16(t.variant);
    } else {
        for (qsizetype k = 0; k < gaps.size(); ++k) {
            gaprules::Gap &gap = gaps[k];
            const Ex4Gap &extra = ex4Gaps[k];
            const QString verb = QString::fromUtf16(extra.verb);
            switch (extra.kind) {
            case Ex4Gap::Word:
                gap.context = Context{.verb = verb, .person = extra.person};
                gap.look = ex4VerbLook;
                break;
            case Ex4Gap::Ending:
                // The verb's stem is already printed before the gap, so what is typed is ending
                // from its first character, hence endingFrom 0 and stemTyped false.
                gap.context = Context{.endingFrom = 0, .verb = verb, .person = extra.person, .stemTyped = false};
                gap.look = ex4VerbLook;
                break;
            case Ex4Gap::Ul:
                gap.context = Context{.endingFrom = 0};
                gap.look = ex4UlLook;
                break;
            // The ending starts where the whole word's length less the gap's answer falls: for
            // "franciául" and "ul", 9 - 2 = 7, just after "franciá". Both the stem and the first
            // answer must exist, which mismatches() has checked.
            case Ex4Gap::StemEnding:
                // The ending after the lengthened stem: "franciá" + "ul".
                gap.context = Context{.endingFrom = gap.stem->answer.size() - gap.answers.first().size()};
                gap.look = ex4UlLook;
                break;
            }
        }
    }
    return gaprules::GapRules(read.solutionPrefix(), gaps, read.placeWords());
}

} // namespace builtin
