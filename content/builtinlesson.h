// The program's own lesson as a lesson file, shipped with its pictures among the program's
// resources and read at start-up like any lesson (builtincontent.h).
#pragma once

#include "content/lesson.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace builtinlesson {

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
