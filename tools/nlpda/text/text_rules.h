// The replacer rules applied to input text before it is cut into tokens,
// keeping each unit's source span: a replaced stretch's new text stands for
// the whole of what it replaced («klokken» for «kl.»).
#pragma once

#include <nuv_utils.h>

#include "text/spanned_text.h"

namespace nlpda_tool {

// The text after HReplacer_apply; a null replacer leaves it as it is. A NUL
// unit, which would end the replacer's text, is kept and the stretches on
// either side are replaced apart. Out of memory throws std::bad_alloc.
SpannedText ApplyRules(HReplacer replacer, const SpannedText &input);

}  // namespace nlpda_tool
