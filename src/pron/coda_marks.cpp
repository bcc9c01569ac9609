// SPDX-License-Identifier: Apache-2.0
#include "pron/coda_marks.h"

#include "host/tree.h"
#include "pron/phone_marks.h"

namespace nlpda {

namespace {

// The two tag names the pass looks for, asked once per call.
struct CodaTags {
    const char16_t *syllable;
    const char16_t *phone;
};

void MarkPhone(Item phone, CodaRule &rule) {
    const char16_t *name = item_feat_wstring(phone, kNameKey);
    if (name == nullptr) return;
    const bool vowel = IsIPAVowel(name[0]) != 0;
    if (rule.TakesMark(name[0], vowel)) {
        char16_t text[kCodaNameTextUnits];
        if (AddCodaMark(name, text)) item_set_wstring(phone, kNameKey, text);
    }
    rule.Named(vowel);
}

// Marks the sonorants after the first vowel among the syllable's phones.
void MarkSyllable(Item syllable, const CodaTags &tags) {
    CodaRule rule;
    for (Item phone = utt_walk_next_tag(syllable, syllable, 1, tags.phone); phone != nullptr;
         phone = utt_walk_next_tag(phone, syllable, 1, tags.phone))
        MarkPhone(phone, rule);
}

}  // namespace

bool AddCodaMark(const char16_t *name, char16_t (&text)[kCodaNameTextUnits]) {
    static_assert(kCodaNameTextUnits == kMaxCodaNameUnits + 2, "room for the longest name, the mark and the end");
    return InsertCodaMark(name, nuv_wcslen(name), text);
}

// The walks ask the tree for the next item with the tag, which is the next
// item in document order that passes the tag test: the tree passes over the
// other items without handing each one out.
void MarkCodaSonorants(const LangInterface *iface, Item root) {
    const CodaTags tags{SyllableTagName(), PhoneTagName()};
    for (Item syllable = utt_walk_next_tag(root, root, 1, tags.syllable); syllable != nullptr;
         syllable = utt_walk_next_tag(syllable, root, 1, tags.syllable))
        if (InModuleLanguage(iface, syllable)) MarkSyllable(syllable, tags);
}

}  // namespace nlpda
