// Anki's "notes in plain text" export: one note per record, its fields split by the
// separator the #separator header names (a tab by default), quoted as in CSV; #html says
// whether the fields are HTML; other headers name the columns that are not fields.
#include "import/importer.h"
#include "import/parts.h"
#include "import/plaintext.h"

#include <QRegularExpression>

#include <utility>

using namespace Qt::StringLiterals;

namespace import {

namespace {

// Accepts a name in any case or a single literal character, so "Comma" and "," both give a comma;
// anything else falls back to a tab. The length test uses the untrimmed value, because trimming
// would lose a separator that is itself a blank.
QChar separatorFrom(const QString &value)
{
    static constexpr std::pair<QStringView, char16_t> named[] = {
        {u"tab", u'\t'},  {u"comma", u','}, {u"semicolon", u';'},
        {u"space", u' '}, {u"pipe", u'|'},  {u"colon", u':'},
    };
    const QString v = value.trimmed().toLower();
    for (const auto &[name, separator] : named) {
        if (v == name)
            return separator;
    }
    return value.size() == 1 ? value.at(0) : QChar(u'\t');
}

// The line is the one on which the record starts, counted from 1 with the headers included; it
// becomes the question's where.
struct Record {
    int line;
    QStringList fields;
};

} // namespace

// Works in three passes over the decoded text: the headers set separator, HTML mode and columns to
// drop; a character loop splits the rest into records; each record then becomes a question, with
// gaps from its cloze deletions or one gap for its back.
FileResult readAnkiText(const QByteArray &data, const QString &name)
{
    FileResult result;
    result.title = titleFromName(name);
    QString all = QString::fromUtf8(data);
    // A byte order mark left in front would hide the first "#", and the headers would be read as
    // notes.
    if (all.startsWith(QChar(0xFEFF)))
        all.remove(0, 1);
    all.replace(u"\r\n"_s, u"\n"_s);

    QChar separator = u'\t';
    bool html = false;
    QList<int> metaColumns; // from 0
    qsizetype at = 0;
    int line = 1;
    // The headers come first, one a line.
    while (at < all.size() && all.at(at) == u'#') {
        qsizetype end = all.indexOf(u'\n', at);
        if (end < 0)
            end = all.size();
        const QString header = all.mid(at + 1, end - at - 1);
        const qsizetype colon = header.indexOf(u':');
        // Without a colon the index is -1, and left(-1) returns the whole header, so the key is
        // still read and its value is empty.
        const QString key = header.left(colon).trimmed().toLower();
        const QString value = colon < 0 ? QString() : header.mid(colon + 1);
        if (key == u"separator"_s) {
            separator = separatorFrom(value);
        } else if (key == u"html"_s) {
            html = value.trimmed().toLower() == u"true"_s;
        } else if (key.endsWith(u" column"_s)) {
            bool ok = false;
            const int column = value.trimmed().toInt(&ok);
            // Headers count columns from 1, the field list from 0: "#tags column:3" drops field 2.
            if (ok && column >= 1 && column <= 1000)
                metaColumns << column - 1;
        }
        at = end + 1;
        ++line;
    }

    QList<Record> records;
    Record record{line, {}};
    QString field;
    bool quoted = false;
    bool fieldStart = true;
    for (; at < all.size(); ++at) {
        const QChar c = all.at(at);
        if (quoted) {
            if (c == u'"') {
                // A doubled quote inside a quoted field stands for one quote: "say ""hi""" yields
                // say "hi", the last quote closing the field.
                if (at + 1 < all.size() && all.at(at + 1) == u'"') {
                    field += c;
                    ++at;
                } else {
                    quoted = false;
                }
            } else {
                // A quoted line break belongs to the field, but it must still be counted or later
                // records would report too low a line.
                if (c == u'\n')
                    ++line;
                field += c;
            }
            continue;
        }
        // A quote opens quoting only as a field's first character; in 5" pipe it is ordinary text.
        if (fieldStart && c == u'"') {
            quoted = true;
            fieldStart = false;
            continue;
        }
        fieldStart = false;
        if (c == separator) {
            record.fields << field;
            field.clear();
            fieldStart = true;
        } else if (c == u'\n') {
            record.fields << field;
            records << record;
            field.clear();
            ++line;
            record = Record{line, {}};
            fieldStart = true;
        } else {
            field += c;
        }
    }
    // Saves a last record that has no line break after it. When the text ends with a break, both
    // are empty and no extra record arises.
    if (!field.isEmpty() || !record.fields.isEmpty()) {
        record.fields << field;
        records << record;
    }

    // For {{c1::Budapest::city}} the first group captures "Budapest" and the second the hint
    // "city"; without a hint the second is empty.
    static const QRegularExpression cloze(u"\\{\\{c[0-9]+::(.*?)(?:::(.*?))?\\}\\}"_s);
    for (const Record &r : std::as_const(records)) {
        QStringList fields;
        for (qsizetype i = 0; i < r.fields.size(); ++i) {
            // Tested against the record's original positions, before anything is dropped, so the
            // first two fields left are the front and back.
            if (!metaColumns.contains(int(i)))
                fields << r.fields.at(i);
        }
        if (fields.size() == 1 && fields.first().trimmed().isEmpty())
            continue; // a blank line
        Question q;
        q.where = QString::number(r.line);
        q.group = result.title;
        // Turns a field into plain text and, in HTML mode, notes lost pictures on the question. It
        // runs on the front and back alone.
        const auto shown = [&](const QString &f) {
            if (!html)
                return plain::clean(f);
            const plain::HtmlText h = plain::fromHtml(f);
            if (h.pictures)
                noteOnce(q, u"a picture is not imported"_s);
            return h.text;
        };
        const QString front = fields.isEmpty() ? QString() : shown(fields.at(0));
        const QString back = fields.size() < 2 ? QString() : shown(fields.at(1));
        if (fields.size() > 2 && std::any_of(fields.cbegin() + 2, fields.cend(), [](const QString &f) { return !f.trimmed().isEmpty(); }))
            noteOnce(q, u"its fields after the second are not imported"_s);
        QuestionText out(q);
        // The markup decides, not a note type, and it is looked for in the front only.
        // "{{c1::Duna}} is a river" gives empty text, the gap "Duna", then " is a river".
        if (cloze.match(front).hasMatch()) {
            // A cloze note: its deletions are the gaps.
            qsizetype from = 0;
            QRegularExpressionMatchIterator it = cloze.globalMatch(front);
            while (it.hasNext()) {
                const QRegularExpressionMatch m = it.next();
                out.text(front.mid(from, m.capturedStart() - from));
                out.gap({m.captured(1)});
                if (!m.captured(2).isEmpty())
                    noteOnce(q, u"the hints are not imported"_s);
                from = m.capturedEnd();
            }
            out.text(front.mid(from));
            if (!back.trimmed().isEmpty())
                noteOnce(q, u"the back of a cloze note is not imported"_s);
        } else if (front.trimmed().isEmpty() || back.trimmed().isEmpty()) {
            // A skipped note still enters the result with its reason, so it is not lost silently.
            q.skipped = u"a note needs a front and a back"_s;
            result.questions << q;
            continue;
        } else {
            // An ordinary pair such as "dog" and "kutya" becomes the text "dog: " followed by a
            // gap that expects "kutya".
            out.text(front + u": "_s);
            out.gap({back});
        }
        out.finish();
        result.questions << q;
    }
    return result;
}

} // namespace import
