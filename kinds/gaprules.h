// The widget-free rules of the two gap-fill texts: what each gap accepts, the check of one
// gap's answer, and what Solution names.
//
// For a caller outside the windows (a test, a fuzzer) the pure API is:
//   exercise3Gaps(), exercise4Gaps()  every gap of a text, in reading order;
//   check(gap, answer, stem)          whether the gap holding answer is right;
//   isCheckedOnLeaving(gap, answer)   whether leaving the gap runs that check;
//   solutionAnswer(gap)               what Solution names after the text's prefix;
//   compared(gap, answer, stem)       what the check compares, and with what.
// Answers are read as every exercise reads them (answertext): invisible characters out,
// letters composed, blanks trimmed at both ends; then compared exactly.
#pragma once

#include "core/diagnosis.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace gaprules {

// A field in front of a gap that holds a word's stem; changing the stem is part of that
// gap's answer.
struct Stem {
    int gap = 0;
    QString text{};   // what the field holds at load and after Restart
    QString answer{}; // what the field and the gap together must read

    friend bool operator==(const Stem &, const Stem &) = default;
};

// One gap of a text.
struct Gap {
    int index = 0;
    // Every accepted answer once, in the order of the lists. An empty answer: the gap needs
    // no ending, and the right answer is to leave it empty.
    QStringList answers{};
    // Standard forms accepted as well, which Solution does not name: "fenn" beside "fent".
    QStringList variants{};
    // The stem field in front of this gap, if there is one.
    std::optional<Stem> stem{};

    friend bool operator==(const Gap &, const Gap &) = default;
};

// Whether the gap is right holding answer. A gap without a stem: the answer, read and
// trimmed, equals one of its accepted answers exactly. The stem's gap: the stem field's text
// and the answer, each read and trimmed, together read the stem's answer; any split of the
// word between the two is right. stem is ignored for every other gap.
bool check(const Gap &gap, const QString &answer, const QString &stem = QString());

// What the check compares: the answer as read and trimmed, and the answers it must equal
// one of, its variants after them. For the stem's gap, the stem field's text and the answer joined, and the word.
struct Compared {
    QString answer{};
    QStringList accepted{};

    friend bool operator==(const Compared &, const Compared &) = default;
};
Compared compared(const Gap &gap, const QString &answer, const QString &stem = QString());

// Whether leaving the gap checks it: it holds something once read (blanks count, only
// invisible characters do not), and it is not the stem's gap, which only Next checks.
bool isCheckedOnLeaving(const Gap &gap, const QString &answer);

// What Solution names: every answer of the lists, " / " between; not the variants. For the
// stem's gap the whole word that field and gap must make, since the gap's ending alone would
// be refused. A gap that stays empty says so.
QString solutionAnswer(const Gap &gap);

// The rules of one text, with the answer lists that its window's load adds one by one.
class GapRules {
public:
    explicit GapRules(QString solutionPrefix, std::optional<Stem> stem = std::nullopt,
                      QStringList placeWords = {});

    // Entry k is an accepted answer of gap k. The check tries the lists, and Solution names
    // their answers, in the order in which they were added.
    void addList(const QStringList &answers);
    // Entry k holds the further forms that gap k accepts.
    void addVariants(const QList<QStringList> &variants);
    // Entry k is what the diagnosis of a wrong answer in gap k knows of it; without them, each
    // gap knows the text's words of place.
    void setContexts(const QList<diagnosis::Context> &contexts);
    diagnosis::Context context(int k) const;

    // The number of gaps: the length of the lists.
    int gapCount() const;
    Gap gap(int k) const;
    QList<Gap> gaps() const;

    const QString &solutionPrefix() const { return m_solutionPrefix; }
    const std::optional<Stem> &stem() const { return m_stem; }
    // The words of place the text works with, any of which a learner may put in the wrong
    // gap; empty for a text of endings.
    const QStringList &placeWords() const { return m_placeWords; }

    bool isRight(int k, const QString &answer, const QString &stem) const;
    Compared compared(int k, const QString &answer, const QString &stem) const;
    bool isCheckedOnLeaving(int k, const QString &answer) const;
    // The prefix, then what Solution names for gap k.
    QString solution(int k) const;

    friend bool operator==(const GapRules &, const GapRules &) = default;

private:
    QString m_solutionPrefix;
    std::optional<Stem> m_stem;
    QStringList m_placeWords;
    QList<QStringList> m_lists;
    QList<QStringList> m_variants;
    QList<diagnosis::Context> m_contexts;
};

// Exercise 3, adverbs and postpositions of place. Entry k of each list is an accepted answer
// of gap k; where a gap has only one, all three lists hold it.
const QStringList &ex3Answers();       // each gap's first answer
const QStringList &ex3SecondAnswers(); // the second answer of gaps 3 and 9
const QStringList &ex3ThirdAnswers();  // the third answer of gap 3
// The standard twins each gap accepts as well ("fenn" for "fent"), not named by Solution.
const QList<QStringList> &ex3Variants();
const QString &ex3SolutionPrefix();
// The adverbs and postpositions of place of exercise 3: every answer of its gaps, and those
// its text gives ("lent", "kint", "itt").
const QStringList &ex3PlaceWords();

// Exercise 4, verb endings, forms of "van" and -ul/-ül: one answer per gap, empty where the
// gap needs no ending.
const QStringList &ex4Answers();
const QString &ex4SolutionPrefix();
// The stem "francia" in front of gap 5: with the gap it must read "franciául".
const Stem &ex4Stem();
// What the diagnosis knows of each gap: the verb and person of a verb form, where an ending
// starts.
const QList<diagnosis::Context> &ex4Contexts();

// Each text's rules with all its lists, in the order its window's load adds them.
GapRules exercise3Rules();
GapRules exercise4Rules();
QList<Gap> exercise3Gaps();
QList<Gap> exercise4Gaps();

} // namespace gaprules
