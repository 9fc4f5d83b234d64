/*
 * Decides from a file's name and bytes whether to import it or to read it as a lesson, and returns
 * either a lesson or the reasons there is none. Content that is not marked as a lesson but is
 * recognised as an import format goes through imported; everything else goes to the lesson reader,
 * which is given the path and not the bytes already read. On both routes the lesson returned is
 * one the reader has accepted.
 */
#include "app/lessonfiles.h"

#include "content/lessoncontent.h"
#include "content/lessonreader.h"
#include "content/lessonwriter.h"
#include "import/importer.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace lessonfiles {

namespace {

// A lesson file's gaps are braces too, which would read as GIFT: its own first key tells it.
bool looksLikeLessonFile(const QString &path, const QByteArray &head)
{
    if (path.endsWith(u".toml"_s, Qt::CaseInsensitive))
        return true;
    // Multiline mode lets ^ match at the start of any line, so "vidoma = 1" is also found below
    // leading comments.
    static const QRegularExpression formatKey(u"^\\s*vidoma\\s*="_s, QRegularExpression::MultilineOption);
    return formatKey.match(QString::fromUtf8(head)).hasMatch();
}

Opened imported(const QString &path, const QByteArray &data)
{
    Opened result;
    const QFileInfo info(path);
    import::LessonBuilder builder;
    builder.add(info.fileName(), import::readAny(data, info.fileName(), {}));
    const import::Report &report = builder.report();
    if (report.imported() == 0) {
        result.errors << u"%1: nothing could be imported"_s.arg(info.fileName());
        for (const import::ReportLine &line : report.lines)
            result.errors << line.toString();
        return result;
    }
    // Read back as a lesson file would be: the windows get only what the reader accepts.
    const lesson::ReadResult check = lesson::read(lesson::write(builder.lesson()), info.fileName(), info.absolutePath());
    if (!check.ok()) {
        result.errors << u"%1: the imported lesson would not open:"_s.arg(info.fileName()) << check.messages();
        return result;
    }
    // The lesson kept is the one read back, not the builder's own.
    result.lesson = check.lesson;
    if (std::any_of(report.lines.cbegin(), report.lines.cend(),
                    [](const import::ReportLine &l) { return l.outcome == import::ReportLine::Outcome::Skipped; }))
        result.skippedReport = report.toText();
    return result;
}

} // namespace

Opened open(const QString &path)
{
    Opened result;
    QFile in(path);
    if (QFileInfo(path).isDir() || !in.open(QIODevice::ReadOnly)) {
        const QString reason = QFileInfo(path).isDir() ? u"it is a folder"_s : in.errorString();
        result.errors << u"%1: cannot be read: %2"_s.arg(path, reason);
        return result;
    }
    // One byte beyond the bound tells a file that is too large without reading all of it.
    const QByteArray data = in.read(import::maxInputBytes + 1);
    // The key is searched for in the first 4096 bytes only; if it stands further down in a file
    // not named .toml, detect alone decides.
    if (!looksLikeLessonFile(path, data.left(4096)) && import::detect(data, QFileInfo(path).fileName()) != import::Format::Unknown)
        return imported(path, data);
    // Data of an unknown format ends up here as well, so its errors are worded by the lesson
    // reader.
    const lesson::ReadResult read = lesson::readFile(path);
    if (!read.ok()) {
        result.errors = read.messages();
        return result;
    }
    result.lesson = read.lesson;
    // Must follow the ok() test, because the optional lesson is dereferenced.
    lessoncontent::joinPictures(*result.lesson, QFileInfo(path).absolutePath());
    return result;
}

QString dialogFilter()
{
    return u"Lessons (*.vidoma.toml);;"
           "Exercises of other programs (*.gift *.txt *.xml *.jcl *.h5p *.json *.kvtml);;"
           "All files (*)"_s;
}

} // namespace lessonfiles

QString FileDialogPicker::chooseLessonFile(QWidget *parent, const QString &title, const QString &filter)
{
    // Cancelling the dialog gives a null string, for which isEmpty() is true.
    return QFileDialog::getOpenFileName(parent, title, QString(), filter);
}
