// Opening a file the learner or teacher names as a lesson: a lesson file read and checked,
// or a teacher's exercise file of another program imported on the fly.
#pragma once

#include "content/lesson.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>

namespace lessonfiles {

struct Opened {
    // None when the file cannot be opened; the lesson that is open then stays.
    std::optional<lesson::Lesson> lesson;
    // "FILE:LINE:COLUMN: error: MESSAGE" for a lesson file, the reasons for a file that
    // cannot be read or imported.
    QStringList errors;
    // An imported file's report of every question, given when any was skipped.
    QString skippedReport;
};

// Pictures come back with their paths joined to the lesson's folder, so that a window finds
// them wherever the program was started.
Opened open(const QString &path);

// What the file dialog offers: lesson files, then the formats imported on the fly.
QString dialogFilter();

} // namespace lessonfiles

// Asks for a file to open; behind an interface so that tests never wait on a dialog.
class LessonFilePicker {
public:
    virtual ~LessonFilePicker() = default;
    // Empty when nothing was chosen.
    virtual QString chooseLessonFile(QWidget *parent, const QString &title, const QString &filter) = 0;
};

// The toolkit's file dialog.
class FileDialogPicker final : public LessonFilePicker {
public:
    QString chooseLessonFile(QWidget *parent, const QString &title, const QString &filter) override;
};
