/*
 * Turns the requested exercise files into one lesson file in stages: check the request, gather the
 * inputs in one LessonBuilder, serialise the lesson, read it back, then save it. A failing stage
 * returns early with its status and error text, so the output file is touched only after the
 * others have passed. The builder carries the state between the stages and supplies both the
 * report and the lesson.
 */
#include "app/importcommand.h"

#include "content/lessonreader.h"
#include "content/lessonwriter.h"
#include "import/importer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace importcommand {

Result run(const Request &request)
{
    Result result;
    if (request.files.isEmpty() || request.output.isEmpty()) {
        result.status = 1;
        result.errors = u"vidoma: --import needs the files to import and the lesson file to write, as in: "
                        "vidoma --import questions.gift.txt -o lesson.vidoma.toml\n"_s;
        return result;
    }
    // The comparison is case-sensitive, so lesson.VIDOMA.TOML is refused too.
    if (!request.output.endsWith(u".vidoma.toml"_s)) {
        result.status = 1;
        result.errors = u"vidoma: the lesson file's name must end in .vidoma.toml (not '%1')\n"_s.arg(request.output);
        return result;
    }
    import::Options options;
    options.from = request.from;
    options.to = request.to;
    import::LessonBuilder builder;
    // Noted rather than returned at once, so that the remaining files are still read and reported
    // in the same run.
    bool unreadable = false;
    for (const QString &file : request.files) {
        QFile in(file);
        if (QFileInfo(file).isDir() || !in.open(QIODevice::ReadOnly)) {
            unreadable = true;
            const QString reason = QFileInfo(file).isDir() ? u"it is a folder"_s : in.errorString();
            result.errors += u"vidoma: %1: cannot be read: %2\n"_s.arg(file, reason);
            builder.addUnreadable(file, u"cannot be read: %1"_s.arg(reason));
            continue;
        }
        // One byte beyond the bound tells a file that is too large without reading all of it.
        const QByteArray data = in.read(import::maxInputBytes + 1);
        // A read that breaks off part-way can still return bytes, so the error state is what tells
        // it from a short file.
        if (in.error() != QFileDevice::NoError) {
            unreadable = true;
            result.errors += u"vidoma: %1: cannot be read: %2\n"_s.arg(file, in.errorString());
            builder.addUnreadable(file, u"cannot be read: %1"_s.arg(in.errorString()));
            continue;
        }
        builder.add(file, import::readAny(data, QFileInfo(file).fileName(), options));
    }
    result.output = builder.report().toText();
    // Tested before the count of imported questions: one unreadable file among three gives status
    // 2 and no lesson file, however much the other two yielded.
    if (unreadable) {
        result.status = 2;
        result.errors += u"vidoma: %1 was not written\n"_s.arg(request.output);
        return result;
    }
    if (builder.report().imported() == 0) {
        result.status = 1;
        result.errors += u"vidoma: nothing could be imported; %1 was not written\n"_s.arg(request.output);
        return result;
    }
    const lesson::Lesson made = builder.lesson();
    const QByteArray bytes = lesson::write(made);
    // What is written must open: checked as the program would read it, before it is written.
    const QFileInfo out(request.output);
    const lesson::ReadResult check = lesson::read(bytes, out.fileName(), out.absolutePath());
    if (!check.ok()) {
        result.status = 1;
        for (const QString &m : check.messages())
            result.errors += u"vidoma: the imported lesson would not open: %1\n"_s.arg(m);
        result.errors += u"vidoma: %1 was not written\n"_s.arg(request.output);
        return result;
    }
    QSaveFile save(request.output);
    // QSaveFile writes to a temporary file and replaces the target in commit(), so a failure here
    // leaves an existing lesson file whole.
    if (!save.open(QIODevice::WriteOnly) || save.write(bytes) != bytes.size() || !save.commit()) {
        result.status = 2;
        result.errors += u"vidoma: %1 cannot be written: %2\n"_s.arg(request.output, save.errorString());
        return result;
    }
    const qsizetype n = made.exercises.size();
    result.output += u"%1: written (%2 %3)\n"_s.arg(request.output).arg(n).arg(n == 1 ? u"exercise"_s : u"exercises"_s);
    return result;
}

} // namespace importcommand
