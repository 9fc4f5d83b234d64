// Moodle XML: a quiz of questions, each of a type. Short-answer questions and the typed gaps
// of Cloze ("embedded answers") questions are typed answers; a Cloze text with a gap of
// another kind is skipped whole, since the text with a hole in it would mislead.
#include "import/importer.h"
#include "import/parts.h"
#include "import/plaintext.h"
#include "import/xmltree.h"

#include "content/lessonreader.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace import {

namespace {

using xml::Node;

// Asked only for types that readMoodleXml has no reader for. The result is never empty, and it
// must not be: an empty `skipped` marks a question as imported.
QString typeReason(const QString &type)
{
    if (type == u"multichoice"_s || type == u"multichoiceset"_s)
        return u"multiple choice is not a typed answer"_s;
    if (type == u"truefalse"_s)
        return u"true/false is not a typed answer"_s;
    if (type == u"matching"_s || type == u"randomsamatch"_s)
        return u"matching is not a typed answer"_s;
    if (type == u"essay"_s)
        return u"an essay question has no answer to check"_s;
    if (type == u"numerical"_s || type == u"calculated"_s || type == u"calculatedsimple"_s
        || type == u"calculatedmulti"_s)
        return u"a numerical question is not a typed answer"_s;
    if (type == u"description"_s)
        return u"a description, with no question"_s;
    return u"a question of type \"%1\" is not a typed answer"_s.arg(type);
}

// The text is returned raw, with its markup and line breaks, because questionText still has to
// convert it by format. Callers that want a single line clean it themselves.
QString textOf(const Node *n)
{
    if (!n)
        return {};
    if (const Node *t = n->child(u"text"_s))
        return t->allText();
    return n->allText();
}

// The question's text as plain text, with what of it was not imported noted.
QString questionText(const Node &question, Question &q)
{
    const Node *qt = question.child(u"questiontext"_s);
    const QString raw = textOf(qt);
    const QString format = qt ? qt->attribute(u"format"_s) : QString();
    if (qt && !qt->childrenNamed(u"file"_s).isEmpty())
        noteOnce(q, u"a picture in the question is not imported"_s);
    if (format == u"plain_text"_s)
        return raw;
    if (format == u"markdown"_s)
        return plain::fromMarkdown(raw);
    const plain::HtmlText html = plain::fromHtml(raw);
    if (html.pictures)
        noteOnce(q, u"a picture in the question is not imported"_s);
    return html.text;
}

// A star counts unless a backslash stands right before it: "a*b" has a wildcard, "a\*b" has a
// literal star.
bool hasWildcard(const QString &answer)
{
    for (qsizetype i = 0; i < answer.size(); ++i) {
        if (answer.at(i) == u'*' && (i == 0 || answer.at(i - 1) != u'\\'))
            return true;
    }
    return false;
}

QString withoutStarEscapes(QString answer)
{
    return answer.replace(u"\\*"_s, u"*"_s);
}

// Accepts the answer when it is fully right and exact, or notes why not.
void acceptAnswer(const QString &answer, double fraction, QStringList &accepted, Question &q)
{
    const QString shownAnswer = cleanAnswer(withoutStarEscapes(answer));
    // An answer worth 50 is left out with a note; one worth 0 or less is simply wrong and is
    // dropped without a word.
    if (fraction < 100) {
        if (fraction > 0)
            noteOnce(q, u"the answer \"%1\" gives %2 % and is not accepted; only fully right answers are"_s
                            .arg(shownAnswer).arg(fraction));
        return;
    }
    // The test needs the answer with its escapes still in place. In `shownAnswer` an escaped star
    // already looks like a bare one, and a literal star would be refused as a wildcard.
    if (hasWildcard(answer)) {
        noteOnce(q, u"the answer \"%1\" has the wildcard *, which an exact check cannot have; not accepted"_s
                        .arg(cleanAnswer(answer)));
        return;
    }
    accepted << shownAnswer;
}

// The answers are gathered before the text is built, so a question with none that is fully right
// is skipped without any paragraphs.
void readShortAnswer(const Node &question, Question &q)
{
    const Node *usecase = question.child(u"usecase"_s);
    q.ignoreCase = !usecase || usecase->allText().trimmed() != u"1"_s;
    QStringList accepted;
    for (const Node *a : question.childrenNamed(u"answer"_s)) {
        // A missing or unreadable fraction counts as 0, so the answer is not accepted.
        bool ok = false;
        const double fraction = a->attribute(u"fraction"_s).toDouble(&ok);
        acceptAnswer(textOf(a), ok ? fraction : 0, accepted, q);
        if (const Node *f = a->child(u"feedback"_s); f && !textOf(f).trimmed().isEmpty())
            noteOnce(q, u"the answers' feedback is not imported"_s);
    }
    if (accepted.isEmpty()) {
        q.skipped = u"no answer gives full marks"_s;
        return;
    }
    const QString text = questionText(question, q);
    QuestionText out(q);
    // A run of underscores is where the answer goes; otherwise it follows the question.
    static const QRegularExpression blank(u"_{3,}"_s);
    // Only the first run becomes the gap: "Rome is in ___." gives the text "Rome is in ", the gap
    // and the text ".". A later run stays in the text as it stands.
    if (const QRegularExpressionMatch m = blank.match(text); m.hasMatch()) {
        out.text(text.left(m.capturedStart()));
        out.gap(accepted);
        out.text(text.mid(m.capturedEnd()));
    } else {
        out.text(text);
        out.text(u" "_s);
        out.gap(accepted);
    }
    out.finish();
}

// Gives the index of the first closing brace at or after `from` that is not escaped, or -1. A
// backslash makes the loop step over the character after it, so "\}" inside an answer does not end
// the gap.
qsizetype closingBrace(const QString &s, qsizetype from)
{
    for (qsizetype i = from; i < s.size(); ++i) {
        if (s.at(i) == u'\\') {
            ++i;
            continue;
        }
        if (s.at(i) == u'}')
            return i;
    }
    return -1;
}

// Splits at each tilde that is not escaped: "=a~b\~c" gives "=a" and "b\~c". The escapes are
// copied along unchanged, because answerOnly has yet to tell an escaped # from one that starts
// feedback. The result has at least one part, even for an empty string.
QStringList splitAnswers(const QString &s)
{
    QStringList parts;
    QString current;
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s.at(i) == u'\\' && i + 1 < s.size()) {
            current += s.at(i);
            current += s.at(++i);
        } else if (s.at(i) == u'~') {
            parts << current;
            current.clear();
        } else {
            current += s.at(i);
        }
    }
    parts << current;
    return parts;
}

