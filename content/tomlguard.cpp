#include "content/tomlguard.h"

#include <algorithm>
#include <string>

namespace lesson {

namespace {

bool continuation(unsigned char b)
{
    return (b & 0xC0u) == 0x80u;
}

class Scanner {
public:
    explicit Scanner(std::string_view bytes) : m_bytes(bytes) {}

    bool atEnd() const { return m_at >= m_bytes.size(); }
    unsigned char peek(std::size_t ahead = 0) const
    {
        return m_at + ahead < m_bytes.size() ? static_cast<unsigned char>(m_bytes[m_at + ahead]) : 0;
    }
    bool startsWith(std::string_view s) const { return m_bytes.substr(m_at, s.size()) == s; }

    void advance() { ++m_at; }
    void advance(std::size_t n) { m_at = std::min(m_at + n, m_bytes.size()); }
    // On to the first of the bytes a, b, c (or the end), over a run where no other byte matters.
    void skipTo(char a, char b, char c)
    {
        while (m_at < m_bytes.size() && m_bytes[m_at] != a && m_bytes[m_at] != b && m_bytes[m_at] != c)
            ++m_at;
    }

    // A byte-order mark at the start is no character of the text.
    void skipBom()
    {
        m_at += 3;
        m_from = m_at;
    }

    // The character at the current byte, for the message.
    QString character() const
    {
        std::size_t end = m_at + 1;
        while (end < m_bytes.size() && continuation(static_cast<unsigned char>(m_bytes[end])))
            ++end;
        return QString::fromUtf8(m_bytes.data() + m_at, qsizetype(end - m_at));
    }

    // Whether the bytes at the current one are one whole character in UTF-8.
    bool validCharacter() const
    {
        const QString c = character();
        return !c.contains(QChar(0xFFFD)) || (c.size() == 1 && startsWith("\xEF\xBF\xBD"));
    }

