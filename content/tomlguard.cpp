#include "content/tomlguard.h"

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

    // One byte on, keeping count of lines and of characters on the line.
    void advance()
    {
        const unsigned char b = peek();
        ++m_at;
        if (b == '\n') {
            ++m_line;
            m_column = 1;
        } else if (!continuation(b)) {
            ++m_column;
        }
    }
    void advance(std::size_t n)
    {
        for (std::size_t i = 0; i < n; ++i)
            advance();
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

    UnsafeCharacter here(const QString &message) const { return {m_line, m_column, message}; }

private:
    std::string_view m_bytes;
    std::size_t m_at = 0;
    int m_line = 1;
    int m_column = 1;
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
    enum class In { Open, Comment, Basic, MultiBasic, Literal, MultiLiteral };
    In in = In::Open;
    Scanner s(bytes);
    while (!s.atEnd()) {
        const unsigned char b = s.peek();
        switch (in) {
        case In::Open:
            if (b >= 0x80) {
                if (!s.validCharacter())
                    return s.here(QStringLiteral("the file is not UTF-8 text here; save it as UTF-8"));
                return s.here(QStringLiteral("'%1' cannot stand outside quotes; keys are written with the letters "
                                             "a to z and _, texts between quotes")
                                  .arg(s.character()));
            }
            if (b == '#') {
                in = In::Comment;
            } else if (s.startsWith("\"\"\"")) {
                in = In::MultiBasic;
                s.advance(3);
                continue;
            } else if (s.startsWith("'''")) {
                in = In::MultiLiteral;
                s.advance(3);
                continue;
            } else if (b == '"') {
                in = In::Basic;
            } else if (b == '\'') {
                in = In::Literal;
            }
            s.advance();
            break;
        case In::Comment:
            if (b == '\n')
                in = In::Open;
            s.advance();
            break;
        case In::Basic:
            if (b == '\\') {
                s.advance();
                if (!s.atEnd() && s.peek() != '\n')
                    s.advance();
                continue;
            }
            if (b == '"' || b == '\n')
                in = In::Open;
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
            break;
        case In::MultiBasic:
            if (s.startsWith("\"\"\"")) {
                closeMultiLine(s, '"');
                in = In::Open;
                continue;
            }
            if (b != '\\') {
                s.advance();
                break;
            }
            s.advance();
            {
                // A backslash with only blanks after it to the end of its line joins the lines:
                // the parser skips the blanks and line breaks, and asks of the next character
                // whether it is one too.
                std::size_t ahead = 0;
                while (s.peek(ahead) == ' ' || s.peek(ahead) == '\t')
                    ++ahead;
                const bool endsLine = s.peek(ahead) == '\n' || (s.peek(ahead) == '\r' && s.peek(ahead + 1) == '\n');
                if (!endsLine) {
                    if (!s.atEnd())
                        s.advance();
                    continue;
                }
                while (s.peek() == ' ' || s.peek() == '\t' || s.peek() == '\r' || s.peek() == '\n')
                    s.advance();
                if (s.peek() >= 0x80 && !s.validCharacter())
                    return s.here(QStringLiteral("the file is not UTF-8 text here; save it as UTF-8"));
                if (s.peek() >= 0x80) {
                    return s.here(QStringLiteral("a line that ends in a backslash between \"\"\" quotes cannot be "
                                                 "followed by '%1'; join the two lines, or put the text between "
                                                 "''' quotes")
                                      .arg(s.character()));
                }
            }
            break;
        }
    }
    return std::nullopt;
}

} // namespace lesson