// Feedback cut off and the escapes of the embedded-answers syntax undone; "\*" stays, for
// the wildcard test.
QString answerOnly(const QString &s, bool *feedback)
{
    QString out;
    // "a\#b#well done" gives "a#b" and sets the flag; "a\*b" comes out unchanged. The flag is set
    // but never cleared, so one variable can serve all the answers of a question.
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (c == u'\\' && i + 1 < s.size()) {
            const QChar next = s.at(++i);
            if (next == u'*')
                out += u'\\';
            out += next;
        } else if (c == u'#') {
            *feedback = true;
            break;
        } else {
            out += c;
        }
    }
    return out;
}

// Works in two passes: the first finds and checks the gaps, the second builds the text. Nothing is
// written to the question's paragraphs until every gap found has proved usable, so a skipped
// question holds no half-built text.
void readCloze(const Node &question, Question &q)
{
    const QString text = questionText(question, q);
    // Matches the opening of a gap, such as "{1:SHORTANSWER:"; the number may be missing. It is
    // searched for in the converted text, so the positions kept below are positions in that text,
    // not in the file.
    static const QRegularExpression start(u"\\{([0-9]*):([A-Za-z_]+):"_s);
    struct Found {
        qsizetype begin;
        qsizetype end;
        QStringList accepted;
    };
    QList<Found> gaps;
    bool exact = false;
    bool inexact = false;
    bool feedback = false;
    qsizetype at = 0;
    int number = 0;
    QRegularExpressionMatch m;
    while ((m = start.match(text, at)).hasMatch()) {
        // With no closing brace the search stops, and the text from there on is treated as
        // ordinary text.
        const qsizetype end = closingBrace(text, m.capturedEnd());
        if (end < 0)
            break;
        ++number;
        const QString type = m.captured(2).toUpper();
        static const QStringList shortAnswer = {u"SHORTANSWER"_s, u"SA"_s, u"MW"_s};
        static const QStringList exactShortAnswer = {u"SHORTANSWER_C"_s, u"SAC"_s, u"MWC"_s};
        if (exactShortAnswer.contains(type)) {
            exact = true;
        } else if (shortAnswer.contains(type)) {
            inexact = true;
        } else {
            // One such gap is enough to give up the question. The notes collected so far go too,
            // since they tell what was left out of an imported question.
            const bool numerical = type == u"NUMERICAL"_s || type == u"NM"_s;
            q.skipped = u"gap %1 is %2, not a typed answer; a text with a hole would mislead"_s
                            .arg(number).arg(numerical ? u"a number with a tolerance"_s : u"multiple choice"_s);
            q.notes.clear();
            return;
        }
        // The range is half open and takes in both braces, so `end` is where the following text
        // begins.
        Found found{m.capturedStart(), end + 1, {}};
        static const QRegularExpression weight(u"^%(-?[0-9]+(?:[.,][0-9]+)?)%"_s);
        // In "{1:SA:=Paris~%50%Lyon~Rome}" the first answer is worth 100 and is accepted, the
        // second is worth 50 and is noted, and the third has no mark, is worth 0 and is dropped.
        // "%100%Paris" does the same as "=Paris".
        for (const QString &part : splitAnswers(text.mid(m.capturedEnd(), end - m.capturedEnd()))) {
            QString answer = answerOnly(part, &feedback);
            double fraction = 0;
            if (answer.startsWith(u'=')) {
                fraction = 100;
                answer.remove(0, 1);
            } else if (const QRegularExpressionMatch w = weight.match(answer); w.hasMatch()) {
                fraction = w.captured(1).replace(u',', u'.').toDouble();
                answer = answer.mid(w.capturedLength());
            }
            acceptAnswer(answer, fraction, found.accepted, q);
        }
        if (found.accepted.isEmpty()) {
            q.skipped = u"gap %1 has no answer that gives full marks"_s.arg(number);
            q.notes.clear();
            return;
        }
        gaps << found;
        // More than an exercise may hold: the rest need not be read.
        if (gaps.size() > lesson::limits::gapsOrItems) {
            q.skipped = u"it has more than %1 gaps, more than an exercise may have"_s.arg(lesson::limits::gapsOrItems);
            q.notes.clear();
            return;
        }
        // The search goes on after the closing brace, so nothing inside an answer can be taken for
        // another gap.
        at = end + 1;
    }
    if (gaps.isEmpty()) {
        q.skipped = u"a Cloze question with no gap"_s;
        return;
    }
    if (feedback)
        noteOnce(q, u"the answers' feedback is not imported"_s);
    // The question has a single setting for case, so one exact gap makes all of them exact.
    q.ignoreCase = !exact;
    if (exact && inexact)
        noteOnce(q, u"some of its gaps ignored case, others did not; all are checked exactly now"_s);
    QuestionText out(q);
    // `from` is the end of the last gap written. Each round adds the text between that and the
    // next gap, and the text after the last gap follows the loop.
    qsizetype from = 0;
    for (const Found &g : gaps) {
        out.text(text.mid(from, g.begin - from));
        out.gap(g.accepted);
        from = g.end;
    }
    out.text(text.mid(from));
    out.finish();
}

