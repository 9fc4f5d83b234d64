// Hot Potatoes JCloze: a text whose gaps are question records, each with its right answers.
// Its texts are escaped twice: once for XML, and once more as HTML character references.
#include "import/importer.h"
#include "import/parts.h"
#include "import/plaintext.h"
#include "import/xmltree.h"

using namespace Qt::StringLiterals;

namespace import {

namespace {

using xml::Node;

// A null node gives an empty string, so callers can pass what child() returns without a check of
// their own.
QString twiceDecoded(const Node *n)
{
    return n ? plain::decodeEntities(n->allText()) : QString();
}

} // namespace

// The whole file becomes one question. Text runs and gap records are walked in document order into
// a single HTML string, with a numbered marker standing for each gap; that string is turned into
// plain text once, and textWithGaps then puts the answers where the markers are.
FileResult readJCloze(const QByteArray &data, const QString &name)
{
    FileResult result;
    const std::optional<xml::Document> file = xmlFile(data, u"hotpot-jcloze-file"_s, u"not a JCloze file"_s, result);
    if (!file)
        return result;
    const xml::Document &doc = *file;
    const Node *data_ = doc.root.child(u"data"_s);
    const QString title = plain::fromHtml(twiceDecoded(data_ ? data_->child(u"title"_s) : nullptr)).text;
    result.title = title.isEmpty() ? titleFromName(name) : plain::line(title);
    const Node *caseSensitive = doc.root.find(u"case-sensitive"_s);
    Question q;
    q.group = result.title;
    // Case counts when the element says exactly 1; a missing element means that it is ignored.
    q.ignoreCase = !caseSensitive || caseSensitive->allText().trimmed() != u"1"_s;
    const Node *gapFill = data_ ? data_->child(u"gap-fill"_s) : nullptr;
    // The fault, if there is one, becomes this question's reason, so keepFault is not called on
    // this path.
    if (!gapFill) {
        q.where = QString::number(doc.fault.isEmpty() ? 1 : doc.faultLine);
        q.skipped = doc.fault.isEmpty() ? u"the file has no gap-fill text"_s : doc.fault;
        result.questions << q;
        return result;
    }
    q.where = QString::number(gapFill->line);
    if (const Node *reading = data_->child(u"reading"_s)) {
        const Node *include = reading->child(u"include-reading"_s);
        if (include && include->allText().trimmed() == u"1"_s)
            noteOnce(q, u"the reading text is not imported"_s);
    }
    QString html;
    QList<QStringList> answers;
    for (const Node &part : gapFill->children) {
        if (part.isText()) {
            html += plain::decodeEntities(part.text);
            continue;
        }
        if (part.name != u"question-record"_s)
            continue;
        QStringList right;
        for (const Node *a : part.childrenNamed(u"answer"_s)) {
            // An answer with no <correct> element counts as right; a value of 0 is what rules it
            // out.
            const Node *correct = a->child(u"correct"_s);
            const QString answer = twiceDecoded(a->child(u"text"_s));
            if (correct && correct->allText().trimmed() == u"0"_s) {
                noteOnce(q, u"a wrong answer given for a gap is not imported"_s);
                continue;
            }
            right << answer;
            if (!twiceDecoded(a->child(u"feedback"_s)).trimmed().isEmpty())
                noteOnce(q, u"the answers' feedback is not imported"_s);
        }
        if (!twiceDecoded(part.child(u"clue"_s)).trimmed().isEmpty())
            noteOnce(q, u"the clues are not imported"_s);
        // The marker carries the index that the list appended next will have: 0 for the first gap,
        // 1 for the second. A record with no right answer still adds its empty list, or the later
        // numbers would shift.
        html += gapMarker(answers.size());
        answers << right;
    }
    const plain::HtmlText text = plain::fromHtml(html);
    if (text.pictures)
        noteOnce(q, u"a picture in the text is not imported"_s);
    QuestionText out(q);
    textWithGaps(out, text.text, answers);
    // The builder writes into q by reference, so it has to finish before q is copied into the
    // result.
    out.finish();
    result.questions << q;
    keepFault(result, doc);
    return result;
}

} // namespace import
