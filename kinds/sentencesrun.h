// A run of the picture-sentence exercise without its window: which pictures are drawn, in
// what order, which are still to come, how an answer is corrected and judged, and the tally.
#pragma once

#include "core/diagnosis.h"
#include "kinds/sentencerules.h"

#include <QString>
#include <QStringList>

#include <QList>

#include <span>

class RandomSource;

namespace sentencesrun {

// The texts an answer box holds after each correction of an answer, in the order the
// learner sees them, with the warnings due on the way.
struct Corrections {
    QString read;     // what the learner cannot see taken out, the text composed
    QString squeezed; // every run of blanks one space
    sentencerules::Corrected capital;
    sentencerules::Corrected stop;
    QString answer; // what is compared: the last correction, trimmed
};

// boxText is what the box holds, limit the most it can hold: a correction that makes the
// text longer is cut there, as the box cuts it, before the next one is made.
Corrections correct(const QString &boxText, int limit);

class Run {
public:
    enum class Outcome { Wrong, Next, Done };

    // items: the exercise's, the first asks of which a run goes through until it is extended.
    Run(RandomSource &random, std::span<const sentencerules::Item> items, int asks = 6);

    // Between runs only: the next run goes through all the items, not the first six.
    bool extend();
    // 0: items 0 to 5; 1 (extended): every item.
    int PlusMode() const { return m_plusMode; }

    // Draws the first item.
    void start();
    bool running() const { return m_running; }
    // The item on show; 0 before the first draw and after a run.
    int ItemNo() const { return m_itemNo; }
    // The items drawn in this run, the one on show included.
    int DrawnCount() const { return m_drawnCount; }
    // Whether each item is still to be drawn in this run.
    const QList<bool> &Marks() const { return m_marks; }
    // How many items a run has, now or when the next one starts.
    int count() const { return hi() + 1; }
    const sentencerules::Item &current() const { return m_items[std::size_t(m_itemNo)]; }
    // Draws now the item a right answer will show, so that its picture can be made ready
    // while the learner types; nothing but a right answer changes the marks the draw depends
    // on, so the same numbers give the same item as drawing it then. Does nothing when that
    // item is drawn already, or when a right answer ends the run.
    void drawAhead();
    // That item once drawn ahead, else -1. It takes no part in the run until the right answer:
    // Marks, DrawnCount and ItemNo stay as they are.
    int upcoming() const { return m_upcoming; }

    // Judges a corrected answer to the current item. Right draws the next one, or ends the
    // run when none is left: the run is then over and no longer extended.
    Outcome answer(const QString &corrected);
    void solutionShown() { m_tally.solutionShown(m_itemNo); }
    // The completion text of the run that ended last.
    const QString &summary() const { return m_summary; }

private:
    int hi() const;
    void FirstItem(int lo, int hi);
    void NextItem(int lo, int hi);
    int DrawNew(int lo, int hi);

    RandomSource &m_random;
    std::span<const sentencerules::Item> m_items;
    int m_asks = 6;
    int m_plusMode = 0;
    bool m_running = false;
    int m_itemNo = 0;
    int m_drawnCount = 0;
    int m_upcoming = -1;
    QList<bool> m_marks;
    diagnosis::RunTally m_tally;
    QString m_summary;
};

} // namespace sentencesrun
