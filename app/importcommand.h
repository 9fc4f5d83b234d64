// `vidoma --import FILE... -o OUT.vidoma.toml [--from LANG --to LANG]`: teachers' exercise
// files of other programs made into one lesson file, with a report of what became of each
// question; no window.
#pragma once

#include <QString>
#include <QStringList>

namespace importcommand {

struct Request {
    QStringList files{};
    QString output{};
    QString from{};
    QString to{};
};

struct Result {
    // 0 when anything was imported (and written), 1 when nothing could be, 2 when a file could
    // not be read at all (then nothing is written).
    int status = 0;
    QString output{}; // the report, for standard output
    QString errors{}; // for standard error, each line ended
};

Result run(const Request &request);

} // namespace importcommand
