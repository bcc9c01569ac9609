#include "pron/coda_marks.h"

#include "host/tree.h"
#include "pron/phone_marks.h"

namespace nlpda {

namespace {

// The sonorants that take the coda mark after a vowel: l m n ŋ ʁ.
constexpr char16_t kCodaSonorants[] = {0x006C, 0x006D, 0x006E, 0x014B, 0x0281};

constexpr bool IsCodaSonorant(char16_t unit) {
    for (char16_t sonorant : kCodaSonorants)
        if (unit == sonorant) return true;
    return false;
}

// Marks the sonorants after the first vowel among the syllable's phones.
void MarkSyllable(Item syllable) {
    bool after_vowel = false;
    for (Item item = utt_walk_next(syllable, syllable, 1); item != nullptr;
         item = utt_walk_next(item, syllable, 1)) {
        if (!HasTag(item, PhoneTagName())) continue;
        const char16_t *name = item_feat_wstring(item, kNameKey);
        if (name == nullptr) continue;
        if (IsIPAVowel(name[0]) != 0) {
            after_vowel = true;
        } else if (after_vowel && IsCodaSonorant(name[0])) {
            char16_t text[kCodaNameTextUnits];
            if (AddCodaMark(name, text)) item_set_wstring(item, kNameKey, text);
        }
    }
}

}  // namespace

bool AddCodaMark(const char16_t *name, char16_t (&text)[kCodaNameTextUnits]) {
    const size_t units = nuv_wcslen(name);
    if (units > kMaxCodaNameUnits) return false;
    nuv_wcscpy(text, name);
    // With stød in second place the mark goes between the letter and the
    // stød; every unit after them moves up one.
    const size_t at = units >= 2 && name[1] == kStodMark ? 1 : units;
    for (size_t i = units + 1; i > at; --i) text[i] = text[i - 1];
    text[at] = kCodaMark;
    return true;
}

void MarkCodaSonorants(const LangInterface *iface, Item root) {
    for (Item item = utt_walk_next(root, root, 1); item != nullptr; item = utt_walk_next(item, root, 1))
        if (HasTag(item, SyllableTagName()) && InModuleLanguage(iface, item)) MarkSyllable(item);
}

}  // namespace nlpda
