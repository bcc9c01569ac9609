#include "input/xml_reference.h"

#include <array>

namespace nlpda_tool {
namespace {

constexpr char kReferenceStart = '&';
constexpr char kReferenceEnd = ';';
constexpr std::string_view kCharacterReferenceStart = "&#";
constexpr std::array<std::string_view, 5> kEntityReferences = {"&lt;", "&gt;", "&amp;", "&apos;", "&quot;"};
constexpr std::size_t kLongestCharacterReference = 12;  // &#x10FFFF; and some leading zeros

bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHexDigit(char c) { return IsDecimalDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

}  // namespace

std::size_t ReferenceLength(std::string_view text, std::size_t at) {
    if (at >= text.size() || text[at] != kReferenceStart) return 0;
    const std::string_view rest = text.substr(at);
    for (std::string_view entity : kEntityReferences)
        if (rest.starts_with(entity)) return entity.size();
    if (!rest.starts_with(kCharacterReferenceStart)) return 0;
    const std::size_t first = kCharacterReferenceStart.size();
    const bool hex = rest.size() > first && (rest[first] == 'x' || rest[first] == 'X');
    const std::size_t digits = hex ? first + 1 : first;
    std::size_t end = digits;
    while (end < rest.size() && end < kLongestCharacterReference && (hex ? IsHexDigit(rest[end]) : IsDecimalDigit(rest[end])))
        ++end;
    if (end == digits || end >= rest.size() || rest[end] != kReferenceEnd) return 0;
    return end + 1;
}

}  // namespace nlpda_tool
