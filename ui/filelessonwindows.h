// The windows of a lesson opened from a file: each exercise in the window of its kind, with
// the built-in windows' frame, controls, checks and accessibility, laid out from what the
// file holds instead of a fixed table.
#pragma once

#include "content/catalogue.h"
#include "content/lesson.h"

#include <span>

class ExerciseFrame;
class Host;

// The window of the lesson's exercise at exerciseIndex, its go-to row offering the rows of
// the lesson's catalogue (LessonCatalogue::of), which outlive the window. Each picture's
// path is taken as the lesson gives it (lessoncontent::joinPictures joins them to the
// lesson's folder). Null for an index outside the lesson or an exercise with nothing to
// ask. The window keeps what it needs of the lesson; the lesson may go once it is made.
ExerciseFrame *makeFileExercise(Host &host, const lesson::Lesson &lesson, int exerciseIndex,
                                std::span<const CatalogueEntry> rows);
