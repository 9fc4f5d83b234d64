// The rows of the menus and go-to rows for the lesson that is open: the built-in lesson's
// own rows with the texts its file gives, or one row per exercise of a lesson file.
#pragma once

#include "content/catalogue.h"
#include "content/lesson.h"

#include <QByteArray>

#include <deque>
#include <span>
#include <vector>

class LessonCatalogue {
public:
    // The built-in rows, their headings taken from the built-in lesson as its file was read.
    static LessonCatalogue builtIn(const lesson::Lesson &loaded);
    // A lesson file's exercises in its order, keyed Exercise{0}, Exercise{1}...: the key is
    // the exercise's index in the lesson.
    static LessonCatalogue of(const lesson::Lesson &file);

    LessonCatalogue() = default;
    // The rows point into the texts they own: moved, never copied.
    LessonCatalogue(const LessonCatalogue &) = delete;
    LessonCatalogue &operator=(const LessonCatalogue &) = delete;
    LessonCatalogue(LessonCatalogue &&) = default;
    LessonCatalogue &operator=(LessonCatalogue &&) = default;

    std::span<const CatalogueEntry> entries() const { return m_rows; }

private:
    const char *keep(const QString &text);

    std::deque<QByteArray> m_texts; // each row's strings; a deque never moves its elements
    std::vector<CatalogueEntry> m_rows;
};
