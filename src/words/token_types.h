// The token "type" values the tree steps act on, and the question mark that a
// "punc" token may carry.
#pragma once

namespace nlpda {

inline constexpr char16_t kTextType[] = u"text";
inline constexpr char16_t kDigitType[] = u"digit";
inline constexpr char16_t kPuncType[] = u"punc";

inline constexpr char16_t kQuestionMark[] = u"?";

}  // namespace nlpda
