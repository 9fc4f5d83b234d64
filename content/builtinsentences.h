// The built-in lesson's picture sentences: each picture with every sentence accepted for it,
// what it shows and the nouns of its hint, assembled once.
#pragma once

#include "kinds/sentencerules.h"

#include <array>

namespace builtin {

inline constexpr int sentenceItemCount = 17;

const std::array<sentencerules::Item, sentenceItemCount> &sentenceItems();

// One field of every item, in the items' order.
const std::array<QString, sentenceItemCount> &sentences();
const std::array<QStringList, sentenceItemCount> &acceptedSentences();
const std::array<QString, sentenceItemCount> &nounHints();
const std::array<QString, sentenceItemCount> &pictureDescriptions();

} // namespace builtin
