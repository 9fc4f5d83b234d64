// H5P Fill in the Blanks: content.json holds the task and the questions, each an HTML text
// whose blanks are written *answer/alternative:tip*. A .h5p file is a ZIP package of it.
#include "import/importer.h"
#include "import/parts.h"
#include "import/plaintext.h"
#include "import/zipfile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace import {

namespace {

void readBlanks(const QString &html, Question &q)
{
    const plain::HtmlText text = plain::fromHtml(html);
    if (text.pictures)
        noteOnce(q, u"a picture in the question is not imported"_s);
    QString marked;
    QList<QStringList> answers;
    qsizetype from = 0;
    const QString &s = text.text;
    while (from < s.size()) {
        const qsizetype open = s.indexOf(u'*', from);
        if (open < 0) {
            marked += s.mid(from);
            break;
        }
        const qsizetype close = s.indexOf(u'*', open + 1);
        if (close < 0) {
            q.skipped = u"a blank is opened with * but not closed"_s;
            return;
        }
        marked += s.mid(from, open - from);
        QString blank = s.mid(open + 1, close - open - 1);
        if (const qsizetype colon = blank.indexOf(u':'); colon >= 0) {
            if (!blank.mid(colon + 1).trimmed().isEmpty())
                noteOnce(q, u"the tips are not imported"_s);
            blank = blank.left(colon);
        }
        marked += gapMarker(answers.size());
        answers << blank.split(u'/');
        from = close + 1;
    }
    if (answers.isEmpty()) {
        q.skipped = u"a question with no blank"_s;
        return;
    }
    QuestionText out(q);
    textWithGaps(out, marked, answers);
    out.finish();
}

} // namespace

FileResult readH5pContent(const QByteArray &data, const QString &name)
{
    FileResult result;
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(data, &error);
    if (!json.isObject()) {
        result.refused = json.isNull() ? u"not valid JSON (%1 at byte %2)"_s.arg(error.errorString()).arg(error.offset)
                                       : u"not the content of a Fill in the Blanks"_s;
        return result;
    }
    const QJsonObject content = json.object();
    const QJsonValue questions = content.value(u"questions"_s);
    if (!questions.isArray()) {
        result.refused = u"not the content of a Fill in the Blanks: it has no \"questions\" list"_s;
        return result;
    }
    const QJsonObject behaviour = content.value(u"behaviour"_s).toObject();
    // H5P checks case unless told not to.
    const bool caseSensitive = behaviour.value(u"caseSensitive"_s).toBool(true);
    const QString task = plain::line(plain::fromHtml(content.value(u"text"_s).toString()).text);
    result.title = titleFromName(name);
    const QJsonArray list = questions.toArray();
    for (qsizetype i = 0; i < list.size(); ++i) {
        Question q;
        q.where = u"questions[%1]"_s.arg(i);
        q.group = task.isEmpty() ? result.title : task;
        q.ignoreCase = !caseSensitive;
        if (!list.at(i).isString())
            q.skipped = u"not a text"_s;
        else
            readBlanks(list.at(i).toString(), q);
        if (q.skipped.isEmpty() && behaviour.value(u"acceptSpellingErrors"_s).toBool(false))
            noteOnce(q, u"small spelling errors were accepted there; here every answer is checked exactly"_s);
        result.questions << q;
    }
    return result;
}

FileResult readH5pPackage(const QByteArray &data, const QString &name)
{
    FileResult result;
    zip::Archive archive(data);
    if (!archive.error().isEmpty()) {
        result.refused = archive.error();
        return result;
    }
    const zip::Entry manifest = archive.read(u"h5p.json"_s);
    if (!manifest.error.isEmpty()) {
        result.refused = manifest.error;
        return result;
    }
    const QJsonObject h5p = QJsonDocument::fromJson(manifest.data).object();
    const QString library = h5p.value(u"mainLibrary"_s).toString();
    if (library != u"H5P.Blanks"_s) {
        result.refused = library.isEmpty() ? u"h5p.json does not say what the package holds"_s
                                           : u"the package holds %1 content, not Fill in the Blanks"_s.arg(library);
        return result;
    }
    const zip::Entry content = archive.read(u"content/content.json"_s);
    if (!content.error.isEmpty()) {
        result.refused = content.error;
        return result;
    }
    result = readH5pContent(content.data, name);
    const QString title = plain::line(h5p.value(u"title"_s).toString());
    if (!title.isEmpty())
        result.title = title;
    for (Question &q : result.questions)
        q.where = u"content/content.json:"_s + q.where;
    return result;
}

} // namespace import
