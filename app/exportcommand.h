// `vidoma --export-builtin DIR`: the built-in lesson and its pictures written into a folder, as
// a starting point for a teacher's own lesson; no window.
#pragma once

#include <QString>

namespace exportcommand {

struct Result {
    int status = 0;   // 0 when everything was written
    QString output{}; // for standard output
    QString errors{}; // for standard error, each line ended
};

// Creates dir if need be. A file already there with the same content is left as it is, so
// that exporting twice is harmless; a different one, or a symbolic link where a file or a
// folder is to go, makes the export refuse before anything is written, so that a teacher's
// edits are never overwritten and nothing is written outside dir.
Result exportBuiltin(const QString &dir);

} // namespace exportcommand
