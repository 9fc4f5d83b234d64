#include "import/importer.h"

#include "import/parts.h"

// The format's limits only: the reader's code is not linked.
#include "content/lessonreader.h"

#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace import {

namespace {

// The lesson format's limits, which the result must keep.
constexpr int maxExercises = lesson::limits::exercises;
constexpr int maxGaps = lesson::limits::gapsOrItems;
constexpr int maxAnswer = lesson::limits::answerCharacters;
// Below the format's 1 MiB, leaving room for the keys, quotes and escapes the writer adds.
constexpr qint64 maxLessonText = lesson::limits::fileBytes * 3 / 4;

QString kindWord(lesson::Kind kind, qsizetype count)
{
    if (kind == lesson::Kind::Conjugation)
        return count == 1 ? u"item"_s : u"items"_s;
    return count == 1 ? u"gap"_s : u"gaps"_s;
}

qint64 sizeOf(const Question &q)
{
    qint64 size = 0;
    for (const auto &pieces : q.paragraphs) {
        for (const lesson::Piece &p : pieces)
            size += p.text.toUtf8().size() + 2;
    }
    for (const lesson::Gap &g : q.gaps) {
        for (const QString &a : g.answers)
            size += a.toUtf8().size() + 2;
        if (g.stem)
            size += g.stem->toUtf8().size() + 2;
    }
    for (const lesson::ConjugationItem &i : q.items)
        size += i.person.toUtf8().size() + i.stem.toUtf8().size() + i.answer.toUtf8().size() + 60;
    return size;
}

// Why a question cannot be part of a lesson although its reader made it, or empty.
QString unfit(const Question &q)
{
    if (q.kind == lesson::Kind::GapFill && q.gaps.isEmpty())
        return u"it has no gap to fill in"_s;
    if (q.kind == lesson::Kind::Conjugation && q.items.isEmpty())
        return u"it has no form to conjugate"_s;
    for (qsizetype g = 0; g < q.gaps.size(); ++g) {
        if (q.gaps.at(g).answers.isEmpty())
            return u"gap %1 has no answer"_s.arg(g + 1);
        for (const QString &a : q.gaps.at(g).answers) {
            if (a.toUcs4().size() > maxAnswer)
                return u"an answer is longer than %1 characters"_s.arg(maxAnswer);
        }
    }
    for (const lesson::ConjugationItem &i : q.items) {
        if (i.answer.toUcs4().size() > maxAnswer || i.stem.toUcs4().size() > maxAnswer)
            return u"a form is longer than %1 characters"_s.arg(maxAnswer);
    }
    if (q.gaps.size() > maxGaps || q.items.size() > maxGaps)
        return u"it has more than %1 gaps, more than an exercise may have"_s.arg(maxGaps);
    return {};
}

} // namespace

QString formatName(Format format)
{
    switch (format) {
    case Format::Gift: return u"GIFT"_s;
    case Format::MoodleXml: return u"Moodle XML"_s;
    case Format::JCloze: return u"Hot Potatoes JCloze"_s;
    case Format::H5pContent: return u"H5P Fill in the Blanks (content.json)"_s;
    case Format::H5pPackage: return u"H5P package"_s;
    case Format::Kvtml: return u"KVTML"_s;
    case Format::AnkiText: return u"Anki notes as text"_s;
    case Format::Unknown: break;
    }
    return u"unknown"_s;
}

