// The widget-free rules of the picture-sentence exercise: what an item is, and the
// capital-letter and full-stop corrections that an answer goes through before it is compared.
// The items are content (a lesson's, content/lessoncontent).
#pragma once

#include <QString>
#include <QStringList>

namespace sentencerules {

// One picture to say in a sentence.
struct Item {
    // Every sentence accepted for the picture, the model sentence (the one Solution shows)
    // first.
    QStringList accepted;
    // The picture's resource path.
    QString picture;
    // What the picture shows, in English, for those who cannot see it: as much help as the
    // picture gives, and never the sentence itself.
    QString description;
    // The nouns the sentence must use, in the order of the sentence.
    QString nouns;
    // A lesson may let capitals and small letters count the same.
    bool ignoreCase = false;

    const QString &sentence() const { return accepted.first(); }
};

// A correction together with whether the learner is to be told about it.
struct Corrected {
    QString text;
    bool warn = false;
};

// Trims the blanks, then upper-cases the first letter, the text staying composed; warns when
// that changed it.
Corrected capitalFirst(const QString &text);

// Trims the blanks, then appends a full stop unless the text already ends in one; warns
// when appended.
Corrected fullStop(const QString &text);

} // namespace sentencerules
