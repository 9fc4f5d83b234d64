// Names the kind of mistake in a wrong answer when it is one step, typical of Hungarian, from
// an accepted answer. It points at the learner's own word and never gives the answer away.
#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

namespace diagnosis {

enum class Kind {
    None,
    LookAlike,     // õ, ô or ö for ő; û or ü for ű
    VowelLength,   // a for á, ő for ö ...
    VowelHarmony,  // an ending's back vowels for front ones or the other way round
    Consonant,     // a single consonant for a double one or the other way round
    Capitals,      // a capital letter where a small one belongs, or the other way round
    WrongPlace,    // a word of the exercise, but not the one this gap needs
    MissingWord,   // a sentence: one word left out
    ExtraWord,     // a sentence: one word too many
    SwappedWords,  // a sentence: two neighbouring words in each other's place
    WrongWord,     // a sentence: exactly one word wrong
    NoEnding,      // a gap that needs nothing holds something
};

// What the exercise adds to the accepted answers of one item or gap.
struct Context {
    bool sentence = false;  // the answer is a sentence of words ending in a full stop
    QStringList placeWords{}; // the exercise's adverbs and postpositions of place
};

struct Diagnosis {
    Kind kind = Kind::None;
    QString text{}; // one short line for the learner; empty when there is nothing to say
};

// The first kind that fits, in the order of Kind, or None: for a right answer, an answer
// further than one step from every accepted one, or an empty answer where a word is needed.
// The answer is the one the window compared, after its own corrections and trimming.
Diagnosis diagnose(const QString &answer, const QStringList &accepted, const Context &context = {});

// What a run is made of.
enum class Unit { Items, Gaps };

// The completion box's line for one run: "12 gaps · 3 wrong tries · 1 solution shown".
QString runSummary(int count, Unit unit, int wrongTries, int solutionsShown);

// What one run has counted for its summary; every exercise window keeps one.
class RunTally {
public:
    void restart()
    {
        m_wrongTries = 0;
        m_shown.clear();
    }
    void wrongTry() { ++m_wrongTries; }
    // A solution looked at twice for the same item or gap counts once.
    void solutionShown(int item) { m_shown.insert(item); }
    QString summary(int count, Unit unit) const { return runSummary(count, unit, m_wrongTries, int(m_shown.size())); }

private:
    int m_wrongTries = 0;
    QSet<int> m_shown;
};

} // namespace diagnosis
