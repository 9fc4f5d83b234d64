// What every reader of teachers' files must keep, whatever the bytes: it never crashes or
// hangs, every question it found is in the report, and whatever it imports makes a lesson
// that opens as the program opens lesson files, the same lesson read back.
#pragma once

#include "property.h"

#include "content/lessonreader.h"
#include "content/lessonwriter.h"
#include "import/importer.h"

#include <QDir>

#include <cstddef>
#include <cstdint>
#include <functional>

namespace fuzzcheck {

inline void checkImport(const uint8_t *data, size_t size,
                        const std::function<import::FileResult(const QByteArray &)> &reader)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const import::FileResult result = reader(bytes);
    import::LessonBuilder builder;
    builder.add(QStringLiteral("fuzz.txt"), result);
    const import::Report &report = builder.report();
    if (!result.refused.isEmpty())
        require(report.lines.size() == 1, "a refused file is one line of the report", {result.refused});
    for (const import::Question &q : result.questions) {
        const bool reported = std::any_of(report.lines.cbegin(), report.lines.cend(),
                                          [&](const import::ReportLine &l) { return l.where == q.where; });
        require(reported || (q.skipped.isEmpty() && q.notes.isEmpty() && q.gaps.isEmpty() && q.items.isEmpty()
                             && q.paragraphs.isEmpty()),
                "every question is in the report", {q.where});
    }
    if (report.imported() == 0)
        return;
    const lesson::Lesson made = builder.lesson();
    const lesson::ReadResult read = lesson::read(lesson::write(made), QStringLiteral("fuzz.vidoma.toml"),
                                                 QDir::tempPath());
    require(read.ok(), "what is imported opens as a lesson", {read.messages().join(QLatin1Char('\n'))});
    require(*read.lesson == made, "the lesson reads back as it was imported");
}

} // namespace fuzzcheck
