// Reading an answer: what the learner sees is what counts, and reading again changes nothing.
#include "fuzzinput.h"
#include "property.h"

#include "core/answertext.h"

using fuzzcheck::require;

namespace {

// The prepended concatenation marks show a sign, format characters though they are.
bool visibleFormat(char32_t c)
{
    // The last two lie above U+FFFF, so callers must pass whole code points and not UTF-16 units.
    return (c >= 0x0600 && c <= 0x0605) || c == 0x06DD || c == 0x070F || c == 0x0890 || c == 0x0891 || c == 0x08E2
           || c == 0x110BD || c == 0x110CD;
}

// Tab and line feed are control characters as well, but they count as space and so are not
// invisible: reading may leave them in.
bool invisible(char32_t c)
{
    const QChar::Category category = QChar::category(c);
    return (category == QChar::Other_Control || (category == QChar::Other_Format && !visibleFormat(c)))
           && !QChar::isSpace(c);
}

// Goes by code points, because a format character above U+FFFF would otherwise show up as two
// surrogates, neither of them in the format category.
bool hasInvisible(const QString &text)
{
    for (const char32_t c : text.toUcs4()) {
        if (invisible(c))
            return true;
    }
    return false;
}

// Leaves what squeezing must not touch, so that two texts can be compared without regard to their
// blanks.
QString withoutBlanks(const QString &text)
{
    QString out;
    for (const QChar c : text) {
        if (!answertext::isBlank(c))
            out.append(c);
    }
    return out;
}

// Compares one reading with a second one and with that of a slightly changed input, so no expected
// text is needed.
void checkRead(const QString &x)
{
    const QString once = answertext::read(x);
    require(answertext::read(once) == once, "reading twice gives what reading once gave", {x, once});
    require(!hasInvisible(once), "nothing invisible is left after reading", {x, once});
    for (const char32_t c : x.toUcs4()) {
        if (visibleFormat(c))
            require(once.toUcs4().contains(c), "a format character that shows a sign stays", {x, once});
    }
    require(once.normalized(QString::NormalizationForm_C) == once, "a read answer is composed", {x, once});
    // An invisible character typed anywhere, even between a letter and its accent, counts for nothing.
    const qsizetype at = x.isEmpty() ? 0 : qsizetype(uint(x.at(0).unicode()) % uint(x.size() + 1));
    // The place depends only on the input, so a failing one fails again: "ab" starts with code 97,
    // and 97 % 3 = 1 puts the character between the letters. The place after the last character is
    // possible too.
    QString padded = x;
    padded.insert(at, QChar(u'\u200B'));
    require(answertext::read(padded) == once, "a zero-width space changes nothing", {x, padded});
}

void checkTrim(const QString &x)
{
    const QString trimmed = answertext::trimBlanks(x);
    require(answertext::trimBlanks(trimmed) == trimmed, "trimming twice gives what trimming once gave", {x});
    // The test for empty has to come first, since front() and back() need at least one character.
    require(trimmed.isEmpty() || (!answertext::isBlank(trimmed.front()) && !answertext::isBlank(trimmed.back())),
            "a trimmed answer has no blank at either end", {x, trimmed});
    require(x.contains(trimmed), "trimming only cuts the ends", {x, trimmed});
    // The last pad is two characters long, so trimming that cuts just one character from an end
    // would fail here.
    for (const QString &pad : {QStringLiteral(" "), QStringLiteral("\t"), QStringLiteral("\u00A0"),
                               QStringLiteral("\u3000"), QStringLiteral("\r\n")}) {
        require(answertext::trimBlanks(pad + x) == trimmed, "a blank before the answer changes nothing", {x, pad});
        require(answertext::trimBlanks(x + pad) == trimmed, "a blank after the answer changes nothing", {x, pad});
    }
}

// Squeezing may change the number and kind of blanks but nothing else; the loop then looks at each
// blank that is left.
void checkSqueeze(const QString &x)
{
    const QString squeezed = answertext::squeezeBlanks(x);
    require(answertext::squeezeBlanks(squeezed) == squeezed, "squeezing twice gives what squeezing once gave", {x});
    require(withoutBlanks(squeezed) == withoutBlanks(x), "squeezing keeps every other character", {x, squeezed});
    for (qsizetype i = 0; i < squeezed.size(); ++i) {
        if (!answertext::isBlank(squeezed.at(i)))
            continue;
        require(squeezed.at(i) == u' ', "every blank left is a space", {x, squeezed});
        require(i == 0 || !answertext::isBlank(squeezed.at(i - 1)), "no two blanks stay together", {x, squeezed});
    }
    // For "  a  b " both orders must give "a b". Squeezing first leaves one blank at each end for
    // the trim to cut.
    require(answertext::trimBlanks(squeezed) == answertext::squeezeBlanks(answertext::trimBlanks(x)),
            "squeezing and trimming give the same in either order", {x});
}

} // namespace

// Each decoded text goes through all three checks on its own; none of them keeps anything for the
// next text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const fuzzinput::Input input = fuzzinput::decode(data, size);
    for (const QString &x : input.texts) {
        checkRead(x);
        checkTrim(x);
        checkSqueeze(x);
    }
    return 0;
}
