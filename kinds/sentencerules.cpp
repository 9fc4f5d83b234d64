#include "kinds/sentencerules.h"

#include "core/answertext.h"

namespace sentencerules {

namespace {
constexpr QChar stop = u'.';
} // namespace

Corrected capitalFirst(const QString &text)
{
    Corrected result{answertext::trimBlanks(text), false};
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
        // The capital may compose with the mark after it where the small letter did not (long
        // s and an acute give Ś), so the text is composed again, as reading composed it.
        result.text = result.text.normalized(QString::NormalizationForm_C);
        result.warn = true;
    }
    return result;
}

Corrected fullStop(const QString &text)
{
    Corrected result{answertext::trimBlanks(text), false};
    if (!result.text.endsWith(stop)) {
        result.text.append(stop);
        result.warn = true;
    }
    return result;
}

} // namespace sentencerules
