// The two gap-fill texts in their windows: answers typed with the accent keys or pasted,
// Solution as the window shows it, and the place, text, font and colours of every control.
// What each gap accepts, answer by answer, is the rules' own test.
#include "ui/gapfill/gapfillwindow.h"
#include "controls.h"
#include "testapp.h"
#include "texts.h"

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <optional>

namespace {

// Any other name counts as exercise 4, so a third window would need a case here and in the
// callers, which choose the title, the exercise to open and the control table by this answer.
bool isEx3(const QString &window)
{
    return window == QLatin1String("v02d3");
}

QString titleOf(const QString &window)
{
    return baseTitle + (isEx3(window) ? QStringLiteral(" 3.") : QStringLiteral(" 4."));
}

// Objects at namespace scope in one file are initialized from top to bottom, and the tables below
// call functions that read these strings and colours while they are being filled. The constants
// must therefore stay above ex3Controls and ex4Controls.
const QString serif = QStringLiteral("MS Serif");
const QString arial = QStringLiteral("Arial");
const QString sansSerif = QStringLiteral("MS Sans Serif");
const QColor white(0xFF, 0xFF, 0xFF);
const QColor grey(0xE0, 0xE0, 0xE0);
constexpr Qt::Alignment left = Qt::AlignLeft;
constexpr Qt::Alignment centre = Qt::AlignHCenter;
constexpr Qt::Alignment right = Qt::AlignRight;

// What a row of the tables below names; the kind of control adds what it shares with the
// others of its kind. (ControlDesign itself is not filled by designated initializers here:
// some of its members have no default, which the warnings would flag in every row.)
struct Row {
    const char *name = "";
    QRect place{};
    QString text{};
    Qt::Alignment alignment = left;
    // Read by button and goTo alone: setting it on a row for a label or a gap has no effect, since
    // common does not copy it.
    bool enabled = true;
};

// Fills what the kinds below share and leaves alignment, enabled, colours and frame to the caller.
// A new kind that forgets to copy alignment or enabled silently ignores what its rows say about
// them.
ControlDesign common(const Row &r, const QString &family, double points)
{
    // The empty braces matter: members without a default of their own start from zero instead of
    // an indeterminate value when a kind does not set them.
    ControlDesign c{};
    c.name = r.name;
    c.place = r.place;
    c.text = r.text;
    c.family = family;
    c.points = points;
    c.shown = true;
    return c;
}

// A fixed piece of the text: white, boxed, "MS Serif" 12 bold.
ControlDesign piece(const Row &r)
{
    ControlDesign c = common(r, serif, 12);
    c.alignment = r.alignment;
    c.background = white;
    c.frame = QFrame::Box;
    return c;
}

// The task above the text and the go-to label: transparent, no border, "Arial" 12 bold.
ControlDesign heading(const Row &r)
{
    ControlDesign c = common(r, arial, 12);
    c.alignment = r.alignment;
    c.frame = QFrame::NoFrame;
    return c;
}

// "a)" and "b)": on the window's grey, no border.
ControlDesign subHeading(const Row &r)
{
    // Takes heading's font, alignment and missing border and adds a background of its own, which
    // heading leaves unset because the window shows through there.
    ControlDesign c = heading(r);
    c.background = grey;
    return c;
}

// A gap, open and empty at load, in the open colours of its group.
ControlDesign openGap(const Row &r, const QColor &background, std::optional<QColor> text = std::nullopt)
{
    // The state before Start is pressed. Without a text colour the foreground stays empty; of the
    // groups below, only verbGap gives one.
    ControlDesign c = common(r, serif, 12);
    c.enabled = true;
    c.alignment = r.alignment;
    c.background = background;
    c.foreground = text;
    return c;
}

ControlDesign button(const Row &r)
{
    ControlDesign c = common(r, sansSerif, 9.75);
    c.enabled = r.enabled;
    return c;
}

ControlDesign goTo(const Row &r)
{
    ControlDesign c = common(r, sansSerif, 13.5);
    c.enabled = r.enabled;
    return c;
}

// The Char key table, hidden until Char is clicked.
ControlDesign keyTable(const Row &r)
{
    // Text, alignment and visibility are set here and not taken from the row, so a table row needs
    // just the name and the place. The layout tests never click Char, so the hidden state is the
    // one they meet.
    ControlDesign c = common(r, serif, 12);
    c.text = texts::keyTable;
    c.shown = false;
    c.alignment = centre;
    c.background = white;
    c.foreground = QColor(0x40, 0x40, 0x40);
    c.frame = QFrame::Box;
    return c;
}

// Exercise 4's stem field: white, text at the right, against gap 5.
ControlDesign stem(const Row &r)
{
    // Its name is Text2 and not one of the numbered Text1 controls, so gap() cannot reach it and
    // it takes no gap number, although it stands in the line between gaps 4 and 5. It holds the
    // word francia, in front of the gap that takes the ending.
    ControlDesign c = common(r, serif, 12);
    c.enabled = true;
    c.alignment = r.alignment;
    c.background = white;
    return c;
}

const QColor ex3Open(0xFF, 0xE0, 0xC0);

ControlDesign ex3Gap(const Row &r)
{
    return openGap(r, ex3Open);
}

// Places are x, y, width and height. Where two neighbours touch, the second begins on the last
// pixel of the first, so their borders share a line: Label1(0) covers 48 to 264 and Text1(0)
// starts at 264. A changed width therefore moves the neighbour as well. The table is also the full
// list that noControlUnlisted allows, so a control added to the window needs a row here.
const ControlDesign ex3Controls[]{
    button({.name = "Command1", .place = {0, 0, 73, 33}, .text = texts::start}),
    button({.name = "Command4", .place = {72, 0, 73, 33}, .text = texts::solutionO, .enabled = false}),
    button({.name = "Command3", .place = {144, 0, 73, 33}, .text = texts::close}),
    heading({.name = "Label4", .place = {264, 8, 129, 25}, .text = texts::goTo, .alignment = centre}),
    goTo({.name = "Command5", .place = {400, 0, 41, 33}, .text = texts::goToButtons[0]}),
    goTo({.name = "Command6", .place = {440, 0, 49, 33}, .text = texts::goToButtons[1]}),
    goTo({.name = "Command7", .place = {488, 0, 49, 33}, .text = texts::goToButtons[2]}),
    goTo({.name = "Command10", .place = {536, 0, 41, 33}, .text = texts::goToButtons[3], .enabled = false}),
    goTo({.name = "Command8", .place = {576, 0, 41, 33}, .text = texts::goToButtons[4]}),
    button({.name = "Command9", .place = {8, 328, 49, 33}, .text = texts::charButton}),
    keyTable({.name = "Label3", .place = {8, 360, 593, 25}}),
    button({.name = "Command2", .place = {248, 328, 81, 33}, .text = texts::next, .enabled = false}),
    heading({.name = "Label2(0)", .place = {8, 40, 401, 25},
             .text = texts::heading3, .alignment = left}),
    subHeading({.name = "Label2(1)", .place = {24, 64, 25, 33}, .text = QStringLiteral("a)"), .alignment = left}),
    subHeading({.name = "Label2(2)", .place = {24, 136, 25, 25}, .text = QStringLiteral("b)"), .alignment = left}),
    piece({.name = "Label1(0)", .place = {48, 64, 217, 25}, .text = QStringLiteral("Az asztal lent van, a lámpa "),
           .alignment = right}),
    ex3Gap({.name = "Text1(0)", .place = {264, 64, 49, 27}, .alignment = centre}),
    piece({.name = "Label1(1)", .place = {312, 64, 17, 25}, .text = QStringLiteral("."), .alignment = left}),
    piece({.name = "Label1(2)", .place = {336, 64, 73, 25}, .text = QStringLiteral("A portás"), .alignment = centre}),
    ex3Gap({.name = "Text1(1)", .place = {408, 64, 49, 27}, .alignment = centre}),
    piece({.name = "Label1(3)", .place = {456, 64, 145, 25}, .text = QStringLiteral("van, a sofőr kint."),
           .alignment = centre}),
    piece({.name = "Label1(4)", .place = {48, 96, 201, 25}, .text = QStringLiteral("A taxi itt van, a szálloda"),
           .alignment = centre}),
    ex3Gap({.name = "Text1(2)", .place = {248, 96, 49, 27}, .alignment = centre}),
    piece({.name = "Label1(5)", .place = {296, 96, 17, 25}, .text = QStringLiteral("."), .alignment = left}),
    piece({.name = "Label1(6)", .place = {48, 136, 137, 25}, .text = QStringLiteral("A szék az asztal"),
           .alignment = centre}),
    ex3Gap({.name = "Text1(3)", .place = {184, 136, 73, 27}, .alignment = centre}),
    piece({.name = "Label1(7)", .place = {256, 136, 161, 25}, .text = QStringLiteral(", a lámpa az asztal"),
           .alignment = centre}),
    ex3Gap({.name = "Text1(4)", .place = {416, 136, 73, 27}, .alignment = centre}),
    piece({.name = "Label1(8)", .place = {488, 136, 81, 25}, .text = QStringLiteral(", a táska "), .alignment = centre}),
    piece({.name = "Label1(9)", .place = {48, 168, 81, 25}, .text = QStringLiteral("az asztal"), .alignment = centre}),
    ex3Gap({.name = "Text1(5)", .place = {128, 168, 65, 27}, .alignment = centre}),
    piece({.name = "Label5", .place = {192, 168, 49, 25}, .text = QStringLiteral("van."), .alignment = centre}),
    piece({.name = "Label1(10)", .place = {48, 200, 137, 25}, .text = QStringLiteral("A taxi a szálloda"),
           .alignment = centre}),
    ex3Gap({.name = "Text1(6)", .place = {184, 200, 49, 27}, .alignment = centre}),
    piece({.name = "Label1(11)", .place = {232, 200, 153, 25}, .text = QStringLiteral(", a posta a szálloda"),
           .alignment = centre}),
    ex3Gap({.name = "Text1(7)", .place = {384, 200, 73, 27}, .alignment = centre}),
    piece({.name = "Label1(12)", .place = {456, 200, 97, 25}, .text = QStringLiteral(", a parkoló"), .alignment = centre}),
    piece({.name = "Label6", .place = {48, 232, 89, 25}, .text = QStringLiteral("a szálloda"), .alignment = centre}),
    ex3Gap({.name = "Text1(8)", .place = {136, 232, 73, 27}, .alignment = centre}),
    piece({.name = "Label1(13)", .place = {208, 232, 41, 25}, .text = QStringLiteral("van."), .alignment = centre}),
    piece({.name = "Label1(14)", .place = {48, 264, 153, 25}, .text = QStringLiteral("Az asztal az ablak"),
           .alignment = centre}),
    ex3Gap({.name = "Text1(9)", .place = {200, 264, 73, 27}, .alignment = centre}),
    piece({.name = "Label1(15)", .place = {272, 264, 129, 25}, .text = QStringLiteral(", a kép az ablak"),
           .alignment = centre}),
    ex3Gap({.name = "Text1(10)", .place = {400, 264, 73, 27}, .alignment = centre}),
    piece({.name = "Label1(16)", .place = {472, 264, 105, 25}, .text = QStringLiteral(", a szekrény"),
           .alignment = centre}),
    piece({.name = "Label1(18)", .place = {48, 296, 153, 25}, .text = QStringLiteral("az ablak és az ajtó"),
           .alignment = centre}),
    ex3Gap({.name = "Text1(11)", .place = {200, 296, 65, 27}, .alignment = centre}),
    piece({.name = "Label1(17)", .place = {264, 296, 41, 25}, .text = QStringLiteral("van."), .alignment = centre}),
};

// Exercise 4's two groups of gaps: -ul/-ül, and the verb forms and the gaps that stay empty.
ControlDesign ulGap(const Row &r)
{
    // Gaps 5, 6, 7, 10 and 12 to 15, in the same colour as the gaps of exercise 3.
    return openGap(r, QColor(0xFF, 0xE0, 0xC0));
}

// The remaining fourteen gaps. Black is named explicitly here, whereas ulGap leaves the text
// colour open, so moving a gap from one group to the other changes two expectations, background
// and foreground.
ControlDesign verbGap(const Row &r)
{
    return openGap(r, QColor(0xFF, 0xC0, 0xC0), QColor(0x00, 0x00, 0x00));
}

// Gaps run from Text1(0) to Text1(21), and the index is the gap number that AnswerRow and
// SolutionRow use. The text is listed in reading order, a line at a time, with y at 72, 112, 152,
// 192, 232 and 280; the last step is 48 instead of 40, so y cannot be worked out from the line
// number.
const ControlDesign ex4Controls[]{
    // Control names do not carry over between the windows: here Command9 is the disabled go-to
    // button and Command10 is Char, while in exercise 3 it is the other way round. Command1 and
    // Command4, which the tests click, are Start and Solution in both.
    button({.name = "Command1", .place = {0, 0, 73, 33}, .text = texts::start}),
    button({.name = "Command4", .place = {72, 0, 73, 33}, .text = texts::solutionL, .enabled = false}),
    button({.name = "Command3", .place = {144, 0, 73, 33}, .text = texts::close}),
    heading({.name = "Label4", .place = {272, 8, 137, 25}, .text = texts::goTo, .alignment = centre}),
    goTo({.name = "Command5", .place = {400, 0, 41, 33}, .text = texts::goToButtons[0]}),
    goTo({.name = "Command6", .place = {440, 0, 49, 33}, .text = texts::goToButtons[1]}),
    goTo({.name = "Command7", .place = {488, 0, 49, 33}, .text = texts::goToButtons[2]}),
    goTo({.name = "Command8", .place = {536, 0, 41, 33}, .text = texts::goToButtons[3]}),
    goTo({.name = "Command9", .place = {576, 0, 41, 33}, .text = texts::goToButtons[4], .enabled = false}),
    button({.name = "Command10", .place = {16, 328, 49, 33}, .text = texts::charButton}),
    keyTable({.name = "Label3", .place = {16, 360, 593, 25}}),
    button({.name = "Command2", .place = {256, 312, 73, 33}, .text = texts::next, .enabled = false}),
    heading({.name = "Label2(0)", .place = {8, 40, 249, 33}, .text = texts::heading4,
             .alignment = left}),
    piece({.name = "Label1(0)", .place = {40, 72, 129, 25}, .text = QStringLiteral("Én Nagy János"), .alignment = centre}),
    verbGap({.name = "Text1(0)", .place = {168, 72, 65, 27}, .alignment = centre}),
    piece({.name = "Label1(1)", .place = {232, 72, 89, 25}, .text = QStringLiteral(".  Nem ül"), .alignment = right}),
    verbGap({.name = "Text1(1)", .place = {320, 72, 33, 27}, .alignment = left}),
    piece({.name = "Label1(2)", .place = {352, 72, 169, 25}, .text = QStringLiteral(".  Az asztal mellett áll"),
           .alignment = right}),
    verbGap({.name = "Text1(2)", .place = {520, 72, 33, 27}, .alignment = left}),
    piece({.name = "Label1(3)", .place = {552, 72, 41, 25}, .text = QStringLiteral(",  és"), .alignment = centre}),
    piece({.name = "Label1(4)", .place = {40, 112, 65, 25}, .text = QStringLiteral("beszél"), .alignment = right}),
    verbGap({.name = "Text1(3)", .place = {104, 112, 33, 27}, .alignment = left}),
    piece({.name = "Label1(5)", .place = {136, 112, 97, 25}, .text = QStringLiteral(".  Te beszél"), .alignment = right}),
    verbGap({.name = "Text1(4)", .place = {232, 112, 33, 27}, .alignment = left}),
    stem({.name = "Text2", .place = {264, 112, 65, 27}, .text = QStringLiteral("francia"), .alignment = right}),
    ulGap({.name = "Text1(5)", .place = {328, 112, 33, 27}, .alignment = left}),
    piece({.name = "Label1(6)", .place = {360, 112, 145, 25}, .text = QStringLiteral("?  Én csak magyar"),
           .alignment = right}),
    ulGap({.name = "Text1(6)", .place = {504, 112, 33, 27}, .alignment = left}),
    piece({.name = "Label1(7)", .place = {536, 112, 41, 25}, .text = QStringLiteral("és"), .alignment = centre}),
    piece({.name = "Label1(8)", .place = {40, 152, 57, 25}, .text = QStringLiteral("német"), .alignment = right}),
    ulGap({.name = "Text1(7)", .place = {96, 152, 33, 27}, .alignment = left}),
    piece({.name = "Label1(9)", .place = {128, 152, 57, 25}, .text = QStringLiteral("beszél"), .alignment = right}),
    verbGap({.name = "Text1(8)", .place = {184, 152, 33, 27}, .alignment = left}),
    piece({.name = "Label1(10)", .place = {216, 152, 89, 25}, .text = QStringLiteral(".  Ki beszél"), .alignment = right}),
    verbGap({.name = "Text1(9)", .place = {304, 152, 33, 27}, .alignment = centre}),
    piece({.name = "Label1(11)", .place = {336, 152, 73, 25}, .text = QStringLiteral("itt angol"), .alignment = right}),
    ulGap({.name = "Text1(10)", .place = {408, 152, 33, 27}, .alignment = left}),
    piece({.name = "Label1(12)", .place = {440, 152, 121, 25}, .text = QStringLiteral("?  Az újságíró."),
           .alignment = left}),
    piece({.name = "Label1(13)", .place = {40, 192, 81, 25}, .text = QStringLiteral("Ő beszél"), .alignment = right}),
    verbGap({.name = "Text1(11)", .place = {120, 192, 33, 27}, .alignment = centre}),
    piece({.name = "Label1(14)", .place = {152, 192, 57, 25}, .text = QStringLiteral("angol"), .alignment = right}),
    ulGap({.name = "Text1(12)", .place = {208, 192, 33, 27}, .alignment = left}),
    piece({.name = "Label1(15)", .place = {240, 192, 73, 25}, .text = QStringLiteral(", lengyel"), .alignment = right}),
    ulGap({.name = "Text1(13)", .place = {312, 192, 33, 27}, .alignment = left}),
    piece({.name = "Label1(16)", .place = {344, 192, 81, 25}, .text = QStringLiteral(", spanyol"), .alignment = right}),
    ulGap({.name = "Text1(14)", .place = {424, 192, 33, 27}, .alignment = left}),
    piece({.name = "Label1(17)", .place = {456, 192, 65, 25}, .text = QStringLiteral("és arab"), .alignment = right}),
    ulGap({.name = "Text1(15)", .place = {520, 192, 33, 27}, .alignment = left}),
    piece({.name = "Label1(18)", .place = {552, 192, 17, 25}, .text = QStringLiteral(". "), .alignment = left}),
    piece({.name = "Label1(19)", .place = {40, 232, 41, 25}, .text = QStringLiteral("Hol"), .alignment = centre}),
    verbGap({.name = "Text1(16)", .place = {80, 232, 57, 27}, .alignment = centre}),
    piece({.name = "Label1(20)", .place = {136, 232, 225, 25}, .text = QStringLiteral("Péter?  Ő az épület előtt vár"),
           .alignment = right}),
    verbGap({.name = "Text1(17)", .place = {360, 232, 33, 27}, .alignment = left}),
    piece({.name = "Label1(21)", .place = {392, 232, 177, 25}, .text = QStringLiteral(". Éva nem vár.  A folyó"),
           .alignment = left}),
    piece({.name = "Label1(22)", .place = {40, 280, 97, 25}, .text = QStringLiteral("mellett sétál"), .alignment = right}),
    verbGap({.name = "Text1(18)", .place = {136, 280, 33, 27}, .alignment = centre}),
    piece({.name = "Label1(23)", .place = {168, 280, 105, 25}, .text = QStringLiteral(". Én nem vár"), .alignment = right}),
    verbGap({.name = "Text1(19)", .place = {272, 280, 33, 27}, .alignment = left}),
    piece({.name = "Label1(24)", .place = {304, 280, 105, 25}, .text = QStringLiteral("és nem sétál"), .alignment = right}),
    verbGap({.name = "Text1(20)", .place = {408, 280, 33, 27}, .alignment = left}),
    piece({.name = "Label1(25)", .place = {440, 280, 49, 25}, .text = QStringLiteral(". Siet"), .alignment = right}),
    verbGap({.name = "Text1(21)", .place = {488, 280, 33, 27}, .alignment = left}),
    piece({.name = "Label1(26)", .place = {520, 280, 25, 25}, .text = QStringLiteral("."), .alignment = left}),
};

// One answer as the learner types it (real key events, the accent keys included) and then
// pastes, if the row pastes anything.
struct AnswerRow {
    const char *name = "";
    const char *window = "v02d3";
    int gap = 0;
    // Keys as pressed, not letters as read: the rows use 0 for ö, [ for ő, - for ü, ] for ú, = for
    // ó, ; for é and ' for á. So m0g0tt gives mögött, and el[tt gives előtt.
    QString keys{};
    // Goes in after the typed keys and is not converted: fo followed by a pasted U+0308, l, o,
    // U+0308, tt stays decomposed in the box. Empty means that nothing is pasted.
    QString pasted{};
    QString shown{}; // what the gap then holds
    // Chooses the branch in answers(): a locked gap and no box, or a beep, a warning and a gap
    // that stays open.
    bool right = false;
    // A wrong row that leaves this empty asserts that the box gives no reason, as for the pasted
    // õk in ex4_gap1_pasted_o_tilde. Right rows do not use it.
    QString diagnosis{}; // the wrong-answer box's second line
};

// Invisible and look-alike characters are written as escapes, because the eye would miss them: a
// no-break space, a tab and a zero-width space around or inside a right answer are accepted, while
// an Arabic number sign inside the word is not. A gap can have several right rows, as gap 0 with
// fent and fenn, and the same word can be right in one gap and wrong in another: mögött is right
// in gap 3 and wrong in gap 9.
const AnswerRow answerRows[]{
    {.name = "ex3_gap0_blanks_around", .gap = 0, .keys = QStringLiteral("  fent  "),
     .shown = QStringLiteral("  fent  "), .right = true},
    {.name = "ex3_gap0_capital", .gap = 0, .keys = QStringLiteral("Fent"), .shown = QStringLiteral("Fent"),
     .diagnosis = QStringLiteral("Check the capital letters in «Fent».")},
    {.name = "ex3_gap3_elott_alternative", .gap = 3, .keys = QStringLiteral("el[tt"), .shown = QStringLiteral("előtt"),
     .right = true},
    {.name = "ex3_gap3_mogott_alternative", .gap = 3, .keys = QStringLiteral("m0g0tt"),
     .shown = QStringLiteral("mögött"), .right = true},
    {.name = "ex3_gap9_alatt_alternative", .gap = 9, .keys = QStringLiteral("alatt"), .shown = QStringLiteral("alatt"),
     .right = true},
    {.name = "ex3_gap9_mogott", .gap = 9, .keys = QStringLiteral("m0g0tt"), .shown = QStringLiteral("mögött"),
     .diagnosis = QStringLiteral("«mögött» is a word of this exercise, but not the one this gap needs.")},
    {.name = "ex3_gap11_kozott", .gap = 11, .keys = QStringLiteral("k0z0tt"), .shown = QStringLiteral("között"),
     .right = true},
    {.name = "ex3_gap11_wrong_accent", .gap = 11, .keys = QStringLiteral("k0z[tt"), .shown = QStringLiteral("közőtt"),
     .diagnosis = QStringLiteral("Check the length of a vowel in «közőtt».")},
    {.name = "ex3_gap6_pasted_trailing_no_break_space", .gap = 6, .pasted = QStringLiteral("előtt\u00A0"),
     .shown = QStringLiteral("előtt\u00A0"), .right = true},
    {.name = "ex3_gap4_typed_then_pasted_decomposed", .gap = 4, .keys = QStringLiteral("fo"),
     .pasted = QStringLiteral("\u0308lo\u0308tt"), .shown = QStringLiteral("fo\u0308lo\u0308tt"), .right = true},
    {.name = "ex3_gap6_pasted_o_tilde", .gap = 6, .pasted = QStringLiteral("el\u00F5tt"),
     .shown = QStringLiteral("el\u00F5tt"), .diagnosis = QStringLiteral("In «el\u00F5tt», type ő with the [ key, not \u00F5.")},
    {.name = "ex3_gap7_single_consonant", .gap = 7, .keys = QStringLiteral("melett"), .shown = QStringLiteral("melett"),
     .diagnosis = QStringLiteral("Check whether a consonant should be single or double in «melett».")},
    // The standard twins are right as well; the learner's common mistakes are named.
    {.name = "ex3_gap0_fenn_twin", .gap = 0, .keys = QStringLiteral("fenn"), .shown = QStringLiteral("fenn"),
     .right = true},
    {.name = "ex3_gap11_kozt_twin", .gap = 11, .keys = QStringLiteral("k0zt"), .shown = QStringLiteral("közt"),
     .right = true},
    {.name = "ex3_gap0_spoken_font", .gap = 0, .keys = QStringLiteral("f0nt"), .shown = QStringLiteral("fönt"),
     .diagnosis = QStringLiteral("«fönt» is a spoken form; the written one is asked here.")},
    {.name = "ex3_gap5_direction_ala", .gap = 5, .keys = QStringLiteral("al'"), .shown = QStringLiteral("alá"),
     .diagnosis = QStringLiteral("«alá» says where to; the sentence says where something is.")},
    {.name = "ex3_gap11_accents_left_off", .gap = 11, .keys = QStringLiteral("kozott"),
     .shown = QStringLiteral("kozott"),
     .diagnosis = QStringLiteral("«kozott» is missing its accents; Char lists the keys for accented letters.")},
    {.name = "ex3_gap6_o_acute_look_alike", .gap = 6, .keys = QStringLiteral("el=tt"), .shown = QStringLiteral("elótt"),
     .diagnosis = QStringLiteral("In «elótt», type ő with the [ key, not ó.")},
    {.name = "ex3_gap8_pasted_arabic_number_sign", .gap = 8, .pasted = QStringLiteral("m\u0600ögött"),
     .shown = QStringLiteral("m\u0600ögött")},
    {.name = "ex4_gap3_definite_em", .window = "v02d4", .gap = 3, .keys = QStringLiteral("em"),
     .shown = QStringLiteral("em"),
     .diagnosis = QStringLiteral("«em» has the ending of the definite form; here the verb has no definite object.")},
    {.name = "ex4_gap4_te_ending_el", .window = "v02d4", .gap = 4, .keys = QStringLiteral("el"),
     .shown = QStringLiteral("el"),
     .diagnosis = QStringLiteral("In «el», the te ending with l is for verbs such as olvas; this verb takes another one.")},
    {.name = "ex4_gap0_other_person_vagy", .window = "v02d4", .gap = 0, .keys = QStringLiteral("vagy"),
     .shown = QStringLiteral("vagy"),
     .diagnosis = QStringLiteral("«vagy» is the form of another person; check whose form is asked for.")},
    {.name = "ex4_gap1_ok_umlaut", .window = "v02d4", .gap = 1, .keys = QStringLiteral("0k"),
     .shown = QStringLiteral("ök"), .right = true},
    {.name = "ex4_gap7_ul_umlaut", .window = "v02d4", .gap = 7, .keys = QStringLiteral("-l"),
     .shown = QStringLiteral("ül"), .right = true},
    {.name = "ex4_gap13_ul", .window = "v02d4", .gap = 13, .keys = QStringLiteral("ul"), .shown = QStringLiteral("ul"),
     .diagnosis = QStringLiteral("Check the vowel harmony of the ending in «ul».")},
    {.name = "ex4_gap15_ul_long", .window = "v02d4", .gap = 15, .keys = QStringLiteral("]l"),
     .shown = QStringLiteral("úl"), .diagnosis = QStringLiteral("Check the length of a vowel in «úl».")},
    {.name = "ex4_gap21_ek_long", .window = "v02d4", .gap = 21, .keys = QStringLiteral(";k"),
     .shown = QStringLiteral("ék"), .diagnosis = QStringLiteral("Check the length of a vowel in «ék».")},
    {.name = "ex4_gap9_empty", .window = "v02d4", .gap = 9, .right = true},
    {.name = "ex4_gap17_ending_where_none", .window = "v02d4", .gap = 17, .keys = QStringLiteral("ek"),
     .shown = QStringLiteral("ek"), .diagnosis = QStringLiteral("This gap takes no ending.")},
    {.name = "ex4_gap20_blanks_around", .window = "v02d4", .gap = 20, .keys = QStringLiteral(" ok "),
     .shown = QStringLiteral(" ok "), .right = true},
    {.name = "ex4_gap3_typed_then_pasted_zero_width_space", .window = "v02d4", .gap = 3, .keys = QStringLiteral("e"),
     .pasted = QStringLiteral("\u200Bk"), .shown = QStringLiteral("e\u200Bk"), .right = true},
    {.name = "ex4_gap19_pasted_trailing_tab", .window = "v02d4", .gap = 19, .pasted = QStringLiteral("ok\t"),
     .shown = QStringLiteral("ok\t"), .right = true},
    {.name = "ex4_gap1_pasted_o_tilde", .window = "v02d4", .gap = 1, .pasted = QStringLiteral("\u00F5k"),
     .shown = QStringLiteral("\u00F5k")},
};

struct SolutionRow {
    const char *name = "";
    const char *window = "v02d3";
    int gap = 0;
    QString text{};
};

// Several answers are joined with a slash in a fixed order. The box does not list everything that
// is accepted: gap 0 shows fent, although answers() takes fenn too. Gap 5 of exercise 4 shows the
// whole word franciául, not the ending, and gap 9, which wants no text, shows an instruction
// instead of a blank.
const SolutionRow solutionRows[]{
    {.name = "ex3_gap0", .gap = 0, .text = texts::postpositionIs + QStringLiteral("fent")},
    {.name = "ex3_gap3_three_answers", .gap = 3,
     .text = texts::postpositionIs + QStringLiteral("mellett / előtt / mögött")},
    {.name = "ex3_gap9_two_answers", .gap = 9, .text = texts::postpositionIs + QStringLiteral("előtt / alatt")},
    {.name = "ex4_gap0", .window = "v02d4", .gap = 0, .text = texts::formIs + QStringLiteral("vagyok")},
    {.name = "ex4_gap5_whole_word", .window = "v02d4", .gap = 5,
     .text = texts::formIs + QStringLiteral("franciául")},
    {.name = "ex4_gap9_empty", .window = "v02d4", .gap = 9, .text = texts::formIs + QStringLiteral("(nothing: leave this gap empty and press Enter)")},
    {.name = "ex4_gap21", .window = "v02d4", .gap = 21, .text = texts::formIs + QStringLiteral("ek")},
};

// Stores the index of a table row as test data, not the row itself, so the row types need no
// metatype declaration; the test reads the table again by that index. The table passed here must
// therefore be the one the test function looks into. Row is the template parameter and hides the
// struct of that name. The array is taken by reference to let N be deduced.
template<typename Row, std::size_t N>
void addRows(const Row (&rows)[N])
{
    QTest::addColumn<int>("row");
    for (std::size_t i = 0; i < N; ++i)
        QTest::newRow(rows[i].name) << int(i);
}

void addWindowRows()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("v02d3") << QStringLiteral("v02d3");
    QTest::newRow("v02d4") << QStringLiteral("v02d4");
}

} // namespace

