#include "spoken_units.h"

#include "item_features.h"

namespace nlpda_tool {
namespace {


Syllable ReadSyllable(Item syllable) {
    Syllable read;
    read.tone = FeatureUtf8(syllable, kToneKey);
    for (Item phone = item_daughter(syllable); phone != nullptr; phone = item_next(phone))
        if (HasTagName(phone, PhoneTagName())) read.phones += FeatureUtf8(phone, kNameKey);
    return read;
}

SpokenUnit ReadWord(Item word) {
    SpokenUnit unit;
    unit.text = FeatureUtf8(word, kNameKey);
    unit.flag = FeatureUtf8(word, kFlagKey);
    unit.delay = FeatureUtf8(word, kDelayKey);
    unit.time = FeatureUtf8(word, kTimeKey);
    unit.brk = FeatureUtf8(word, kBreakKey);
    for (Item syllable = item_daughter(word); syllable != nullptr; syllable = item_next(syllable))
        if (HasTagName(syllable, SyllableTagName())) unit.syllables.push_back(ReadSyllable(syllable));
    return unit;
}

// The written text of a token, substitution or phoneme item outside the
// module's language; empty for one that says nothing (punctuation).
std::string ForeignText(Item item) {
    if (HasTagName(item, TokenTagName())) {
        if (nuv_wcscmp(item_feat_wstring(item, kTypeKey), kPuncType) == 0) return {};
    } else if (HasTagName(item, SubTagName())) {
        return FeatureUtf8(item, kAliasKey);
    } else if (!HasTagName(item, PhonemeTagName())) {
        return {};
    }
    Item daughter = item_daughter(item);
    return daughter != nullptr ? FeatureUtf8(daughter, kTextKey) : std::string();
}

}  // namespace

std::vector<SpokenUnit> CollectSpokenUnits(Item root, const char16_t *module_language) {
    std::vector<SpokenUnit> units;
    for (Item item = utt_walk_next(root, root, 1); item != nullptr; item = utt_walk_next(item, root, 1)) {
        if (HasTagName(item, WordTagName())) {
            units.push_back(ReadWord(item));
            continue;
        }
        if (IsHasInheritAtt(item, kLangKey, module_language)) continue;
        std::string text = ForeignText(item);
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