    // The line and the character on it, counted only for the one message there is.
    UnsafeCharacter here(const QString &message) const
    {
        int line = 1;
        int column = 1;
        for (std::size_t i = m_from; i < std::min(m_at, m_bytes.size()); ++i) {
            const unsigned char b = static_cast<unsigned char>(m_bytes[i]);
            if (b == '\n') {
                ++line;
                column = 1;
            } else if (!continuation(b)) {
                ++column;
            }
        }
        return {line, column, message};
    }

private:
    std::string_view m_bytes;
    std::size_t m_at = 0;
    std::size_t m_from = 0; // where the counting of lines starts: after a byte-order mark
};

// Past the closing quotes of a multi-line string, and the one or two quotes TOML lets stand
// just before them.
void closeMultiLine(Scanner &s, char quote)
{
    s.advance(3);
    for (int extra = 0; extra < 2 && s.peek() == static_cast<unsigned char>(quote); ++extra)
        s.advance();
}

} // namespace

std::optional<UnsafeCharacter> unsafeForParser(std::string_view bytes)
{
    // The parser asks "is it a blank?" of every character it reads outside a string value:
    // in keys (quoted ones too), bare values, between them, and right after a backslash in
    // a """ string. Only string values may hold characters beyond ASCII, then.
    enum class In { Open, Bare, Comment, Basic, MultiBasic, Literal, MultiLiteral };
    In in = In::Open;
    bool keyString = false;   // the string being read is a key, not a value
    bool expectValue = false; // the next thing is a value: after '=', or '[' or ',' in an array
    std::string nesting;      // '[' for an array, '{' for an inline table, innermost last
    Scanner s(bytes);
    if (s.startsWith("\xEF\xBB\xBF"))
        s.skipBom();
    const auto refused = [&s](const QString &message) -> UnsafeCharacter {
        if (!s.validCharacter())
            return s.here(QStringLiteral("the file is not UTF-8 text here; save it as UTF-8"));
        return s.here(message.arg(s.character()));
    };
    const QString outside = QStringLiteral("'%1' cannot stand outside quotes; keys are written with the letters "
                                           "a to z and _, texts between quotes");
    const auto opened = [&](In string) {
        keyString = !expectValue;
        expectValue = false;
        in = string;
    };
    while (!s.atEnd()) {
        const unsigned char b = s.peek();
        if (b >= 0x80 && (in == In::Open || in == In::Bare || (keyString && in != In::Comment)))
            return refused(outside);
        switch (in) {
        case In::Bare:
            // A bare value (a number, true, a date) runs to a blank, ']', '}', ',' or '#', quotes
            // and '=' included, as the parser reads it.
            if (b == ' ' || b == '\t' || b == '\r' || b == '\n' || b == ']' || b == '}' || b == ',' || b == '#') {
                in = In::Open;
                continue;
            }
            s.advance();
            break;
        case In::Open:
            if (expectValue && b != '"' && b != '\'' && b != '[' && b != '{' && b != ' ' && b != '\t'
                && b != '\r' && b != '\n' && b != '#') {
                in = In::Bare;
                expectValue = false;
                continue;
            }
            if (b == '#') {
                in = In::Comment;
            } else if (s.startsWith("\"\"\"")) {
                opened(In::MultiBasic);
                s.advance(3);
                continue;
            } else if (s.startsWith("'''")) {
                opened(In::MultiLiteral);
                s.advance(3);
                continue;
            } else if (b == '"') {
                opened(In::Basic);
            } else if (b == '\'') {
                opened(In::Literal);
            } else if (b == '=') {
                expectValue = true;
            } else if (b == '[' && expectValue) {
                nesting.push_back('[');
            } else if (b == '{' && expectValue) {
                nesting.push_back('{');
                expectValue = false;
            } else if ((b == ']' || b == '}') && !nesting.empty()) {
                nesting.pop_back();
                expectValue = false;
            } else if (b == ',' && !nesting.empty()) {
                expectValue = nesting.back() == '[';
            } else if (b == '\n' && nesting.empty()) {
                expectValue = false;
            } else if (b != ' ' && b != '\t' && b != '\r' && b != '\n') {
                expectValue = false;
            }
            s.advance();
            break;
        case In::Comment:
            if (b == '\n') {
                in = In::Open;
                continue;
            }
            s.skipTo('\n', '\n', '\n');
            break;
        case In::Basic:
        case In::MultiBasic:
            if (in == In::MultiBasic && s.startsWith("\"\"\"")) {
                closeMultiLine(s, '"');
                in = In::Open;
                continue;
            }
            if (b != '\\') {
                if (in == In::Basic && (b == '"' || b == '\n'))
                    in = In::Open;
                s.advance();
                // In a value's text only these bytes are looked at; a key's are each checked.
                if (in == In::Basic && !keyString)
                    s.skipTo('"', '\\', '\n');
                else if (in == In::MultiBasic && !keyString)
                    s.skipTo('"', '\\', '\\');
                break;
            }
            s.advance();
            // After a backslash the parser asks of the next character whether it is a blank.
            if (s.peek() >= 0x80) {
                return refused(QStringLiteral("'\\%1' is not a way of writing a character; write \\\\ for a "
                                              "backslash, or put the text between ''' quotes"));
            }
            if (in == In::MultiBasic) {
                // A backslash with only blanks after it to the end of its line joins the lines:
                // the parser skips the blanks and line breaks, and asks it of the next character.
                std::size_t ahead = 0;
                while (s.peek(ahead) == ' ' || s.peek(ahead) == '\t')
                    ++ahead;
                if (s.peek(ahead) == '\n' || (s.peek(ahead) == '\r' && s.peek(ahead + 1) == '\n')) {
                    while (s.peek() == ' ' || s.peek() == '\t' || s.peek() == '\r' || s.peek() == '\n')
                        s.advance();
                    if (s.peek() >= 0x80) {
                        return refused(QStringLiteral("a line that ends in a backslash between \"\"\" quotes "
                                                      "cannot be followed by '%1'; join the two lines, or put "
                                                      "the text between ''' quotes"));
                    }
                    continue;
                }
            }
            if (!s.atEnd() && s.peek() != '\n')
                s.advance();
            break;
        case In::Literal:
            if (b == '\'' || b == '\n')
                in = In::Open;
            s.advance();
            break;
        case In::MultiLiteral:
            if (s.startsWith("'''")) {
                closeMultiLine(s, '\'');
                in = In::Open;
                continue;
            }
            s.advance();
            if (!keyString)
                s.skipTo('\'', '\'', '\'');
            break;
        }
    }
    return std::nullopt;
}

} // namespace lesson