Format detect(const QByteArray &data, const QString &fileName)
{
    if (data.startsWith("PK\x03\x04"))
        return Format::H5pPackage;
    QByteArray head = data.left(4096);
    if (head.startsWith("\xEF\xBB\xBF"))
        head.remove(0, 3);
    const QByteArray trimmed = head.trimmed();
    if (trimmed.startsWith('<')) {
        // The document element's name tells the XML formats apart.
        qsizetype at = 0;
        while ((at = head.indexOf('<', at)) >= 0) {
            const char next = at + 1 < head.size() ? head.at(at + 1) : '\0';
            if (next != '?' && next != '!')
                break;
            // Past the declaration, comments and the DOCTYPE (which may hold brackets).
            const qsizetype end = head.indexOf('>', at);
            if (end < 0)
                return Format::Unknown;
            at = end + 1;
        }
        if (at < 0)
            return Format::Unknown;
        qsizetype end = at + 1;
        while (end < head.size() && head.at(end) != '>' && head.at(end) != '/' && !QChar::isSpace(uchar(head.at(end))))
            ++end;
        const QByteArray root = head.mid(at + 1, end - at - 1);
        if (root == "quiz")
            return Format::MoodleXml;
        if (root == "hotpot-jcloze-file")
            return Format::JCloze;
        if (root == "kvtml")
            return Format::Kvtml;
        return Format::Unknown;
    }
    if (trimmed.startsWith('{')) {
        const QJsonDocument json = QJsonDocument::fromJson(data);
        if (json.isObject() && json.object().contains(u"questions"_s))
            return Format::H5pContent;
    }
    const QString text = QString::fromUtf8(head);
    const QStringList lines = text.split(u'\n');
    for (const QString &l : lines) {
        if (l.startsWith(u"#separator:"_s) || l.startsWith(u"#html:"_s) || l.startsWith(u"#columns:"_s)
            || l.startsWith(u"#notetype"_s) || l.startsWith(u"#deck"_s) || l.startsWith(u"#tags"_s)
            || l.startsWith(u"#guid"_s))
            return Format::AnkiText;
    }
    // GIFT: an answer block, a title or a category.
    if (text.contains(u"$CATEGORY:"_s) || text.contains(u"::"_s)
        || (text.contains(u'{') && text.contains(u'}')))
        return Format::Gift;
    const bool tabs = std::any_of(lines.cbegin(), lines.cend(), [](const QString &l) { return l.contains(u'\t'); });
    if (tabs)
        return Format::AnkiText;
    if (fileName.endsWith(u".gift"_s, Qt::CaseInsensitive) || fileName.endsWith(u".gift.txt"_s, Qt::CaseInsensitive))
        return Format::Gift;
    return Format::Unknown;
}

FileResult readAny(const QByteArray &data, const QString &name, const Options &options)
{
    if (data.size() > maxInputBytes) {
        FileResult r;
        r.refused = u"the file is larger than %1 MiB, too large for an exercise file"_s.arg(maxInputBytes / (1024 * 1024));
        return r;
    }
    switch (detect(data, name)) {
    case Format::Gift: return readGift(data, name);
    case Format::MoodleXml: return readMoodleXml(data, name);
    case Format::JCloze: return readJCloze(data, name);
    case Format::H5pContent: return readH5pContent(data, name);
    case Format::H5pPackage: return readH5pPackage(data, name);
    case Format::Kvtml: return readKvtml(data, name, options);
    case Format::AnkiText: return readAnkiText(data, name);
    case Format::Unknown: break;
    }
    FileResult r;
    r.refused = u"not a file of a format this program imports (GIFT, Moodle XML, Hot Potatoes JCloze, "
                "H5P Fill in the Blanks, KVTML, Anki notes as text)"_s;
    return r;
}

QString ReportLine::toString() const
{
    QString out = file;
    if (!where.isEmpty())
        out += u':' + where;
    out += u": "_s;
    switch (outcome) {
    case Outcome::Imported: break;
    case Outcome::Skipped: out += u"skipped: "_s; break;
    case Outcome::Note: out += u"note: "_s; break;
    }
    return out + text;
}

int Report::imported() const
{
    return int(std::count_if(lines.cbegin(), lines.cend(),
                             [](const ReportLine &l) { return l.outcome == ReportLine::Outcome::Imported; }));
}

QString Report::toText() const
{
    QString out;
    for (const ReportLine &l : lines)
        out += l.toString() + u'\n';
    return out;
}

void LessonBuilder::line(const QString &file, const QString &where, ReportLine::Outcome outcome, const QString &text)
{
    m_report.lines.append({file, where, outcome, text});
}

void LessonBuilder::addUnreadable(const QString &file, const QString &reason)
{
    line(file, QString(), ReportLine::Outcome::Skipped, reason);
}

