#include "kinds/sentencerules.h"

#include "core/answertext.h"

namespace sentencerules {

namespace {
constexpr QChar Stop = u'.';
} // namespace

const std::array<QString, ItemCount> &sentences()
{
    // ő (U+0151) is the double-acute o; õ or ö in its place is a wrong answer.
    static const std::array<QString, ItemCount> list{
        QStringLiteral("Az asztal az ajtó mellett van."),
        QStringLiteral("A taxi a fa alatt van."),
        QStringLiteral("A telefon az ágy és a szekrény között van."),
        QStringLiteral("A taxiállomás a pályaudvar előtt van."),
        QStringLiteral("A kulcs a telefon fölött van."),
        QStringLiteral("A fa a ház mögött van."),
        QStringLiteral("A lámpa az asztal fölött van."),
        QStringLiteral("A táska az asztal alatt van."),
        QStringLiteral("A taxi a szálloda előtt van."),
        QStringLiteral("A parkoló a szálloda mögött van."),
        QStringLiteral("A posta a szálloda mellett van."),
        QStringLiteral("Az asztal az ablak előtt van."),
        QStringLiteral("A kép az ablak mellett van."),
        QStringLiteral("A szekrény az ablak és az ajtó között van."),
        QStringLiteral("A híd a templom mögött van."),
        QStringLiteral("A templom a folyó mellett van."),
        QStringLiteral("A lépcső a lift mellett van."),
    };
    return list;
}

const std::array<QStringList, ItemCount> &acceptedSentences()
{
    // The model sentence, then what standard Hungarian says as well: the place first and the
    // thing last, the two nouns of "között" either way round, the twins "felett" and "közt",
    // and for the table by the window "alatt" as well as "előtt".
    static const std::array<QStringList, ItemCount> list = [] {
        const std::array<QStringList, ItemCount> others{{
            {QStringLiteral("Az ajtó mellett van az asztal.")},
            {QStringLiteral("A fa alatt van a taxi.")},
            {
                QStringLiteral("A telefon az ágy és a szekrény közt van."),
                QStringLiteral("A telefon a szekrény és az ágy között van."),
                QStringLiteral("A telefon a szekrény és az ágy közt van."),
                QStringLiteral("Az ágy és a szekrény között van a telefon."),
                QStringLiteral("Az ágy és a szekrény közt van a telefon."),
                QStringLiteral("A szekrény és az ágy között van a telefon."),
                QStringLiteral("A szekrény és az ágy közt van a telefon."),
            },
            {QStringLiteral("A pályaudvar előtt van a taxiállomás.")},
            {
                QStringLiteral("A kulcs a telefon felett van."),
                QStringLiteral("A telefon fölött van a kulcs."),
                QStringLiteral("A telefon felett van a kulcs."),
            },
            {QStringLiteral("A ház mögött van a fa.")},
            {
                QStringLiteral("A lámpa az asztal felett van."),
                QStringLiteral("Az asztal fölött van a lámpa."),
                QStringLiteral("Az asztal felett van a lámpa."),
            },
            {QStringLiteral("Az asztal alatt van a táska.")},
            {QStringLiteral("A szálloda előtt van a taxi.")},
            {QStringLiteral("A szálloda mögött van a parkoló.")},
            {QStringLiteral("A szálloda mellett van a posta.")},
            {
                QStringLiteral("Az asztal az ablak alatt van."),
                QStringLiteral("Az ablak előtt van az asztal."),
                QStringLiteral("Az ablak alatt van az asztal."),
            },
            {QStringLiteral("Az ablak mellett van a kép.")},
            {
                QStringLiteral("A szekrény az ablak és az ajtó közt van."),
                QStringLiteral("A szekrény az ajtó és az ablak között van."),
                QStringLiteral("A szekrény az ajtó és az ablak közt van."),
                QStringLiteral("Az ablak és az ajtó között van a szekrény."),
                QStringLiteral("Az ablak és az ajtó közt van a szekrény."),
                QStringLiteral("Az ajtó és az ablak között van a szekrény."),
                QStringLiteral("Az ajtó és az ablak közt van a szekrény."),
            },
            {QStringLiteral("A templom mögött van a híd.")},
            {QStringLiteral("A folyó mellett van a templom.")},
            {QStringLiteral("A lift mellett van a lépcső.")},
        }};
        std::array<QStringList, ItemCount> all;
        for (std::size_t i = 0; i < all.size(); ++i)
            all[i] = QStringList{sentences()[i]} + others[i];
        return all;
    }();
    return list;
}

const std::array<QString, ItemCount> &pictureDescriptions()
{
    static const std::array<QString, ItemCount> list{
        QStringLiteral("a table beside a door"),
        QStringLiteral("a taxi under a tree"),
        QStringLiteral("a telephone between a bed and a wardrobe"),
        QStringLiteral("a taxi stand in front of a railway station"),
        QStringLiteral("a key hanging above a telephone"),
        QStringLiteral("a tree behind a house"),
        QStringLiteral("a lamp hanging above a table"),
        QStringLiteral("a bag under a table"),
        QStringLiteral("a taxi in front of a hotel"),
        QStringLiteral("a car park behind a hotel"),
        QStringLiteral("a post office next to a hotel"),
        QStringLiteral("a table in front of a window"),
        QStringLiteral("a picture next to a window"),
        QStringLiteral("a wardrobe between a window and a door"),
        QStringLiteral("a bridge behind a church"),
        QStringLiteral("a church beside a river"),
        QStringLiteral("stairs next to a lift"),
    };
    return list;
}

const std::array<QString, ItemCount> &nounHints()
{
    static const std::array<QString, ItemCount> list{
        QStringLiteral("asztal, ajtó"),
        QStringLiteral("taxi, fa"),
        QStringLiteral("telefon, ágy, szekrény"),
        QStringLiteral("taxiállomás, pályaudvar"),
        QStringLiteral("kulcs, telefon"),
        QStringLiteral("fa, ház"),
        QStringLiteral("lámpa, asztal"),
        QStringLiteral("táska, asztal"),
        QStringLiteral("taxi, szálloda"),
        QStringLiteral("parkoló, szálloda"),
        QStringLiteral("posta, szálloda"),
        QStringLiteral("asztal, ablak"),
        QStringLiteral("kép, ablak"),
        QStringLiteral("szekrény, ablak, ajtó"),
        QStringLiteral("híd, templom"),
        QStringLiteral("templom, folyó"),
        QStringLiteral("lépcső, lift"),
    };
    return list;
}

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
    if (!result.text.endsWith(Stop)) {
        result.text.append(Stop);
        result.warn = true;
    }
    return result;
}

} // namespace sentencerules
