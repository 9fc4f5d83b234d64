// The window of exercise 1: the learner writes one sentence that says where things are in
// the picture on show, for 6 pictures or, after Plus, for all 17.
#pragma once

#include "kinds/sentencerules.h"
#include "kinds/sentencesrun.h"
#include "ui/frame/exerciseframe.h"

#include <QList>
#include <QPixmap>
#include <QString>
#include <QTimer>

#include <optional>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class ReadyImage;

// A lesson's sentences exercise in place of the built-in exercise 1: its items, each picture
// a file of the lesson's folder, how many a normal run asks, its texts.
struct SentencesDesign {
    const FrameDesign &frame;
    std::span<const sentencerules::Item> items{}; // each picture a path on disk
    int asks = 6;
    QString heading{};  // "1. Make sentences about the pictures."
    QString caption{};  // after the title: " 1."
    QString solution{}; // before the model sentence that Solution shows
    Exercise own{};     // its key in the go-to row
};

class v02d1 : public ExerciseFrame {
    Q_OBJECT
public:
    // The built-in exercise 1: items as its lesson gives them, which outlive the window, each
    // shown by the program's own picture of its number; exercises: the go-to row's.
    v02d1(Host &app, std::span<const sentencerules::Item> items, int asks, std::span<const CatalogueEntry> exercises);
    // A lesson's exercise, which outlives the window.
    v02d1(Host &app, const SentencesDesign &lessonExercise, std::span<const CatalogueEntry> exercises);
    static const FrameDesign &builtInFrame();

    // The largest picture a lesson's file may give, in bytes of decoded image; a picture above
    // it is not shown (the reader has refused any larger file already).
    static constexpr int pictureAllocationMiB = 4096 * 4096 * 4 / (1024 * 1024);

private:
    v02d1(Host &app, const FrameDesign &frame, std::span<const sentencerules::Item> items, int asks,
          std::span<const CatalogueEntry> exercises, const SentencesDesign *lessonExercise);

    std::span<const sentencerules::Item> m_items;
    const SentencesDesign *m_lesson = nullptr; // null for the built-in exercise 1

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
    QList<QLabel *> Image2;

    // Picture i of the store, read and stretched for Image1 when it is asked for, kept there
    // until another one is.
    QPixmap storedPicture(int item) const;
    // Picture item as read: a lesson's from its folder, scaled into the picture box.
    QPixmap readPicture(int item) const;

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
