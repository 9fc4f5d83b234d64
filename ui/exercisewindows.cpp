/*
 * Makes the window for a built-in exercise and finds the right maker by the exercise's kind. A
 * maker takes the sentence items, verb items or gap rules it needs out of the lesson, builds the
 * window on them and hands it back without showing it. The sentence and conjugation windows are
 * given a view of a list that lives elsewhere, so that list is made first and then becomes a child
 * of the window. Callers reach the makers through one table, by kind or as a whole.
 */
#include "ui/exercisewindows.h"

#include "content/builtinextras.h"
#include "content/builtinlesson.h"
#include "ui/ex1/v02d1.h"
#include "ui/ex2/v02d2.h"
#include "ui/gapfill/gapfilllayouts.h"

#include <QObject>
#include <QtGlobal>

#include <memory>
#include <vector>

namespace {

// The items a window shows, for as long as it is open: its child, so it goes with it.
template<typename Item>
class KeptItems : public QObject {
public:
    explicit KeptItems(std::vector<Item> items)
        : items(std::move(items))
    {
    }
    const std::vector<Item> items;
};

// Hands the items to the window as its child. Moving the pointer leaves the items at their
// address, so the span the window was built on stays valid. Qt deletes children in the base
// destructor, after the window's own members are gone, so the items outlive what reads them.
template<typename Item>
ExerciseFrame *keeping(std::unique_ptr<KeptItems<Item>> kept, ExerciseFrame *window)
{
    kept.release()->setParent(window);
    return window;
}

ExerciseFrame *makeSentences(Host &host, const lesson::Lesson &builtIn, const CatalogueEntry &,
                             std::span<const CatalogueEntry> exercises)
{
    auto kept = std::make_unique<KeptItems<sentencerules::Item>>(
        builtin::sentenceItems(builtIn, builtinlesson::folder()));
    auto *window = new v02d1(host, kept->items, builtin::sentenceAsks(builtIn), exercises);
    return keeping(std::move(kept), window);
}

ExerciseFrame *makeConjugation(Host &host, const lesson::Lesson &builtIn, const CatalogueEntry &,
                               std::span<const CatalogueEntry> exercises)
{
    // The items must exist before the window: v02d2 stores only a span of them, and a temporary
    // list would be gone after the constructor call.
    auto kept = std::make_unique<KeptItems<conjugation::Item>>(builtin::conjugationItems(builtIn));
    auto *window = new v02d2(host, kept->items, builtin::conjugationSolution(builtIn), exercises);
    return keeping(std::move(kept), window);
}

// Each gap-fill text has its fixed layout; the content names both.
ExerciseFrame *makeGapFill(Host &host, const lesson::Lesson &builtIn, const CatalogueEntry &exercise,
                           std::span<const CatalogueEntry> exercises)
{
    // Null for content without a layout or a gap text; gapRules is asked only once both are known.
    const GapFillDesign *layout = gapFillLayout(exercise.content);
    if (!layout || !builtin::gapTextId(exercise.content))
        return nullptr;
    const gaprules::GapRules rules = builtin::gapRules(builtIn, exercise.content);
    // The layout places each gap of the text by its number.
    if (std::size_t(rules.gapCount()) != layout->gaps.size())
        qFatal("The built-in text %s has %d gaps, its layout %zu", exercise.content, rules.gapCount(),
               layout->gaps.size());
    return new GapFillWindow(host, *layout, rules, exercises);
}

const KindWindow windows[] = {
    {ExerciseKind::Sentences, makeSentences},
    {ExerciseKind::Conjugation, makeConjugation},
    {ExerciseKind::GapFill, makeGapFill},
};

} // namespace

std::span<const KindWindow> kindWindows()
{
    return windows;
}

// Null when the table has no row for the kind, so test the result before calling it.
ExerciseWindowMaker exerciseWindow(ExerciseKind kind)
{
    for (const KindWindow &w : windows) {
        if (w.kind == kind)
            return w.make;
    }
    return nullptr;
}
