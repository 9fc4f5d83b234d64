/*
 * Builds a lesson's TOML text as one QString and converts it to UTF-8 at the very end. The
 * lesson's own keys come first and each exercise follows as a table, because TOML gives a key to
 * the table opened last before it. Text passes two separate layers of escaping: first the gap-fill
 * markup, then the quoting of the TOML string that holds it. Gap-fill paragraphs are cut into
 * runs, joined again with blanks or line breaks, and only then quoted. The functions share no
 * state, so the order of the appends alone decides the layout.
 */
#include "content/lessonwriter.h"

#include <QStringList>

namespace lesson {

namespace {

// Where a teacher's editor is narrow enough to show a whole line.
constexpr qsizetype lineWidth = 78;

// Tab and line break count as control characters here, so textKey, which may keep them raw, has to
// except them itself.
bool isControl(QChar c)
{
    return c.unicode() < 0x20 || c.unicode() == 0x7F;
}

// A TOML basic string: the quote, the backslash and the control characters escaped.
QString basic(const QString &text)
{
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '"': out += QStringLiteral("\\\""); break;
        case '\\': out += QStringLiteral("\\\\"); break;
        case '\b': out += QStringLiteral("\\b"); break;
        case '\t': out += QStringLiteral("\\t"); break;
        case '\n': out += QStringLiteral("\\n"); break;
        case '\f': out += QStringLiteral("\\f"); break;
        case '\r': out += QStringLiteral("\\r"); break;
        default:
            if (isControl(c))
                out += QStringLiteral("\\u") + QString::number(c.unicode(), 16).rightJustified(4, u'0').toUpper();
            else
                out += c;
        }
    }
    return out + QLatin1Char('"');
}

QString array(const QString &key, const QStringList &values)
{
    // Quoting comes before measuring, so the widths below include the quotes and backslashes that
    // are really written.
    QStringList quoted;
    for (const QString &v : values)
        quoted << basic(v);
    const QString line = key + QStringLiteral(" = [") + quoted.join(QStringLiteral(", ")) + QLatin1Char(']');
    // A single value stays on the key's line however long it is, as breaking would gain little; an
    // empty list gives "[]".
    if (line.size() <= lineWidth || values.size() < 2)
        return line + QLatin1Char('\n');
    // Indented lines of as many values as fit, so that a long list stays readable: a list of
    // words fills a few lines, one of sentences takes one line each.
    const QString indent = QStringLiteral("    ");
    QString out = key + QStringLiteral(" = [\n");
    QString row = indent;
    for (const QString &q : quoted) {
        // The two ones are the blank before the value and the comma after it. With quoted values
        // of 20 characters a row grows to 25, 47 and 69; a fourth would make 91, so it starts a
        // new row. A row holding only the indent takes its value whatever the width, so no empty
        // row is written.
        if (row.size() > indent.size() && row.size() + 1 + q.size() + 1 > lineWidth) {
            out += row + QLatin1Char('\n');
            row = indent;
        }
        row += (row.size() > indent.size() ? QStringLiteral(" ") : QString()) + q + QLatin1Char(',');
    }
    // The comma after the last value stays, which TOML allows in an array.
    return out + row + QStringLiteral("\n]\n");
}

QString pair(const QString &key, const QString &value)
{
    return key + QStringLiteral(" = ") + basic(value) + QLatin1Char('\n');
}

// The characters that mark gaps and stems stand for themselves behind a backslash.
QString escaped(const QString &text)
{
    QString out;
    for (const QChar c : text) {
        // These are the markup's own backslashes, not TOML's: "a|b" becomes "a\|b", and a basic
        // string later doubles that backslash.
        if (c == u'{' || c == u'}' || c == u'|' || c == u'[' || c == u']' || c == u'\\')
            out += QLatin1Char('\\');
        // A line break inside a paragraph reads as a blank; that is all one can stand for.
        out += (c == u'\n' || c == u'\r') ? QChar(u' ') : c;
    }
    return out;
}

