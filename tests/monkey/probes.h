// What the monkey reads of the exercise windows: the counters its checks compare, the answers
// it types when it works through an exercise, and which buttons leave a window. Read through
// the windows' public accessors and their controls' names, as any outside tool would; the
// only file of the monkey that knows the windows' classes.
#pragma once

#include "kinds/gaprules.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class QAbstractButton;
class QLineEdit;
class QWidget;

namespace probes {

struct GapFill {
    int rightCount = 0;
    int currentGap = 0;
    QList<QLineEdit *> gaps;
    gaprules::GapRules rules{QString()}; // what the window's gaps accept
    QList<QStringList> accepted; // per gap, the different answers that count as right
    QLineEdit *stem = nullptr;   // the stem field, if the window has one
    int stemGap = -1;            // the gap checked together with the stem field
    QString stemNeeded;          // what the stem field must read for that gap
    QAbstractButton *start = nullptr;
    QAbstractButton *next = nullptr;
};
std::optional<GapFill> gapFill(QWidget *window);

struct Sentences {
    QString expected;    // the model sentence of the item on show; empty if none is told apart
    QAbstractButton *start = nullptr;
    QAbstractButton *next = nullptr;
    QLineEdit *answer = nullptr;
};
std::optional<Sentences> sentences(QWidget *window);

struct Conjugation {
    int itemNo = 0;
    int solvedCount = 0;
    int emptiedSlots = 0; // items marked solved by right answers in this run
    int slotCount = 0;
    QString accepted;     // the word the stem box and the gap box must make together
    QString solvedList;   // the list of solved forms on show
    QLineEdit *stem = nullptr;
    QWidget *gap = nullptr;
    QAbstractButton *start = nullptr;
};
std::optional<Conjugation> conjugation(QWidget *window);

// The button whose caption turns to Restart when a run is over, for each exercise window.
QAbstractButton *startButton(QWidget *window);

// Buttons that leave the window or reset its run: go-to, mode, Close, End, the menu's
// exercise buttons.
bool leavesWindow(QWidget *window, const QWidget *control);

} // namespace probes
