#include "content/lessonsource.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace lesson {

namespace {

bool isLead(char c) { return (uchar(c) & 0xC0) != 0x80; }

// Decodes one UTF-8 character at i, moving i past it; nothing when the bytes are no character.
std::optional<char32_t> decodeAt(std::string_view s, qsizetype &i)
{
    const uchar lead = uchar(s[size_t(i)]);
    if (lead < 0x80) {
        ++i;
        return char32_t(lead);
    }
    int length = 1;
    char32_t c = lead;
    if (lead >= 0xF0 && lead < 0xF8) {
        length = 4;
        c = lead & 0x07;
    } else if (lead >= 0xE0) {
        length = 3;
        c = lead & 0x0F;
    } else if (lead >= 0xC0) {
        length = 2;
        c = lead & 0x1F;
    } else if (lead >= 0x80) {
        return std::nullopt;
    }
    if (i + length > qsizetype(s.size()))
        return std::nullopt;
    for (int k = 1; k < length; ++k) {
        const uchar b = uchar(s[size_t(i + k)]);
        if ((b & 0xC0) != 0x80)
            return std::nullopt;
        c = (c << 6) | (b & 0x3F);
    }
    i += length;
    return c;
}

std::optional<char32_t> hex(std::string_view s, qsizetype from, int digits)
{
    if (from + digits > qsizetype(s.size()))
        return std::nullopt;
    char32_t c = 0;
    for (int k = 0; k < digits; ++k) {
        const char h = s[size_t(from + k)];
        int v = 0;
        if (h >= '0' && h <= '9')
            v = h - '0';
        else if (h >= 'a' && h <= 'f')
            v = h - 'a' + 10;
        else if (h >= 'A' && h <= 'F')
            v = h - 'A' + 10;
        else
            return std::nullopt;
        c = (c << 4) | char32_t(v);
    }
    return c;
}

// The characters of a quoted TOML text starting at byte `from`, with their places.
// The UTF-8 bytes of one character.
size_t encode(char32_t c, char (&bytes)[4])
{
    size_t n = 0;
    if (c < 0x80) {
        bytes[n++] = char(c);
    } else if (c < 0x800) {
        bytes[n++] = char(0xC0 | (c >> 6));
        bytes[n++] = char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        bytes[n++] = char(0xE0 | (c >> 12));
        bytes[n++] = char(0x80 | ((c >> 6) & 0x3F));
        bytes[n++] = char(0x80 | (c & 0x3F));
    } else {
        bytes[n++] = char(0xF0 | (c >> 18));
        bytes[n++] = char(0x80 | ((c >> 12) & 0x3F));
        bytes[n++] = char(0x80 | ((c >> 6) & 0x3F));
        bytes[n++] = char(0x80 | (c & 0x3F));
    }
    return n;
}

// The characters of a quoted TOML text starting at byte `from`, with their places, as long
// as they are exactly `value` (what the TOML reader gave): each character is compared as it
// is read, so that a text is gone through once.
std::optional<std::vector<SourceChar>> decodeQuoted(std::string_view s, qsizetype from, Place at, std::string_view value)
{
    size_t matched = 0; // the bytes of value the characters so far are
    const auto matches = [&](char32_t c) {
        if (c < 0x80) {
            if (matched < value.size() && value[matched] == char(c)) {
                ++matched;
                return true;
            }
            return false;
        }
        char bytes[4];
        const size_t n = encode(c, bytes);
        if (value.size() - matched < n || value.compare(matched, n, std::string_view(bytes, n)) != 0)
            return false;
        matched += n;
        return true;
    };
    const auto finished = [&](std::vector<SourceChar> &out) -> std::optional<std::vector<SourceChar>> {
        if (matched != value.size())
            return std::nullopt;
        return std::move(out);
    };
    const size_t expected = value.size();
    const std::string_view rest = s.substr(size_t(from));
    const bool multiLine = rest.starts_with("\"\"\"") || rest.starts_with("'''");
    if (rest.empty() || (rest[0] != '"' && rest[0] != '\''))
        return std::nullopt;
    const char quote = rest[0];
    const bool literal = quote == '\'';
    const int quotes = multiLine ? 3 : 1;
    qsizetype i = from + quotes;
    Place place{at.line, at.column + quotes};
    const auto step = [&](char32_t c) {
        if (c == U'\n') {
            ++place.line;
            place.column = 1;
        } else {
            ++place.column;
        }
    };
    // A line break right after the opening quotes is not part of the text.
    if (multiLine) {
        if (s.substr(size_t(i)).starts_with("\r\n")) {
            i += 2;
            place = Place{place.line + 1, 1};
        } else if (s.substr(size_t(i)).starts_with("\n")) {
            i += 1;
            place = Place{place.line + 1, 1};
        }
    }
    std::vector<SourceChar> out;
    out.reserve(expected);
    const qsizetype end = qsizetype(s.size());
    while (i < end) {
        const char b = s[size_t(i)];
        if (b == quote) {
            if (!multiLine)
                return finished(out);
            qsizetype run = 0;
            while (i + run < end && s[size_t(i + run)] == quote)
                ++run;
            if (run >= 3) {
                // Up to two quotes before the closing three belong to the text.
                for (qsizetype k = 0; k < run - 3; ++k) {
                    if (!matches(char32_t(quote)))
                        return std::nullopt;
                    out.push_back({char32_t(quote), place});
                    step(char32_t(quote));
                }
                return finished(out);
            }
        }
        if (b == '\\' && !literal) {
            const Place escapeAt = place;
            if (i + 1 >= end)
                return std::nullopt;
            const char e = s[size_t(i + 1)];
            char32_t c = 0;
            qsizetype length = 2;
            switch (e) {
            case 'b': c = U'\b'; break;
            case 't': c = U'\t'; break;
            case 'n': c = U'\n'; break;
            case 'f': c = U'\f'; break;
            case 'r': c = U'\r'; break;
            case 'e': c = U'\x1B'; break;
            case '"': c = U'"'; break;
            case '\\': c = U'\\'; break;
            case 'u':
            case 'U': {
                const int digits = e == 'u' ? 4 : 8;
                const std::optional<char32_t> h = hex(s, i + 2, digits);
                if (!h)
                    return std::nullopt;
                c = *h;
                length = 2 + digits;
                break;
            }
            default: {
                if (!multiLine)
                    return std::nullopt;
                // A backslash at a line's end joins the lines, dropping the blanks between.
                qsizetype j = i + 1;
                Place p = place;
                ++p.column;
                bool sawBreak = false;
                while (j < end && (s[size_t(j)] == ' ' || s[size_t(j)] == '\t' || s[size_t(j)] == '\r' || s[size_t(j)] == '\n')) {
                    if (s[size_t(j)] == '\n') {
                        sawBreak = true;
                        ++p.line;
                        p.column = 1;
                    } else {
                        ++p.column;
                    }
                    ++j;
                }
                if (!sawBreak)
                    return std::nullopt;
                i = j;
                place = p;
                continue;
            }
            }
            if (!matches(c))
                return std::nullopt;
            out.push_back({c, escapeAt});
            place.column += int(length);
            i += length;
            continue;
        }
        if (uchar(b) < 0x80 && b != '\n') {
            // Most of a text is plain ASCII: the run up to the next byte that means more is
            // compared with the value at once and placed along its line.
            qsizetype runEnd = i + 1;
            while (runEnd < end) {
                const char r = s[size_t(runEnd)];
                if (uchar(r) >= 0x80 || r == '\n' || r == quote || r == '\\')
                    break;
                ++runEnd;
            }
            const size_t length = size_t(runEnd - i);
            if (value.size() - matched < length || value.compare(matched, length, s.substr(size_t(i), length)) != 0)
                return std::nullopt;
            matched += length;
            const size_t first = out.size();
            out.resize(first + length);
            SourceChar *to = out.data() + first;
            for (size_t k = 0; k < length; ++k)
                to[k] = SourceChar{char32_t(uchar(s[size_t(i) + k])), Place{place.line, place.column + int(k)}};
            place.column += int(length);
            i = runEnd;
            continue;
        }
        const Place charAt = place;
        const std::optional<char32_t> c = decodeAt(s, i);
        if (!c || !matches(*c))
            return std::nullopt;
        out.push_back({*c, charAt});
        step(*c);
    }
    return std::nullopt;
}

} // namespace

