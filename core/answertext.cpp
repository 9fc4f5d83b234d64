#include "core/answertext.h"

namespace answertext {

namespace {

// Control (Cc) and format (Cf) characters show nothing, except the control characters that
// are white space (tab, line breaks), which are blanks, and the format characters below. A lone surrogate half is kept: it is
// visible as a replacement mark, and an answer holding it is simply wrong.
// The prepended concatenation marks are format characters that show a sign of their own (an
// Arabic number sign, the Syriac abbreviation mark, the Kaithi number sign ...).
bool isVisibleFormat(char32_t c)
{
    return (c >= 0x0600 && c <= 0x0605) || c == 0x06DD || c == 0x070F || c == 0x0890 || c == 0x0891 || c == 0x08E2
           || c == 0x110BD || c == 0x110CD;
}

bool isInvisible(char32_t c)
{
    const QChar::Category category = QChar::category(c);
    return (category == QChar::Other_Control || (category == QChar::Other_Format && !isVisibleFormat(c)))
           && !QChar::isSpace(c);
}

// Below U+0300 every character is its own composed form and combines with none before it.
bool isBelowCombiningMarks(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x0300)
            return false;
    }
    return true;
}

// Characters that are visible and composed for certain: printable Latin-1 but the soft
// hyphen, and the Latin letters and spacing marks up to the combining marks.
bool isPlainVisible(const QString &text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20 || (u >= 0x7F && u < 0xA0) || u == 0xAD || u >= 0x0300)
            return false;
    }
    return true;
}

} // namespace

QString composed(const QString &text)
{
    return isBelowCombiningMarks(text) ? text : text.normalized(QString::NormalizationForm_C);
}

QString read(const QString &text)
{
    // The common case, most of a lesson's answers and every plain typed word, reads as it is.
    if (isPlainVisible(text))
        return text;
    QString visible;
    visible.reserve(text.size());
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < size && text.at(i + 1).isLowSurrogate()) {
            const char32_t code = QChar::surrogateToUcs4(c, text.at(i + 1));
            if (!isInvisible(code))
                visible.append(c).append(text.at(i + 1));
            ++i;
            continue;
        }
        // A lone low half right after a lone high one that an invisible character kept apart:
        // together they are one character, which is judged as a whole.
        if (c.isLowSurrogate() && !visible.isEmpty() && visible.back().isHighSurrogate()) {
            if (isInvisible(QChar::surrogateToUcs4(visible.back(), c)))
                visible.chop(1);
            else
                visible.append(c);
            continue;
        }
        if (!isInvisible(c.unicode()))
            visible.append(c);
    }
    // Composed after the removal, so that a mark kept apart by an invisible character
    // joins its letter too.
    return composed(visible);
}

bool isBlank(QChar c)
{
    return c.isSpace();
}

QString trimBlanks(const QString &text)
{
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && isBlank(text.at(first)))
        ++first;
    while (end > first && isBlank(text.at(end - 1)))
        --end;
    return text.mid(first, end - first);
}

QString squeezeBlanks(const QString &text)
{
    // Replacing one pair of blanks at a time would be quadratic in a long pasted run.
    QString out;
    out.reserve(text.size());
    bool afterBlank = false;
    for (const QChar c : text) {
        const bool blank = isBlank(c);
        if (!(blank && afterBlank))
            out.append(blank ? QChar(u' ') : c);
        afterBlank = blank;
    }
    return out;
}

} // namespace answertext
