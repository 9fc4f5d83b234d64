// The run of one gap-fill text, without widgets: which gaps are locked, the gap being
// worked on, where dodo goes next, whether the text is done, and the tally of the run.
// The window shows this state and passes the learner's input to it.
#pragma once

#include "core/diagnosis.h"
#include "kinds/gaprules.h"

#include <QList>
#include <QString>

namespace gapfill {

class Run {
public:
    explicit Run(int gapCount);

    int gapCount() const { return int(m_locked.size()); }
    // A locked gap was answered right in this run; nothing else locks one.
    bool isLocked(int gap) const;
    int rightCount() const;
    bool isCompleted() const;

    // The gap being worked on: the last one to take the focus, or the one dodo moved on to.
    int currentGap() const { return m_current; }
    void setCurrentGap(int gap);

    // Once a run has been completed, Start reads Restart, and every later press of it
    // opens all gaps again and begins a new tally, also in the middle of a run.
    bool isRestartDue() const { return m_restartDue; }
    // Start or Restart pressed; whether the gaps were opened again.
    bool start();

    enum class Outcome {
        Ignored,   // the current gap is already locked: counted once, not checked again
        Wrong,     // counted in the tally; the gap stays open
        Right,     // the gap is locked; another is still open
        Completed, // the gap is locked, and it was the last open one
    };
    // The current gap checked by rules with what it and the stem field hold.
    Outcome check(const gaprules::GapRules &rules, const QString &answer, const QString &stem);

    // dodo's rule: the first open gap after the current one, round from the last gap to
    // the first, the current one not tried again; -1 when no other gap is open.
    int nextOpenGap() const;
    // The current gap becomes nextOpenGap(), where there is one.
    void moveToNextOpenGap();

    // Solution was looked at for the current gap.
    void solutionShown() { m_tally.solutionShown(m_current); }
    const diagnosis::RunTally &tally() const { return m_tally; }

private:
    QList<bool> m_locked;
    int m_current = 0;
    bool m_restartDue = false;
    diagnosis::RunTally m_tally;
};

} // namespace gapfill
