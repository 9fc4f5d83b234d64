/*
 * Supplies two constant lists of awkward text: a table of named texts to paste whole, and short
 * pieces to put around an answer. Both are built on first use and then handed out by reference, so
 * callers share one copy. A recorded paste keeps only a table index, which makes the order of the
 * table part of what a replay depends on.
 */
#include "badinput.h"

#include "ui/answerbox.h"

namespace {

// The length counts UTF-16 units, and the piece must not be empty, or the loop would not end for a
// length above zero.
QString repeated(const QString &piece, qsizetype length)
{
    QString out;
    out.reserve(length);
    while (out.size() < length)
        out += piece;
    // Whole pieces may overshoot, so the surplus is cut. For 1 << 20 = 1,048,576 units of the
    // 26-letter alphabet, 40,330 pieces give 1,048,580, and the cut drops "wxyz": the text ends in
    // "v".
    out.truncate(length);
    return out;
}

QList<BadInput> build()
{
    const QChar loneHigh(char16_t(0xD800));
    const QChar loneLow(char16_t(0xDC00));
    // This string has length one and is not empty, so "NUL in a word" has five units.
    const QString nul(QChar(char16_t(0)));
    // New entries belong at the end. Index 3 is now the text of 32,768 letters; an entry put in at
    // the front would make a recorded 3 paste the 40,000-character word instead.
    QList<BadInput> t{
        {QStringLiteral("empty"), QString()},
        {QStringLiteral("1 MB of letters"), repeated(QStringLiteral("abcdefghijklmnopqrstuvwxyz"), 1 << 20)},
        {QStringLiteral("40,000-character word"), repeated(QStringLiteral("el\u0151tt"), 40000)},
        {QStringLiteral("just over the toolkit's 32,767"), repeated(QStringLiteral("x"), 32768)},
        // Every answer box's cap, and one character over it.
        {QStringLiteral("one over the cap"), repeated(QStringLiteral("fent"), answerbox::maxLength + 1)},
        {QStringLiteral("the cap"), repeated(QStringLiteral("ok"), answerbox::maxLength)},
        {QStringLiteral("blanks only"), QStringLiteral("      ")},
        {QStringLiteral("one blank"), QStringLiteral(" ")},
        {QStringLiteral("tabs"), QStringLiteral("\t\t")},
        {QStringLiteral("line breaks"), QStringLiteral("\n\r\n\n")},
        {QStringLiteral("answer over lines"), repeated(QStringLiteral("fent\n"), 5000)},
        {QStringLiteral("no-break space"), QStringLiteral("\u00A0fent\u00A0")},
        {QStringLiteral("zero-width space"), QStringLiteral("f\u200Bent")},
        {QStringLiteral("soft hyphen"), QStringLiteral("el\u00AD\u0151tt")},
        {QStringLiteral("right-to-left mark"), QStringLiteral("\u200Fmellett\u200F")},
        {QStringLiteral("byte order mark"), QStringLiteral("\uFEFFalatt")},
        {QStringLiteral("decomposed accent"), QStringLiteral("a\u0301ll")},
        {QStringLiteral("decomposed double acute"), QStringLiteral("elo\u030Btt")},
        {QStringLiteral("tilde look-alike"), QStringLiteral("el\u00F5tt")},
        {QStringLiteral("circumflex look-alike"), QStringLiteral("\u00FBl")},
        {QStringLiteral("stacked accents"), QStringLiteral("a") + repeated(QStringLiteral("\u0301"), 60)},
        {QStringLiteral("emoji"), QStringLiteral("\U0001F600")},
        {QStringLiteral("emoji in a word"), QStringLiteral("f\U0001F600ent")},
        {QStringLiteral("astral letter"), QStringLiteral("\U0001D400\U0001D401")},
        {QStringLiteral("lone high surrogate"), QString(loneHigh)},
        {QStringLiteral("lone low surrogate in a word"), QStringLiteral("fe") + loneLow + QStringLiteral("nt")},
        {QStringLiteral("reversed pair"), QString(loneLow) + loneHigh},
        {QStringLiteral("replacement character"), QStringLiteral("\uFFFD")},
        {QStringLiteral("noncharacter"), QStringLiteral("\uFFFF\uFFFE")},
        {QStringLiteral("private use"), QStringLiteral("\uE000")},
        {QStringLiteral("control characters"), QStringLiteral("\x01\x02\x07\x08\x1B\x7F")},
        {QStringLiteral("NUL in a word"), QStringLiteral("fe") + nul + QStringLiteral("nt")},
        {QStringLiteral("markup"), QStringLiteral("<b>fent</b>&amp;")},
        {QStringLiteral("access-key ampersand"), QStringLiteral("&Restart")},
        {QStringLiteral("format directives"), QStringLiteral("%1 %s %n %x")},
        {QStringLiteral("right-to-left script"), QStringLiteral("\u05E9\u05DC\u05D5\u05DD")},
        {QStringLiteral("paragraph separator"), QStringLiteral("fent\u2029bent\u2028")},
    };
    return t;
}

} // namespace

const QList<BadInput> &badInputs()
{
    // The first call builds the table, the megabyte of letters included; later calls cost nothing,
    // and the reference stays good until the process exits.
    static const QList<BadInput> table = build();
    return table;
}

const QStringList &junkPieces()
{
    // Pieces differ in length: the line break "\r\n" and the emoji take two units each, the triple
    // blank three. Code that must stay under a length limit has to add up units, not pieces.
    static const QStringList pieces{
        QStringLiteral(" "),      QStringLiteral("   "),    QStringLiteral("\t"),     QStringLiteral("\n"),
        QStringLiteral("\r\n"),   QStringLiteral("\u00A0"), QStringLiteral("\u200B"), QStringLiteral("\u00AD"),
        QStringLiteral("\u200F"), QStringLiteral("\uFEFF"), QStringLiteral("."),      QStringLiteral("x"),
        QStringLiteral("\U0001F600"), QString(QChar(char16_t(0xDC00))), QStringLiteral("\uFFFD"),
        QStringLiteral("\x01"),
    };
    return pieces;
}
