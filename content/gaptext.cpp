/*
 * Turns the marked-up text of a gap-fill exercise into paragraphs made of text pieces and numbered
 * gaps. One parser walks the characters once: its main loop looks at the current character and
 * hands over to the method for it, which moves the shared position on. Plain text gathers in a
 * buffer that is flushed into the current paragraph before a gap and at the paragraph's end.
 * Errors are collected with their places and reading goes on after them, so one pass can report
 * several; only a gap beyond the permitted number stops it.
 */
#include "content/gaptext.h"

#include "content/lessonreader.h"
#include "core/answertext.h"

#include <array>
#include <optional>
#include <string>

namespace lesson {

namespace {

bool isEscapable(char32_t c)
{
    return c == U'{' || c == U'}' || c == U'|' || c == U'[' || c == U']' || c == U'\\';
}

bool isLineBlank(char32_t c) { return c == U' ' || c == U'\t' || c == U'\r'; }

// Texts are put together in a plain buffer, character by character, and made QStrings once.
using Buffer = std::u16string;

// QString holds UTF-16, so a character beyond U+FFFF takes two units: U+1F600 becomes D83D and
// DE00.
void append(Buffer &to, char32_t c)
{
    if (QChar::requiresSurrogates(c)) {
        to += QChar::highSurrogate(c);
        to += QChar::lowSurrogate(c);
    } else {
        to += char16_t(c);
    }
}

QString text(const Buffer &b)
{
    return QString(reinterpret_cast<const QChar *>(b.data()), qsizetype(b.size()));
}

QString character(char32_t c)
{
    Buffer s;
    append(s, c);
    return text(s);
}

// Serves for one text only: run() moves the result out at its end, and the position is not set
// back. The source characters are held by reference and must outlive the parser.
class Parser {
public:
    explicit Parser(const std::vector<SourceChar> &text)
        : m_text(text)
    {
    }

    GapTextResult run()
    {
        const qsizetype n = qsizetype(m_text.size());
        while (m_i < n && !m_stopped) {
            const SourceChar &sc = m_text[size_t(m_i)];
            switch (sc.c) {
            case U'\\':
                if (const std::optional<char32_t> c = escape())
                    append(m_buffer, *c);
                break;
            // Dropping the carriage return makes a CR LF line end read like a plain LF.
            case U'\r': ++m_i; break;
            case U'\n': lineBreak(); break;
            case U'{': gap(sc.place, std::nullopt, sc.place); break;
            case U'[': stemAndGap(); break;
            case U'}':
            case U']':
                error(sc.place, QStringLiteral("a '%1' without its '%2'; write \\%1 for the character itself")
                                    .arg(character(sc.c), sc.c == U'}' ? QStringLiteral("{") : QStringLiteral("[")));
                // The stray bracket is reported and left out of the text, and reading goes on
                // behind it.
                ++m_i;
                break;
            default:
                // Reached only for characters that isMarkup() denies, so the run takes at least
                // one. The cases above and the set in isMarkup() must agree: a character in the
                // set without a case here would end up in an empty run, and the loop would never
                // move on.
                plainRun();
            }
        }
        // The last paragraph usually has no blank line after it, so it is closed here, as is one
        // cut short by the limit on gaps.
        endParagraph();
        return std::move(m_result);
    }

private:
    static bool isMarkup(char32_t c)
    {
        // One look-up instead of seven comparisons for each character of the text.
        static constexpr auto markup = [] {
            std::array<bool, 128> m{};
            for (const char c : {'\\', '\r', '\n', '{', '[', '}', ']'})
                m[size_t(uchar(c))] = true;
            return m;
        }();
        // The comparison comes first because the table has only 128 entries.
        return c < 128 && markup[c];
    }

    // The characters up to the next one that means more than itself, in one go: most of a
    // text is such a run.
    void plainRun()
    {
        const qsizetype n = qsizetype(m_text.size());
        qsizetype end = m_i;
        while (end < n && !isMarkup(m_text[size_t(end)].c))
            ++end;
        size_t at = m_buffer.size();
        // Makes room for the worst case of two units for each character and cuts the rest off
        // afterwards. Three characters, one of them beyond U+FFFF, get 6 units and use 4.
        m_buffer.resize(at + 2 * size_t(end - m_i));
        for (; m_i < end; ++m_i) {
            const char32_t c = m_text[size_t(m_i)].c;
            // The combining marks begin at U+0300. The single letter ő (U+0151) leaves the flag as
            // it is, while an o followed by U+030B sets it. The flag stays set until the buffer is
            // flushed, since one buffer can take several runs.
            m_bufferMayCompose |= c >= 0x0300;
            if (QChar::requiresSurrogates(c)) {
                m_buffer[at++] = QChar::highSurrogate(c);
                m_buffer[at++] = QChar::lowSurrogate(c);
            } else {
                m_buffer[at++] = char16_t(c);
            }
        }
        m_buffer.resize(at);
    }

    void error(Place place, const QString &message) { m_result.errors.append(GapTextError{place, message}); }

