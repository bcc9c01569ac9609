// SPDX-License-Identifier: GPL-3.0-or-later
// The replacer rules applied to input text before it is cut into tokens,
// keeping each unit's source span: a replaced stretch's new text stands for
// the whole of what it replaced («klokken» for «kl.»).
#pragma once

#include <nuv_utils.h>

#include <cstddef>
#include <string>
#include <vector>

#include "text/spanned_text.h"

namespace nlpda_tool {

// The text after HReplacer_apply; a null replacer leaves it as it is. A NUL
// unit, which would end the replacer's text, is kept and the stretches on
// either side are replaced apart. Out of memory throws std::bad_alloc.
SpannedText ApplyRules(HReplacer replacer, const SpannedText &input);

// The most text (UTF-16 units) the rules may make of one utterance: four
// times what the sentence splitter lets an utterance hold.
inline constexpr std::size_t kMaxRuledUnits = std::size_t{1} << 16;

// ApplyRules, unless the rules make more than max_units of the text (what is
// left of kMaxRuledUnits for its utterance): then the text as it stands, and
// a note in *notes saying so (once for texts in a row). What the rules make
// is measured before its spans are worked out; the replacer's own result is
// bounded by the length of a rule line (kMaxRuleLineBytes).
SpannedText ApplyRulesWithin(HReplacer replacer, const SpannedText &input, std::size_t max_units,
                             std::vector<std::string> *notes);

}  // namespace nlpda_tool
