// SPDX-License-Identifier: Apache-2.0
#include "pron/sonority.h"

#include <nuv_utils.h>

#include "host/tree.h"
#include "pron/phone_marks.h"

namespace nlpda {

int SonorityClass(const char16_t *name) {
    if (name == nullptr) return kSonorityOther;
    if (IsIPAVowel(name[0]) != 0) return kSonorityVowel;
    if (SameText(name, kSilenceName)) return kSonorityVowel;
    // Approximants and nasals come before the voicing test, since a voiced nasal such as m could
    // otherwise get 2 instead of 3.
    if (IsIPAApproximant(name[0]) != 0) return kSonorityApproximant;
    if (IsIPANasal(name[0]) != 0) return kSonorityNasal;
    // Takes the whole name, so marks after the first unit are passed too.
    if (IsIPAVoiced(name) != 0) return kSonorityVoiced;
    return kSonorityOther;
}

}  // namespace nlpda