QString gapMark(const GapFill &gapFill, int k)
{
    // A piece that points past the list of gaps still leaves a mark, an empty one, in its place.
    if (k >= gapFill.gaps.size())
        return QStringLiteral("{}");
    const Gap &gap = gapFill.gaps.at(k);
    QString out;
    // Brackets, braces and bars are added around text already escaped, so only the real marks
    // stand without a backslash: stem "go" with answers "goes" and "went" gives "[go]{goes|went}".
    if (gap.stem)
        out += QLatin1Char('[') + escaped(*gap.stem) + QLatin1Char(']');
    QStringList answers;
    for (const QString &a : gap.answers)
        answers << escaped(a);
    return out + QLatin1Char('{') + answers.join(QLatin1Char('|')) + QLatin1Char('}');
}

// A paragraph as runs that must stay on one line, each run followed in the text by one
// blank where the line may break instead.
QStringList unbreakableRuns(const GapFill &gapFill, const QList<Piece> &paragraph)
{
    // Starting with one empty run means last() is valid from the first piece on, even if that
    // piece is a gap.
    QStringList runs{QString()};
    for (const Piece &piece : paragraph) {
        if (piece.isGap()) {
            // The whole mark joins the current run, so blanks inside a stem or an answer never
            // become line breaks.
            runs.last() += gapMark(gapFill, piece.gap);
            continue;
        }
        const QString text = escaped(piece.text);
        for (qsizetype i = 0; i < text.size(); ++i) {
            // "a b  c" gives the runs "a" and "b  c": the double blank stays inside its run. A
            // blank that ends a piece stays too, which keeps a gap on the line of the word before
            // it, while a single blank right after a gap may break.
            const QChar c = text.at(i);
            // Only a single blank between two other characters: a line break there reads back
            // as exactly that blank.
            const bool lone = c == u' ' && !runs.last().isEmpty() && !runs.last().endsWith(QLatin1Char(' '))
                && !runs.last().endsWith(QLatin1Char('\t')) && i + 1 < text.size() && text.at(i + 1) != u' '
                && text.at(i + 1) != u'\t';
            if (lone)
                runs << QString();
            else
                runs.last() += c;
        }
    }
    return runs;
}

QString paragraphText(const GapFill &gapFill, const QList<Piece> &paragraph, bool wrapped)
{
    const QStringList runs = unbreakableRuns(gapFill, paragraph);
    QString out;
    qsizetype column = 0;
    for (qsizetype i = 0; i < runs.size(); ++i) {
        const QString &run = runs.at(i);
        if (i > 0) {
            // From column 70 a run of 7 still fits, as 70 + 1 + 7 is 78, and one of 8 moves to the
            // next line. A run wider than the line is not cut and simply overruns it.
            if (wrapped && column + 1 + run.size() > lineWidth) {
                out += QLatin1Char('\n');
                column = 0;
            } else {
                out += QLatin1Char(' ');
                ++column;
            }
        }
        out += run;
        column += run.size();
    }
    return out;
}

QString textKey(const GapFill &gapFill)
{
    QStringList paragraphs;
    for (const QList<Piece> &paragraph : gapFill.paragraphs) {
        const QString text = paragraphText(gapFill, paragraph, true);
        // An empty paragraph cannot be written: blank lines only separate paragraphs.
        if (!text.trimmed().isEmpty())
            paragraphs << text;
    }
    const QString body = paragraphs.join(QStringLiteral("\n\n"));
    // A literal string has no escapes, so a body with three single quotes in a row or a control
    // character other than tab and line break must go into a basic string instead.
    bool literalFits = !body.contains(QLatin1String("'''")) && !body.endsWith(QLatin1Char('\''));
    for (const QChar c : body) {
        if (isControl(c) && c != u'\n' && c != u'\t')
            literalFits = false;
    }
    // A literal string keeps the text's backslashes as the teacher types them.
    if (literalFits)
        return QStringLiteral("text = '''\n") + body + QStringLiteral("\n'''\n");
    // Every double quote is escaped, so no three in a row can end the string early. Line breaks
    // and tabs stay raw to keep the paragraphs' layout.
    QString quoted;
    for (const QChar c : body) {
        if (c == u'\\')
            quoted += QStringLiteral("\\\\");
        else if (c == u'"')
            quoted += QStringLiteral("\\\"");
        else if (isControl(c) && c != u'\n' && c != u'\t')
            quoted += basic(QString(c)).mid(1).chopped(1);
        else
            quoted += c;
    }
    // TOML drops the line break right after the opening quotes but keeps the one before the
    // closing quotes, so the value read back ends in a line break that body does not have.
    return QStringLiteral("text = \"\"\"\n") + quoted + QStringLiteral("\n\"\"\"\n");
}