LessonSource::LessonSource(QByteArrayView bytes)
    : m_bytes(bytes.data(), size_t(bytes.size()))
{
    // Line by line: the line breaks found by memchr, a line's characters counted as its bytes
    // less the bytes that continue a character, in a loop the compiler can do many bytes at
    // a time.
    const char *const begin = m_bytes.data();
    const char *const end = begin + m_bytes.size();
    const auto charactersIn = [](const char *from, const char *to) {
        int continuing = 0;
        for (const char *p = from; p < to; ++p)
            continuing += (uchar(*p) & 0xC0) == 0x80 ? 1 : 0;
        return int(to - from) - continuing;
    };
    m_lineStarts.push_back(0);
    const char *line = begin;
    while (line < end) {
        const char *const lineBreak = static_cast<const char *>(std::memchr(line, '\n', size_t(end - line)));
        if (!lineBreak)
            break;
        m_lineCharacters.push_back(charactersIn(line, lineBreak + 1));
        line = lineBreak + 1;
        m_lineStarts.push_back(qsizetype(line - begin));
    }
    m_lineCharacters.push_back(charactersIn(line, end));
}

std::optional<Place> LessonSource::firstNonUtf8() const
{
    Place place{1, 1};
    qsizetype i = 0;
    while (i < qsizetype(m_bytes.size())) {
        const std::optional<char32_t> c = decodeAt(m_bytes, i);
        // Overlong forms, surrogates and what lies beyond U+10FFFF are no characters either.
        if (!c || (*c >= 0xD800 && *c <= 0xDFFF) || *c > 0x10FFFF)
            return place;
        if (*c == U'\n') {
            ++place.line;
            place.column = 1;
        } else {
            ++place.column;
        }
    }
    return std::nullopt;
}

