// The widget-free rules of a gap-fill text: what each gap accepts, the check of one gap's
// answer, and what Solution names. The texts themselves are content (a lesson's, content/lessoncontent).
//
// A text is one table of gaps, each gap holding all that is known of it; a gap answers the
// questions about itself:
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
    QStringList alsoRight{}; // other words they may read, where the gap has alternatives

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
    // A lesson may let capitals and small letters count the same.
    bool ignoreCase = false;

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

} // namespace gaprules
