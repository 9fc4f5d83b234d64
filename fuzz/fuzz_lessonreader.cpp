// Reading a lesson file from any bytes: it never crashes or hangs; every fault it reports
// points inside the file; a lesson it accepts keeps the format's limits and its gap numbers;
// and that lesson written out and read again is the same lesson.
#include "property.h"

#include "content/lessonreader.h"
#include "content/lessonwriter.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <string_view>
#include <vector>

using fuzzcheck::require;

namespace {

// A lesson folder with one picture, so that pictures the input names can be found.
const QString &folder()
{
    // One folder serves all inputs of the run. It is static because the path must stay valid
    // between calls, and it is removed when the program exits normally.
    static QTemporaryDir dir;
    // The picture is drawn once, on the first call. The subfolder is made first, because saving an
    // image does not create folders.
    static const bool drawn = [] {
        QImage image(6, 4, QImage::Format_RGB32);
        image.fill(Qt::darkBlue);
        return QDir().mkpath(dir.filePath(QStringLiteral("pictures")))
            && image.save(dir.filePath(QStringLiteral("pictures/p.png")), "PNG");
    }();
    require(drawn, "the lesson folder of the fuzzer is made");
    static const QString path = dir.path();
    return path;
}

// The characters of each line, its line break included, as the messages count them.
std::vector<int> lineLengths(std::string_view bytes)
{
    std::vector<int> lengths{0};
    for (const char c : bytes) {
        // UTF-8 continuation bytes have the top bits 10 and are not counted, so é, which takes two
        // bytes, counts as one character. "aé\nb" gives the lengths 3 and 1.
        if ((uchar(c) & 0xC0) != 0x80)
            ++lengths.back();
        // The break has already been counted in the line it ends. A file that ends in a break
        // therefore has one more line, of length 0.
        if (c == '\n')
            lengths.push_back(0);
    }
    return lengths;
}

void checkPlaces(std::string_view bytes, const lesson::ReadResult &result)
{
    const std::vector<int> lengths = lineLengths(bytes);
    for (const lesson::Error &e : result.errors) {
        const QString where = QStringLiteral("%1:%2").arg(e.line).arg(e.column);
        require(!e.message.isEmpty(), "every fault says what it is", {where});
        require(e.line >= 1 && e.line <= int(lengths.size()), "a fault's line is a line of the file", {where, e.message});
        // The line was checked just above, so this lookup stays inside the list.
        const int length = lengths.at(size_t(e.line - 1));
        require(e.column >= 1 && e.column <= std::max(1, length), "a fault's column is inside its line", {where, e.message});
    }
}

// The limits of all three kinds of content are checked in every exercise, whatever its kind.
void checkLesson(const lesson::Lesson &l)
{
    require(!l.exercises.isEmpty() && l.exercises.size() <= lesson::limits::exercises, "a lesson has 1 to 50 exercises");
    for (const lesson::Exercise &e : l.exercises) {
        const lesson::GapFill &g = e.gapFill;
        require(g.gaps.size() <= lesson::limits::gapsOrItems, "a text has at most 300 gaps", {e.id});
        require(e.conjugation.items.size() <= lesson::limits::gapsOrItems, "an exercise has at most 300 items", {e.id});
        require(e.sentences.items.size() <= lesson::limits::gapsOrItems, "an exercise has at most 300 items", {e.id});
        // Each gap once, in reading order from 0.
        int next = 0;
        for (const QList<lesson::Piece> &paragraph : g.paragraphs) {
            require(!paragraph.isEmpty(), "a paragraph is not empty", {e.id});
            for (const lesson::Piece &piece : paragraph) {
                // The increment is safe inside the call because require is a function, whose
                // arguments are always evaluated. In a macro such as assert it could vanish from a
                // release build.
                if (piece.isGap())
                    require(piece.gap == next++, "gaps are numbered in reading order from 0", {e.id});
                else
                    require(!piece.text.isEmpty(), "a text piece is not empty", {e.id});
            }
        }
        // The count reached in the text must equal the list's size, so a gap that is listed but
        // has no place in any paragraph is caught.
        require(next == g.gaps.size(), "every gap is in the text", {e.id});
        for (const lesson::Gap &gap : g.gaps) {
            require(!gap.answers.isEmpty(), "a gap has an answer", {e.id});
            // Code points are counted, not UTF-16 units, so a character beyond the first plane
            // counts once. An empty answer passes, since a gap may be meant to stay empty.
            for (const QString &a : gap.answers)
                require(a.toUcs4().size() <= lesson::limits::answerCharacters, "an answer has at most 200 characters", {a});
        }
        for (const lesson::ConjugationItem &item : e.conjugation.items)
            require(!item.answer.isEmpty() && item.answer.toUcs4().size() <= lesson::limits::answerCharacters,
                    "an item's answer has 1 to 200 characters", {item.answer});
        for (const lesson::SentenceItem &item : e.sentences.items)
            require(!item.answers.isEmpty(), "a sentence item has an answer", {item.description});
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The length is carried along because the fuzzer's bytes have no terminating zero and may hold
    // zeros inside. Both views look at the same bytes without copying them.
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const QByteArrayView view(bytes.data(), qsizetype(bytes.size()));
    const lesson::ReadResult result = lesson::read(view, QStringLiteral("f.vidoma.toml"), folder());
    require(result.ok() == result.errors.isEmpty(), "a lesson is given exactly when there is no fault");
    // The places are checked before the early return, because a result with faults has no lesson
    // and would not get any further.
    checkPlaces(bytes, result);
    if (!result.ok())
        return 0;
    checkLesson(*result.lesson);
    // The lesson is read back with the same folder, so that a picture found the first time can be
    // found again.
    const QByteArray written = lesson::write(*result.lesson);
    const lesson::ReadResult again = lesson::read(written, QStringLiteral("written.vidoma.toml"), folder());
    if (!again.ok()) {
        // The messages are gathered only on failure, to print the reader's faults beside the text
        // it refused.
        const QStringList messages = again.messages();
        require(false, "a written lesson is read again", {QString::fromUtf8(written), messages.join(u'\n')});
    }
    // The lessons are compared, not their texts, so the writer may lay the file out differently
    // from the input.
    require(*again.lesson == *result.lesson, "a lesson written and read again is the same lesson",
            {QString::fromUtf8(view.toByteArray()), QString::fromUtf8(written)});
    return 0;
}