Place LessonSource::clamped(Place place) const
{
    const int lines = int(m_lineStarts.size());
    Place p = place;
    p.line = std::clamp(p.line, 1, lines);
    // The last line may be empty (after the file's last line break): its characters are those
    // of the line before.
    if (p.line == lines && lines > 1 && m_lineCharacters.back() == 0) {
        --p.line;
        p.column = m_lineCharacters.at(size_t(p.line - 1));
    }
    p.column = std::clamp(p.column, 1, std::max(1, m_lineCharacters.at(size_t(p.line - 1))));
    return p;
}

std::vector<SourceChar> LessonSource::charactersOf(Place at, const std::string &value) const
{
    const auto fallback = [&] {
        std::vector<SourceChar> out;
        std::string_view v(value);
        qsizetype i = 0;
        while (i < qsizetype(v.size())) {
            const std::optional<char32_t> c = decodeAt(v, i);
            if (!c)
                break;
            out.push_back({*c, at});
        }
        return out;
    };
    if (at.line < 1 || at.line > int(m_lineStarts.size()) || at.column < 1)
        return fallback();
    qsizetype offset = m_lineStarts.at(size_t(at.line - 1));
    for (int column = 1; column < at.column && offset < qsizetype(m_bytes.size()); ++offset) {
        if (offset + 1 < qsizetype(m_bytes.size()) && isLead(m_bytes[size_t(offset + 1)]))
            ++column;
    }
    if (offset >= qsizetype(m_bytes.size()))
        return fallback();
    std::optional<std::vector<SourceChar>> decoded = decodeQuoted(m_bytes, offset, at, value);
    if (!decoded)
        return fallback();
    return std::move(*decoded);
}

} // namespace lesson
