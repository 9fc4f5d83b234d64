/*
 * Turns imported HTML, Markdown and raw text into plain text. fromHtml works in stages: it
 * replaces tags by line breaks and blanks, decodes character references, folds white space and
 * ends with clean, so that whatever a reference decodes to is filtered and composed like typed
 * text. line also builds on clean, while decodeEntities and fromMarkdown do their own step only
 * and do not clean. Nothing is shared but constant tables.
 */
#include "import/plaintext.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace import::plain {

namespace {

bool dropped(char32_t c)
{
    // A line break is itself a control character, so it has to pass before the category is tested.
    if (c == u'\n')
        return false;
    // U+FFFD goes because toUcs4 puts it where a lone surrogate stood; one already in the text
    // goes with it.
    const QChar::Category category = QChar::category(c);
    // A soft hyphen or a zero-width joiner would make a typed answer differ from what shows.
    return category == QChar::Other_Control || category == QChar::Other_Format
           || category == QChar::Other_Surrogate || category == QChar::Other_NotAssigned || c == 0xFFFD;
}

const QHash<QString, char32_t> &namedEntities()
{
    // Latin-1 in code order from U+00A0, then the punctuation teachers' editors write.
    static const QHash<QString, char32_t> table = [] {
        // The position gives the code: "nbsp" is 0xA0 and "copy", the tenth, is 0xA0 + 9 = 0xA9. A
        // name inserted or left out shifts all those after it, so other names belong in the second
        // table.
        static const char *const latin1[] = {
            "nbsp", "iexcl", "cent", "pound", "curren", "yen", "brvbar", "sect", "uml", "copy", "ordf",
            "laquo", "not", "shy", "reg", "macr", "deg", "plusmn", "sup2", "sup3", "acute", "micro",
            "para", "middot", "cedil", "sup1", "ordm", "raquo", "frac14", "frac12", "frac34", "iquest",
            "Agrave", "Aacute", "Acirc", "Atilde", "Auml", "Aring", "AElig", "Ccedil", "Egrave",
            "Eacute", "Ecirc", "Euml", "Igrave", "Iacute", "Icirc", "Iuml", "ETH", "Ntilde", "Ograve",
            "Oacute", "Ocirc", "Otilde", "Ouml", "times", "Oslash", "Ugrave", "Uacute", "Ucirc", "Uuml",
            "Yacute", "THORN", "szlig", "agrave", "aacute", "acirc", "atilde", "auml", "aring", "aelig",
            "ccedil", "egrave", "eacute", "ecirc", "euml", "igrave", "iacute", "icirc", "iuml", "eth",
            "ntilde", "ograve", "oacute", "ocirc", "otilde", "ouml", "divide", "oslash", "ugrave",
            "uacute", "ucirc", "uuml", "yacute", "thorn", "yuml"};
        QHash<QString, char32_t> t;
        char32_t c = 0xA0;
        for (const char *name : latin1)
            t.insert(QString::fromLatin1(name), c++);
        const struct { const char *name; char32_t c; } others[] = {
            {"amp", u'&'}, {"lt", u'<'}, {"gt", u'>'}, {"quot", u'"'}, {"apos", u'\''},
            {"ndash", 0x2013}, {"mdash", 0x2014}, {"lsquo", 0x2018}, {"rsquo", 0x2019},
            {"sbquo", 0x201A}, {"ldquo", 0x201C}, {"rdquo", 0x201D}, {"bdquo", 0x201E},
            {"hellip", 0x2026}, {"euro", 0x20AC}, {"Odblac", 0x150}, {"odblac", 0x151},
            {"Udblac", 0x170}, {"udblac", 0x171}, {"ensp", 0x2002}, {"emsp", 0x2003}, {"thinsp", 0x2009}};
        for (const auto &o : others)
            t.insert(QString::fromLatin1(o.name), o.c);
        return t;
    }();
    return table;
}

bool blockTag(const QString &name)
{
    static const QStringList blocks = {u"p"_s, u"div"_s, u"li"_s, u"ul"_s, u"ol"_s, u"h1"_s,
        u"h2"_s, u"h3"_s, u"h4"_s, u"h5"_s, u"h6"_s, u"tr"_s, u"table"_s, u"blockquote"_s,
        u"pre"_s, u"hr"_s, u"dl"_s, u"dt"_s, u"dd"_s};
    return blocks.contains(name);
}

} // namespace

