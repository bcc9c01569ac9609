#include "pron/syllable_output.h"

#include "host/tree.h"
#include "pron/phone_marks.h"

namespace nlpda {

namespace {

constexpr char kToneKey[] = "tone";

// An IPA name with the stød mark added, or a tone digit, with terminator.
constexpr size_t kNameTextUnits = 16;

// "tone" values by tone: the default, then the two tone digits.
constexpr const char16_t *kToneNames[] = {kDefaultTone, u"1", u"2"};
static_assert(sizeof(kToneNames) / sizeof(kToneNames[0]) == kHighestTone + 1);

// The two tag names the output writes, asked once per word.
struct OutputTags {
    const char16_t *syllable;
    const char16_t *phone;
};

Item OpenSyllable(Item word, const OutputTags &tags) {
    Item syllable = item_add_daughter(word, nullptr);
    if (syllable != nullptr) item_set_wstring(syllable, kTagKey, tags.syllable);
    return syllable;
}

// The name with ˀ after it (a name too long for the name text keeps no mark;
// no table name is).
void SetStodName(Item item, const char16_t *name) {
    const size_t units = nuv_wcslen(name);
    if (units + 2 > kNameTextUnits) {
        item_set_wstring(item, kNameKey, name);
        return;
    }
    char16_t text[kNameTextUnits];
    nuv_wcscpy(text, name);
    text[units] = kStodMark;
    text[units + 1] = 0;
    item_set_wstring(item, kNameKey, text);
}

// The phone's name, with ˀ after it when the phone carries stød.
void SetPhoneName(Item item, const Phone &phone) {
    if (phone.stod != 0) {
        SetStodName(item, phone.name);
    } else {
        item_set_wstring(item, kNameKey, phone.name);
    }
}

void AddPhoneItem(Item syllable, const Phone &phone, const OutputTags &tags) {
    Item item = item_add_daughter(syllable, nullptr);
    if (item == nullptr) return;
    item_set_wstring(item, kTagKey, tags.phone);
    SetPhoneName(item, phone);
}

}  // namespace

void WriteSyllables(Item word, const PhoneList &list, const uint8_t *ends, size_t syllable_count) {
    const OutputTags tags{SyllableTagName(), PhoneTagName()};
    size_t m = 0;
    bool open = false;
    Item syllable = nullptr;
    uint8_t tone = kNoTone;
    for (size_t l = 0; l < list.count && m < syllable_count; ++l) {
        if (!open) {
            syllable = OpenSyllable(word, tags);
            open = true;
        }
        if (syllable != nullptr) AddPhoneItem(syllable, list.phones[l], tags);
        if (list.phones[l].tone != kNoTone) tone = list.phones[l].tone;
        if (l == ends[m]) {
            if (syllable != nullptr) item_set_wstring(syllable, kToneKey, kToneNames[tone]);
            open = false;
            tone = kNoTone;
            ++m;
        }
    }
}

}  // namespace nlpda
