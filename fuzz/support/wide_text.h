// SPDX-License-Identifier: Apache-2.0
// Wide texts from the fuzzer's bytes. Most units come from a table of the
// characters the module tells apart (its letters and the Latin letters it
// refuses, digits, every mark of its sets, blanks, controls, IPA, other
// scripts, lone surrogates); a few are raw 16-bit units, so any text can
// still appear.
#pragma once

#include <cstddef>
#include <string>

#include "fuzz_input.h"

namespace nlpda_fuzz {

// A text of at most max_units units. A zero unit can appear in the middle:
// whoever reads the text as zero-terminated sees it end there.
std::u16string WideText(FuzzInput &input, size_t max_units);

// As WideText, with the units drawn from IPA: vowels, consonants, length,
// stress and stød marks, combining marks, modifier letters and separators.
std::u16string IpaText(FuzzInput &input, size_t max_units);

}  // namespace nlpda_fuzz