    // At a backslash: the character it stands for, moving past both.
    std::optional<char32_t> escape()
    {
        const Place at = m_text[size_t(m_i)].place;
        if (m_i + 1 < qsizetype(m_text.size()) && isEscapable(m_text[size_t(m_i + 1)].c)) {
            const char32_t c = m_text[size_t(m_i + 1)].c;
            m_i += 2;
            return c;
        }
        error(at, QStringLiteral("a backslash in the text stands before {, }, |, [, ] or \\ alone; write \\\\ for a backslash itself"));
        // Only the backslash is skipped, so the character after it is still read in its own right:
        // a line break there ends an open gap as usual.
        ++m_i;
        return std::nullopt;
    }

    // A line break alone is a blank; with blank lines after it, it ends the paragraph.
    void lineBreak()
    {
        const qsizetype n = qsizetype(m_text.size());
        // Looks ahead without moving m_i. afterBlankLines is the position behind the last line
        // break that has only blanks between it and the first one, and it stays -1 if there is no
        // such line. Any number of blank lines thus ends just one paragraph.
        qsizetype j = m_i + 1;
        qsizetype afterBlankLines = -1;
        while (j < n) {
            while (j < n && isLineBlank(m_text[size_t(j)].c))
                ++j;
            if (j < n && m_text[size_t(j)].c == U'\n') {
                ++j;
                afterBlankLines = j;
                continue;
            }
            break;
        }
        if (afterBlankLines >= 0) {
            endParagraph();
            m_i = afterBlankLines;
            return;
        }
        // Blanks on both sides of the break shrink to one, so "a", two blanks, a break, two blanks
        // and "b" read "a b". At the start of a paragraph no blank is added; after a gap one is,
        // even though the buffer is empty then.
        while (!m_buffer.empty() && (m_buffer.back() == u' ' || m_buffer.back() == u'\t'))
            m_buffer.pop_back();
        if (!m_buffer.empty() || !m_paragraph.isEmpty())
            m_buffer += u' ';
        m_i += 1;
        while (m_i < n && (m_text[size_t(m_i)].c == U' ' || m_text[size_t(m_i)].c == U'\t'))
            ++m_i;
    }

    void endText()
    {
        // Only a run of plain text can bring characters that compose; escapes and blanks are ASCII.
        if (!m_buffer.empty())
            m_paragraph.append(Piece{m_bufferMayCompose ? answertext::composed(text(m_buffer)) : text(m_buffer), -1});
        m_buffer.clear();
        m_bufferMayCompose = false;
    }

    // Trims blanks only at the outer edges; those beside a gap inside the paragraph separate words
    // and stay. A text piece that trimming leaves empty is removed, and a paragraph without pieces
    // is not added, so calling this with nothing gathered does no harm.
    void endParagraph()
    {
        endText();
        const auto isEdgeBlank = [](QChar c) { return c == u' ' || c == u'\t'; };
        if (!m_paragraph.isEmpty() && !m_paragraph.front().isGap()) {
            QString &t = m_paragraph.front().text;
            qsizetype k = 0;
            while (k < t.size() && isEdgeBlank(t.at(k)))
                ++k;
            t.remove(0, k);
        }
        if (!m_paragraph.isEmpty() && !m_paragraph.back().isGap()) {
            QString &t = m_paragraph.back().text;
            while (!t.isEmpty() && isEdgeBlank(t.back()))
                t.chop(1);
        }
        m_paragraph.removeIf([](const Piece &p) { return !p.isGap() && p.text.isEmpty(); });
        if (!m_paragraph.isEmpty())
            m_result.text.paragraphs.append(m_paragraph);
        m_paragraph.clear();
    }

    // At "[": the stem up to "]", then its gap, which must follow at once.
    void stemAndGap()
    {
        const Place at = m_text[size_t(m_i)].place;
        const qsizetype n = qsizetype(m_text.size());
        ++m_i;
        Buffer stem;
        int count = 0;
        bool closed = false;
        while (m_i < n) {
            const SourceChar &sc = m_text[size_t(m_i)];
            if (sc.c == U']') {
                closed = true;
                ++m_i;
                break;
            }
            if (sc.c == U'\n')
                break;
            std::optional<char32_t> c;
            if (sc.c == U'\\') {
                c = escape();
            } else if (sc.c == U'{' || sc.c == U'}' || sc.c == U'[' || sc.c == U'|') {
                error(sc.place, QStringLiteral("a '%1' inside a stem; write \\%1 for the character itself").arg(character(sc.c)));
                ++m_i;
            } else {
                c = sc.c;
                ++m_i;
            }
            // Counting goes on beyond the limit while storing stops, so the rest of an overlong
            // stem is still read up to its "]" and gives one error, not one for each character.
            if (c && ++count <= limits::answerCharacters)
                append(stem, *c);
        }
        if (!closed) {
            error(at, QStringLiteral("a '[' without its ']'; write \\[ for the character itself"));
            return;
        }
        if (count > limits::answerCharacters)
            error(at, QStringLiteral("a stem is longer than %1 characters").arg(limits::answerCharacters));
        const QString read = answertext::trimBlanks(answertext::read(text(stem)));
        // Even a blank between "]" and "{" is an error. The stem is then dropped, and the main
        // loop reads the gap that follows as one without a stem.
        if (m_i >= n || m_text[size_t(m_i)].c != U'{') {
            error(at, QStringLiteral("the stem [%1] must be followed by its gap, as in [francia]{ul}").arg(read.left(40)));
            return;
        }
        // Reading goes on with the gap after this error, so that the gaps behind it keep their
        // numbers in later messages.
        if (read.isEmpty())
            error(at, QStringLiteral("the stem before gap %1 is empty; write the stem between [ and ]").arg(m_result.text.gaps.size() + 1));
        gap(m_text[size_t(m_i)].place, read, at);
    }

