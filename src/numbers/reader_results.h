// The results every number reader answers with.
#pragma once

namespace nlpda {

inline constexpr int kReadOk = 0;
// A null or empty text, a null output or a null or empty say-as type.
inline constexpr int kInvalidArgument = -10;
// A work string could not be made (or could not hold the digits).
inline constexpr int kNoWorkString = -9;

}  // namespace nlpda
