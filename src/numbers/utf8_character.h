// Where one character of UTF-8 text ends, so that a reader working
// character by character never parts the bytes of one character.
#pragma once

#include <cstddef>

namespace nlpda {

inline constexpr std::size_t kMaxUtf8CharacterBytes = 4;

// The bytes of the character that starts at text (which is not at its
// terminator): a lead byte with the continuation bytes it announces that
// are present. A stray continuation byte, an invalid lead byte, or a lead
// byte cut short by the terminator or by another lead byte counts as a
// character of its own (with what continuations it has), so the result is
// 1..kMaxUtf8CharacterBytes and never reaches past the terminator.
std::size_t Utf8CharacterLength(const char *text);

}  // namespace nlpda
