// One conjugation run: which items are left, the item on show, the draw, the
// mode and the tally; the window shows it and passes the learner's answers in.
#pragma once

#include "core/diagnosis.h"
#include "kinds/conjugation.h"

#include <QList>

#include <span>

class RandomSource;

namespace conjugation {

// The pronoun written out (the built-in lesson's 2/a) or shown as its picture (2/b).
enum class Mode { Words, Pictures };

enum class Outcome {
    Wrong, // the item stays on show
    Next,  // solved; another unsolved item is on show
    Done,  // the last item solved; the run is over and every item unsolved again
};

class Run {
public:
    explicit Run(std::span<const Item> items);

    // A window opened without a mode shows the pictures.
    Mode mode() const { return m_mode; }
    // Gives up the run in progress: nothing solved, item 0 on show, the tally kept.
    void switchMode(Mode mode);

    // Every item unsolved, a fresh tally, and the first item drawn from all of them.
    void start(RandomSource &random);
    // A right answer solves the item on show and draws the next one from those left.
    Outcome check(const QString &answer, RandomSource &random);
    void solutionShown() { m_tally.solutionShown(m_itemNo); }

    int itemNo() const { return m_itemNo; }
    int solvedCount() const { return m_solvedCount; }
    bool isSolved(int item) const { return m_solved[std::size_t(item)]; }
    QString accepted() const { return acceptedAnswer(m_items[std::size_t(m_itemNo)]); }
    QString summary() const { return m_tally.summary(itemCount(), diagnosis::Unit::Items); }
    int itemCount() const { return int(m_items.size()); }

private:
    void clearSolved();

    std::span<const Item> m_items;
    Mode m_mode = Mode::Pictures;
    int m_itemNo = 0;
    int m_solvedCount = 0;
    QList<bool> m_solved;
    // Wrong answers given, items whose solution was looked at.
    diagnosis::RunTally m_tally;
};

} // namespace conjugation
