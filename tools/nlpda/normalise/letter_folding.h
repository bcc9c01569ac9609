// SPDX-License-Identifier: GPL-3.0-or-later
// Latin letters the module does not claim, as a Danish reader says them:
// ü as y, ö as ø, ä as æ, ñ as n, ß as ss, ç as c ... (kLatin1Folds and
// kExtendedAFolds), and a letter with combining marks as the letter the
// module claims for it, or the bare letter.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "normalise/output_builder.h"
#include "normalise/text_pieces.h"

namespace nlpda_tool::normalise {

// Folds units [begin, end) of text (a word) into out, each letter with its
// marks as one stretch of its own span. Returns false, writing nothing,
// when the folding would leave no letter.
bool WriteFoldedWord(std::u16string_view text, std::size_t begin, std::size_t end, const ClaimedLetters &claimed,
                     OutputBuilder &out);

// The folding of a whole text (what ICU made of a word of another script).
std::u16string FoldLetters(std::u16string_view text, const ClaimedLetters &claimed);

}  // namespace nlpda_tool::normalise
