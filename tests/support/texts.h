// The program's own texts that the tests expect, written out once here rather than taken
// from the code under test: a text changed by mistake in the program then fails the tests.
#pragma once

#include <QString>
#include <QStringList>

namespace texts {

// Messages.
inline const QString wrong = QStringLiteral("Sorry, it's wrong. Try again. Pay attention to the spelling too.");
inline const QString done = QStringLiteral(
    "This exercise has been accomplished. If you want to restart it, click on the \"Restart\" button.");
inline const QString completed = QStringLiteral(
    "You have completed the exercise. If you want to restart it, click the \"Restart\" button.");
inline const QString capitals = QStringLiteral("Attention to capital letters!");
inline const QString fullStop = QStringLiteral("Do not forget to use a full stop at the end of the sentence.");
inline const QString keyTable =
    QStringLiteral("á  ( ' );  é ( ; );  í ( ` );  ó ( = );  ö ( 0 );  ő ( [ );  ú ( ] );  ü ( - );  ű ( \\ )");
inline const QString menuHelp = QStringLiteral(
    "Select the exercise you want to work with by clicking on its number. (All of them correspond to "
    "those in the part D of  \"Zumirka\".)");

// What a Solution box starts with, before the answer.
inline const QString solutionIs = QStringLiteral("The correct solution is: ");
inline const QString postpositionIs = QStringLiteral("The correct postposition is: ");
inline const QString formIs = QStringLiteral("The correct form is: ");

// The paragraphs of the exercise windows' help texts.
inline const QString helpStart =
    QStringLiteral("Click the \"Start\" button and put your solution. Then press the \"Enter\" key. Go on.");
inline const QString helpPicture = QStringLiteral("Click on the picture to see the nouns you have to use in the sentence.");
inline const QString helpChar = QStringLiteral(
    "If you want to see how to type the special Hungarian characters (á, é etc.) on an English keyboard, "
    "click the \"Char\" button. If you want that information to desappear, click again.");
inline const QString helpOneGap = QStringLiteral(
    "Click the \"Start\" button and put your solution in the gap. Then press the \"Enter\" key. Go on.");
inline const QString helpAnyGap = QStringLiteral(
    "Click the \"Start\" button and put your solution in any of the gaps. Then press the \"Enter\" key. Go on.");

// Captions and titles: the base caption, before an exercise window appends its number.
inline const QString title = QStringLiteral("  Vidoma!  ---  2. lecke:");
inline const QString howToTitle = QStringLiteral("     How to ...");
inline const QString aboutCaption = QStringLiteral("  About Vidoma!");
inline const QString aboutTitle = QStringLiteral("About Vidoma!");
inline const QString backgroundCaption = QStringLiteral("   V I D O M A  !");

// Buttons.
inline const QString start = QStringLiteral("&Start");
inline const QString restart = QStringLiteral("&Restart");
inline const QString next = QStringLiteral("&Next");
inline const QString close = QStringLiteral("&Close");
inline const QString charButton = QStringLiteral("Cha&r");
inline const QString plus = QStringLiteral("&Plus");
// The Solution buttons differ in their access key: O in exercises 2 and 3, L in 1 and 4.
inline const QString solutionO = QStringLiteral("S&olution");
inline const QString solutionL = QStringLiteral("So&lution");
inline const QString end = QStringLiteral("&End");
inline const QString goTo = QStringLiteral("Go to exercise:");
// The go-to row from left to right: 1, 2/a, 2/b, 3, 4.
inline const QStringList goToButtons{QStringLiteral("&1"), QStringLiteral("2&a"), QStringLiteral("2&b"),
                                     QStringLiteral("&3"), QStringLiteral("&4")};

// Menus.
inline const QString lessonMenu = QStringLiteral("&Lesson");
inline const QString openLesson = QStringLiteral("&Open lesson...");
inline const QString builtInLesson = QStringLiteral("&Built-in lesson");
inline const QString options = QStringLiteral("&Options");
// OnTop's access key: O in exercise 1 and the main menu, T in the other windows.
inline const QString onTopO = QStringLiteral("&OnTop");
inline const QString onTopT = QStringLiteral("On&Top");
inline const QString howTo = QStringLiteral("&How to...");
inline const QString menuHowTo = QStringLiteral("&How to ...");
inline const QString about = QStringLiteral("&About");
inline const QString menuAbout = QStringLiteral("&About...");

// Headings.
inline const QString extended = QStringLiteral("(Extended)");
inline const QString heading1 = QStringLiteral("1. Make sentences:");
inline const QString heading2a = QStringLiteral("2/a.  Put in the correct suffixes:");
// After the window's own 2/a button: one blank less.
inline const QString heading2aAfterSwitch = QStringLiteral("2/a. Put in the correct suffixes:");
inline const QString heading2b = QStringLiteral("2/b. Put in the correct suffixes:");
inline const QString heading3 = QStringLiteral("3. Put in the right adverbs or postpositions.");
inline const QString heading4 = QStringLiteral("4. Put in the right suffixes.");

} // namespace texts
