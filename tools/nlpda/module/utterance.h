// SPDX-License-Identifier: GPL-3.0-or-later
// One utterance on its way through the front end: its tree, what it was made
// from, and what the host passed over or has to say about it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "output/tree_json.h"
#include "text/language_tag.h"
#include "text/spanned_text.h"

namespace nlpda_tool {

// Input the module did not claim (a negative GetLegalLen, or a TOKEN_OTHER
// token): no token is made for it, and it is reported.
struct PassedOver {
    SourceSpan span;
    std::string text;  // UTF-8
};

// The language of a root no markup names.
inline constexpr const char16_t *kDefaultLanguage = kDanishTag;

// A new utterance root whose "xml:lang" is language.
UttPtr NewUtteranceRoot(std::u16string_view language);
// The same for a root in kDefaultLanguage, whose zero-terminated constant
// the tree copies as it stands: plain text makes one such root per sentence.
UttPtr NewDefaultLanguageRoot();

struct Utterance {
    UttPtr root;
    std::size_t number = 0;  // 1-based, in input order
    std::string text;        // UTF-8, what the utterance was read from
    SourceSpan span;
    std::vector<PassedOver> passed_over;
    std::vector<std::string> notes;  // things read otherwise than written
};

}  // namespace nlpda_tool
