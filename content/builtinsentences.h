// The built-in lesson's picture sentences: each picture with every sentence accepted for it,
// what it shows and the nouns of its hint, assembled once.
#pragma once

#include "kinds/sentencerules.h"

#include <array>

namespace builtin {

inline constexpr int SentenceItemCount = 17;

const std::array<sentencerules::Item, SentenceItemCount> &sentenceItems();

// One field of every item, in the items' order.
const std::array<QString, SentenceItemCount> &sentences();
const std::array<QStringList, SentenceItemCount> &acceptedSentences();
const std::array<QString, SentenceItemCount> &nounHints();
const std::array<QString, SentenceItemCount> &pictureDescriptions();

} // namespace builtin
