// The window of exercise 1: the learner writes one sentence that says where things are in
// the picture on show, for 6 pictures or, after Plus, for all 17.
#pragma once

#include "kinds/sentencerules.h"
#include "content/builtinsentences.h"
#include "kinds/sentencesrun.h"
#include "ui/frame/exerciseframe.h"

#include <QPixmap>
#include <QTimer>

#include <array>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class ReadyImage;

class v02d1 : public ExerciseFrame {
    Q_OBJECT
public:
    // exercises: the go-to row's, the whole catalogue but where a test gives its own.
    explicit v02d1(Host &app, std::span<const CatalogueEntry> exercises = catalogue::entries());

private:
    QPushButton *Comenzar;
    QPushButton *Solucion; // objectName "Solución"
    QPushButton *Modelo;
    QPushButton *Siguiente;
    QPushButton *Plusd1;
    QLabel *Label4;
    QLabel *Label5;
    QFrame *Picture1;
    ReadyImage *Image1;
    QLineEdit *Text1;
    QLabel *Label1;
    QLabel *Label2;
    std::array<QLabel *, builtin::SentenceItemCount> Image2;

    // Picture i of the store, read when it is asked for and kept there until another one is.
    QPixmap storedPicture(int item) const;

    // The run: what is drawn and still to come, the corrections and the tally.
    sentencesrun::Run m_run;
    // Fires once the window is idle after an item is shown: the picture a right answer will
    // show is then read and stretched, so that the check only swaps it in.
    QTimer m_prepare;
    void prepareUpcoming();

    void startClicked();
    void plusClicked();
    void exampleClicked();
    void solutionClicked();
    void nextClicked();
    void pictureClicked();

    void showItem();
    // Image1 gets picture item, or none for -1, and says what it shows.
    void showPicture(int item);
    void Change();
    void Squeeze(const sentencesrun::Corrections &corrected);
    void Upper(const sentencesrun::Corrections &corrected);
    void pontok(const sentencesrun::Corrections &corrected);
};
