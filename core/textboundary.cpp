#include "core/textboundary.h"

#include <QList>

namespace textboundary {

namespace {

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c.isMark() || c.isSurrogate();
}

bool isSentenceEnd(QChar c)
{
    return c == u'.' || c == u'?' || c == u'!';
}

bool isLineBreak(QChar c)
{
    return c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

// Where each piece begins, from 0 up to the text's length, strictly increasing.
QList<int> starts(const QString &text, Unit unit)
{
    const int n = int(text.size());
    QList<int> out{0};
    for (int i = 1; i < n; ++i) {
        const QChar prev = text.at(i - 1);
        const QChar c = text.at(i);
        bool begins = false;
        switch (unit) {
        case Unit::Character:
            // A surrogate pair is one character.
            begins = !(prev.isHighSurrogate() && c.isLowSurrogate());
            break;
        case Unit::Word:
            begins = isWordChar(c) && !isWordChar(prev);
            break;
        case Unit::Sentence:
            begins = !c.isSpace() && !isSentenceEnd(c) && (prev.isSpace() || isSentenceEnd(prev)) && [&] {
                int k = i - 1;
                while (k >= 0 && text.at(k).isSpace())
                    --k;
                return k >= 0 && isSentenceEnd(text.at(k)) && k < i - 1;
            }();
            break;
        case Unit::Paragraph:
        case Unit::Line:
            // "\r\n" is one break.
            begins = isLineBreak(prev) && !(prev == u'\r' && c == u'\n');
            break;
        case Unit::Whole:
            break;
        }
        if (begins)
            out << i;
    }
    if (n > 0)
        out << n;
    return out;
}

} // namespace

Piece piece(const QString &text, int offset, Unit unit, Where where)
{
    const int n = int(text.size());
    if (offset < 0)
        return {0, 0};
    if (offset > n)
        return {n, n};
    const QList<int> s = starts(text, unit);
    // s holds 0, the inner starts and n (just {0} for an empty text): there are s.size() - 1 pieces.
    const int pieces = int(s.size()) - 1;
    if (pieces <= 0)
        return {0, 0};
    // The piece that holds the offset; the end belongs to the last piece but for characters.
    int at = 0;
    if (offset == n) {
        if (unit == Unit::Character) {
            if (where == Where::Before)
                return {s[pieces - 1], s[pieces]};
            return {n, n};
        }
        at = pieces - 1;
    } else {
        int lo = 0;
        int hi = pieces - 1;
        while (lo < hi) {
            const int mid = (lo + hi + 1) / 2;
            if (s[mid] <= offset)
                lo = mid;
            else
                hi = mid - 1;
        }
        at = lo;
    }
    switch (where) {
    case Where::At:
        return {s[at], s[at + 1]};
    case Where::Before:
        return at > 0 ? Piece{s[at - 1], s[at]} : Piece{0, 0};
    case Where::After:
        return at + 1 < pieces ? Piece{s[at + 1], s[at + 2]} : Piece{n, n};
    }
    return {0, 0};
}

} // namespace textboundary