// Takes the last step of the path that is a real name: "$course$/top/Unit 1/Verbs" gives "Verbs".
// A path of nothing but "$course$/top" gives an empty string, and the caller falls back on the
// file's title.
QString categoryName(const Node &question)
{
    const QString path = plain::line(textOf(question.child(u"category"_s)));
    const QStringList steps = path.split(u'/', Qt::SkipEmptyParts);
    for (qsizetype i = steps.size() - 1; i >= 0; --i) {
        const QString step = steps.at(i).trimmed();
        if (!(step.startsWith(u'$') && step.endsWith(u'$')) && step != u"top"_s)
            return step;
    }
    return {};
}

} // namespace

FileResult readMoodleXml(const QByteArray &data, const QString &name)
{
    FileResult result;
    const std::optional<xml::Document> file = xmlFile(data, u"quiz"_s, u"not a Moodle XML quiz"_s, result);
    if (!file)
        return result;
    const xml::Document &doc = *file;
    result.title = titleFromName(name);
    // A category is an entry of its own in the list and holds for the questions after it, up to
    // the next category. The children must therefore be read in file order.
    QString category;
    for (const Node &question : doc.root.children) {
        if (question.name != u"question"_s)
            continue;
        const QString type = question.attribute(u"type"_s);
        if (type == u"category"_s) {
            category = categoryName(question);
            continue;
        }
        Question q;
        q.where = QString::number(question.line);
        q.group = category.isEmpty() ? result.title : category;
        if (type == u"shortanswer"_s)
            readShortAnswer(question, q);
        else if (type == u"cloze"_s || type == u"multianswer"_s)
            readCloze(question, q);
        else
            q.skipped = typeReason(type);
        // These notes are for imported questions; a skipped one has its reason already.
        if (q.skipped.isEmpty()) {
            if (!plain::line(textOf(question.child(u"generalfeedback"_s))).isEmpty())
                noteOnce(q, u"the general feedback is not imported"_s);
            const QList<const Node *> hints = question.childrenNamed(u"hint"_s);
            if (std::any_of(hints.cbegin(), hints.cend(), [](const Node *h) { return !plain::line(textOf(h)).isEmpty(); }))
                noteOnce(q, u"the hints are not imported"_s);
        }
        result.questions << q;
    }
    keepFault(result, doc);
    return result;
}

} // namespace import
