// Turning the exercises teachers already have in other programs' files into a lesson: each
// file's format is told by its content, each question or entry is imported as a gap (or a
// conjugation item) or skipped with its place and reason, so that nothing is lost unsaid.
#pragma once

#include "content/lesson.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace import {

enum class Format { Unknown, Gift, MoodleXml, JCloze, H5pContent, H5pPackage, Kvtml, AnkiText };

// The formats' own names, for the report.
QString formatName(Format format);
Format detect(const QByteArray &data, const QString &fileName);

// One line of the report: "questions.gift.txt:14: skipped: multiple choice is not a typed answer".
struct ReportLine {
    enum class Outcome { Imported, Skipped, Note };
    QString file;  // the file's name as the teacher knows it
    QString where; // a line number or a JSON path; empty for the whole file
    Outcome outcome = Outcome::Note;
    QString text;

    QString toString() const;
    friend bool operator==(const ReportLine &, const ReportLine &) = default;
};

struct Report {
    QList<ReportLine> lines;

    int imported() const;
    QString toText() const;
};

struct Options {
    // The languages of a vocabulary file's prompt and answer, as a locale or a name; empty:
    // the learner types the lesson's language.
    QString from;
    QString to;
};

// What the readers make of one file, before it joins the lesson. Gaps are numbered from 0
// within each question; the lesson renumbers them.
struct Question {
    QString where;
    QString skipped;     // the reason, when it was not imported
    QStringList notes;   // what of it was not imported although the rest was
    QString group;       // the exercise it joins: a category, or the file's title
    bool ignoreCase = false;
    lesson::Kind kind = lesson::Kind::GapFill;
    QList<QList<lesson::Piece>> paragraphs;
    QList<lesson::Gap> gaps;
    QList<lesson::ConjugationItem> items;
};

struct FileResult {
    QString title;    // the file's own title, or empty
    QString language; // the exercise texts' language when the file says it, or empty
    // A reason the whole file is refused (not the format, unsafe, too big); then nothing of it
    // is imported.
    QString refused;
    QList<Question> questions;
};

// The readers, each of a file's bytes; name is the file's name, for the report.
FileResult readGift(const QByteArray &data, const QString &name);
FileResult readMoodleXml(const QByteArray &data, const QString &name);
FileResult readJCloze(const QByteArray &data, const QString &name);
FileResult readH5pContent(const QByteArray &data, const QString &name);
FileResult readH5pPackage(const QByteArray &data, const QString &name);
FileResult readKvtml(const QByteArray &data, const QString &name, const Options &options);
FileResult readAnkiText(const QByteArray &data, const QString &name);

FileResult readAny(const QByteArray &data, const QString &name, const Options &options);

// The largest file read at all: far more than any teacher's exercise file, and little enough
// to hold in memory.
inline constexpr qint64 maxInputBytes = 16 * 1024 * 1024;

// Joins the files' questions into one lesson within the lesson format's limits, reporting
// each question as imported (into which exercise and gaps) or skipped.
class LessonBuilder {
public:
    void add(const QString &file, const FileResult &result);
    // A file that could not be read at all.
    void addUnreadable(const QString &file, const QString &reason);

    lesson::Lesson lesson() const;
    const Report &report() const { return m_report; }

private:
    struct Group {
        QString name;
        bool ignoreCase;
        lesson::Kind kind;
        int exercise; // index into the lesson's exercises
        int part;     // 1, then 2... when the gap limit splits the group
    };

    int exerciseFor(const Question &question, int needed);
    void line(const QString &file, const QString &where, ReportLine::Outcome outcome, const QString &text);

    lesson::Lesson m_lesson;
    QList<Group> m_groups;
    Report m_report;
    qint64 m_size = 0;
};

} // namespace import
