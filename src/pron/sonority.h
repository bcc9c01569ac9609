// SPDX-License-Identifier: Apache-2.0
// The five-step sonority scale on which syllable boundaries compare phones.
#pragma once

namespace nlpda {

inline constexpr int kSonorityVowel = 5;  // vowels and silence
inline constexpr int kSonorityApproximant = 4;
inline constexpr int kSonorityNasal = 3;
inline constexpr int kSonorityVoiced = 2;  // other voiced consonants
inline constexpr int kSonorityOther = 1;

// The class of an IPA name: the first of vowel (or the silence name),
// approximant, nasal, voiced that holds; 1 otherwise (a null name included).
int SonorityClass(const char16_t *name);

}  // namespace nlpda
