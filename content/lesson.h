// A lesson as a lesson file holds it: plain data, no rules and no widgets. The reader fills
// it from a file, the writer writes it back, the importers make one from other programs'
// files, and the windows of each kind are given their exercise from it.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace lesson {

// Where a key or value was written, for the messages a teacher acts on; line and column
// count from 1, and 0 means the value was not read from a file.
struct Place {
    int line = 0;
    int column = 0;

    friend bool operator==(const Place &, const Place &) = default;
};

enum class Kind { GapFill, Conjugation, Sentences };

// The word a stem and the ending after it make: "[francia]{ul}" is "franciául". A stem's
// final a or e is long before an ending, as in Hungarian (alma, almát; kefe, kefét); a stem
// that ends otherwise is followed by the ending as it is. With no ending the stem is the word.
inline QString stemWord(const QString &stem, const QString &ending)
{
    QString word = stem;
    if (!ending.isEmpty() && !word.isEmpty()) {
        QChar &last = word[word.size() - 1];
        if (last == u'a')
            last = QChar(u'\u00E1');
        else if (last == u'e')
            last = QChar(u'\u00E9');
        else if (last == u'A')
            last = QChar(u'\u00C1');
        else if (last == u'E')
            last = QChar(u'\u00C9');
    }
    return word + ending;
}

// One gap of a gap-fill text, numbered in reading order from 0.
struct Gap {
    // Any one of them is right; a single empty answer: the right answer is to leave it empty.
    QStringList answers{};
    // "[stem]{ending}": the editable stem field in front of the gap and what it holds at
    // load; the field and the gap together must give the word.
    std::optional<QString> stem{};
    Place place{};

    bool staysEmpty() const { return answers == QStringList{QString()}; }
    // The words the stem field and this gap must read together, one per answer; empty for a
    // gap without a stem.
    QStringList words() const;
    friend bool operator==(const Gap &a, const Gap &b)
    {
        return a.answers == b.answers && a.stem == b.stem;
    }
};

// A run of a paragraph: text, or the gap of that number (its text then empty).
struct Piece {
    QString text{};
    int gap = -1;

    bool isGap() const { return gap >= 0; }
    friend bool operator==(const Piece &, const Piece &) = default;
};

inline QStringList Gap::words() const
{
    QStringList list;
    if (stem) {
        for (const QString &ending : answers)
            list << stemWord(*stem, ending);
    }
    return list;
}

struct GapFill {
    // A blank line in the file starts a new paragraph; a single line break reads as a blank.
    QList<QList<Piece>> paragraphs{};
    QList<Gap> gaps{};
    // The words that may be typed into the wrong gap; when not given, every answer of the
    // exercise.
    std::optional<QStringList> placeWords{};

    friend bool operator==(const GapFill &, const GapFill &) = default;
};

struct ConjugationItem {
    QString person{}; // shown as the pronoun: "én", "te", "ő"...
    QString stem{};   // put in the stem box
    QString answer{}; // stem box and ending box together must give it
    Place place{};

    friend bool operator==(const ConjugationItem &a, const ConjugationItem &b)
    {
        return a.person == b.person && a.stem == b.stem && a.answer == b.answer;
    }
};

struct Conjugation {
    enum class ShowPerson { Word, Picture };
    ShowPerson showPerson = ShowPerson::Word;
    QList<ConjugationItem> items{};
    // The id of another conjugation exercise whose items this one takes, instead of items.
    QString itemsFrom{};

    friend bool operator==(const Conjugation &, const Conjugation &) = default;
};

struct SentenceItem {
    QString picture{};     // relative to the lesson file's folder
    QString description{}; // what a screen reader says for the picture
    QStringList answers{}; // one or more; the first is the model sentence
    QString hint{};        // the nouns to use; may be empty
    Place place{};

    friend bool operator==(const SentenceItem &a, const SentenceItem &b)
    {
        return a.picture == b.picture && a.description == b.description && a.answers == b.answers
            && a.hint == b.hint;
    }
};

struct Sentences {
    std::optional<int> asks{}; // items asked in a normal run; all when not given
    QList<SentenceItem> items{};

    friend bool operator==(const Sentences &, const Sentences &) = default;
};

struct Exercise {
    QString id{}; // 1 to 3 letters or digits; the go-to caption
    Kind kind = Kind::GapFill;
    QString title{};
    QString subtitle{};
    std::optional<QString> solution{}; // Solution's message starts with it
    bool ignoreCase = false;
    // The content of its kind; the other two stay empty.
    GapFill gapFill{};
    Conjugation conjugation{};
    Sentences sentences{};
    Place place{};

    friend bool operator==(const Exercise &a, const Exercise &b)
    {
        return a.id == b.id && a.kind == b.kind && a.title == b.title && a.subtitle == b.subtitle
            && a.solution == b.solution && a.ignoreCase == b.ignoreCase && a.gapFill == b.gapFill
            && a.conjugation == b.conjugation && a.sentences == b.sentences;
    }
};

struct Lesson {
    int format = 1;
    QString title{};
    QString language{}; // BCP 47 tag of the exercise texts
    QStringList authors{};
    QString licence{};  // an SPDX identifier, or empty
    QList<Exercise> exercises{};

    // The default Solution prefix when an exercise gives none.
    static QString defaultSolution() { return QStringLiteral("The correct answer is: "); }

    // Places are where the values were written, not part of what the lesson is.
    friend bool operator==(const Lesson &, const Lesson &) = default;
};

} // namespace lesson
