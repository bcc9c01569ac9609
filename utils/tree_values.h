// Feature values that need no arena copy: a value of a few units is packed
// into the item's own value slot, and the common values the module and the
// hosts write over and over are stored as the library's constants.
#pragma once

#include <cstddef>

namespace nuv {

// Units of a value slot (a pointer's room), the terminator included.
inline constexpr size_t kSlotUnits = 4;
// The longest value a slot holds packed.
inline constexpr size_t kPackedUnits = kSlotUnits - 1;

inline constexpr char16_t kOneValue[] = u"1";
inline constexpr char16_t kZeroValue[] = u"0";
inline constexpr char16_t kTwoValue[] = u"2";
inline constexpr char16_t kLongValue[] = u"long";
inline constexpr char16_t kShortValue[] = u"short";
inline constexpr char16_t kBreakValue[] = u"break";
inline constexpr char16_t kQuestionValue[] = u"question";
inline constexpr char16_t kTextValue[] = u"text";
inline constexpr char16_t kDigitValue[] = u"digit";
inline constexpr char16_t kPuncValue[] = u"punc";
inline constexpr char16_t kDanishValue[] = u"da-DK";

// common when value equals it, else null.
constexpr const char16_t *IfSameValue(const char16_t *value, const char16_t *common) {
    size_t i = 0;
    while (value[i] != 0 && value[i] == common[i]) ++i;
    return value[i] == common[i] ? common : nullptr;
}

// The constant equal to value, or null. The first unit picks the one or two
// candidates.
constexpr const char16_t *CommonValueOf(const char16_t *value) {
    switch (value[0]) {
        case u'1': return IfSameValue(value, kOneValue);
        case u'0': return IfSameValue(value, kZeroValue);
        case u'2': return IfSameValue(value, kTwoValue);
        case u'l': return IfSameValue(value, kLongValue);
        case u's': return IfSameValue(value, kShortValue);
        case u'b': return IfSameValue(value, kBreakValue);
        case u'q': return IfSameValue(value, kQuestionValue);
        case u't': return IfSameValue(value, kTextValue);
        case u'p': return IfSameValue(value, kPuncValue);
        case u'd': return value[1] == u'a' ? IfSameValue(value, kDanishValue) : IfSameValue(value, kDigitValue);
        default: return nullptr;
    }
}

static_assert(CommonValueOf(u"long") == kLongValue && CommonValueOf(u"1") == kOneValue);
static_assert(CommonValueOf(u"lon") == nullptr && CommonValueOf(u"longer") == nullptr);
static_assert(CommonValueOf(u"") == nullptr && CommonValueOf(u"da") == nullptr);
static_assert(CommonValueOf(u"da-DK") == kDanishValue && CommonValueOf(u"digit") == kDigitValue);

// The length of value when it is at most kPackedUnits, else kSlotUnits; it
// reads no further than that.
constexpr size_t PackedLength(const char16_t *value) {
    size_t n = 0;
    while (n < kSlotUnits && value[n] != 0) ++n;
    return n;
}

}  // namespace nuv
