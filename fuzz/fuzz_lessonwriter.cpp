// A lesson file the reader accepts, written out again, reads as the same lesson, and writing
// that gives the same text: nothing a lesson can hold is lost or changed by the writer.
// The pictures are looked for among the program's own resources, where the built-in lesson's are.
#include "property.h"

#include "content/builtinlesson.h"
#include "content/lessonreader.h"
#include "content/lessonwriter.h"

#include <cstddef>
#include <cstdint>

using fuzzcheck::require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString name = QStringLiteral("fuzz.vidoma.toml");
    const lesson::ReadResult first = lesson::read(bytes, name, builtinlesson::folder(), lesson::PictureCheck::Exists);
    if (!first.ok())
        return 0;
    const QByteArray written = lesson::write(*first.lesson);
    const lesson::ReadResult again = lesson::read(written, name, builtinlesson::folder(), lesson::PictureCheck::Exists);
    require(again.ok(), "a written lesson reads without errors",
            {QString::fromUtf8(written), again.messages().join(QLatin1Char('\n'))});
    require(*again.lesson == *first.lesson, "a written lesson reads as the same lesson", {QString::fromUtf8(written)});
    require(lesson::write(*again.lesson) == written, "writing what was read back gives the same text",
            {QString::fromUtf8(written)});
    return 0;
}