// Each test function opens a window of its own through open(), works it with mouse and key events
// or reads its controls, and leaves the tidying to cleanup(), which QTest runs after every data
// row. No test builds on the window of an earlier one, so rows can be run singly.
class tst_gapfilltexts : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setUpTestApplication(); }
    void cleanup();

    void answers_data() { addRows(answerRows); }
    void answers();
    void solution_data() { addRows(solutionRows); }
    void solution();
    // The rows carry a ControlDesign, which ex3Layout() fetches as control, so one control off its
    // place fails its own row and the others still report.
    void ex3Layout_data() { addControlRows(ex3Controls, "v02d3"); }
    void ex3Layout();
    void ex4Layout_data() { addControlRows(ex4Controls, "v02d4"); }
    void ex4Layout();
    void headingsAreTransparent_data();
    void headingsAreTransparent();
    void noControlUnlisted_data() { addWindowRows(); }
    void noControlUnlisted();

private:
    bool open(const QString &window);
    // Searches by name under the window; k is the gap number of the rules as well as the index in
    // the control's name.
    QLineEdit *gap(int k) const { return child<QLineEdit>(w, QStringLiteral("Text1(%1)").arg(k)); }
    void click(const char *name) { QTest::mouseClick(child<QPushButton>(w, QLatin1String(name)), Qt::LeftButton); }

    std::unique_ptr<TestApp> t;
    // Set by open() and meant for one row; cleanup() clears it before the TestApp is finished, so
    // a later use meets null rather than the last row's window.
    GapFillWindow *w = nullptr;
};

