#include "text/language_tag.h"

namespace nlpda_tool {

namespace {

template <typename Char>
bool HasDanishPrimarySubtag(std::basic_string_view<Char> tag) {
    if (tag.size() < 2) return false;
    const auto lower = [](Char c) { return c >= 'A' && c <= 'Z' ? static_cast<Char>(c - 'A' + 'a') : c; };
    if (lower(tag[0]) != 'd' || lower(tag[1]) != 'a') return false;
    return tag.size() == 2 || tag[2] == '-';
}

}  // namespace

bool IsDanishTag(std::u16string_view tag) { return HasDanishPrimarySubtag(tag); }
bool IsDanishTag(std::string_view tag) { return HasDanishPrimarySubtag(tag); }

}  // namespace nlpda_tool
