// The gap-fill engine that exercises 3 and 4 run on: a text with gaps that are checked,
// locked and counted in turn, configured by one window's content table.
#pragma once

#include "frame/exerciseframe.h"

#include <QColor>
#include <QList>
#include <QRect>
#include <QStringList>

#include <span>

class QLabel;
class QLineEdit;
class QPushButton;

// The alignments of the texts' pieces: a single line at the top of its box.
inline constexpr Qt::Alignment PieceLeft = Qt::AlignLeft | Qt::AlignTop;
inline constexpr Qt::Alignment PieceCentre = Qt::AlignHCenter | Qt::AlignTop;
inline constexpr Qt::Alignment PieceRight = Qt::AlignRight | Qt::AlignTop;

// One fixed text piece (or heading) of the window.
struct TextPiece {
    enum Kind {
        Piece,      // white, thin border, "MS Serif" 12 bold
        Heading,    // transparent, no border, "Arial" 12 bold
        SubHeading, // the window's background, no border, "Arial" 12 bold
    };
    const char *name;
    QRect place;
    const char *text; // UTF-8, blanks exactly as shown
    Qt::Alignment alignment;
    Kind kind = Piece;
};

// The colours of one group of gaps; an invalid text colour leaves the style's own.
struct GapColours {
    QColor openBackground;
    QColor openText;
    QColor lockedBackground;
    QColor lockedText;
};

struct GapPlace {
    QRect place;
    Qt::Alignment alignment;
    int colours = 0; // index into GapFillDesign::colours
};

// Everything in which the gap-fill windows differ, apart from their answer lists.
struct GapFillDesign {
    const FrameDesign &frame;
    const char *solutionCaption;
    QRect nextPlace;
    const char *solutionPrefix;
    std::span<const TextPiece> pieces;
    std::span<const GapPlace> gaps;
    std::span<const GapColours> colours;
    // The gap that is checked together with a stem field in front of it; -1 for none.
    int stemGap = -1;
    const char *stemText = "";
    QRect stemPlace{};
    const char *stemAnswer = ""; // what stem and gap together must read
};

class GapFillWindow : public ExerciseFrame {
    Q_OBJECT
public:
    static const QString CompletedText;

    QPushButton *Command1; // Start/Restart
    QPushButton *Command2; // Next
    QPushButton *Command4; // Solution
    QList<QLineEdit *> Text1;
    QLineEdit *Text2 = nullptr; // the stem field of the special gap, if the window has one

    int CurrentGap = 0;
    int RightCount = 0;

    // Entry k of each list is an accepted answer of gap k; the windows that need fewer
    // lists leave the others empty.
    QStringList MainList;
    QStringList SecondList;
    QStringList ThirdList;

    int gapCount() const { return int(Text1.size()); }

protected:
    GapFillWindow(App &app, const GapFillDesign &design);

    void dodo();
    void Hiba();
    void Oke();

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void startClicked();
    void nextClicked();
    void solutionClicked();
    void gapGotFocus(int gap, Qt::FocusReason reason);
    void gapLostFocus(Qt::FocusReason reason);

    bool isRight(int gap) const;
    void setOpenLook(int gap);
    void setLockedLook(int gap);

    const GapFillDesign &m_design;
    QList<QLabel *> m_pieces;
    // A check runs to its end before another may start: the focus moves it makes itself
    // (Hiba's return, dodo) are not the learner leaving a gap.
    bool m_checking = false;
    // Disabling the focused gap makes the toolkit move the focus on by itself; that move is
    // not the learner's, and dodo alone chooses the next gap.
    bool m_locking = false;
};