int LessonBuilder::exerciseFor(const Question &q, int needed)
{
    const QString name = q.group.isEmpty() ? (q.kind == lesson::Kind::Conjugation ? u"Conjugate the verbs."_s
                                                                                    : u"Fill in the gaps."_s)
                                           : q.group;
    // Exercises of one name (split by the gap limit, or by case) are told apart by a number.
    int part = 0;
    for (const Group &g : std::as_const(m_groups)) {
        if (g.name != name)
            continue;
        part = std::max(part, g.part);
        if (g.ignoreCase != q.ignoreCase || g.kind != q.kind)
            continue;
        const lesson::Exercise &e = m_lesson.exercises.at(g.exercise);
        const qsizetype used = q.kind == lesson::Kind::Conjugation ? e.conjugation.items.size() : e.gapFill.gaps.size();
        if (used + needed <= maxGaps)
            return g.exercise;
    }
    if (m_lesson.exercises.size() >= maxExercises)
        return -1;
    lesson::Exercise e;
    e.id = QString::number(m_lesson.exercises.size() + 1);
    e.kind = q.kind;
    e.title = part > 0 ? u"%1 (%2)"_s.arg(name).arg(part + 1) : name;
    e.ignoreCase = q.ignoreCase;
    m_lesson.exercises.append(e);
    m_groups.append({name, q.ignoreCase, q.kind, int(m_lesson.exercises.size() - 1), part + 1});
    return int(m_lesson.exercises.size() - 1);
}

void LessonBuilder::add(const QString &file, const FileResult &result)
{
    if (!result.refused.isEmpty()) {
        line(file, QString(), ReportLine::Outcome::Skipped, result.refused);
        return;
    }
    if (m_lesson.title.isEmpty() && !result.title.isEmpty())
        m_lesson.title = result.title;
    if (m_lesson.language.isEmpty() && !result.language.isEmpty())
        m_lesson.language = result.language;
    for (const Question &q : result.questions) {
        QString skipped = q.skipped;
        if (skipped.isEmpty() && q.gaps.isEmpty() && q.items.isEmpty() && q.paragraphs.isEmpty()) {
            // Only what the file said of itself.
            for (const QString &n : q.notes)
                line(file, q.where, ReportLine::Outcome::Note, n);
            continue;
        }
        if (skipped.isEmpty())
            skipped = unfit(q);
        const qint64 size = sizeOf(q);
        if (skipped.isEmpty() && m_size + size > maxLessonText)
            skipped = u"the lesson is full: a lesson file may hold at most 1 MiB"_s;
        const int needed = int(q.kind == lesson::Kind::Conjugation ? q.items.size() : q.gaps.size());
        const int index = skipped.isEmpty() ? exerciseFor(q, needed) : -1;
        if (skipped.isEmpty() && index < 0)
            skipped = u"the lesson is full: it may have at most %1 exercises"_s.arg(maxExercises);
        if (!skipped.isEmpty()) {
            line(file, q.where, ReportLine::Outcome::Skipped, skipped);
            continue;
        }
        m_size += size;
        lesson::Exercise &e = m_lesson.exercises[index];
        qsizetype first = 0;
        if (q.kind == lesson::Kind::Conjugation) {
            first = e.conjugation.items.size();
            e.conjugation.items.append(q.items);
        } else {
            first = e.gapFill.gaps.size();
            e.gapFill.gaps.append(q.gaps);
            for (QList<lesson::Piece> pieces : q.paragraphs) {
                for (lesson::Piece &p : pieces) {
                    if (p.isGap())
                        p.gap += int(first);
                }
                e.gapFill.paragraphs.append(pieces);
            }
        }
        const qsizetype last = first + needed - 1;
        const QString numbers = needed == 1 ? QString::number(first)
                                            : u"%1 to %2"_s.arg(first).arg(last);
        line(file, q.where, ReportLine::Outcome::Imported,
             u"imported as exercise %1, %2 %3"_s.arg(e.id, kindWord(q.kind, needed), numbers));
        for (const QString &n : q.notes)
            line(file, q.where, ReportLine::Outcome::Note, n);
    }
}

lesson::Lesson LessonBuilder::lesson() const
{
    lesson::Lesson out = m_lesson;
    if (out.title.isEmpty())
        out.title = u"Imported exercises"_s;
    if (out.language.isEmpty())
        out.language = u"hu"_s;
    return out;
}

} // namespace import
