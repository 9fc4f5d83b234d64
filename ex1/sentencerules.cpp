/*
 * Holds the sentences of an exercise and the rules applied to a typed one. The two tables are read
 * by the same item index, so entry n of the hints belongs to sentence n. The text functions keep
 * no state: each takes a string and returns a new one, and the two that correct an answer trim it
 * first and report through warn whether they changed a letter or added the stop. Only the plain
 * space counts as a blank here; tabs and no-break spaces stay.
 */
#include "ex1/sentencerules.h"

namespace sentencerules {

namespace {
constexpr QChar Blank = u' ';
constexpr QChar Stop = u'.';
} // namespace

// The list is built on the first call and lives until the program ends, so the reference may be
// kept. A list shorter than ItemCount would still compile and leave empty strings at its end.
const std::array<QString, ItemCount> &sentences()
{
    // ő (U+0151) is the double-acute o; õ or ö in its place is a wrong answer.
    static const std::array<QString, ItemCount> list{
        QStringLiteral("Az asztal az ajt\u00F3 mellett van."),
        QStringLiteral("A taxi a fa alatt van."),
        QStringLiteral("A telefon az \u00E1gy \u00E9s a szekr\u00E9ny k\u00F6z\u00F6tt van."),
        QStringLiteral("A taxi\u00E1llom\u00E1s a p\u00E1lyaudvar el\u0151tt van."),
        QStringLiteral("A kulcs a telefon f\u00F6l\u00F6tt van."),
        QStringLiteral("A fa a h\u00E1z m\u00F6g\u00F6tt van."),
        QStringLiteral("A l\u00E1mpa az asztal f\u00F6l\u00F6tt van."),
        QStringLiteral("A t\u00E1ska az asztal alatt van."),
        QStringLiteral("A taxi a sz\u00E1lloda el\u0151tt van."),
        QStringLiteral("A parkol\u00F3 a sz\u00E1lloda m\u00F6g\u00F6tt van."),
        QStringLiteral("A posta a sz\u00E1lloda mellett van."),
        QStringLiteral("Az asztal az ablak el\u0151tt van."),
        QStringLiteral("A k\u00E9p az ablak mellett van."),
        QStringLiteral("A szekr\u00E9ny az ablak \u00E9s az ajt\u00F3 k\u00F6z\u00F6tt van."),
        QStringLiteral("A h\u00EDd a templom m\u00F6g\u00F6tt van."),
        QStringLiteral("A templom a foly\u00F3 mellett van."),
        QStringLiteral("A l\u00E9pcs\u0151 a lift mellett van."),
    };
    return list;
}

// Nouns stand in the order of their sentence, without article. Moving or adding a sentence needs
// the same change here, as nothing checks that the two lists agree.
const std::array<QString, ItemCount> &nounHints()
{
    static const std::array<QString, ItemCount> list{
        QStringLiteral("asztal, ajt\u00F3"),
        QStringLiteral("taxi, fa"),
        QStringLiteral("telefon, \u00E1gy, szekr\u00E9ny"),
        QStringLiteral("taxi\u00E1llom\u00E1s, p\u00E1lyaudvar"),
        QStringLiteral("kulcs, telefon"),
        QStringLiteral("fa, h\u00E1z"),
        QStringLiteral("l\u00E1mpa, asztal"),
        QStringLiteral("t\u00E1ska, asztal"),
        QStringLiteral("taxi, sz\u00E1lloda"),
        QStringLiteral("parkol\u00F3, sz\u00E1lloda"),
        QStringLiteral("posta, sz\u00E1lloda"),
        QStringLiteral("asztal, ablak"),
        QStringLiteral("k\u00E9p, ablak"),
        QStringLiteral("szekr\u00E9ny, ablak, ajt\u00F3"),
        QStringLiteral("h\u00EDd, templom"),
        QStringLiteral("templom, foly\u00F3"),
        QStringLiteral("l\u00E9pcs\u0151, lift"),
    };
    return list;
}

// One pass that drops a blank when the character before it was one: three blanks between two words
// become one. A run at either end also shrinks to one blank and is not removed.
QString squeezeBlanks(const QString &text)
{
    // Replacing one pair of blanks at a time would be quadratic in a long pasted run.
    QString out;
    out.reserve(text.size());
    bool afterBlank = false;
    for (const QChar c : text) {
        if (c == Blank && afterBlank)
            continue;
        afterBlank = c == Blank;
        out.append(c);
    }
    return out;
}

// Both loops stop where first meets end, so a text of blanks alone, or an empty one, gives an
// empty string.
QString trimBlanks(const QString &text)
{
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && text.at(first) == Blank)
        ++first;
    while (end > first && text.at(end - 1) == Blank)
        --end;
    return text.mid(first, end - first);
}

// " az ablak" becomes "Az ablak" with warn set; " Az ablak" is only trimmed and warn stays false.
// An empty answer returns early, before at(0) would read past its end.
Corrected capitalFirst(const QString &text)
{
    Corrected result{trimBlanks(text), false};
    if (result.text.isEmpty())
        return result;
    // The first character may be a surrogate pair; upper-case the whole code point.
    const bool pair = result.text.size() > 1 && result.text.at(0).isHighSurrogate()
                      && result.text.at(1).isLowSurrogate();
    const qsizetype length = pair ? 2 : 1;
    const char32_t code = pair ? QChar::surrogateToUcs4(result.text.at(0), result.text.at(1))
                               : char32_t(result.text.at(0).unicode());
    const char32_t upper = QChar::toUpper(code);
    if (upper != code) {
        result.text.replace(0, length, QString::fromUcs4(&upper, 1));
        result.warn = true;
    }
    return result;
}

// An empty answer becomes a lone stop with warn set. A blank before a stop already typed is left
// alone.
Corrected fullStop(const QString &text)
{
    Corrected result{trimBlanks(text), false};
    if (!result.text.endsWith(Stop)) {
        result.text.append(Stop);
        result.warn = true;
    }
    return result;
}

} // namespace sentencerules
