// Feature values that need no arena copy: a value of a few units is packed
// into the item's own value slot, and the common values the module and the
// hosts write over and over are stored as the library's constants.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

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

// Where unit u of a slot's units sits in the slot's bytes read as one word.
constexpr unsigned PackedUnitShift(size_t u) {
    const size_t place = std::endian::native == std::endian::little ? u : kSlotUnits - 1 - u;
    return static_cast<unsigned>(place * 16);
}

// The first kSlotUnits units of text as one word, as a load of the units
// from memory reads them.
constexpr uint64_t HeadWordOf(const char16_t *text) {
    uint64_t word = 0;
    for (size_t u = 0; u < kSlotUnits; ++u) word |= uint64_t{text[u]} << PackedUnitShift(u);
    return word;
}

// common when value, whose first kSlotUnits units are head (all nonzero),
// equals it, else null. The head is one compare; the rest is compared unit by
// unit and stops at the first difference, so it never reads past value's
// terminator.
template <size_t N>
constexpr const char16_t *IfSameLongValue(const char16_t *value, uint64_t head, const char16_t (&common)[N]) {
    static_assert(N > kSlotUnits, "a long constant has more units than a slot's head");
    if (head != HeadWordOf(common)) return nullptr;
    for (size_t i = kSlotUnits; i < N; ++i)
        if (value[i] != common[i]) return nullptr;
    return common;
}

// CommonValueOf for a value that has more than kPackedUnits units (the one
// that did not pack into a slot): every constant that long is told by one
// compare of the first four units read as one word (they are all nonzero,
// so the load stays within the value) and a unit or two after them, instead
// of a loop over the units.
// The first unit is taken from the head word rather than read again, so
// that the packing's register for it need not be kept alive beside the word
// it builds.
inline const char16_t *CommonLongValueOf(const char16_t *value) {
    uint64_t head;
    std::memcpy(&head, value, sizeof head);
    switch (static_cast<char16_t>(head >> PackedUnitShift(0))) {
        case u'l': return IfSameLongValue(value, head, kLongValue);
        case u's': return IfSameLongValue(value, head, kShortValue);
        case u'b': return IfSameLongValue(value, head, kBreakValue);
        case u'q': return IfSameLongValue(value, head, kQuestionValue);
        case u't': return IfSameLongValue(value, head, kTextValue);
        case u'p': return IfSameLongValue(value, head, kPuncValue);
        case u'd': {
            const char16_t *danish = IfSameLongValue(value, head, kDanishValue);
            return danish != nullptr ? danish : IfSameLongValue(value, head, kDigitValue);
        }
        default: return nullptr;
    }
}

// The length of value when it is at most kPackedUnits, else kSlotUnits; it
// reads no further than that.
constexpr size_t PackedLength(const char16_t *value) {
    size_t n = 0;
    while (n < kSlotUnits && value[n] != 0) ++n;
    return n;
}

}  // namespace nuv
