#include "ui/exercisewindows.h"

#include "content/builtingaps.h"
#include "ui/ex1/v02d1.h"
#include "ui/ex2/v02d2.h"
#include "ui/gapfill/gapfilllayouts.h"

namespace {

ExerciseFrame *makeSentences(Host &host, const CatalogueEntry &, std::span<const CatalogueEntry> exercises)
{
    return new v02d1(host, exercises);
}

ExerciseFrame *makeConjugation(Host &host, const CatalogueEntry &, std::span<const CatalogueEntry> exercises)
{
    return new v02d2(host, exercises);
}

// Each gap-fill text has its fixed layout; the content names both.
ExerciseFrame *makeGapFill(Host &host, const CatalogueEntry &exercise, std::span<const CatalogueEntry> exercises)
{
    const GapFillDesign *layout = gapFillLayout(exercise.content);
    const gaprules::GapRules *text = builtin::gapText(exercise.content);
    if (!layout || !text)
        return nullptr;
    return new GapFillWindow(host, *layout, *text, exercises);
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

ExerciseWindowMaker exerciseWindow(ExerciseKind kind)
{
    for (const KindWindow &w : windows) {
        if (w.kind == kind)
            return w.make;
    }
    return nullptr;
}
