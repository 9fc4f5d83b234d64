// A lesson written out as a lesson file (format 1): what the reader reads back as the same
// lesson, laid out for a teacher to read and edit.
#pragma once

#include "content/lesson.h"

#include <QByteArray>
#include <QString>

namespace lesson {

// The file's UTF-8 text. Defaults are left out; a gap-fill text is written as paragraphs
// separated by blank lines, its long lines broken at blanks. Places are not written.
QByteArray write(const Lesson &lesson);

// A gap-fill exercise's text as the file's text key holds it, the marks of gaps and stems
// and the characters that stand for themselves escaped, without the line breaks.
QString gapFillText(const GapFill &gapFill);

} // namespace lesson
