// SPDX-License-Identifier: Apache-2.0
// The seven tag names of the utterance tree, interned: a "tag" value equal to
// one of them is stored as the library's own constant and a small id, so tag
// tests compare ids or pointers instead of text.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

namespace nuv {

using TagId = uint8_t;

// The item has no "tag" feature.
inline constexpr TagId kNoTagId = 0;
// The item's "tag" is none of the seven names: its text decides.
inline constexpr TagId kOtherTagId = 0xFF;

// The names sit in the rows of one table, so that the library's own
// constants (the pointers the tag-name accessors hand out, which the module
// and the hosts pass back on nearly every tag they set or walk for) are told
// apart by their address alone: one subtraction and a range test instead of
// a compare with each name in turn. Row 0 (kNoTagId) is empty.
inline constexpr size_t kTagRowUnits = 16;  // a power of two, above the longest name
inline constexpr char16_t kTagRows[][kTagRowUnits] = {
    u"", u"token", u"sub", u"phoneme", u"break", u"word", u"syllable", u"phone",
};

inline constexpr const char16_t *kTokenTag = kTagRows[1];
inline constexpr const char16_t *kSubTag = kTagRows[2];
inline constexpr const char16_t *kPhonemeTag = kTagRows[3];
inline constexpr const char16_t *kBreakTag = kTagRows[4];
inline constexpr const char16_t *kWordTag = kTagRows[5];
inline constexpr const char16_t *kSyllableTag = kTagRows[6];
inline constexpr const char16_t *kPhoneTag = kTagRows[7];

// The names by id; index 0 (kNoTagId) has none.
inline constexpr const char16_t *kTagNames[] = {
    nullptr, kTokenTag, kSubTag, kPhonemeTag, kBreakTag, kWordTag, kSyllableTag, kPhoneTag,
};
inline constexpr size_t kTagNameCount = sizeof(kTagNames) / sizeof(kTagNames[0]);
static_assert(sizeof(kTagRows) / sizeof(kTagRows[0]) == kTagNameCount, "one row per id");

// The ids of the names, by their place above.
inline constexpr TagId kTokenTagId = 1;
inline constexpr TagId kSubTagId = 2;
inline constexpr TagId kPhonemeTagId = 3;
inline constexpr TagId kBreakTagId = 4;
inline constexpr TagId kWordTagId = 5;
inline constexpr TagId kSyllableTagId = 6;
inline constexpr TagId kPhoneTagId = 7;
static_assert(kTagNames[kTokenTagId] == kTokenTag && kTagNames[kSubTagId] == kSubTag &&
              kTagNames[kPhonemeTagId] == kPhonemeTag && kTagNames[kBreakTagId] == kBreakTag &&
              kTagNames[kWordTagId] == kWordTag && kTagNames[kSyllableTagId] == kSyllableTag &&
              kTagNames[kPhoneTagId] == kPhoneTag && kTagNameCount == kPhoneTagId + 1);

constexpr bool SameWideText(const char16_t *a, const char16_t *b) {
    for (; *a != 0 && *a == *b; ++a, ++b) {
    }
    return *a == *b;
}

// The row number of a byte offset from the start of a row of kTagRows, or
// a number of at least kTagNameCount when the offset is not at the start of
// a row. Rotating the offset right by the row size's bits turns the row
// number into the low bits and any remainder within a row into the highest
// ones, so one compare tests both "inside the table" and "at a row's start"
// (an offset before the table wraps to a large number and fails as well).
constexpr uintptr_t RowOfOffset(uintptr_t offset) {
    constexpr int kRowShift = std::countr_zero(sizeof kTagRows[0]);
    static_assert(std::has_single_bit(sizeof kTagRows[0]), "rows are a power of two bytes");
    return std::rotr(offset, kRowShift);
}

static_assert(RowOfOffset(0) == 0 && RowOfOffset(7 * sizeof kTagRows[0]) == 7);
static_assert(RowOfOffset(sizeof kTagRows[0] + 2) >= kTagNameCount && RowOfOffset(sizeof kTagRows) >= kTagNameCount);
static_assert(RowOfOffset(static_cast<uintptr_t>(-static_cast<intptr_t>(sizeof kTagRows[0]))) >= kTagNameCount);

// The rows that hold a name: all but the empty row 0 (kNoTagId).
inline constexpr size_t kFirstNamedRow = kNoTagId + 1;
inline constexpr uintptr_t kNamedRows = kTagNameCount - kFirstNamedRow;

// The id of a row of kTagRows holding a name that value points at the start
// of, else kNoTagId. The address is compared as a number: value may point
// anywhere. The offset is taken from the first named row, so that the empty
// row 0 falls outside the range tested and needs no test of its own.
inline TagId TagIdByAddress(const char16_t *value) {
    const uintptr_t named_row =
        RowOfOffset(reinterpret_cast<uintptr_t>(value) - reinterpret_cast<uintptr_t>(kTagRows[kFirstNamedRow]));
    return named_row < kNamedRows ? static_cast<TagId>(named_row + kFirstNamedRow) : kNoTagId;
}

// id when value equals the name of id, else kOtherTagId.
constexpr TagId TagIdIfSame(const char16_t *value, TagId id) {
    return SameWideText(value, kTagNames[id]) ? id : kOtherTagId;
}

// The id of a value that is not one of the library's constants: the first
// units pick the one name it may equal.
constexpr TagId TagIdByText(const char16_t *value) {
    switch (value[0]) {
        case u't':
            return TagIdIfSame(value, kTokenTagId);
        case u'b':
            return TagIdIfSame(value, kBreakTagId);
        case u'w':
            return TagIdIfSame(value, kWordTagId);
        case u's':
            return TagIdIfSame(value, value[1] == u'u' ? kSubTagId : kSyllableTagId);
        case u'p': {
            const TagId phone = TagIdIfSame(value, kPhoneTagId);
            return phone != kOtherTagId ? phone : TagIdIfSame(value, kPhonemeTagId);
        }
        default:
            return kOtherTagId;
    }
}

static_assert(TagIdByText(u"phone") == kPhoneTagId && TagIdByText(u"phoneme") == kPhonemeTagId &&
              TagIdByText(u"sub") == kSubTagId && TagIdByText(u"syllable") == kSyllableTagId &&
              TagIdByText(u"token") == kTokenTagId && TagIdByText(u"break") == kBreakTagId &&
              TagIdByText(u"word") == kWordTagId);
static_assert(TagIdByText(u"") == kOtherTagId && TagIdByText(u"phon") == kOtherTagId &&
              TagIdByText(u"s") == kOtherTagId && TagIdByText(u"words") == kOtherTagId);

// The id of value when it equals one of the seven names, else kOtherTagId
// (kNoTagId for null). The library's own constants are recognised by address
// first.
inline TagId TagIdOf(const char16_t *value) {
    if (value == nullptr) return kNoTagId;
    if (const TagId id = TagIdByAddress(value); id != kNoTagId) return id;
    return TagIdByText(value);
}

constexpr bool IsInterned(TagId id) { return id != kNoTagId && id != kOtherTagId; }

// The constant name of an interned tag id.
constexpr const char16_t *TagNameOf(TagId id) { return kTagNames[id]; }

}  // namespace nuv
