// SPDX-License-Identifier: GPL-3.0-or-later
#include "module/item_features.h"

#include <array>
#include <limits>
#include <new>

#include "text/utf.h"

namespace nlpda_tool {
namespace {

// Values shorter than this are terminated on the stack rather than in a string.
constexpr std::size_t kShortValue = 64;
// The decimal digits of the largest std::uint64_t, and its terminator.
constexpr std::size_t kDecimalUnits = std::numeric_limits<std::uint64_t>::digits10 + 2;
constexpr std::uint64_t kDecimalBase = 10;
constexpr std::uint64_t kPairBase = kDecimalBase * kDecimalBase;

// "00" to "99", two units a pair: every token writes two numbers, and taking
// their digits two at a time halves the chain of divisions.
using DigitPairs = std::array<char16_t, 2 * kPairBase>;
constexpr DigitPairs MakeDigitPairs() {
    DigitPairs pairs{};
    for (std::size_t n = 0; n < kPairBase; ++n) {
        pairs[2 * n] = static_cast<char16_t>(u'0' + n / kDecimalBase);
        pairs[2 * n + 1] = static_cast<char16_t>(u'0' + n % kDecimalBase);
    }
    return pairs;
}
constexpr DigitPairs kDigitPairs = MakeDigitPairs();

// The number in decimal digits, written backwards from the end of digits.
const char16_t *DecimalText(std::uint64_t number, std::array<char16_t, kDecimalUnits> *digits) {
    std::size_t at = digits->size() - 1;
    (*digits)[at] = u'\0';
    auto put_pair = [&](std::uint64_t below_hundred) {
        const std::size_t pair = 2 * static_cast<std::size_t>(below_hundred);
        at -= 2;
        (*digits)[at] = kDigitPairs[pair];
        (*digits)[at + 1] = kDigitPairs[pair + 1];
    };
    for (; number >= kPairBase; number /= kPairBase) put_pair(number % kPairBase);
    if (number >= kDecimalBase)
        put_pair(number);
    else
        (*digits)[--at] = static_cast<char16_t>(u'0' + number);
    return digits->data() + at;
}

void SetDecimal(Item item, const char *key, std::uint64_t number) {
    std::array<char16_t, kDecimalUnits> digits;
    SetTerminatedFeature(item, key, DecimalText(number, &digits));
}

}  // namespace

void SetFeature(Item item, const char *key, std::u16string_view value) {
    if (value.size() < kShortValue) {
        std::array<char16_t, kShortValue> terminated;
        value.copy(terminated.data(), value.size());
        terminated[value.size()] = u'\0';
        SetTerminatedFeature(item, key, terminated.data());
        return;
    }
    const std::u16string terminated(value);
    SetTerminatedFeature(item, key, terminated.c_str());
}

void SetFeatureUtf8(Item item, const char *key, std::string_view value) {
    std::u16string wide;
    DecodeUtf8(value, &wide, nullptr);
    SetFeature(item, key, wide);
}

void SetSpan(Item item, SourceSpan span) {
    SetDecimal(item, kOffsetKey, span.offset);
    SetDecimal(item, kLengthKey, span.length);
}

std::string FeatureUtf8(Item item, const char *key) { return EncodeUtf8(item_feat_wstring(item, key)); }

std::string InheritedLanguage(Item item) {
    for (Item at = item; at != nullptr; at = item_parent(at))
        if (item_feat_present(at, kLangKey)) return FeatureUtf8(at, kLangKey);
    return {};
}

}  // namespace nlpda_tool
