// SPDX-License-Identifier: Apache-2.0
// The phones of one word as the field reader records them: the working list
// of one BuildSyllables call, fixed in size and kept on the stack.
#pragma once

#include <cstddef>
#include <cstdint>

#include "pron/phone_table.h"

namespace nlpda {

// Phones a word keeps; positions fit in 8 bits. Once a phone field finds
// the list full, it and every field after it (stød marks included) are
// ignored.
inline constexpr size_t kMaxWordPhones = 256;

// Tones a phone can carry: 0 (none), 1 or 2.
inline constexpr uint8_t kNoTone = 0;
inline constexpr uint8_t kHighestTone = 2;

struct Phone {
    uint8_t row;   // the PhoneTable row of the phone
    uint8_t tone;  // 0, 1 or 2
    uint8_t stod;  // 0 or 1
    bool vowel;    // IsIPAVowel of the name's first unit
};

// Only the first count phones and nucleus_count nuclei are ever read, so a
// new list sets its counts and leaves the entries as they are.
struct PhoneList {
    Phone phones[kMaxWordPhones];
    uint8_t nuclei[kMaxWordPhones];  // positions of the vowels, ascending
    size_t count = 0;
    size_t nucleus_count = 0;
    bool truncated = false;  // a phone field found the list full
};

inline bool IsFull(const PhoneList &list) { return list.count >= kMaxWordPhones; }

}  // namespace nlpda