QString kindName(Kind kind)
{
    // Without a default case, compilers can warn when a new kind is not handled here; a value
    // outside the enum gives an empty name.
    switch (kind) {
    case Kind::GapFill: return QStringLiteral("gapfill");
    case Kind::Conjugation: return QStringLiteral("conjugation");
    case Kind::Sentences: return QStringLiteral("sentences");
    }
    return QString();
}

QString exercise(const Exercise &e)
{
    QString out = QStringLiteral("\n[[exercise]]\n");
    out += pair(QStringLiteral("id"), e.id);
    out += pair(QStringLiteral("kind"), kindName(e.kind));
    out += pair(QStringLiteral("title"), e.title);
    if (!e.subtitle.isEmpty())
        out += pair(QStringLiteral("subtitle"), e.subtitle);
    if (e.solution)
        out += pair(QStringLiteral("solution"), *e.solution);
    if (e.ignoreCase)
        out += QStringLiteral("ignore_case = true\n");
    switch (e.kind) {
    case Kind::GapFill:
        out += textKey(e.gapFill);
        if (e.gapFill.placeWords)
            out += array(QStringLiteral("place_words"), *e.gapFill.placeWords);
        break;
    case Kind::Conjugation:
        if (e.conjugation.showPerson == Conjugation::ShowPerson::Picture)
            out += pair(QStringLiteral("show_person"), QStringLiteral("picture"));
        // Items taken from elsewhere replace the exercise's own: when items_from is set, the list
        // in items is not written.
        if (!e.conjugation.itemsFrom.isEmpty()) {
            out += pair(QStringLiteral("items_from"), e.conjugation.itemsFrom);
            break;
        }
        // Nothing for the exercise itself may be appended after this loop starts, since a key
        // below [[exercise.item]] would belong to that item.
        for (const ConjugationItem &item : e.conjugation.items) {
            out += QStringLiteral("\n[[exercise.item]]\n");
            out += pair(QStringLiteral("person"), item.person);
            out += pair(QStringLiteral("stem"), item.stem);
            out += pair(QStringLiteral("answer"), item.answer);
        }
        break;
    case Kind::Sentences:
        if (e.sentences.asks)
            out += QStringLiteral("asks = %1\n").arg(*e.sentences.asks);
        for (const SentenceItem &item : e.sentences.items) {
            out += QStringLiteral("\n[[exercise.item]]\n");
            out += pair(QStringLiteral("picture"), item.picture);
            out += pair(QStringLiteral("description"), item.description);
            // Even a single answer is written as an array, so the key has the same type in each
            // sentence item.
            out += array(QStringLiteral("answer"), item.answers);
            if (!item.hint.isEmpty())
                out += pair(QStringLiteral("hint"), item.hint);
        }
        break;
    }
    return out;
}

} // namespace

QString gapFillText(const GapFill &gapFill)
{
    QStringList paragraphs;
    // Unlike textKey, this keeps empty paragraphs and does no TOML quoting: "A", an empty one and
    // "B" are joined with four line breaks between the letters.
    for (const QList<Piece> &paragraph : gapFill.paragraphs)
        paragraphs << paragraphText(gapFill, paragraph, false);
    return paragraphs.join(QStringLiteral("\n\n"));
}

QByteArray write(const Lesson &lesson)
{
    // The format number is the lesson's own, not a constant of the writer.
    QString out = QStringLiteral("vidoma = %1\n").arg(lesson.format);
    out += pair(QStringLiteral("title"), lesson.title);
    out += pair(QStringLiteral("language"), lesson.language);
    if (!lesson.authors.isEmpty())
        out += array(QStringLiteral("authors"), lesson.authors);
    if (!lesson.licence.isEmpty())
        out += pair(QStringLiteral("licence"), lesson.licence);
    for (const Exercise &e : lesson.exercises)
        out += exercise(e);
    return out.toUtf8();
}

} // namespace lesson
