// The coda mark on the sonorants that follow a syllable's vowel.
#pragma once

#include <cstddef>

#include <nuv_utils.h>

#include "lang/lang.h"

namespace nlpda {

// Longest phone name that takes the coda mark; longer names stay as they are.
inline constexpr size_t kMaxCodaNameUnits = 16;

// A name with the coda mark and its terminator.
inline constexpr size_t kCodaNameTextUnits = kMaxCodaNameUnits + 2;

// Writes name with the coda mark into text: right after the letter when the
// second unit is stød (so the stød stays last: nˀ gives n̚ˀ), else after the
// last unit. False, text untouched, when name is longer than 16 units.
bool AddCodaMark(const char16_t *name, char16_t (&text)[kCodaNameTextUnits]);

// In every syllable of the module's language under root, gives the phones
// l, m, n, ŋ and ʁ that come after the syllable's vowel the coda mark.
void MarkCodaSonorants(const LangInterface *iface, Item root);

}  // namespace nlpda
