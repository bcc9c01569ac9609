// SPDX-License-Identifier: Apache-2.0
// Question flags: a "?" token and every word before it get "flag" "question".
#pragma once

#include <nuv_utils.h>

namespace nlpda {

inline constexpr char16_t kQuestionFlag[] = u"question";

// Remembers the last "?" token whose backward walk flagged every word before
// it. Words made after that walk stand after that token, so a later walk may
// end there instead of at the start of the utterance.
class QuestionFlagger {
  public:
    explicit QuestionFlagger(Item root) : root_(root) {}

    // Flags token and every word before it in walk order.
    void Flag(Item token);

  private:
    bool FlagWordsBack(Item token) const;

    Item root_;
    Item settled_ = nullptr;
};

}  // namespace nlpda
