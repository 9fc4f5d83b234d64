/*
 * Runs each named lesson file through the lesson reader, prints one ok line or the reader's
 * messages for it, and folds the outcomes into one exit status. A bad file does not end the loop,
 * so one run reports on all of them.
 */
#include "app/checkcommand.h"

#include "content/lessonreader.h"

namespace {

void print(std::FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}

} // namespace

int checkLessonFiles(const QStringList &files, std::FILE *out, std::FILE *errors)
{
    if (files.isEmpty()) {
        print(errors, QStringLiteral("vidoma: --check needs the lesson files to check, as in: vidoma --check lesson.vidoma.toml\n"));
        return 1;
    }
    int status = 0;
    for (const QString &file : files) {
        const lesson::ReadResult result = lesson::readFile(file);
        if (result.ok()) {
            const qsizetype n = result.lesson->exercises.size();
            print(out, QStringLiteral("%1: ok (%2 %3)\n").arg(file).arg(n).arg(n == 1 ? QStringLiteral("exercise") : QStringLiteral("exercises")));
        } else {
            for (const QString &message : result.messages())
                print(errors, message + QLatin1Char('\n'));
            // Set here and not cleared again: a good, a bad and a good file still give 1.
            status = 1;
        }
    }
    std::fflush(out);
    std::fflush(errors);
    return status;
}