void tst_gapfilltexts::cleanup()
{
    w = nullptr;
    // The clipboard belongs to the system and outlives the window, so text pasted in one row would
    // still be there for the next.
    QGuiApplication::clipboard()->clear();
    // Every beep and box must have been expected.
    QCOMPARE(finishTest(t), QStringList{});
}

// Returns false when no window came back, so callers wrap it in QVERIFY and stop before w is used.
// It chooses between the two exercises through isEx3().
bool tst_gapfilltexts::open(const QString &window)
{
    t = std::make_unique<TestApp>();
    w = openExercise<GapFillWindow>(*t, isEx3(window) ? Exercise::Ex3 : Exercise::Ex4, window);
    return w;
}

// Takes the same path as a learner: Start, a click into the gap, keys, an optional paste, Enter.
// The text in the box is compared before and after Enter, so a failure in the key conversion is
// told apart from one in the checking.
void tst_gapfilltexts::answers()
{
    QFETCH(int, row);
    const AnswerRow &r = answerRows[row];
    const QString window = QLatin1String(r.window);
    QVERIFY(open(window));
    click("Command1");
    QLineEdit *box = gap(r.gap);
    // The click moves the current gap, which matters for rows other than gap 0; the comparison
    // after it proves that the window followed before anything is typed.
    QTest::mouseClick(box, Qt::LeftButton);
    QCOMPARE(w->currentGap(), r.gap);
    typeText(box, r.keys);
    if (!r.pasted.isEmpty()) {
        QGuiApplication::clipboard()->setText(r.pasted);
        // The key press takes the same way in as a learner's paste; calling setText on the box
        // would replace the typed part as well.
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    }
    QCOMPARE(box->text(), r.shown);
    QTest::keyClick(box, Qt::Key_Return);

    if (r.right) {
        QCOMPARE(t->feedback.take(), QList<FeedbackCall>{});
        QVERIFY(!box->isEnabled());
        QCOMPARE(w->rightCount(), 1);
        // With a single gap locked, the next open one is simply the following number, or 0 after
        // the last: for gap 11 of 12 the sum is 12, which is not below the count, so gap 0. The
        // formula holds because nothing else is locked in this row.
        QCOMPARE(QApplication::focusWidget(), gap(r.gap + 1 < w->gapCount() ? r.gap + 1 : 0));
    } else {
        // The order counts: the beep comes before the box. The extra parentheses keep the commas
        // inside the braces from splitting the macro's arguments.
        QCOMPARE(t->feedback.take(), (QList<FeedbackCall>{FeedbackCall::beep(),
                                                           FeedbackCall::message(QMessageBox::Warning,
                                                                                 titleOf(window), texts::wrong,
                                                                                 r.diagnosis)}));
        QVERIFY(box->isEnabled());
        QCOMPARE(w->rightCount(), 0);
        QCOMPARE(QApplication::focusWidget(), box);
    }
    // The check never changes the text, and Enter adds nothing to it.
    QCOMPARE(box->text(), r.shown);
}