    // At "{": the gap's answers up to "}".
    void gap(Place open, const std::optional<QString> &stem, Place at)
    {
        // Messages count gaps from 1, while a piece refers to its gap by an index from 0: the
        // first gap is gap 1 in an error and index 0 in the paragraph.
        const int number = int(m_result.text.gaps.size()) + 1;
        if (m_result.text.gaps.size() >= limits::gapsOrItems) {
            error(open, QStringLiteral("a text has at most %1 gaps; this is gap %2").arg(limits::gapsOrItems).arg(number));
            m_stopped = true;
            return;
        }
        const qsizetype n = qsizetype(m_text.size());
        ++m_i;
        // The answers' buffers are kept from gap to gap, so that a gap allocates none.
        size_t answersWritten = 1;
        if (m_written.empty())
            m_written.emplace_back();
        m_written.front().clear();
        int count = 0;
        bool tooLong = false;
        bool closed = false;
        while (m_i < n) {
            const SourceChar &sc = m_text[size_t(m_i)];
            if (sc.c == U'}') {
                closed = true;
                ++m_i;
                break;
            }
            // The position stays on the line break, so the main loop still treats it as one. The
            // unclosed gap is reported below but kept with what was read.
            if (sc.c == U'\n')
                break;
            if (sc.c == U'|') {
                if (m_written.size() <= answersWritten)
                    m_written.emplace_back();
                m_written[answersWritten++].clear();
                count = 0;
                ++m_i;
                continue;
            }
            std::optional<char32_t> c;
            if (sc.c == U'\\') {
                c = escape();
            } else if (sc.c == U'{' || sc.c == U'[' || sc.c == U']') {
                error(sc.place, QStringLiteral("a '%1' inside gap %2; write \\%1 for the character itself").arg(character(sc.c)).arg(number));
                ++m_i;
            } else {
                c = sc.c;
                ++m_i;
            }
            if (!c)
                continue;
            if (++count > limits::answerCharacters)
                tooLong = true;
            else
                append(m_written[answersWritten - 1], *c);
        }
        if (!closed)
            error(open, QStringLiteral("gap %1 is not closed; write } after its answer").arg(number));
        if (tooLong)
            error(open, QStringLiteral("an answer of gap %1 is longer than %2 characters").arg(number).arg(limits::answerCharacters));
        QStringList answers;
        answers.reserve(qsizetype(answersWritten));
        // Only "{}" means a gap that stays empty, and it gets one empty answer. Braces around
        // blanks alone leave something in the buffer, so they go to the other branch and are
        // reported as a gap without an answer.
        if (answersWritten == 1 && m_written.front().empty()) {
            answers << QString();
        } else {
            for (size_t k = 0; k < answersWritten; ++k) {
                const QString read = answertext::trimBlanks(answertext::read(text(m_written[k])));
                if (read.isEmpty()) {
                    error(open, answersWritten == 1
                                    ? QStringLiteral("gap %1 has no answer; write {} for a gap that stays empty").arg(number)
                                    : QStringLiteral("gap %1 has an empty answer beside others; write {} alone for a gap that stays empty")
                                          .arg(number));
                    // The gap is still added, with no answers at all, so the numbering holds; the
                    // error recorded with it marks the text as faulty.
                    answers.clear();
                    break;
                }
                answers << read;
            }
        }
        // The order matters: the text before the gap must become a piece first, and the gap's
        // piece must take the number of gaps as its index before the gap itself is added. With a
        // stem, the place kept is that of the "[", otherwise that of the "{".
        endText();
        m_paragraph.append(Piece{QString(), int(m_result.text.gaps.size())});
        m_result.text.gaps.append(Gap{answers, stem, stem ? at : open});
    }

    const std::vector<SourceChar> &m_text;
    qsizetype m_i = 0;
    bool m_stopped = false;
    Buffer m_buffer;
    bool m_bufferMayCompose = false; // a character of the buffer lies at or beyond the combining marks
    std::vector<Buffer> m_written;
    QList<Piece> m_paragraph;
    GapTextResult m_result;
};

} // namespace

GapTextResult parseGapText(const std::vector<SourceChar> &text)
{
    return Parser(text).run();
}

} // namespace lesson
