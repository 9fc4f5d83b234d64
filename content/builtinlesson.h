// The program's own lesson as a lesson: made from the tables the built-in exercises are
// checked by, and shipped as a lesson file with its pictures among the program's resources.
//
// What the built-in exercises know beyond what a lesson file can say stays in their tables:
// the twins of exercise 3 that Solution does not name ("fenn" beside "fent"), exercise 4's
// diagnosis of each gap and its colour groups, the word "franciául" that its stem field and
// gap must make, which conjugation items let the stem itself be changed, the windows' fixed
// layouts, headings, help and go-to captions.
#pragma once

#include "content/lesson.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace builtinlesson {

// Made from the tables once.
const lesson::Lesson &lesson();

// The lesson file's name, and where it and its pictures are among the resources: the
// pictures' paths in the file are relative to its folder.
QString fileName();
QString folder();
QString filePath();

// The file as the program ships it.
QByteArray file();

// Every picture the lesson's exercises name, relative to its folder, each once, in order.
QStringList pictures(const lesson::Lesson &lesson);

} // namespace builtinlesson
