#include "spoken_units.h"

#include "item_features.h"
#include "utf.h"

namespace nlpda_tool {
namespace {

// Room made at once for the syllables of a word and the units of an
// utterance, so that most are read without the vector growing (and moving
// what it holds) on the way.
constexpr std::size_t kSyllablesReserved = 4;
constexpr std::size_t kUnitsReserved = 32;

// Whether the item's "tag" value (null when it has none) is the tag: the tree
// hands out the library's own constant for a common tag, so the pointers are
// compared first, and the tags differ in their first letters mostly.
bool IsTag(const char16_t *value, const char16_t *tag) {
    if (value == tag) return true;
    return value != nullptr && value[0] == tag[0] && nuv_wcscmp(value, tag) == 0;
}

const char16_t *TagOf(Item item) { return item_feat_wstring(item, kTagKey); }

Syllable ReadSyllable(Item syllable) {
    Syllable read;
    read.tone = FeatureUtf8(syllable, kToneKey);
    const char16_t *phone_tag = PhoneTagName();
    for (Item phone = item_daughter(syllable); phone != nullptr; phone = item_next(phone))
        if (IsTag(TagOf(phone), phone_tag)) AppendUtf8(item_feat_wstring(phone, kNameKey), &read.phones);
    return read;
}

SpokenUnit ReadWord(Item word) {
    SpokenUnit unit;
    unit.text = FeatureUtf8(word, kNameKey);
    unit.flag = FeatureUtf8(word, kFlagKey);
    unit.delay = FeatureUtf8(word, kDelayKey);
    unit.time = FeatureUtf8(word, kTimeKey);
    unit.brk = FeatureUtf8(word, kBreakKey);
    const char16_t *syllable_tag = SyllableTagName();
    unit.syllables.reserve(kSyllablesReserved);
    for (Item syllable = item_daughter(word); syllable != nullptr; syllable = item_next(syllable))
        if (IsTag(TagOf(syllable), syllable_tag)) unit.syllables.push_back(ReadSyllable(syllable));
    return unit;
}

// The item with that tag that may hold text of another language: a token
// that is no punctuation, a substitution or a phoneme item.
bool MaySpeakText(Item item, const char16_t *tag) {
    if (IsTag(tag, TokenTagName())) return nuv_wcscmp(item_feat_wstring(item, kTypeKey), kPuncType) != 0;
    return IsTag(tag, SubTagName()) || IsTag(tag, PhonemeTagName());
}

// The written text of an item MaySpeakText accepts.
std::string WrittenText(Item item, const char16_t *tag) {
    if (IsTag(tag, SubTagName())) return FeatureUtf8(item, kAliasKey);
    Item daughter = item_daughter(item);
    return daughter != nullptr ? FeatureUtf8(daughter, kTextKey) : std::string();
}

// The last item under item in document order; item itself when it has no daughter.
Item LastDescendant(Item item) {
    while (Item last = item_last_daughter(item)) item = last;
    return item;
}

}  // namespace

std::vector<SpokenUnit> CollectSpokenUnits(Item root, const char16_t *module_language) {
    std::vector<SpokenUnit> units;
    units.reserve(kUnitsReserved);
    const char16_t *word_tag = WordTagName();
    for (Item item = utt_walk_next(root, root, 1); item != nullptr; item = utt_walk_next(item, root, 1)) {
        const char16_t *tag = TagOf(item);
        if (IsTag(tag, word_tag)) {
            units.push_back(ReadWord(item));
            item = LastDescendant(item);  // what is under a word is its syllables, read with it
            continue;
        }
        // Text in the module's language is spoken through its words.
        if (!MaySpeakText(item, tag) || IsHasInheritAtt(item, kLangKey, module_language)) continue;
        std::string text = WrittenText(item, tag);
        if (text.empty()) continue;
        SpokenUnit unit;
        unit.foreign = true;
        unit.text = std::move(text);
        unit.language = InheritedLanguage(item);
        units.push_back(std::move(unit));
    }
    return units;
}

}  // namespace nlpda_tool
