// SPDX-License-Identifier: GPL-3.0-or-later
// Which language a tag names, as BCP 47 compares tags: case-insensitively, by
// subtags. The one place the host decides what is Danish: the SSML reader, the
// voice option and the normaliser all ask here.
#pragma once

#include <string_view>

#include "tree_features.h"

namespace nlpda_tool {

// The tag the module reads as its own language, exactly as it compares it.
inline constexpr const auto &kDanishTag = nlpda::kLangTag;

// True when tag's primary subtag is "da" in any case: "da", "DA-dk",
// "da-DK-x-test". "dan", "da_DK" and "" are not.
bool IsDanishTag(std::u16string_view tag);
bool IsDanishTag(std::string_view tag);

}  // namespace nlpda_tool
