// The pieces of a text that a screen reader asks for: every question has an answer inside
// the text, the piece at an offset holds it, and the pieces before and after lie beside it.
#include "fuzzinput.h"
#include "property.h"

#include "core/textboundary.h"

using fuzzcheck::require;
using textboundary::Piece;
using textboundary::Unit;
using textboundary::Where;

namespace {

void checkText(const QString &text)
{
    const int n = int(text.size());
    for (const Unit unit : {Unit::Character, Unit::Word, Unit::Sentence, Unit::Paragraph, Unit::Line, Unit::Whole}) {
        int covered = 0;
        for (int offset = -2; offset <= n + 2; ++offset) {
            const Piece at = textboundary::piece(text, offset, unit, Where::At);
            const Piece before = textboundary::piece(text, offset, unit, Where::Before);
            const Piece after = textboundary::piece(text, offset, unit, Where::After);
            for (const Piece &p : {at, before, after})
                require(0 <= p.start && p.start <= p.end && p.end <= n, "a piece lies inside the text", {text});
            if (offset >= 0 && offset < n) {
                require(at.start <= offset && offset < at.end, "the piece at an offset holds it", {text});
                require(before.end <= at.start && after.start >= at.end, "before and after lie beside it", {text});
                require(before.start == before.end || before.end == at.start, "the piece before ends where it begins",
                        {text});
                require(after.start == after.end || after.start == at.end, "the piece after begins where it ends",
                        {text});
                // Walking the pieces from the start covers the text without a gap.
                if (offset == covered) {
                    covered = at.end;
                }
            }
        }
        require(covered == n, "the pieces cover the whole text", {text});
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const fuzzinput::Input input = fuzzinput::decode(data, size);
    for (const QString &x : input.texts)
        checkText(x);
    return 0;
}
