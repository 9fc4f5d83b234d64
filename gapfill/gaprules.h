// The widget-free rules of the two gap-fill texts: what each gap accepts, the check of one
// gap's answer, and what Solution names.
#pragma once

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
};

// Exercise 3, adverbs and postpositions of place. Entry k of each list is an accepted answer
// of gap k; where a gap has only one, all three lists hold it.
const QStringList &ex3Answers();       // each gap's first answer
const QStringList &ex3SecondAnswers(); // the second answer of gaps 3 and 9
const QStringList &ex3ThirdAnswers();  // the third answer of gap 3
const QString &ex3SolutionPrefix();

// Exercise 4, verb endings, forms of "van" and -ul/-ül: one answer per gap. An empty one: the
// gap needs no ending, and the right answer is to leave it empty.
const QStringList &ex4Answers();
const QString &ex4SolutionPrefix();
// The stem "francia" in front of gap 5: with the gap it must read "franciául".
const Stem &ex4Stem();

// The rules of one text, with the answer lists that its window's load adds.
class GapRules {
public:
    explicit GapRules(QString solutionPrefix, std::optional<Stem> stem = std::nullopt);

    // Entry k is an accepted answer of gap k. The check tries the lists, and Solution names
    // their answers, in the order in which they were added.
    void addList(const QStringList &answers);

    const std::optional<Stem> &stem() const { return m_stem; }

    // Whether the gap is right holding typed: read and trimmed (answertext), it equals the
    // gap's entry in one of the lists exactly. The stem's gap is right when the stem field's
    // text and the gap's, each read and trimmed, together read the stem's answer.
    bool isRight(int gap, const QString &typed, const QString &stemTyped) const;

    // Whether leaving the gap checks it: it holds something once read (blanks count), and it
    // is not the stem's gap, which only Next checks.
    bool isCheckedOnLeaving(int gap, const QString &typed) const;

    // The Solution of the gap: the prefix, then every accepted answer once, " / " between, in
    // the order of the lists. For the stem's gap, the whole word that field and gap must make,
    // since its list entry alone would be refused.
    QString solution(int gap) const;

private:
    bool isStemGap(int gap) const { return m_stem && m_stem->gap == gap; }

    QString m_solutionPrefix;
    std::optional<Stem> m_stem;
    QList<QStringList> m_lists;
};

} // namespace gaprules