QString clean(const QString &text)
{
    QString out;
    out.reserve(text.size());
    QString lines = text;
    // Joined first, because the loop would otherwise make a line break of the \r and another of
    // the \n.
    lines.replace(u"\r\n"_s, u"\n"_s);
    for (const char32_t c : lines.toUcs4()) {
        if (c == u'\t' || c == u'\r' || c == 0x2028 || c == 0x2029)
            out += c == u'\t' ? QChar(u' ') : QChar(u'\n');
        else if (!dropped(c))
            out += QString::fromUcs4(&c, 1);
    }
    // Composing comes last, when no dropped character stands between a letter and its accent any
    // more: e, U+200D, U+0301 becomes one é.
    return out.normalized(QString::NormalizationForm_C);
}

QString line(const QString &text)
{
    return clean(text).simplified();
}

// One pass that does not look at its own output again, so "&amp;lt;" gives "&lt;" and not "<".
// Names are matched with their case, since "Eacute" and "eacute" are different letters.
QString decodeEntities(const QString &text)
{
    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text.at(i);
        if (c != u'&') {
            out += c;
            ++i;
            continue;
        }
        // A reference is short: a lone & is not looked past its next dozen characters.
        const qsizetype semicolon = QStringView(text).mid(i + 1, 12).indexOf(u';');
        // For "&eacute;" at i = 0 the semicolon is at 6 in the view, so end is 7 and the name is
        // the 6 characters from 1.
        const qsizetype end = semicolon < 0 ? -1 : i + 1 + semicolon;
        if (end < 0) {
            out += c;
            ++i;
            continue;
        }
        const QString name = text.mid(i + 1, end - i - 1);
        char32_t code = 0;
        bool ok = false;
        if (name.startsWith(u'#')) {
            if (name.size() > 1 && (name.at(1) == u'x' || name.at(1) == u'X'))
                code = name.mid(2).toUInt(&ok, 16);
            else
                code = name.mid(1).toUInt(&ok, 10);
            ok = ok && code > 0 && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
        } else if (const auto found = namedEntities().constFind(name); found != namedEntities().cend()) {
            code = *found;
            ok = true;
        }
        // Only the & is copied and the scan goes on right behind it, so a reference that starts
        // within the same window is still decoded: "& &lt;" gives "& <".
        if (!ok) {
            out += c;
            ++i;
            continue;
        }
        out += QString::fromUcs4(&code, 1);
        i = end + 1;
    }
    return out;
}