void tst_gapfilltexts::solution()
{
    QFETCH(int, row);
    const SolutionRow &r = solutionRows[row];
    const QString window = QLatin1String(r.window);
    QVERIFY(open(window));
    // Solution is disabled at load, as the control tables state, so Start has to be pressed before
    // Command4 can be clicked.
    click("Command1");
    QLineEdit *box = gap(r.gap);
    // The solution shown is that of the current gap, so the gap is chosen first; clicking the
    // button must not take that choice away, which the focus check below confirms.
    QTest::mouseClick(box, Qt::LeftButton);
    click("Command4");
    QCOMPARE(t->feedback.take(),
             (QList<FeedbackCall>{FeedbackCall::message(QMessageBox::Warning, titleOf(window), r.text)}));
    // The gap is neither filled nor counted, and keeps the focus.
    QCOMPARE(QApplication::focusWidget(), box);
    QCOMPARE(box->text(), QString());
    QVERIFY(box->isEnabled());
    QCOMPARE(w->rightCount(), 0);
}

// Opens a window for the single control of the row and presses nothing, so the state compared is
// the one at load: gaps empty, Solution and Next disabled, the key table hidden.
void tst_gapfilltexts::ex3Layout()
{
    QFETCH(ControlDesign, control);
    QVERIFY(open(QStringLiteral("v02d3")));
    checkControl(clientOf(w), control);
}

