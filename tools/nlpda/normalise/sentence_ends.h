// SPDX-License-Identifier: GPL-3.0-or-later
// What the sentence cutter asks the normaliser about a "." that white space
// follows: no sentence ends after a known abbreviation («f.eks.»), after an
// initial («H.C.»), nor after an ordinal's dot («3. maj», «2. verdenskrig»);
// one may end after «osv.» and the like before a capital, and after any
// other number («kl. 10. Hej.»).
//
// Works on UTF-8 as the cutter reads it; constant data only, any thread.
#pragma once

#include <cstddef>
#include <string_view>

namespace nlpda_tool::normalise {

// The longest next word the answer depends on (a month name); the cutter
// reads this far ahead before it asks.
inline constexpr std::size_t kPeriodLookahead = 16;

// before: the text up to the "." (not included); next: the text after the
// white space that follows it, at least kPeriodLookahead bytes of it or all
// up to the end of the input (empty there).
bool PeriodMayEndSentence(std::string_view before, std::string_view next);

// Whether PeriodMayEndSentence reads next at all for this before: only after
// a number or an abbreviation such as «osv.» does the cutter wait for the
// next word (input typed line by line is cut as soon as it can be).
bool PeriodDependsOnNextWord(std::string_view before);

}  // namespace nlpda_tool::normalise
