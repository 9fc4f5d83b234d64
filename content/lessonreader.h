// Reading a lesson file: every rule of the lesson format, with each fault reported where it
// was written, in words a teacher can act on. A file with any fault gives no lesson at all.
#pragma once

#include "content/lesson.h"

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace lesson {

// What a lesson file may hold at most; each is checked before the memory it bounds is taken.
namespace limits {
inline constexpr qsizetype fileBytes = 1024 * 1024;
inline constexpr int exercises = 50;
inline constexpr int gapsOrItems = 300;     // per exercise
inline constexpr int answerCharacters = 200; // code points, as a teacher counts them
inline constexpr qint64 PictureBytes = 8 * 1024 * 1024;
inline constexpr int pictureSide = 4096;
} // namespace limits

// One fault: line and column count from 1 (characters, not bytes); 0 when the fault is the
// file's as a whole (it cannot be read, it is too large).
struct Error {
    int line = 0;
    int column = 0;
    QString message{};

    friend bool operator==(const Error &, const Error &) = default;
};

struct ReadResult {
    QString file{}; // as the teacher named it, for the messages
    std::optional<Lesson> lesson{};
    QList<Error> errors{}; // in the order of the file

    bool ok() const { return lesson.has_value(); }
    // "FILE:LINE:COLUMN: error: MESSAGE", one per fault.
    QStringList messages() const;
};

// How far pictures are checked: the built-in lesson's own resources are known to decode.
enum class PictureCheck { Decode, Exists };

// bytes: the file's content; fileName: how the messages name it; folder: where its pictures
// are looked for (a resource folder such as ":/lesson" too).
ReadResult read(QByteArrayView bytes, const QString &fileName, const QString &folder,
                PictureCheck pictures = PictureCheck::Decode);

// Reads at most the limit of a file from disk; the pictures are looked for beside it.
ReadResult readFile(const QString &path, PictureCheck pictures = PictureCheck::Decode);

QString formatted(const QString &fileName, const Error &error);

} // namespace lesson
