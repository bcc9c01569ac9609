// SPDX-License-Identifier: Apache-2.0
// The token "type" values the tree steps act on (kTextType, kDigitType,
// kPuncType, from the tree's contract), and the question mark that a "punc"
// token may carry.
#pragma once

#include "lang/tree_features.h"

namespace nlpda {

inline constexpr char16_t kQuestionMark[] = u"?";

}  // namespace nlpda
