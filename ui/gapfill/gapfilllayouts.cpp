/*
 * Holds the constant tables from which the gap-fill window draws exercises 3 and 4, and finds the
 * right one by content name. For each exercise a frame, the text pieces, the gaps and the colours
 * are defined first and then joined in one GapFillDesign. The window makes a label per piece and a
 * line edit per gap at these pixel places, then sorts them by y and x to get the order a screen
 * reader follows. Gaps are tied to the exercise's rules by index alone, so places and rules have
 * to change together. Nothing here is modified after initialisation, and callers get pointers into
 * static storage.
 */
#include "ui/gapfill/gapfilllayouts.h"

#include <array>
#include <cstring>

namespace {

// Exercise 3: adverbs and postpositions of place put into twelve gaps.

const FrameDesign v02d3Frame{
    .windowName = "v02d3",
    .background = QColor(0xE0, 0xE0, 0xE0),
    .closeName = "Command3",
    .closeX = 144,
    .goToLabelName = "Label4",
    .goToLabelPlace = QRect(264, 8, 129, 25),
    .goToLabelAlignment = pieceCentre,
    .goTo = {{
        {.name = "Command5", .x = 400, .width = 41},
        {.name = "Command6", .x = 440, .width = 49},
        {.name = "Command7", .x = 488, .width = 49},
        {.name = "Command10", .x = 536, .width = 41, .kind = GoToButton::Own},
        {.name = "Command8", .x = 576, .width = 41},
    }},
    .charName = "Command9",
    .charPlace = QRect(8, 328, 49, 33),
    .keyTableName = "Label3",
    .keyTableX = 8,
    .help = Exercise::Ex3,
};

// The label numbers do not all follow the reading order: Label1(18) stands before gap 11.
const std::array<TextPiece, 24> v02d3Pieces{{
    {.name = "Label2(0)", .place = {8, 40, 401, 25}, .alignment = pieceLeft, .kind = TextPiece::Heading,
     .text = QStringLiteral("3. Put in the right adverbs or postpositions.")},
    {.name = "Label2(1)", .place = {24, 64, 25, 33}, .alignment = pieceLeft, .kind = TextPiece::SubHeading,
     .text = QStringLiteral("a)")},
    {.name = "Label2(2)", .place = {24, 136, 25, 25}, .alignment = pieceLeft, .kind = TextPiece::SubHeading,
     .text = QStringLiteral("b)")},
    {.name = "Label1(0)", .place = {48, 64, 217, 25}, .alignment = pieceRight,
     .text = QStringLiteral("Az asztal lent van, a lámpa ")},
    {.name = "Label1(1)", .place = {312, 64, 17, 25}, .alignment = pieceLeft,
     .text = QStringLiteral(".")},
    {.name = "Label1(2)", .place = {336, 64, 73, 25}, .alignment = pieceCentre,
     .text = QStringLiteral("A portás")},
    {.name = "Label1(3)", .place = {456, 64, 145, 25}, .alignment = pieceCentre,
     .text = QStringLiteral("van, a sofőr kint.")},
    {.name = "Label1(4)", .place = {48, 96, 201, 25}, .alignment = pieceCentre,
     .text = QStringLiteral("A taxi itt van, a szálloda")},
    {.name = "Label1(5)", .place = {296, 96, 17, 25}, .alignment = pieceLeft,
     .text = QStringLiteral(".")},
    {.name = "Label1(6)", .place = {48, 136, 137, 25}, .alignment = pieceCentre,
     .text = QStringLiteral("A szék az asztal")},
    {.name = "Label1(7)", .place = {256, 136, 161, 25}, .alignment = pieceCentre,
     .text = QStringLiteral(", a lámpa az asztal")},
    {.name = "Label1(8)", .place = {488, 136, 81, 25}, .alignment = pieceCentre,
     .text = QStringLiteral(", a táska ")},
    {.name = "Label1(9)", .place = {48, 168, 81, 25}, .alignment = pieceCentre,
     .text = QStringLiteral("az asztal")},
    {.name = "Label5", .place = {192, 168, 49, 25}, .alignment = pieceCentre,
     .text = QStringLiteral("van.")},
    {.name = "Label1(10)", .place = {48, 200, 137, 25}, .alignment = pieceCentre,
     .text = QStringLiteral("A taxi a szálloda")},
    {.name = "Label1(11)", .place = {232, 200, 153, 25}, .alignment = pieceCentre,
     .text = QStringLiteral(", a posta a szálloda")},
    {.name = "Label1(12)", .place = {456, 200, 97, 25}, .alignment = pieceCentre,
     .text = QStringLiteral(", a parkoló")},
    {.name = "Label6", .place = {48, 232, 89, 25}, .alignment = pieceCentre,
     .text = QStringLiteral("a szálloda")},
    {.name = "Label1(13)", .place = {208, 232, 41, 25}, .alignment = pieceCentre,
     .text = QStringLiteral("van.")},
    {.name = "Label1(14)", .place = {48, 264, 153, 25}, .alignment = pieceCentre,
     .text = QStringLiteral("Az asztal az ablak")},
    {.name = "Label1(15)", .place = {272, 264, 129, 25}, .alignment = pieceCentre,
     .text = QStringLiteral(", a kép az ablak")},
    {.name = "Label1(16)", .place = {472, 264, 105, 25}, .alignment = pieceCentre,
     .text = QStringLiteral(", a szekrény")},
    {.name = "Label1(18)", .place = {48, 296, 153, 25}, .alignment = pieceCentre,
     .text = QStringLiteral("az ablak és az ajtó")},
    {.name = "Label1(17)", .place = {264, 296, 41, 25}, .alignment = pieceCentre,
     .text = QStringLiteral("van.")},
}};

// Entry k is the place of gap k in the rules and becomes the field Text1(k). The window asserts
// that the number of entries equals the rules' gap count, and it chains Tab by index, so the
// entries have to stay in reading order. A gap also needs exactly the y of the pieces on its line,
// because the reading order compares y before x: one pixel lower and the gap would be read after
// the whole line. Neighbours share a one-pixel border: Label1(0) covers x 48 to 264, gap 0 starts
// at 264 and covers up to 312, where Label1(1) starts.
const std::array<GapPlace, 12> v02d3Gaps{{
    {.place = {264, 64, 49, 27}, .alignment = Qt::AlignCenter},
    {.place = {408, 64, 49, 27}, .alignment = Qt::AlignCenter},
    {.place = {248, 96, 49, 27}, .alignment = Qt::AlignCenter},
    {.place = {184, 136, 73, 27}, .alignment = Qt::AlignCenter},
    {.place = {416, 136, 73, 27}, .alignment = Qt::AlignCenter},
    {.place = {128, 168, 65, 27}, .alignment = Qt::AlignCenter},
    {.place = {184, 200, 49, 27}, .alignment = Qt::AlignCenter},
    {.place = {384, 200, 73, 27}, .alignment = Qt::AlignCenter},
    {.place = {136, 232, 73, 27}, .alignment = Qt::AlignCenter},
    {.place = {200, 264, 73, 27}, .alignment = Qt::AlignCenter},
    {.place = {400, 264, 73, 27}, .alignment = Qt::AlignCenter},
    {.place = {200, 296, 65, 27}, .alignment = Qt::AlignCenter},
}};

// The window indexes this array with each gap's look from the rules, so with a single entry every
// gap of this text must have look 0. An invalid QColor() means that no text colour is set: an open
// gap keeps the one it has, and a locked gap falls back to the mid grey that setLockedLook puts
// into the disabled palette.
const std::array<GapColours, 1> v02d3Colours{{
    {.openBackground = QColor(0xFF, 0xE0, 0xC0), .openText = QColor(),
     .lockedBackground = QColor(0xFF, 0xC0, 0x80), .lockedText = QColor()},
}};

// The frame part must outlive the window, since ExerciseFrame keeps a reference to it; static
// storage ensures that. The caption is a suffix appended to the title text, hence its leading
// space. The ampersand in the solution caption picks O as access key, as S already belongs to
// "&Start". No stemPlace is given here or in the gaps, so a stem added to this text's rules would
// need one. Next starts at y 328, just below the last line of gaps, which ends at 296 + 27 = 323.
const GapFillDesign v02d3{
    .frame = v02d3Frame,
    .solutionCaption = "S&olution",
    .nextPlace = QRect(248, 328, 81, 33),
    .pieces = v02d3Pieces,
    .gaps = v02d3Gaps,
    .colours = v02d3Colours,
    .caption = " 3.",
};


// Exercise 4: verb endings, forms of "van" and -ul/-ül in twenty-two gaps and a stem field.

const FrameDesign v02d4Frame{
    .windowName = "v02d4",
    .background = QColor(0xE0, 0xE0, 0xE0),
    .closeName = "Command3",
    .closeX = 144,
    .goToLabelName = "Label4",
    .goToLabelPlace = QRect(272, 8, 137, 25),
    .goToLabelAlignment = pieceCentre,
    .goTo = {{
        {.name = "Command5", .x = 400, .width = 41},
        {.name = "Command6", .x = 440, .width = 49},
        {.name = "Command7", .x = 488, .width = 49},
        {.name = "Command8", .x = 536, .width = 41},
        {.name = "Command9", .x = 576, .width = 41, .kind = GoToButton::Own},
    }},
    .charName = "Command10",
    .charPlace = QRect(16, 328, 49, 33),
    .keyTableName = "Label3",
    .keyTableX = 16,
    .help = Exercise::Ex4,
};

// Most pieces are right-aligned, which sets a stem flush against the suffix gap after it.
const std::array<TextPiece, 28> v02d4Pieces{{
    {.name = "Label2(0)", .place = {8, 40, 249, 33}, .alignment = pieceLeft, .kind = TextPiece::Heading,
     .text = QStringLiteral("4. Put in the right suffixes.")},
    {.name = "Label1(0)", .place = {40, 72, 129, 25}, .alignment = pieceCentre,
     .text = QStringLiteral("Én Nagy János")},
    {.name = "Label1(1)", .place = {232, 72, 89, 25}, .alignment = pieceRight,
     .text = QStringLiteral(".  Nem ül")},
    {.name = "Label1(2)", .place = {352, 72, 169, 25}, .alignment = pieceRight,
     .text = QStringLiteral(".  Az asztal mellett áll")},
    {.name = "Label1(3)", .place = {552, 72, 41, 25}, .alignment = pieceCentre,
     .text = QStringLiteral(",  és")},
    {.name = "Label1(4)", .place = {40, 112, 65, 25}, .alignment = pieceRight,
     .text = QStringLiteral("beszél")},
    {.name = "Label1(5)", .place = {136, 112, 97, 25}, .alignment = pieceRight,
     .text = QStringLiteral(".  Te beszél")},
    {.name = "Label1(6)", .place = {360, 112, 145, 25}, .alignment = pieceRight,
     .text = QStringLiteral("?  Én csak magyar")},
    {.name = "Label1(7)", .place = {536, 112, 41, 25}, .alignment = pieceCentre,
     .text = QStringLiteral("és")},
    {.name = "Label1(8)", .place = {40, 152, 57, 25}, .alignment = pieceRight,
     .text = QStringLiteral("német")},
    {.name = "Label1(9)", .place = {128, 152, 57, 25}, .alignment = pieceRight,
     .text = QStringLiteral("beszél")},
    {.name = "Label1(10)", .place = {216, 152, 89, 25}, .alignment = pieceRight,
     .text = QStringLiteral(".  Ki beszél")},
    {.name = "Label1(11)", .place = {336, 152, 73, 25}, .alignment = pieceRight,
     .text = QStringLiteral("itt angol")},
    {.name = "Label1(12)", .place = {440, 152, 121, 25}, .alignment = pieceLeft,
     .text = QStringLiteral("?  Az újságíró.")},
    {.name = "Label1(13)", .place = {40, 192, 81, 25}, .alignment = pieceRight,
     .text = QStringLiteral("Ő beszél")},
    {.name = "Label1(14)", .place = {152, 192, 57, 25}, .alignment = pieceRight,
     .text = QStringLiteral("angol")},
    {.name = "Label1(15)", .place = {240, 192, 73, 25}, .alignment = pieceRight,
     .text = QStringLiteral(", lengyel")},
    {.name = "Label1(16)", .place = {344, 192, 81, 25}, .alignment = pieceRight,
     .text = QStringLiteral(", spanyol")},
    {.name = "Label1(17)", .place = {456, 192, 65, 25}, .alignment = pieceRight,
     .text = QStringLiteral("és arab")},
    {.name = "Label1(18)", .place = {552, 192, 17, 25}, .alignment = pieceLeft,
     .text = QStringLiteral(". ")},
    {.name = "Label1(19)", .place = {40, 232, 41, 25}, .alignment = pieceCentre,
     .text = QStringLiteral("Hol")},
    {.name = "Label1(20)", .place = {136, 232, 225, 25}, .alignment = pieceRight,
     .text = QStringLiteral("Péter?  Ő az épület előtt vár")},
    {.name = "Label1(21)", .place = {392, 232, 177, 25}, .alignment = pieceLeft,
     .text = QStringLiteral(". Éva nem vár.  A folyó")},
    {.name = "Label1(22)", .place = {40, 280, 97, 25}, .alignment = pieceRight,
     .text = QStringLiteral("mellett sétál")},
    {.name = "Label1(23)", .place = {168, 280, 105, 25}, .alignment = pieceRight,
     .text = QStringLiteral(". Én nem vár")},
    {.name = "Label1(24)", .place = {304, 280, 105, 25}, .alignment = pieceRight,
     .text = QStringLiteral("és nem sétál")},
    {.name = "Label1(25)", .place = {440, 280, 49, 25}, .alignment = pieceRight,
     .text = QStringLiteral(". Siet")},
    {.name = "Label1(26)", .place = {520, 280, 25, 25}, .alignment = pieceLeft,
     .text = QStringLiteral(".")},
}};

// Left-aligned, which joins a typed ending to the stem before it.
constexpr Qt::Alignment endingAlignment = Qt::AlignLeft | Qt::AlignVCenter;

// The alignment does more than place the typed text: endsWord takes a left-aligned gap as an
// ending of the word before it, and this goes into the sentence read to a screen reader. Gap 1 is
// such a case: its piece ends at 232 + 89 = 321 and the gap starts at 320, so the ending touches
// the stem. The centred gaps, such as 0 and 16, are passed on as not ending a word. Between gap 4,
// which ends at 265, and gap 5, which starts at 328, the line leaves room for the stem field. As
// above, the index ties an entry to its rule and sets the Tab order.
const std::array<GapPlace, 22> v02d4Gaps{{
    {.place = {168, 72, 65, 27}, .alignment = Qt::AlignCenter},
    {.place = {320, 72, 33, 27}, .alignment = endingAlignment},
    {.place = {520, 72, 33, 27}, .alignment = endingAlignment},
    {.place = {104, 112, 33, 27}, .alignment = endingAlignment},
    {.place = {232, 112, 33, 27}, .alignment = endingAlignment},
    {.place = {328, 112, 33, 27}, .alignment = endingAlignment},
    {.place = {504, 112, 33, 27}, .alignment = endingAlignment},
    {.place = {96, 152, 33, 27}, .alignment = endingAlignment},
    {.place = {184, 152, 33, 27}, .alignment = endingAlignment},
    {.place = {304, 152, 33, 27}, .alignment = Qt::AlignCenter},
    {.place = {408, 152, 33, 27}, .alignment = endingAlignment},
    {.place = {120, 192, 33, 27}, .alignment = Qt::AlignCenter},
    {.place = {208, 192, 33, 27}, .alignment = endingAlignment},
    {.place = {312, 192, 33, 27}, .alignment = endingAlignment},
    {.place = {424, 192, 33, 27}, .alignment = endingAlignment},
    {.place = {520, 192, 33, 27}, .alignment = endingAlignment},
    {.place = {80, 232, 57, 27}, .alignment = Qt::AlignCenter},
    {.place = {360, 232, 33, 27}, .alignment = endingAlignment},
    {.place = {136, 280, 33, 27}, .alignment = Qt::AlignCenter},
    {.place = {272, 280, 33, 27}, .alignment = endingAlignment},
    {.place = {408, 280, 33, 27}, .alignment = endingAlignment},
    {.place = {488, 280, 33, 27}, .alignment = endingAlignment},
}};

// By the gaps' looks: the -ul/-ül gaps, then verb forms and the gaps that stay empty.
const std::array<GapColours, 2> v02d4Colours{{
    // A locked -ul/-ül gap keeps its open background.
    {.openBackground = QColor(0xFF, 0xE0, 0xC0), .openText = QColor(),
     .lockedBackground = QColor(0xFF, 0xE0, 0xC0), .lockedText = QColor()},
    {.openBackground = QColor(0xFF, 0xC0, 0xC0), .openText = QColor(0x00, 0x00, 0x00),
     .lockedBackground = QColor(0xFF, 0xC0, 0xCC), .lockedText = QColor(0xFF, 0x00, 0x00)},
}};

// With two colour entries, the looks in this text's rules may be 0 or 1 and nothing else. The
// stemPlace serves a gap that has a stem in the rules but no valid stemPlace of its own, which is
// the case for all entries above. It therefore suits one stem: a second would be laid exactly on
// top of the first unless its gap gets its own place. The field covers x 264 to 328 on the line at
// y 112, so it meets the left edge of gap 5, and sorting by position reads it just before that
// gap.
const GapFillDesign v02d4{
    .frame = v02d4Frame,
    .solutionCaption = "So&lution",
    .nextPlace = QRect(256, 312, 73, 33),
    .pieces = v02d4Pieces,
    .gaps = v02d4Gaps,
    .colours = v02d4Colours,
    .caption = " 4.",
    .stemPlace = QRect(264, 112, 65, 27),
};


// Pairs a content name with a design. The design is a reference, so a row copies nothing and must
// be bound to an object that lives as long as the program, because its address is handed out by
// the lookup.
struct Layout {
    const char *content; // the catalogue's name of the text laid out
    const GapFillDesign &design;
};

// A new fixed layout becomes reachable by a row here. The name has to match the catalogue's
// content string exactly, including case, and should be unique, since the search stops at the
// first match.
const Layout layouts[] = {
    {"ex3", v02d3},
    {"ex4", v02d4},
};

} // namespace

// Searches the rows in order and returns the address of the static design itself, so the caller
// must not delete it and may keep it for the life of a window. The content must be a
// null-terminated string and not null, as it goes straight to strcmp. For "ex4" the first row
// differs, the second matches and the result is the address of v02d4.
const GapFillDesign *gapFillLayout(const char *content)
{
    for (const Layout &l : layouts) {
        // Compares the characters, since equal literals from different source files need not share
        // an address. Taking the address of the reference member yields the design it is bound to,
        // not a place inside the row.
        if (std::strcmp(l.content, content) == 0)
            return &l.design;
    }
    // Having no fixed layout is an ordinary answer, not an error. The caller has to test for it
    // before dereferencing, because GapFillWindow takes its design by reference and cannot be
    // given a null one.
    return nullptr;
}
