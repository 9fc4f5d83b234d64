// The program's own texts that tests of several windows expect, written out once here
// rather than taken from the code under test.
#pragma once

#include <QString>

namespace texts {

inline const QString wrong = QStringLiteral("Sorry, it's wrong. Try again. Pay attention to the spelling too.");
inline const QString done = QStringLiteral(
    "This exercise has been accomplished. If you want to restart it, click on the \"Restart\" button.");
inline const QString completed = QStringLiteral(
    "You have completed the exercise. If you want to restart it, click the \"Restart\" button.");
inline const QString capitals = QStringLiteral("Attention to capital letters!");
inline const QString fullStop = QStringLiteral("Do not forget to use a full stop at the end of the sentence.");
inline const QString keyTable =
    QStringLiteral("á  ( ' );  é ( ; );  í ( ` );  ó ( = );  ö ( 0 );  ő ( [ );  ú ( ] );  ü ( - );  ű ( \\ )");

} // namespace texts
