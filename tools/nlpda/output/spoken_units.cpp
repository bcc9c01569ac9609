// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/spoken_units.h"

#include "module/item_features.h"
#include "text/utf.h"

namespace nlpda_tool {
namespace {

// Whether the item's "tag" value (null when it has none) is the tag: the tree
// hands out the library's own constant for a common tag, so the pointers are
// compared first, and the tags differ in their first letters mostly.
bool IsTag(const char16_t *value, const char16_t *tag) {
    if (value == tag) return true;
    return value != nullptr && value[0] == tag[0] && nuv_wcscmp(value, tag) == 0;
}

const char16_t *TagOf(Item item) { return item_feat_wstring(item, kTagKey); }

// Whether the text is one ASCII character, as a tone or a break mark is.
bool IsOneAsciiUnit(const char16_t *text) {
    return text != nullptr && text[0] != u'\0' && text[0] < 0x80 && text[1] == u'\0';
}

// The feature as UTF-8 in *out, which keeps its room from the last value.
// A value of one ASCII character, which every syllable's tone is, is stored
// as it is, with no encoder.
void ReadFeature(Item item, const char *key, std::string *out) {
    out->clear();
    const char16_t *value = item_feat_wstring(item, key);
    if (IsOneAsciiUnit(value)) {
        out->push_back(static_cast<char>(value[0]));
        return;
    }
    AppendUtf8(value, out);
}

// The item with that tag that may hold text of another language: a token
// that is no punctuation, a substitution or a phoneme item.
bool MaySpeakText(Item item, const char16_t *tag) {
    if (IsTag(tag, TokenTagName())) return nuv_wcscmp(item_feat_wstring(item, kTypeKey), kPuncType) != 0;
    return IsTag(tag, SubTagName()) || IsTag(tag, PhonemeTagName());
}

// The written text of an item MaySpeakText accepts, in *out.
void ReadWrittenText(Item item, const char16_t *tag, std::string *out) {
    if (IsTag(tag, SubTagName())) {
        ReadFeature(item, kAliasKey, out);
        return;
    }
    out->clear();
    if (Item daughter = item_daughter(item)) AppendUtf8(item_feat_wstring(daughter, kTextKey), out);
}

// The last item under item in document order; item itself when it has no daughter.
Item LastDescendant(Item item) {
    while (Item last = item_last_daughter(item)) item = last;
    return item;
}

}  // namespace

SpokenUnitReader::SpokenUnitReader(Item root, const char16_t *module_language, UnitFields fields)
    : root_(root), at_(root), module_language_(module_language), fields_(fields) {}

void SpokenUnitReader::ReadSyllable(Item syllable) {
    if (unit_.syllable_count == unit_.syllable_store.size()) unit_.syllable_store.emplace_back();
    Syllable &read = unit_.syllable_store[unit_.syllable_count++];
    ReadFeature(syllable, kToneKey, &read.tone);
    read.phones.clear();
    read.phone_ends.clear();
    const bool apart = fields_ == UnitFields::kPhonesApart;
    Utf8Appender phones(&read.phones);
    const char16_t *phone_tag = PhoneTagName();
    for (Item phone = item_daughter(syllable); phone != nullptr; phone = item_next(phone)) {
        if (!IsTag(TagOf(phone), phone_tag)) continue;
        phones.Append(item_feat_wstring(phone, kNameKey));
        if (!apart) continue;
        phones.Flush();
        read.phone_ends.push_back(read.phones.size());
    }
    phones.Flush();
}

void SpokenUnitReader::ReadWord(Item word) {
    unit_.foreign = false;
    unit_.language.clear();
    unit_.syllable_count = 0;
    const char16_t *syllable_tag = SyllableTagName();
    for (Item syllable = item_daughter(word); syllable != nullptr; syllable = item_next(syllable))
        if (IsTag(TagOf(syllable), syllable_tag)) ReadSyllable(syllable);
    ReadFeature(word, kDelayKey, &unit_.delay);
    if (fields_ == UnitFields::kAll) {
        ReadFeature(word, kNameKey, &unit_.text);
        ReadFeature(word, kFlagKey, &unit_.flag);
        ReadFeature(word, kTimeKey, &unit_.time);
        ReadFeature(word, kBreakKey, &unit_.brk);
        return;
    }
    unit_.text.clear();
    if (unit_.syllable_count == 0) ReadFeature(word, kNameKey, &unit_.text);
    unit_.time.clear();
    if (unit_.delay == kBreakDelay) ReadFeature(word, kTimeKey, &unit_.time);
}

// Whether the item holds text of another language; if so, it is read.
bool SpokenUnitReader::ReadForeign(Item item, const char16_t *tag) {
    // Text in the module's language is spoken through its words.
    if (!MaySpeakText(item, tag) || IsHasInheritAtt(item, kLangKey, module_language_)) return false;
    ReadWrittenText(item, tag, &unit_.text);
    if (unit_.text.empty()) return false;
    unit_.foreign = true;
    unit_.language = InheritedLanguage(item);
    unit_.flag.clear();
    unit_.delay.clear();
    unit_.time.clear();
    unit_.brk.clear();
    unit_.syllable_count = 0;
    return true;
}

const SpokenUnit *SpokenUnitReader::Next() {
    const char16_t *word_tag = WordTagName();
    while (at_ != nullptr && (at_ = utt_walk_next(at_, root_, 1)) != nullptr) {
        const char16_t *tag = TagOf(at_);
        if (IsTag(tag, word_tag)) {
            ReadWord(at_);
            at_ = LastDescendant(at_);  // what is under a word is its syllables, read with it
            return &unit_;
        }
        if (ReadForeign(at_, tag)) return &unit_;
    }
    return nullptr;
}

}  // namespace nlpda_tool
