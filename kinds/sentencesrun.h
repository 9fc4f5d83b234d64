// A run of the picture-sentence exercise without its window: which pictures are drawn, in
// what order, which are still to come, how an answer is corrected and judged, and the tally.
#pragma once

#include "core/diagnosis.h"
#include "kinds/sentencerules.h"

#include <QString>
#include <QStringList>

#include <array>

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

    explicit Run(RandomSource &random) : m_random(random) {}

    // Between runs only: the next run goes through all the items, not the first six.
    bool extend();
    bool extended() const { return m_extended; }

    // Draws the first item.
    void start();
    bool running() const { return m_running; }
    int item() const { return m_item; }
    int drawnCount() const { return m_drawnCount; }
    // How many items a run has, now or when the next one starts.
    int count() const { return last() + 1; }
    bool toBeDrawn(int item) const { return m_toBeDrawn[std::size_t(item)]; }
    const sentencerules::Item &current() const { return sentencerules::items()[std::size_t(m_item)]; }

    // Judges a corrected answer to the current item. Right draws the next one, or ends the
    // run when none is left: the run is then over and no longer extended.
    Outcome answer(const QString &corrected);
    void solutionShown() { m_tally.solutionShown(m_item); }
    // The completion text of the run that ended last.
    const QString &summary() const { return m_summary; }

private:
    int last() const { return m_extended ? sentencerules::ItemCount - 1 : 5; }
    void draw();

    RandomSource &m_random;
    bool m_extended = false;
    bool m_running = false;
    int m_item = 0;
    int m_drawnCount = 0;
    std::array<bool, sentencerules::ItemCount> m_toBeDrawn{};
    diagnosis::RunTally m_tally;
    QString m_summary;
};

} // namespace sentencesrun
