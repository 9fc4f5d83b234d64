// The windows of a lesson opened from a file: each exercise in the window of its kind, with
// the built-in windows' frame, controls, checks and accessibility, laid out from what the
// file holds instead of a fixed table.
#pragma once

#include "content/catalogue.h"
#include "content/lesson.h"

#include <QByteArray>
#include <QString>

#include <deque>
#include <span>
#include <vector>

class ExerciseFrame;
class Host;

// The rows that the menu and the go-to rows show for a lesson's exercises: exercise i of the
// lesson has the key Exercise{i}, its id as the go-to caption and its title and subtitle as
// the menu's texts. The rows' texts live as long as the object.
class LessonEntries {
public:
    explicit LessonEntries(const lesson::Lesson &lesson);
    LessonEntries(const LessonEntries &) = delete;
    LessonEntries &operator=(const LessonEntries &) = delete;

    std::span<const CatalogueEntry> entries() const { return m_entries; }

private:
    const char *kept(const QString &text);

    std::deque<QByteArray> m_texts;
    std::vector<CatalogueEntry> m_entries;
};

// The window of the lesson's exercise at exerciseIndex, its go-to row offering every exercise
// of the lesson by the keys of LessonEntries; folder is where the lesson's pictures are (the
// lesson file's folder). Null for an index outside the lesson or an exercise with nothing to
// ask. The window keeps what it needs of the lesson; the lesson may go once it is made.
ExerciseFrame *makeFileExercise(Host &host, const lesson::Lesson &lesson, int exerciseIndex,
                                const QString &folder = QString());
