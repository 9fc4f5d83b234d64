// "vidoma --check FILE...": lesson files checked as the program would open them, without a
// window, for a teacher's terminal or a script.
#pragma once

#include <QStringList>

#include <cstdio>

// Prints each file's errors to errors, or "FILE: ok (N exercises)" to out; the exit status:
// 0 only when every file is ok.
int checkLessonFiles(const QStringList &files, std::FILE *out, std::FILE *errors);
