// The lesson's exercises, one row each: everything the menus, the go-to rows, the help and
// the application need to know of an exercise, in the order they are offered.
#pragma once

#include "content/exercises.h"

#include <QString>

#include <array>
#include <span>

// The kinds of window that show an exercise; a kind shows any exercise whose content it reads.
enum class ExerciseKind { Sentences, Conjugation, GapFill };

struct CatalogueEntry {
    Exercise key;
    const char *id;          // "2a": how the command line, tools and tests name it
    const char *windowName;  // the window that shows it
    const char *goToCaption; // its button in the go-to rows
    const char *spokenName;  // "2/a": what a screen reader calls it
    const char *heading;     // the main menu's texts beside its button, exactly as shown
    const char *subHeading;
    // The help box's paragraphs; an empty one is a blank line, a null one ends the list.
    std::array<const char *, 4> help;
    const char *content; // what its kind finds its content by
    ExerciseKind kind;
};

namespace catalogue {

std::span<const CatalogueEntry> entries();
const CatalogueEntry &entry(Exercise key);
// Null when no exercise has that id.
const CatalogueEntry *find(const QString &id);
// The help box's text, its lines ended as the program ends them.
QString helpText(const CatalogueEntry &entry, const QString &crLf);

} // namespace catalogue
