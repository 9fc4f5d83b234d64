#include "kinds/gapreading.h"

#include <algorithm>

namespace gapreading {

namespace {

// Each gap stands in the joined text as one private-use character until the sentence is cut;
// the range holds more gaps than a text may have.
constexpr char16_t firstMark = 0xE000;
constexpr int markCount = 0x1000;

bool isMark(QChar c)
{
    return c.unicode() >= firstMark && c.unicode() < firstMark + markCount;
}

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
        const QString piece = e.kind == Element::Gap ? QString(QChar(char16_t(firstMark + gap++))) : e.text;
        const bool attach = (e.kind == Element::Gap && e.joinsPrevious)
            || (e.kind == Element::Text && startsWithPunctuation(e.text));
        if (!out.isEmpty() && !attach)
            out += u' ';
        out += attach ? piece.trimmed() : piece;
    }
    return out;
}

// A sentence ends at a run of blanks after a full stop, question or exclamation mark. Cut by
// hand: a regular expression would bring the whole expression engine and its compiled code
// into memory for this one split.
bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r';
}

QStringList sentencesOf(const QString &text)
{
    QStringList sentences;
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        if (i > 0 && isBlank(text.at(i)) && QStringLiteral(".?!").contains(text.at(i - 1))) {
            if (i > start)
                sentences << text.mid(start, i - start);
            while (i < text.size() && isBlank(text.at(i)))
                ++i;
            start = i;
        } else {
            ++i;
        }
    }
    if (start < text.size())
        sentences << text.mid(start);
    return sentences;
}

} // namespace

namespace {

// The text's sentences, a sentence without a gap ("Az újságíró.", the answer to the question
// before it) read with the sentence before it, so that every piece of the text is heard in
// some gap.
QStringList gapSentences(const QList<Element> &elements)
{
    QStringList sentences;
    for (const QString &s : sentencesOf(joined(elements))) {
        const bool hasGap = std::any_of(s.cbegin(), s.cend(), isMark);
        if (!hasGap && !sentences.isEmpty())
            sentences.last() += u' ' + s;
        else
            sentences << s;
    }
    return sentences;
}

QString shownFor(const QString &sentence, int gap, const QList<GapShows> &gaps)
{
    QString out;
    for (const QChar c : sentence) {
        const int k = c.unicode() - firstMark;
        if (!isMark(c)) {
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

} // namespace

QString sentenceAround(const QList<Element> &elements, int gap, const QList<GapShows> &gaps)
{
    const QChar mark(char16_t(firstMark + gap));
    for (const QString &sentence : gapSentences(elements)) {
        if (sentence.contains(mark))
            return shownFor(sentence, gap, gaps);
    }
    return {};
}

QStringList sentencesAround(const QList<Element> &elements, int gapCount, const QList<GapShows> &gaps)
{
    QStringList out(gapCount);
    for (const QString &sentence : gapSentences(elements)) {
        for (const QChar c : sentence) {
            const int k = c.unicode() - firstMark;
            if (isMark(c) && k < gapCount)
                out[k] = shownFor(sentence, k, gaps);
        }
    }
    return out;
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
