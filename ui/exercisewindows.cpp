#include "ui/exercisewindows.h"

#include "ui/ex1/v02d1.h"
#include "ui/ex2/v02d2.h"
#include "ui/gapfill/v02d3.h"
#include "ui/gapfill/v02d4.h"

#include <cstring>

namespace {

ExerciseFrame *makeSentences(Host &host, const CatalogueEntry &)
{
    return new v02d1(host);
}

ExerciseFrame *makeConjugation(Host &host, const CatalogueEntry &)
{
    return new v02d2(host);
}

// The gap-fill texts each have their window and its fixed layout; the content picks it.
ExerciseFrame *makeGapFill(Host &host, const CatalogueEntry &exercise)
{
    if (std::strcmp(exercise.content, "ex3") == 0)
        return new v02d3(host);
    return new v02d4(host);
}

} // namespace

ExerciseWindowMaker exerciseWindow(ExerciseKind kind)
{
    switch (kind) {
    case ExerciseKind::Sentences:
        return makeSentences;
    case ExerciseKind::Conjugation:
        return makeConjugation;
    case ExerciseKind::GapFill:
        break;
    }
    return makeGapFill;
}
