/*
 * Draws sign lettering as filled squares taken from a small table of 5x7 patterns. Drawing walks
 * the text, looks up each character's pattern and moves on six columns, five for the glyph and one
 * blank. Measuring relies on that same step, and centring relies on measuring, so a change to the
 * spacing has to be made in both places.
 */
#include "pixelfont.h"

#include <QPainter>

#include <array>
#include <cstdio>
#include <cstdlib>

namespace {

struct Glyph {
    char32_t ch;
    // Top row first. '#' is a filled square and any other character stays blank; drawText reads
    // five characters from each row without checking its length.
    std::array<const char *, 7> rows;
};

// Only the letters the signs need; anything else is a programming error.
constexpr Glyph glyphs[] = {
    {U'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {U'D', {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."}},
    {U'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    {U'H', {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {U'I', {".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {U'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
    {U'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {U'P', {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
    {U'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
    {U'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
    {U'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {U'U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {U'V', {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."}},
    {U'X', {"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"}},
    {U'Y', {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."}},
    {U'0', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {U'1', {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {U'2', {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"}},
    {U'3', {"####.", "....#", "....#", ".###.", "....#", "....#", "####."}},
};

const Glyph &glyphFor(char32_t ch)
{
    for (const Glyph &g : glyphs)
        if (g.ch == ch)
            return g;
    // Ends the program in every build, so a sign can't come out with a letter missing. Lower-case
    // letters end here too.
    std::fprintf(stderr, "pixelfont: no glyph for U+%04X\n", static_cast<unsigned>(ch));
    std::abort();
}

} // namespace

namespace pixelfont {

int textWidth(const QString &text, int scale)
{
    const auto n = static_cast<int>(text.size());
    // The last glyph has no gap after it: "TAXI" at scale 2 is (4 * 6 - 1) * 2 = 46 pixels.
    // Without the zero case, empty text would measure -scale.
    return n == 0 ? 0 : (n * 6 - 1) * scale;
}

void drawText(QPainter &p, int x, int y, const QString &text, const QColor &colour, int scale)
{
    // Goes by UTF-16 unit, as textWidth counts, so an A followed by a separate combining accent
    // isn't recognised as Á and stops in glyphFor.
    for (QChar qc : text) {
        char32_t ch = qc.unicode();
        bool acute = false;
        if (ch == U'\u00C1') { // Á: an A with the acute drawn above the cell
            ch = U'A';
            acute = true;
        }
        // A space has no glyph; it only advances x.
        if (ch != U' ') {
            const Glyph &g = glyphFor(ch);
            for (int row = 0; row < 7; ++row)
                for (int col = 0; col < 5; ++col)
                    if (g.rows[static_cast<std::size_t>(row)][col] == '#')
                        p.fillRect(x + col * scale, y + row * scale, scale, scale, colour);
            // Two squares rising to the right, with the row just above the letter left blank. They
            // need 3 * scale pixels free above y, which glyphHeight doesn't include.
            if (acute) {
                p.fillRect(x + 3 * scale, y - 3 * scale, scale, scale, colour);
                p.fillRect(x + 2 * scale, y - 2 * scale, scale, scale, colour);
            }
        }
        x += 6 * scale;
    }
}

void drawTextCentred(QPainter &p, int cx, int y, const QString &text, const QColor &colour, int scale)
{
    drawText(p, cx - textWidth(text, scale) / 2, y, text, colour, scale);
}

} // namespace pixelfont
