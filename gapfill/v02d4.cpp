/*
 * Describes the window of exercise 4, a text whose gaps mostly take word endings, and loads its
 * answers. As in exercise 3, constant tables are gathered in a design that the base class keeps by
 * reference, and a gap's position in the table is its number in the answer list. Two things are
 * added here: a second colour group, and a stem field in front of gap 5 that is checked together
 * with that gap. Only the main answer list is filled, so a gap has one accepted answer.
 */
#include "gapfill/v02d4.h"

#include <array>

namespace {

// Here the window's own button is the fifth of the row, where exercise 3 has it fourth. The
// character button and the key table share the left edge 16.
const FrameDesign frame{
    .windowName = "v02d4",
    .background = QColor(0xE0, 0xE0, 0xE0),
    .closeName = "Command3",
    .closeX = 144,
    .goToLabelName = "Label4",
    .goToLabelPlace = QRect(272, 8, 137, 25),
    .goToLabelAlignment = PieceCentre,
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
    .help = HelpText::AnyGap,
};

// Most pieces are right-aligned, which sets a stem flush against the suffix gap after it.
const std::array<TextPiece, 28> pieces{{
    {"Label2(0)", {8, 40, 249, 33}, "4. Put in the right suffixes.", PieceLeft, TextPiece::Heading},
    {"Label1(0)", {40, 72, 129, 25}, "Én Nagy János", PieceCentre},
    {"Label1(1)", {232, 72, 89, 25}, ".  Nem ül", PieceRight},
    {"Label1(2)", {352, 72, 169, 25}, ".  Az asztal mellett áll", PieceRight},
    {"Label1(3)", {552, 72, 41, 25}, ",  és", PieceCentre},
    {"Label1(4)", {40, 112, 65, 25}, "beszél", PieceRight},
    {"Label1(5)", {136, 112, 97, 25}, ".  Te beszél", PieceRight},
    {"Label1(6)", {360, 112, 145, 25}, "?  Én csak magyar", PieceRight},
    {"Label1(7)", {536, 112, 41, 25}, "és", PieceCentre},
    {"Label1(8)", {40, 152, 57, 25}, "német", PieceRight},
    {"Label1(9)", {128, 152, 57, 25}, "beszél", PieceRight},
    {"Label1(10)", {216, 152, 89, 25}, ".  Ki beszél", PieceRight},
    {"Label1(11)", {336, 152, 73, 25}, "itt angol", PieceRight},
    {"Label1(12)", {440, 152, 121, 25}, "?  Az újságíró.", PieceLeft},
    {"Label1(13)", {40, 192, 81, 25}, "Ő beszél", PieceRight},
    {"Label1(14)", {152, 192, 57, 25}, "angol", PieceRight},
    {"Label1(15)", {240, 192, 73, 25}, ", lengyel", PieceRight},
    {"Label1(16)", {344, 192, 81, 25}, ", spanyol", PieceRight},
    {"Label1(17)", {456, 192, 65, 25}, "és arab", PieceRight},
    {"Label1(18)", {552, 192, 17, 25}, ". ", PieceLeft},
    {"Label1(19)", {40, 232, 41, 25}, "Hol", PieceCentre},
    {"Label1(20)", {136, 232, 225, 25}, "Péter?  Ő az épület előtt vár", PieceRight},
    {"Label1(21)", {392, 232, 177, 25}, ". Éva nem vár.  A folyó", PieceLeft},
    {"Label1(22)", {40, 280, 97, 25}, "mellett sétál", PieceRight},
    {"Label1(23)", {168, 280, 105, 25}, ". Én nem vár", PieceRight},
    {"Label1(24)", {304, 280, 105, 25}, "és nem sétál", PieceRight},
    {"Label1(25)", {440, 280, 49, 25}, ". Siet", PieceRight},
    {"Label1(26)", {520, 280, 25, 25}, ".", PieceLeft},
}};

// Group 0: the gaps of -ul/-ül; group 1: verb forms and the gaps that stay empty.
constexpr int Ul = 0;
// Both constants are indexes into the colours table below, so its entries must stay in this order.
constexpr int Verb = 1;

// Gaps 0 and 16 take whole words and are wider; the narrow ones mostly align left, so that an
// ending follows directly on its stem. The space from 264 to 328 in the second line is no mistake
// in the table: gap 4 ends at 264, the stem field fills the space between, and gap 5 starts at
// 328.
const std::array<GapPlace, 22> gaps{{
    {{168, 72, 65, 27}, Qt::AlignCenter, Verb},
    {{320, 72, 33, 27}, Qt::AlignLeft | Qt::AlignVCenter, Verb},
    {{520, 72, 33, 27}, Qt::AlignLeft | Qt::AlignVCenter, Verb},
    {{104, 112, 33, 27}, Qt::AlignLeft | Qt::AlignVCenter, Verb},
    {{232, 112, 33, 27}, Qt::AlignLeft | Qt::AlignVCenter, Verb},
    {{328, 112, 33, 27}, Qt::AlignLeft | Qt::AlignVCenter, Ul},
    {{504, 112, 33, 27}, Qt::AlignLeft | Qt::AlignVCenter, Ul},
    {{96, 152, 33, 27}, Qt::AlignLeft | Qt::AlignVCenter, Ul},
    {{184, 152, 33, 27}, Qt::AlignLeft | Qt::AlignVCenter, Verb},
    {{304, 152, 33, 27}, Qt::AlignCenter, Verb},
    {{408, 152, 33, 27}, Qt::AlignLeft | Qt::AlignVCenter, Ul},
    {{120, 192, 33, 27}, Qt::AlignCenter, Verb},
    {{208, 192, 33, 27}, Qt::AlignLeft | Qt::AlignVCenter, Ul},
    {{312, 192, 33, 27}, Qt::AlignLeft | Qt::AlignVCenter, Ul},
    {{424, 192, 33, 27}, Qt::AlignLeft | Qt::AlignVCenter, Ul},
    {{520, 192, 33, 27}, Qt::AlignLeft | Qt::AlignVCenter, Ul},
    {{80, 232, 57, 27}, Qt::AlignCenter, Verb},
    {{360, 232, 33, 27}, Qt::AlignLeft | Qt::AlignVCenter, Verb},
    {{136, 280, 33, 27}, Qt::AlignCenter, Verb},
    {{272, 280, 33, 27}, Qt::AlignLeft | Qt::AlignVCenter, Verb},
    {{408, 280, 33, 27}, Qt::AlignLeft | Qt::AlignVCenter, Verb},
    {{488, 280, 33, 27}, Qt::AlignLeft | Qt::AlignVCenter, Verb},
}};

// Entry 0 is Ul and entry 1 is Verb. A Verb gap changes both colours when locked: its background
// shifts slightly and its text goes from black to red. The Ul entry sets no text colour, so the
// style's own stays.
const std::array<GapColours, 2> colours{{
    // A locked -ul/-ül gap keeps its open background.
    {QColor(0xFF, 0xE0, 0xC0), QColor(), QColor(0xFF, 0xE0, 0xC0), QColor()},
    {QColor(0xFF, 0xC0, 0xC0), QColor(0x00, 0x00, 0x00), QColor(0xFF, 0xC0, 0xCC), QColor(0xFF, 0x00, 0x00)},
}};

// Filled by position, in the order of GapFillDesign's fields. The last four values describe the
// stem: the gap it belongs to, its starting text, its place and the joined answer. The 5 is an
// index into the gaps table, so it has to move with that gap if others are inserted before it. The
// learner must alter the stem as well: "franciá" and "ul" make "franciául", which "francia" and
// "ul" do not. The same values stand in gaprules::ex4Stem.
const GapFillDesign design{
    frame,
    "So&lution",
    QRect(256, 312, 73, 33),
    "The correct form is: ",
    pieces,
    gaps,
    colours,
    5,
    "francia",
    QRect(264, 112, 65, 27),
    "franciául",
};

} // namespace

// The base class is built from the design first; the answers are loaded afterwards, in this body.
// SecondList and ThirdList stay empty.
v02d4::v02d4(App &app)
    : GapFillWindow(app, design)
{
    centre();
    toggleOnTop();
    postlista();
    setCaption(QStringLiteral(" 4."));
    disableOwnButton();
    RightCount = 0;
}

// Appends rather than assigns, so it counts on MainList being empty when it runs; otherwise the
// entries would no longer line up with the gaps. The ending follows the stem's vowels: gap 7 after
// "német" takes "ül", gap 10 after "angol" takes "ul". gaprules::ex4Answers holds the same entries
// and must be changed along with these.
void v02d4::postlista()
{
    // An empty entry: the gap needs no ending, and leaving it empty is the right answer.
    for (const char *answer : {"vagyok", "ök", "ok", "ek", "sz", "ul", "ul", "ül", "ek", "", "ul",
                               "", "ul", "ül", "ul", "ul", "van", "", "", "ok", "ok", "ek"})
        MainList << QString::fromUtf8(answer);
}
