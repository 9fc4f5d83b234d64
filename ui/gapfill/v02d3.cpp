/*
 * Holds the fixed layout of one gap-fill exercise as constant tables and hands them to
 * GapFillWindow, which builds the window from them. The tables meet in one design record, which
 * refers to the frame and views the arrays instead of copying them; the window in turn keeps a
 * reference to that record. They therefore stand at namespace scope, where they outlive every
 * window. What the gaps accept comes separately, from the rules passed beside the design. The
 * constructor then makes the few settings that are not in the tables.
 */
#include "ui/gapfill/v02d3.h"

#include <array>

namespace {

// The goTo entries run from left to right, not by name: Command10, the Own one, stands between
// Command7 and Command8. Each starts on the last pixel column of the one before, so that
// neighbours share a border: 400 + 41 = 441, and the next starts at 440. A changed width moves
// every x after it.
const FrameDesign frame{
    .windowName = "v02d3",
    .background = QColor(0xE0, 0xE0, 0xE0),
    .closeName = "Command3",
    .closeX = 144,
    .goToLabelName = "Label4",
    .goToLabelPlace = QRect(264, 8, 129, 25),
    .goToLabelAlignment = PieceCentre,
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
const std::array<TextPiece, 24> pieces{{
    {.name = "Label2(0)", .place = {8, 40, 401, 25}, .alignment = PieceLeft, .kind = TextPiece::Heading,
     .text = QStringLiteral("3. Put in the right adverbs or postpositions.")},
    {.name = "Label2(1)", .place = {24, 64, 25, 33}, .alignment = PieceLeft, .kind = TextPiece::SubHeading,
     .text = QStringLiteral("a)")},
    {.name = "Label2(2)", .place = {24, 136, 25, 25}, .alignment = PieceLeft, .kind = TextPiece::SubHeading,
     .text = QStringLiteral("b)")},
    {.name = "Label1(0)", .place = {48, 64, 217, 25}, .alignment = PieceRight,
     .text = QStringLiteral("Az asztal lent van, a lámpa ")},
    {.name = "Label1(1)", .place = {312, 64, 17, 25}, .alignment = PieceLeft,
     .text = QStringLiteral(".")},
    {.name = "Label1(2)", .place = {336, 64, 73, 25}, .alignment = PieceCentre,
     .text = QStringLiteral("A portás")},
    {.name = "Label1(3)", .place = {456, 64, 145, 25}, .alignment = PieceCentre,
     .text = QStringLiteral("van, a sofőr kint.")},
    {.name = "Label1(4)", .place = {48, 96, 201, 25}, .alignment = PieceCentre,
     .text = QStringLiteral("A taxi itt van, a szálloda")},
    {.name = "Label1(5)", .place = {296, 96, 17, 25}, .alignment = PieceLeft,
     .text = QStringLiteral(".")},
    {.name = "Label1(6)", .place = {48, 136, 137, 25}, .alignment = PieceCentre,
     .text = QStringLiteral("A szék az asztal")},
    {.name = "Label1(7)", .place = {256, 136, 161, 25}, .alignment = PieceCentre,
     .text = QStringLiteral(", a lámpa az asztal")},
    {.name = "Label1(8)", .place = {488, 136, 81, 25}, .alignment = PieceCentre,
     .text = QStringLiteral(", a táska ")},
    {.name = "Label1(9)", .place = {48, 168, 81, 25}, .alignment = PieceCentre,
     .text = QStringLiteral("az asztal")},
    {.name = "Label5", .place = {192, 168, 49, 25}, .alignment = PieceCentre,
     .text = QStringLiteral("van.")},
    {.name = "Label1(10)", .place = {48, 200, 137, 25}, .alignment = PieceCentre,
     .text = QStringLiteral("A taxi a szálloda")},
    {.name = "Label1(11)", .place = {232, 200, 153, 25}, .alignment = PieceCentre,
     .text = QStringLiteral(", a posta a szálloda")},
    {.name = "Label1(12)", .place = {456, 200, 97, 25}, .alignment = PieceCentre,
     .text = QStringLiteral(", a parkoló")},
    {.name = "Label6", .place = {48, 232, 89, 25}, .alignment = PieceCentre,
     .text = QStringLiteral("a szálloda")},
    {.name = "Label1(13)", .place = {208, 232, 41, 25}, .alignment = PieceCentre,
     .text = QStringLiteral("van.")},
    {.name = "Label1(14)", .place = {48, 264, 153, 25}, .alignment = PieceCentre,
     .text = QStringLiteral("Az asztal az ablak")},
    {.name = "Label1(15)", .place = {272, 264, 129, 25}, .alignment = PieceCentre,
     .text = QStringLiteral(", a kép az ablak")},
    {.name = "Label1(16)", .place = {472, 264, 105, 25}, .alignment = PieceCentre,
     .text = QStringLiteral(", a szekrény")},
    {.name = "Label1(18)", .place = {48, 296, 153, 25}, .alignment = PieceCentre,
     .text = QStringLiteral("az ablak és az ajtó")},
    {.name = "Label1(17)", .place = {264, 296, 41, 25}, .alignment = PieceCentre,
     .text = QStringLiteral("van.")},
}};

// A gap's number is its index here, counted from 0 in reading order, so reordering the rows
// renumbers the gaps. Each gap overlaps the pieces on both sides by one pixel: Label1(0) covers x
// 48 to 264, gap 0 covers 264 to 312, and Label1(1) starts at 312. Move a gap and its neighbours
// together.
const std::array<GapPlace, 12> gaps{{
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

// With a single group, 0 is the only look a gap of this text may have; another would index past
// the end.
const std::array<GapColours, 1> colours{{
    {.openBackground = QColor(0xFF, 0xE0, 0xC0), .openText = QColor(),
     .lockedBackground = QColor(0xFF, 0xC0, 0x80), .lockedText = QColor()},
}};

// textArea stays invalid, so the pieces and gaps stand in the window itself at the places above,
// with no scrolling page.
const GapFillDesign design{
    .frame = frame,
    .solutionCaption = "S&olution",
    .nextPlace = QRect(248, 328, 81, 33),
    .pieces = pieces,
    .gaps = gaps,
    .colours = colours,
};

} // namespace

// The last two base arguments keep their defaults, so the go-to row gets the whole catalogue.
v02d3::v02d3(Host &app)
    : GapFillWindow(app, design, gaprules::exercise3Rules())
{
    // The design's caption is left empty, so the number after the title is given here.
    centre();
    toggleOnTop();
    setCaption(QStringLiteral(" 3."));
    disableOwnButton();
    // RightCount starts at 0 by itself: it counts the locked gaps, and none is locked yet.
}
