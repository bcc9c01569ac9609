// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/language_tag.h"

namespace nlpda_tool {

namespace {

// The units of a tag before its first '-'.
constexpr std::size_t PrimarySubtagLength(const char16_t *tag) {
    std::size_t length = 0;
    while (tag[length] != u'\0' && tag[length] != u'-') ++length;
    return length;
}

// The primary subtag of the module's own tag: "da".
constexpr std::u16string_view kDanishPrimarySubtag(kDanishTag, PrimarySubtagLength(kDanishTag));

template <typename Char>
Char AsciiLower(Char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<Char>(c - 'A' + 'a') : c;
}

template <typename Char>
bool HasDanishPrimarySubtag(std::basic_string_view<Char> tag) {
    const std::size_t length = kDanishPrimarySubtag.size();
    if (tag.size() < length) return false;
    for (std::size_t i = 0; i < length; ++i)
        if (AsciiLower(tag[i]) != static_cast<Char>(kDanishPrimarySubtag[i])) return false;
    return tag.size() == length || tag[length] == '-';
}

}  // namespace

bool IsDanishTag(std::u16string_view tag) { return HasDanishPrimarySubtag(tag); }
bool IsDanishTag(std::string_view tag) { return HasDanishPrimarySubtag(tag); }

}  // namespace nlpda_tool