// Tags are taken out before references are decoded, so that "&lt;b&gt;" shows as "<b>" and is not
// taken for a tag. "<p>One</p><p>Two</p>" first becomes One and Two with two line breaks before,
// four between and two after, and ends as One, a blank line, Two.
HtmlText fromHtml(const QString &html)
{
    HtmlText result;
    QString out;
    qsizetype i = 0;
    bool skipping = false; // inside <script> or <style>
    // Where the next '>' is, found once: a text of many '<' and no '>' takes no quadratic time.
    qsizetype close = -2;
    while (i < html.size()) {
        const QChar c = html.at(i);
        if (c == u'<' && close != -1) {
            // Tested before ordinary tags because a comment may contain '>' itself. One that is
            // never closed takes the rest of the text with it.
            if (html.mid(i, 4) == u"<!--"_s) {
                const qsizetype end = html.indexOf(u"-->"_s, i + 4);
                i = end < 0 ? html.size() : end + 3;
                continue;
            }
            // Searched again only once i has passed the last find. -2 means not searched yet, -1
            // that no '>' is left, and from then on a '<' is treated as ordinary text.
            if (close < i + 1 && close != -1)
                close = html.indexOf(u'>', i + 1);
            const qsizetype end = close;
            if (end < 0) {
                out += c;
                ++i;
                continue;
            }
            QString tag = html.mid(i + 1, end - i - 1).trimmed();
            const bool closing = tag.startsWith(u'/');
            if (closing)
                tag.remove(0, 1);
            qsizetype n = 0;
            // The name ends at the first character that is no letter or digit: "br/" gives "br",
            // "p class=x" gives "p", and "!DOCTYPE" an empty name that adds nothing.
            while (n < tag.size() && (tag.at(n).isLetterOrNumber()))
                ++n;
            const QString name = tag.left(n).toLower();
            i = end + 1;
            if (name == u"script"_s || name == u"style"_s) {
                skipping = !closing;
                continue;
            }
            if (skipping)
                continue;
            // A tag not named here, such as <b>, adds nothing, so a word partly in bold stays one
            // word.
            if (name == u"br"_s)
                out += u'\n';
            else if (blockTag(name))
                out += u"\n\n"_s;
            else if (name == u"img"_s)
                result.pictures = true;
            else if (name == u"td"_s || name == u"th"_s)
                out += u' ';
            continue;
        }
        if (!skipping)
            out += c;
        ++i;
    }
    QString decoded = decodeEntities(out);
    // White space as a browser shows it: runs are one blank, paragraphs and line breaks stay.
    QString shown;
    // Blanks are only remembered and written when the next visible character comes, so none is
    // left at either end of a line. A decoded no-break space counts as a blank too.
    bool blank = false;
    for (const QChar ch : decoded) {
        if (ch == u'\n') {
            while (shown.endsWith(u' '))
                shown.chop(1);
            shown += ch;
            blank = false;
        } else if (ch.isSpace()) {
            blank = true;
        } else {
            if (blank && !shown.isEmpty() && !shown.endsWith(u'\n'))
                shown += u' ';
            blank = false;
            shown += ch;
        }
    }
    // At most one blank line between paragraphs, none around the text.
    while (shown.contains(u"\n\n\n"_s))
        shown.replace(u"\n\n\n"_s, u"\n\n"_s);
    while (shown.startsWith(u'\n'))
        shown.remove(0, 1);
    while (shown.endsWith(u'\n'))
        shown.chop(1);
    result.text = clean(shown);
    return result;
}

QString fromMarkdown(const QString &text)
{
    QString out;
    const QStringList lines = text.split(u'\n');
    for (qsizetype l = 0; l < lines.size(); ++l) {
        QString s = lines.at(l);
        qsizetype hashes = 0;
        while (hashes < s.size() && s.at(hashes) == u'#')
            ++hashes;
        // The marks make a heading only with a blank behind them: "## Verbs" gives "Verbs", while
        // "#1" stays.
        if (hashes > 0 && hashes < s.size() && s.at(hashes) == u' ')
            s.remove(0, hashes + 1);
        // [text](address) shows as text.
        qsizetype open = 0;
        while ((open = s.indexOf(u'[', open)) >= 0) {
            const qsizetype close = s.indexOf(u"]("_s, open);
            const qsizetype end = close < 0 ? -1 : s.indexOf(u')', close);
            if (end < 0)
                break;
            // In "see [here](a)!" open is 4, close 9 and end 12, so the result is "see here!".
            s = s.left(open) + s.mid(open + 1, close - open - 1) + s.mid(end + 1);
            ++open;
        }
        s.remove(u"**"_s).remove(u"__"_s).remove(u'*').remove(u'`');
        if (l > 0)
            out += u'\n';
        out += s;
    }
    return out;
}

} // namespace import::plain
