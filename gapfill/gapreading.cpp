/*
 * Builds the plain texts that describe a gap: the sentence it stands in, and its number with what
 * it holds once locked. For the sentence, the elements are joined with one mark character for each
 * gap, the result is cut into sentences, and only then are the marks replaced. That order keeps a
 * full stop inside a gap's own text from moving a cut.
 */
#include "gapfill/gapreading.h"

#include <QRegularExpression>

namespace gapreading {

namespace {

// Each gap stands in the joined text as one private-use character until the sentence is cut.
constexpr char16_t FirstMark = 0xE000;

bool startsWithPunctuation(const QString &text)
{
    const QString t = text.trimmed();
    return !t.isEmpty() && QStringLiteral(".,;:?!").contains(t.front());
}

QString joined(const QList<Element> &elements)
{
    QString out;
    int gap = 0;
    for (const Element &e : elements) {
        const QString piece = e.kind == Element::Gap ? QString(QChar(char16_t(FirstMark + gap++))) : e.text;
        // Text that opens with punctuation closes up to what precedes it: "asztal", a gap and ",
        // a" join as "asztal", blank, mark, ", a".
        const bool attach = (e.kind == Element::Gap && e.joinsPrevious)
            || (e.kind == Element::Text && startsWithPunctuation(e.text));
        if (!out.isEmpty() && !attach)
            out += u' ';
        out += attach ? piece.trimmed() : piece;
    }
    return out;
}

} // namespace

QString sentenceAround(const QList<Element> &elements, int gap, const QList<GapShows> &gaps)
{
    const QChar mark(char16_t(FirstMark + gap));
    // The lookbehind leaves the stop with its sentence and consumes just the blanks after it, so
    // "3.5" is not cut.
    static const QRegularExpression sentenceEnd(QStringLiteral("(?<=[.?!])\\s+"));
    const QStringList sentences = joined(elements).split(sentenceEnd, Qt::SkipEmptyParts);
    for (const QString &sentence : sentences) {
        if (!sentence.contains(mark))
            continue;
        QString out;
        for (const QChar c : sentence) {
            const int k = c.unicode() - FirstMark;
            if (k < 0 || k >= 0x100) {
                out += c;
            } else if (k == gap) {
                out += QStringLiteral("___");
            } else {
                const GapShows shows = k < gaps.size() ? gaps.at(k) : GapShows{};
                out += shows.locked ? shows.text.trimmed() : QStringLiteral("…");
            }
        }
        return out.simplified();
    }
    // No sentence holds the mark, as when the index belongs to no gap.
    return {};
}

QString gapName(int gap, int count, const GapShows &shows)
{
    const QString name = QStringLiteral("gap %1 of %2").arg(gap + 1).arg(count);
    if (!shows.locked)
        return name;
    const QString holds = shows.text.trimmed();
    return name + QStringLiteral(", done: ") + (holds.isEmpty() ? QStringLiteral("left empty") : holds);
}

} // namespace gapreading
