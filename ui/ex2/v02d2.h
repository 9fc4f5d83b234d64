// The window of exercises 2/a and 2/b: the learner completes the present-tense form of a
// verb for the pronoun on show, written out (2/a) or as a picture (2/b).
#pragma once

#include "core/diagnosis.h"
#include "kinds/conjugation.h"
#include "kinds/conjugationrun.h"
#include "ui/frame/exerciseframe.h"

class MultiLineBox;
class QLabel;
class QLineEdit;
class QPushButton;

class v02d2 : public ExerciseFrame {
    Q_OBJECT
public:
    // exercises: the go-to row's, the whole catalogue but where a test gives its own.
    explicit v02d2(Host &app, std::span<const CatalogueEntry> exercises = catalogue::entries());

    void openedAs(Exercise exercise) override;

    // What the run has reached, for tests and tools that watch it.
    const conjugation::Run &run() const { return m_run; }
    int itemNo() const { return m_run.itemNo(); }
    int solvedCount() const { return m_run.solvedCount(); }

private:
    void Change(conjugation::Mode mode);
    void nevmas();
    void describeItem();

    void startClicked();
    void nextClicked();
    void solutionClicked();
    void mode2aClicked();
    void mode2bClicked();
    void focusStartAfterSwitch();

    void WrongAnswer(const QString &answer, int item, const QString &accepted);
    void RightAnswer(const QString &accepted, conjugation::Outcome outcome);
    void showItem();

    QPushButton *Command1;
    QPushButton *Command2;
    QPushButton *Command4;
    QPushButton *Command5; // the frame's "2&a", a mode button here
    QPushButton *Command6; // the frame's "2&b", a mode button here
    QLabel *Label2;
    QLabel *Label3;
    QLabel *Image1;
    QLabel *Label1;
    QLineEdit *Text1;
    MultiLineBox *Text2;

    conjugation::Run m_run;
};
