// GIFT, the text format of Moodle's question bank: questions separated by blank lines, each
// with its answers in braces. Only short answers and missing words are typed answers.
#include "import/importer.h"
#include "import/parts.h"
#include "import/plaintext.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace import {

namespace {

bool escapedAt(const QString &s, qsizetype i)
{
    qsizetype backslashes = 0;
    while (i - backslashes - 1 >= 0 && s.at(i - backslashes - 1) == u'\\')
        ++backslashes;
    return backslashes % 2 == 1;
}

qsizetype findUnescaped(const QString &s, const QString &what, qsizetype from = 0)
{
    qsizetype at = from;
    while ((at = s.indexOf(what, at)) >= 0) {
        if (!escapedAt(s, at))
            return at;
        ++at;
    }
    return -1;
}

QStringList splitUnescaped(const QString &s, QChar separator)
{
    QStringList parts;
    qsizetype start = 0;
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s.at(i) == separator && !escapedAt(s, i)) {
            parts << s.mid(start, i - start);
            start = i + 1;
        }
    }
    parts << s.mid(start);
    return parts;
}

QString unescape(const QString &s)
{
    QString out;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (c == u'\\' && i + 1 < s.size()) {
            const QChar next = s.at(i + 1);
            if (next == u'n') {
                out += u'\n';
                ++i;
                continue;
            }
            if (u"~=#{}:\\"_s.contains(next)) {
                out += next;
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

enum class TextFormat { Moodle, Plain, Html, Markdown };

QString shown(const QString &raw, TextFormat format, Question &q)
{
    const QString text = unescape(raw);
    if (format == TextFormat::Html) {
        const plain::HtmlText html = plain::fromHtml(text);
        if (html.pictures)
            noteOnce(q, u"a picture in the question is not imported"_s);
        return html.text;
    }
    if (format == TextFormat::Markdown)
        return plain::fromMarkdown(text);
    return text;
}

struct Block {
    int line = 0;
    QStringList lines;
};

void readQuestion(const Block &block, const QString &category, const QString &fileTitle, QList<Question> &out)
{
    Question q;
    q.where = QString::number(block.line);
    q.group = category.isEmpty() ? fileTitle : category;
    q.ignoreCase = true;
    QString s = block.lines.join(u'\n').trimmed();
    if (s.startsWith(u"::"_s)) {
        const qsizetype end = findUnescaped(s, u"::"_s, 2);
        if (end < 0) {
            q.skipped = u"the title is not closed with ::"_s;
            out << q;
            return;
        }
        s = s.mid(end + 2).trimmed();
    }
    TextFormat format = TextFormat::Moodle;
    static const QRegularExpression marker(u"^\\[(html|moodle|plain|markdown)\\]"_s);
    if (const QRegularExpressionMatch m = marker.match(s); m.hasMatch()) {
        const QString f = m.captured(1);
        format = f == u"html"_s ? TextFormat::Html : f == u"markdown"_s ? TextFormat::Markdown
                 : f == u"plain"_s ? TextFormat::Plain : TextFormat::Moodle;
        s = s.mid(m.capturedLength());
    }
    const qsizetype open = findUnescaped(s, u"{"_s);
    if (open < 0) {
        q.skipped = u"a description, with no answer in braces"_s;
        out << q;
        return;
    }
    const qsizetype close = findUnescaped(s, u"}"_s, open + 1);
    if (close < 0) {
        q.skipped = u"the answer block is not closed with }"_s;
        out << q;
        return;
    }
    if (findUnescaped(s, u"{"_s, close + 1) >= 0) {
        q.skipped = u"more than one answer block in braces"_s;
        out << q;
        return;
    }
    QString answers = s.mid(open + 1, close - open - 1);
    const QString before = s.left(open);
    const QString after = s.mid(close + 1);
    if (const qsizetype general = findUnescaped(answers, u"####"_s); general >= 0) {
        answers = answers.left(general);
        noteOnce(q, u"the general feedback is not imported"_s);
    }
    const QString kind = answers.trimmed();
    static const QRegularExpression trueFalse(u"^(T|F|TRUE|FALSE)\\s*(#.*)?$"_s,
                                              QRegularExpression::DotMatchesEverythingOption);
    if (kind.isEmpty())
        q.skipped = u"an essay question has no answer to check"_s;
    else if (kind.startsWith(u'#'))
        q.skipped = u"a numerical question is not a typed answer"_s;
    else if (trueFalse.match(kind).hasMatch())
        q.skipped = u"true/false is not a typed answer"_s;
    else if (findUnescaped(kind, u"->"_s) >= 0)
        q.skipped = u"matching is not a typed answer"_s;
    else if (findUnescaped(kind, u"~"_s) >= 0)
        q.skipped = u"multiple choice is not a typed answer"_s;
    else if (!kind.startsWith(u'='))
        q.skipped = u"the answers in braces do not start with ="_s;
    if (!q.skipped.isEmpty()) {
        out << q;
        return;
    }
    QStringList accepted;
    bool feedback = false;
    const QStringList parts = splitUnescaped(kind.mid(1), u'=');
    static const QRegularExpression weight(u"^\\s*%(-?[0-9]+(?:[.,][0-9]+)?)%"_s);
    for (QString part : parts) {
        if (const qsizetype hash = findUnescaped(part, u"#"_s); hash >= 0) {
            part = part.left(hash);
            feedback = true;
        }
        if (const QRegularExpressionMatch m = weight.match(part); m.hasMatch()) {
            const double w = m.captured(1).replace(u',', u'.').toDouble();
            part = part.mid(m.capturedLength());
            if (w < 100) {
                noteOnce(q, u"the answer \"%1\" gives %2 % and is not accepted; only fully right answers are"_s
                                .arg(cleanAnswer(unescape(part)), m.captured(1)));
                continue;
            }
        }
        accepted << unescape(part);
    }
    if (feedback)
        noteOnce(q, u"the answers' feedback is not imported"_s);
    if (std::none_of(accepted.cbegin(), accepted.cend(), [](const QString &a) { return !cleanAnswer(a).isEmpty(); })) {
        q.skipped = u"no answer gives full marks"_s;
        q.notes.clear();
        out << q;
        return;
    }
    // One text with the gap's place marked, so that markup around the gap is read whole.
    const QString marked = after.trimmed().isEmpty() ? before + u" "_s + gapMarker(0) : before + gapMarker(0) + after;
    QuestionText text(q);
    textWithGaps(text, shown(marked, format, q), {accepted});
    text.finish();
    out << q;
}

} // namespace

FileResult readGift(const QByteArray &data, const QString &name)
{
    FileResult result;
    QString all = QString::fromUtf8(data);
    if (all.startsWith(QChar(0xFEFF)))
        all.remove(0, 1);
    all.replace(u"\r\n"_s, u"\n"_s);
    const QStringList lines = all.split(u'\n');
    const QString fileTitle = titleFromName(name);
    result.title = fileTitle;
    QString category;
    QList<Block> blocks;
    Block current;
    const auto flush = [&] {
        if (!current.lines.isEmpty())
            blocks << current;
        current = Block{};
    };
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString trimmed = lines.at(i).trimmed();
        if (trimmed.startsWith(u"//"_s))
            continue;
        if (trimmed.isEmpty()) {
            flush();
            continue;
        }
        if (current.lines.isEmpty())
            current.line = int(i + 1);
        current.lines << lines.at(i);
    }
    flush();
    for (Block block : blocks) {
        const QString first = block.lines.first().trimmed();
        if (first.startsWith(u"$CATEGORY:"_s)) {
            QString path = first.mid(10).trimmed();
            const QStringList steps = path.split(u'/', Qt::SkipEmptyParts);
            category = steps.isEmpty() ? QString() : plain::line(unescape(steps.last()));
            if (category.startsWith(u'$') && category.endsWith(u'$'))
                category.clear();
            block.lines.removeFirst();
            ++block.line;
            if (block.lines.isEmpty())
                continue;
        }
        readQuestion(block, category, fileTitle, result.questions);
    }
    return result;
}

} // namespace import
