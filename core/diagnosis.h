// Names the kind of mistake in a wrong answer when it is one step, typical of Hungarian, from
// an accepted answer. It points at the learner's own word and never gives the answer away.
#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

namespace diagnosis {

enum class Kind {
    None,
    LookAlike,      // ó, ò, ô, õ or ö for ő; ú, ù, û, ũ or ü for ű
    AccentsMissing, // no accented letter typed at all where the answer has them
    VowelLength,    // a for á, ő for ö ...
    VowelHarmony,   // an ending's back vowels for front ones or the other way round
    Consonant,      // a single consonant for a double one or the other way round
    TwoLetter,      // s for sz or sz for s, and so z/zs, c/cs, g/gy
    Capitals,       // a capital letter where a small one belongs, or the other way round
    SpokenForm,     // fönt for fent: the spoken form of a written word
    Direction,      // alá for alatt: where to, where the sentence says where something is
    WrongPlace,     // a word of the exercise, but not the one this gap needs
    DefiniteForm,   // beszélem for beszélek: the definite form with no definite object
    TeEnding,       // -l, -ol, -el, -öl for the te ending -sz, or the other way round
    OtherPerson,    // the form of another person: vagy for vagyok
    ThirdPersonEnding, // the ő form typed with an ending
    WholeIrregular, // the stem "van" kept with an ending where the whole form is needed
    BlankBeforeStop, // a sentence: a blank before its full stop
    Article,        // a sentence: "a" before a vowel or "az" before a consonant
    MissingWord,    // a sentence: one word left out
    ExtraWord,      // a sentence: one word too many
    SwappedWords,   // a sentence: two neighbouring words in each other's place
    WrongWord,      // a sentence: exactly one word wrong
    NoEnding,       // a gap that needs nothing holds something
};

// Whose verb form an item or gap asks for.
enum class Person { None, En, Te, O };

// What the exercise adds to the accepted answers of one item or gap.
struct Context {
    bool sentence = false;  // the answer is a sentence of words ending in a full stop
    QStringList placeWords{}; // the exercise's adverbs and postpositions of place
    // Where the ending starts in the accepted answers: 0 for a gap that holds an ending alone,
    // the stem's length for a verb form typed whole; -1 where no part is an ending.
    qsizetype endingFrom = -1;
    // The verb of a present-tense form asked for, as its stem is written ("áll", "van"), and
    // whose form it is; empty where the answer is no verb form.
    QString verb{};
    Person person = Person::None;
    bool stemTyped = true;     // the answer holds the stem; false where the gap follows it
    bool stemEditable = false; // the stem stands in a box the learner may change

    friend bool operator==(const Context &, const Context &) = default;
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
