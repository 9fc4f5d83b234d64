// The widget-free rules of the two gap-fill texts: what each gap accepts, the check of one
// gap's answer, and what Solution names.
//
// Each text is one table of gaps (exercise3Gaps(), exercise4Gaps()), each gap holding all
// that is known of it; a gap answers the questions about itself:
//   gap.isRight(answer, stem)         whether the gap holding answer is right;
//   gap.isCheckedOnLeaving(answer)    whether leaving the gap runs that check;
//   gap.solutionAnswer()              what Solution names after the text's prefix;
//   gap.compared(answer, stem)        what the check compares, and with what.
// GapRules adds what belongs to the text as a whole: Solution's prefix, the words of place.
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

// What the check compares: the answer as read and trimmed, and the answers it must equal
// one of, its variants after them. For the stem's gap, the stem field's text and the answer joined, and the word.
struct Compared {
    QString answer{};
    QStringList accepted{};

    friend bool operator==(const Compared &, const Compared &) = default;
};

// One gap of a text.
struct Gap {
    int index = 0;
    // Every accepted answer once, the first the one the text was written with. An empty
    // answer: the gap needs no ending, and the right answer is to leave it empty.
    QStringList answers{};
    // Standard forms accepted as well, which Solution does not name: "fenn" beside "fent".
    QStringList variants{};
    // The stem field in front of this gap, if there is one.
    std::optional<Stem> stem{};
    // What the diagnosis of a wrong answer knows of the gap; without it, the text's words of place.
    std::optional<diagnosis::Context> context{};
    // The group of colours the gap is shown in, open and locked.
    int look = 0;

    // Right answers leave it empty.
    bool staysEmpty() const { return answers == QStringList{QString()}; }

    // Whether the gap is right holding answer. A gap without a stem: the answer, read and
    // trimmed, equals one of its accepted answers exactly. The stem's gap: the stem field's
    // text and the answer, each read and trimmed, together read the stem's answer; any split
    // of the word between the two is right. stem is ignored for every other gap.
    bool isRight(const QString &answer, const QString &stem = QString()) const;
    Compared compared(const QString &answer, const QString &stem = QString()) const;
    // Whether leaving the gap checks it: it holds something once read (blanks count, only
    // invisible characters do not), and it is not the stem's gap, which only Next checks.
    bool isCheckedOnLeaving(const QString &answer) const;
    // What Solution names: every answer, " / " between; not the variants. For the stem's gap
    // the whole word that field and gap must make, since the gap's ending alone would be
    // refused. A gap that stays empty says so.
    QString solutionAnswer() const;

    friend bool operator==(const Gap &, const Gap &) = default;
};

// The rules of one text: its gaps in reading order, and what Solution and the diagnosis say
// of the text as a whole.
class GapRules {
public:
    explicit GapRules(QString solutionPrefix, QList<Gap> gaps = {}, QStringList placeWords = {});

    int gapCount() const { return int(m_gaps.size()); }
    const Gap &gap(int k) const { return m_gaps.at(k); }
    const QList<Gap> &gaps() const { return m_gaps; }
    diagnosis::Context context(int k) const;

    const QString &solutionPrefix() const { return m_solutionPrefix; }
    // The stem field of the text, where one of its gaps has one.
    std::optional<Stem> stem() const;
    // The words of place the text works with, any of which a learner may put in the wrong
    // gap; empty for a text of endings.
    const QStringList &placeWords() const { return m_placeWords; }

    // The prefix, then what Solution names for gap k.
    QString solution(int k) const;

    friend bool operator==(const GapRules &, const GapRules &) = default;

private:
    QString m_solutionPrefix;
    QList<Gap> m_gaps;
    QStringList m_placeWords;
};

// Exercise 3, adverbs and postpositions of place: gaps 3 and 9 take more than one answer,
// and four gaps a standard twin ("fenn" for "fent") that Solution does not name.
const QList<Gap> &exercise3Gaps();
const QString &ex3SolutionPrefix();
// The adverbs and postpositions of place of exercise 3: every answer of its gaps, and those
// its text gives ("lent", "kint", "itt").
const QStringList &ex3PlaceWords();

// Exercise 4, verb endings, forms of "van" and -ul/-ül: one answer per gap, empty where the
// gap needs no ending; the verb and person of a verb form, where an ending starts, for the
// diagnosis.
const QList<Gap> &exercise4Gaps();
const QString &ex4SolutionPrefix();
// The stem "francia" in front of gap 5: with the gap it must read "franciául".
const Stem &ex4Stem();
// The groups of colours of exercise 4's gaps.
inline constexpr int Ex4UlLook = 0;   // the gaps of -ul/-ül
inline constexpr int Ex4VerbLook = 1; // verb forms and the gaps that stay empty

// Each text's rules.
GapRules exercise3Rules();
GapRules exercise4Rules();

} // namespace gaprules
