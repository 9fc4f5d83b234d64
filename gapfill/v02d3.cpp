/*
 * Describes the window of exercise 3 as constant tables and loads its answers. The tables for
 * frame, text pieces, gaps and colours are gathered in one design, which the base class receives
 * and keeps by reference; the constructor then places the window and fills the three answer lists.
 * Gaps and answers are tied together by position alone, so a gap that is added, removed or moved
 * in the table needs the same change in all three lists.
 */
#include "gapfill/v02d3.h"

#include <array>

namespace {

// The go-to buttons overlap by one pixel: the first covers 400 to 440 and the second starts at
// 440. A changed width therefore moves every button after it.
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
    .help = HelpText::AnyGap,
};

// The label numbers do not all follow the reading order: Label1(18) stands before gap 11.
const std::array<TextPiece, 24> pieces{{
    {"Label2(0)", {8, 40, 401, 25}, "3. Put in the right adverbs or postpositions.", PieceLeft, TextPiece::Heading},
    {"Label2(1)", {24, 64, 25, 33}, "a)", PieceLeft, TextPiece::SubHeading},
    {"Label2(2)", {24, 136, 25, 25}, "b)", PieceLeft, TextPiece::SubHeading},
    {"Label1(0)", {48, 64, 217, 25}, "Az asztal lent van, a lámpa ", PieceRight},
    {"Label1(1)", {312, 64, 17, 25}, ".", PieceLeft},
    {"Label1(2)", {336, 64, 73, 25}, "A portás", PieceCentre},
    {"Label1(3)", {456, 64, 145, 25}, "van, a sofőr kint.", PieceCentre},
    {"Label1(4)", {48, 96, 201, 25}, "A taxi itt van, a szálloda", PieceCentre},
    {"Label1(5)", {296, 96, 17, 25}, ".", PieceLeft},
    {"Label1(6)", {48, 136, 137, 25}, "A szék az asztal", PieceCentre},
    {"Label1(7)", {256, 136, 161, 25}, ", a lámpa az asztal", PieceCentre},
    {"Label1(8)", {488, 136, 81, 25}, ", a táska ", PieceCentre},
    {"Label1(9)", {48, 168, 81, 25}, "az asztal", PieceCentre},
    {"Label5", {192, 168, 49, 25}, "van.", PieceCentre},
    {"Label1(10)", {48, 200, 137, 25}, "A taxi a szálloda", PieceCentre},
    {"Label1(11)", {232, 200, 153, 25}, ", a posta a szálloda", PieceCentre},
    {"Label1(12)", {456, 200, 97, 25}, ", a parkoló", PieceCentre},
    {"Label6", {48, 232, 89, 25}, "a szálloda", PieceCentre},
    {"Label1(13)", {208, 232, 41, 25}, "van.", PieceCentre},
    {"Label1(14)", {48, 264, 153, 25}, "Az asztal az ablak", PieceCentre},
    {"Label1(15)", {272, 264, 129, 25}, ", a kép az ablak", PieceCentre},
    {"Label1(16)", {472, 264, 105, 25}, ", a szekrény", PieceCentre},
    {"Label1(18)", {48, 296, 153, 25}, "az ablak és az ajtó", PieceCentre},
    {"Label1(17)", {264, 296, 41, 25}, "van.", PieceCentre},
}};

// In reading order, since the index is the gap's number in the answer lists. Each box overlaps its
// neighbours slightly: the first runs from 264 to 312, between a piece that ends at 264 and one
// that starts at 312.
const std::array<GapPlace, 12> gaps{{
    {{264, 64, 49, 27}, Qt::AlignCenter},
    {{408, 64, 49, 27}, Qt::AlignCenter},
    {{248, 96, 49, 27}, Qt::AlignCenter},
    {{184, 136, 73, 27}, Qt::AlignCenter},
    {{416, 136, 73, 27}, Qt::AlignCenter},
    {{128, 168, 65, 27}, Qt::AlignCenter},
    {{184, 200, 49, 27}, Qt::AlignCenter},
    {{384, 200, 73, 27}, Qt::AlignCenter},
    {{136, 232, 73, 27}, Qt::AlignCenter},
    {{200, 264, 73, 27}, Qt::AlignCenter},
    {{400, 264, 73, 27}, Qt::AlignCenter},
    {{200, 296, 65, 27}, Qt::AlignCenter},
}};

// A single group, which the gaps reach through the default index 0. Locking changes the background
// alone, as neither text colour is set.
const std::array<GapColours, 1> colours{{
    {QColor(0xFF, 0xE0, 0xC0), QColor(), QColor(0xFF, 0xC0, 0x80), QColor()},
}};

// Filled by position, so the order must follow the fields of GapFillDesign. The stem fields are
// left out and keep their defaults, which means no stem gap. The design holds a reference and
// spans rather than copies, so the tables above must live as long as it does.
const GapFillDesign design{
    frame,
    "S&olution",
    QRect(248, 328, 81, 33),
    "The correct postposition is: ",
    pieces,
    gaps,
    colours,
};

// The words contain letters such as "ő" and "ö", so they are decoded explicitly as UTF-8.
QStringList fromUtf8(std::initializer_list<const char *> words)
{
    QStringList list;
    for (const char *w : words)
        list << QString::fromUtf8(w);
    return list;
}

} // namespace

v02d3::v02d3(App &app)
    : GapFillWindow(app, design)
{
    centre();
    toggleOnTop();
    postlista();
    postblista();
    postclista();
    setCaption(QStringLiteral(" 3."));
    disableOwnButton();
    RightCount = 0;
}

// Differs from MainList at gap 3 ("előtt" for "mellett") and gap 9 ("alatt" for "előtt").
void v02d3::postblista()
{
    SecondList = fromUtf8({"fent", "bent", "ott", "előtt", "fölött", "alatt", "előtt", "mellett", "mögött",
                           "alatt", "mellett", "között"});
}

// Adds one new answer, "mögött" at gap 3; the other entries repeat MainList so that the positions
// still match the gaps.
void v02d3::postclista()
{
    ThirdList = fromUtf8({"fent", "bent", "ott", "mögött", "fölött", "alatt", "előtt", "mellett", "mögött",
                          "előtt", "mellett", "között"});
}

// The same words stand in gaprules::ex3Answers, and neither list is built from the other, so a
// change to one has to be made in both.
void v02d3::postlista()
{
    MainList = fromUtf8({"fent", "bent", "ott", "mellett", "fölött", "alatt", "előtt", "mellett", "mögött",
                         "előtt", "mellett", "között"});
}
