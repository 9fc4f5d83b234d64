// The widget-free rules of the picture-sentence exercise: its 17 items and the capital-letter
// and full-stop corrections that an answer goes through before it is compared.
#pragma once

#include <QString>
#include <QStringList>

#include <array>

namespace sentencerules {

inline constexpr int ItemCount = 17;

// The model sentence of each item, the one Solution shows.
const std::array<QString, ItemCount> &sentences();
// Every sentence accepted for each item's picture, its model sentence first.
const std::array<QStringList, ItemCount> &acceptedSentences();
// The nouns each sentence must use, in the order of the sentence.
const std::array<QString, ItemCount> &nounHints();

// What each picture shows, in English, for those who cannot see it: as much help as the
// picture gives, and never the sentence itself.
const std::array<QString, ItemCount> &pictureDescriptions();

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
