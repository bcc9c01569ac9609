// SPDX-License-Identifier: GPL-3.0-or-later
// Letters of other scripts in Latin letters, by ICU's "Any-Latin" transform
// (then decomposed, for the folding to take the marks off). ICU is loaded the
// first time a word of another script is met, not before: text without one
// never touches it. One transform serves the process; calls take a lock.
#pragma once

#include <string>
#include <string_view>

namespace nlpda_tool::normalise {

// The Latin form of word into *latin; false when ICU cannot be loaded or
// the transform fails (why, in *why).
bool TransliterateToLatin(std::u16string_view word, std::u16string *latin, std::string *why);

}  // namespace nlpda_tool::normalise