void tst_gapfilltexts::ex4Layout()
{
    QFETCH(ControlDesign, control);
    QVERIFY(open(QStringLiteral("v02d4")));
    checkControl(clientOf(w), control);
}

// Adds four rows, two labels in each of the two windows, named like v02d3_Label4. The same names
// serve both windows because both tables call the task Label2(0) and the go-to label Label4.
void tst_gapfilltexts::headingsAreTransparent_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("label");
    for (const char *window : {"v02d3", "v02d4"}) {
        for (const char *label : {"Label2(0)", "Label4"})
            QTest::addRow("%s_%s", window, label) << QString::fromLatin1(window) << QString::fromLatin1(label);
    }
}

void tst_gapfilltexts::headingsAreTransparent()
{
    // The window's grey shows through the task and the go-to label.
    QFETCH(QString, window);
    QFETCH(QString, label);
    QVERIFY(open(window));
    QVERIFY(!child<QLabel>(clientOf(w), label)->autoFillBackground());
}

void tst_gapfilltexts::noControlUnlisted()
{
    // Every label, box and button of the client area is one that the tables above check.
    QFETCH(QString, window);
    QVERIFY(open(window));
    // The arrays differ in length and so in type; both branches are turned into a span first to
    // give the conditional one type.
    const std::span<const ControlDesign> controls = isEx3(window) ? std::span<const ControlDesign>(ex3Controls)
                                                                : std::span<const ControlDesign>(ex4Controls);
    // The layout tests would not notice an extra control, because they start from the table; this
    // search starts from the window and returns what the table lacks.
    QCOMPARE(unlistedControls(clientOf(w), controls), QStringList{});
    QCOMPARE(clientOf(w)->palette().color(QPalette::Window), grey);
}

// Widgets, focus and the clipboard need an application object, which this macro creates before the
// tests run.
QTEST_MAIN(tst_gapfilltexts)
#include "tst_gapfilltexts.moc"
