// The seven tag names of the utterance tree, interned: a "tag" value equal to
// one of them is stored as the library's own constant and a small id, so tag
// tests compare ids or pointers instead of text.
#pragma once

#include <cstddef>
#include <cstdint>

namespace nuv {

using TagId = uint8_t;

// The item has no "tag" feature.
inline constexpr TagId kNoTagId = 0;
// The item's "tag" is none of the seven names: its text decides.
inline constexpr TagId kOtherTagId = 0xFF;

inline constexpr char16_t kTokenTag[] = u"token";
inline constexpr char16_t kSubTag[] = u"sub";
inline constexpr char16_t kPhonemeTag[] = u"phoneme";
inline constexpr char16_t kBreakTag[] = u"break";
inline constexpr char16_t kWordTag[] = u"word";
inline constexpr char16_t kSyllableTag[] = u"syllable";
inline constexpr char16_t kPhoneTag[] = u"phone";

// The names by id; index 0 (kNoTagId) has none.
inline constexpr const char16_t *kTagNames[] = {
    nullptr, kTokenTag, kSubTag, kPhonemeTag, kBreakTag, kWordTag, kSyllableTag, kPhoneTag,
};
inline constexpr size_t kTagNameCount = sizeof(kTagNames) / sizeof(kTagNames[0]);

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

// The id of value when it equals one of the seven names, else kOtherTagId
// (kNoTagId for null). The library's own constants are recognised by address
// first.
constexpr TagId TagIdOf(const char16_t *value) {
    if (value == nullptr) return kNoTagId;
    for (size_t id = 1; id < kTagNameCount; ++id)
        if (value == kTagNames[id]) return static_cast<TagId>(id);
    for (size_t id = 1; id < kTagNameCount; ++id)
        if (value[0] == kTagNames[id][0] && SameWideText(value, kTagNames[id]))
            return static_cast<TagId>(id);
    return kOtherTagId;
}

constexpr bool IsInterned(TagId id) { return id != kNoTagId && id != kOtherTagId; }

// The constant name of an interned tag id.
constexpr const char16_t *TagNameOf(TagId id) { return kTagNames[id]; }

}  // namespace nuv
