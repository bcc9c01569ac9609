// SPDX-License-Identifier: Apache-2.0
// CreatePhonemeWord: syllable and phone items from IPA text. A phone is one
// base character and the combining marks and modifier letters after it;
// "." and white space end a syllable, the stress marks ˈ and ˌ start one and
// give it tone "1" or "2"; every other syllable gets "0".
#include <cstddef>
#include <cstring>

#include "nuv_utils.h"

namespace {

constexpr char kTagKey[] = "tag";
constexpr char kNameKey[] = "name";
constexpr char kToneKey[] = "tone";

constexpr char16_t kPrimaryStress = u'\u02C8';
constexpr char16_t kSecondaryStress = u'\u02CC';
constexpr char16_t kSyllableBreak = u'.';
constexpr char16_t kFirstCombiningMark = u'\u0300';
constexpr char16_t kLastCombiningMark = u'\u036F';
constexpr char16_t kFirstModifierLetter = u'\u02B0';
constexpr char16_t kLastModifierLetter = u'\u02FF';

// Tone texts by tone value.
constexpr const char16_t *kToneTexts[] = {u"0", u"1", u"2"};
constexpr int kPrimaryTone = 1;
constexpr int kSecondaryTone = 2;

// The units of the Unicode White_Space property in the basic plane.
constexpr char16_t kWhiteSpace[] = {
    u'\t',     u'\n',     u'\v',     u'\f',     u'\r',     u' ',      u'\u0085', u'\u00A0', u'\u1680',
    u'\u2000', u'\u2001', u'\u2002', u'\u2003', u'\u2004', u'\u2005', u'\u2006', u'\u2007', u'\u2008',
    u'\u2009', u'\u200A', u'\u2028', u'\u2029', u'\u202F', u'\u205F', u'\u3000',
};

// Phone names up to this many units are built on the stack; longer ones
// (a base with a long run of marks) in a block of their own.
constexpr size_t kShortNameUnits = 16;

bool IsWhiteSpace(char16_t unit) {
    for (char16_t space : kWhiteSpace)
        if (space == unit) return true;
    return false;
}

bool EndsSyllable(char16_t unit) { return unit == kSyllableBreak || IsWhiteSpace(unit); }

int StressTone(char16_t unit) {
    if (unit == kPrimaryStress) return kPrimaryTone;
    if (unit == kSecondaryStress) return kSecondaryTone;
    return 0;
}

// Combining marks and modifier letters (but the stress marks) attach to the
// base character before them.
bool IsMark(char16_t unit) {
    if (unit >= kFirstCombiningMark && unit <= kLastCombiningMark) return true;
    return unit >= kFirstModifierLetter && unit <= kLastModifierLetter && unit != kPrimaryStress &&
           unit != kSecondaryStress;
}

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Units of the base character at text[0]: a surrogate pair stays whole.
size_t BaseUnits(const char16_t *text) { return IsHighSurrogate(text[0]) && IsLowSurrogate(text[1]) ? 2 : 1; }

// The word being built: the open syllable (null when none is open) and the
// tone it will get when it closes.
struct Builder {
    Item word;
    Item syllable;
    int tone;
};

bool SetTag(Item item, const char16_t *tag) {
    return item != nullptr && item_set_wstring(item, kTagKey, tag) == NUV_OK;
}

// Sets the phone's "name" to the `units` units at name.
bool SetName(Item phone, const char16_t *name, size_t units) {
    char16_t short_name[kShortNameUnits + 1] = {};
    char16_t *buffer = short_name;
    if (units > kShortNameUnits) {
        buffer = static_cast<char16_t *>(nuv_safe_calloc((units + 1) * sizeof(char16_t)));
        if (buffer == nullptr) return false;
    }
    std::memcpy(buffer, name, units * sizeof(char16_t));
    buffer[units] = u'\0';
    const bool set = item_set_wstring(phone, kNameKey, buffer) == NUV_OK;
    if (buffer != short_name) nuv_free(buffer);
    return set;
}

bool OpenSyllable(Builder &builder) {
    if (builder.syllable != nullptr) return true;
    Item syllable = item_add_daughter(builder.word, nullptr);
    if (!SetTag(syllable, SyllableTagName())) return false;
    builder.syllable = syllable;
    return true;
}

// Closes the open syllable with its tone; the next one has tone 0 unless a
// stress mark says otherwise.
bool CloseSyllable(Builder &builder) {
    Item syllable = builder.syllable;
    const int tone = builder.tone;
    builder.syllable = nullptr;
    builder.tone = 0;
    if (syllable == nullptr) return true;
    return item_set_wstring(syllable, kToneKey, kToneTexts[tone]) == NUV_OK;
}

bool AddPhone(Builder &builder, const char16_t *name, size_t units) {
    if (!OpenSyllable(builder)) return false;
    Item phone = item_add_daughter(builder.syllable, nullptr);
    return SetTag(phone, PhoneTagName()) && SetName(phone, name, units);
}

// Units of the phone at text[0]: a base character with the marks that
// follow it, or a mark alone (one with no base character before it in its
// syllable, since a base takes every mark after it).
size_t PhoneUnits(const char16_t *text) {
    if (IsMark(text[0])) return 1;
    size_t units = BaseUnits(text);
    while (text[units] != u'\0' && IsMark(text[units])) ++units;
    return units;
}

bool BuildWord(Builder &builder, const char16_t *ph) {
    const char16_t *cursor = ph;
    while (*cursor != u'\0') {
        if (EndsSyllable(*cursor)) {
            if (!CloseSyllable(builder)) return false;
            ++cursor;
        } else if (const int tone = StressTone(*cursor); tone != 0) {
            if (!CloseSyllable(builder)) return false;
            builder.tone = tone;
            ++cursor;
        } else {
            const size_t units = PhoneUnits(cursor);
            if (!AddPhone(builder, cursor, units)) return false;
            cursor += units;
        }
    }
    return CloseSyllable(builder);
}

}  // namespace

extern "C" int CreatePhonemeWord(Item word, const char16_t *ph) {
    if (word == nullptr) return NUV_ERR_FAIL;
    if (ph == nullptr || ph[0] == u'\0') return NUV_OK;
    Builder builder{word, nullptr, 0};
    return BuildWord(builder, ph) ? NUV_OK : NUV_ERR_FAIL;
}
