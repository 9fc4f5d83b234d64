#include "kinds/gapreading.h"

#include <algorithm>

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

QString sentenceAround(const QList<Element> &elements, int gap, const QList<GapShows> &gaps)
{
    const QChar mark(char16_t(FirstMark + gap));
    // A sentence without a gap ("Az újságíró.", the answer to the question before it) is read
    // with the sentence before it, so that every piece of the text is heard in some gap.
    QStringList sentences;
    for (const QString &s : sentencesOf(joined(elements))) {
        const bool hasGap = std::any_of(s.cbegin(), s.cend(), [](QChar c) {
            return c.unicode() >= FirstMark && c.unicode() < FirstMark + 0x100;
        });
        if (!hasGap && !sentences.isEmpty())
            sentences.last() += u' ' + s;
        else
            sentences << s;
    }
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
