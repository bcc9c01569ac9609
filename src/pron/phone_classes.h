// SPDX-License-Identifier: Apache-2.0
// What the library's IPA class tests say of each phone-table row, asked at
// most once per row. Every phone of every word asks whether it is a vowel,
// and the syllable boundaries ask for sonorities, but a word-to-phone call
// meets only the 49 table rows: one memo per call, kept by the caller on its
// stack, turns a library call per phone into one load. Asking the library
// every time cost the module 1.3% more instructions over the bench corpus,
// over the utility library built here; a device's library may cost more.
#pragma once

#include <nuv_utils.h>

#include <cstddef>
#include <cstdint>

#include "pron/phone_table.h"
#include "pron/sonority.h"

namespace nlpda {

class PhoneClasses {
  public:
    // IsIPAVowel of the row's name's first unit.
    bool IsVowel(size_t row) {
        uint8_t answer = vowel_[row];
        if (answer == kNotAsked) answer = vowel_[row] = IsIPAVowel(PhoneTable[row].ipa[0]) != 0 ? kVowel : kNotVowel;
        return answer == kVowel;
    }

    // SonorityClass of the row's name.
    int Sonority(size_t row) {
        uint8_t answer = sonority_[row];
        if (answer == kNotAsked) answer = sonority_[row] = static_cast<uint8_t>(SonorityClass(PhoneTable[row].ipa));
        return answer;
    }

  private:
    // Sonority classes start at 1, so 0 marks a row not asked in both arrays.
    static constexpr uint8_t kNotAsked = 0;
    static constexpr uint8_t kNotVowel = 1;
    static constexpr uint8_t kVowel = 2;
    static_assert(kSonorityOther > kNotAsked);

    uint8_t vowel_[kPhoneRowCount] = {};
    uint8_t sonority_[kPhoneRowCount] = {};
};

}  // namespace nlpda
