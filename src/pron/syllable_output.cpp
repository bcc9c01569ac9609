// SPDX-License-Identifier: Apache-2.0
#include "pron/syllable_output.h"

#include <cstddef>
#include <cstdint>

#include "host/tree.h"
#include "pron/coda_marks.h"
#include "pron/phone_marks.h"
#include "pron/phone_name_forms.h"
#include "pron/phone_table.h"
#include "pron/syllable_ends.h"

namespace nlpda {

namespace {

constexpr char kToneKey[] = "tone";

// "tone" values by tone: the default, then the two tone digits.
constexpr const char16_t *kToneNames[] = {kDefaultTone, u"1", u"2"};
static_assert(sizeof(kToneNames) / sizeof(kToneNames[0]) == kHighestTone + 1);

// The syllable being written. The coda pass meets only tagged syllables and
// phones, and gives a phone to the coda rule only when it has a name; the
// writer makes no untagged item and follows the same test of the name, so
// that marking while building gives the names the pass would give.
struct OpenSyllable {
    Item item = nullptr;
    bool marks = false;  // marking while building
    CodaRule coda;
    uint8_t tone = kNoTone;
};

OpenSyllable Open(Item word, const char16_t *syllable_tag, CodaMarking marking) {
    OpenSyllable syllable;
    syllable.item = AddTaggedDaughter(word, syllable_tag);
    syllable.marks = marking == CodaMarking::kWhileBuilding;
    return syllable;
}

bool SetName(Item item, const char16_t *name) { return item_set_wstring(item, kNameKey, name) == NUV_OK; }

// The phone's name: its table name, with ˀ after it when it carries stød,
// and with the coda mark when mark is set, as made at compile time by the
// stød rule and AddCodaMark's own InsertCodaMark.
const char16_t *PhoneName(const Phone &phone, bool mark) {
    return PhoneNames.of_row[phone.row].form[NameFormOf(phone.stod != 0, mark)];
}

// Sets the phone's name, marked when mark is set. Should the marked name fail
// to go in, the unmarked one is tried, as the coda pass would have left that
// one in place. True when a name was set.
bool SetPhoneName(Item item, const Phone &phone, bool mark) {
    if (SetName(item, PhoneName(phone, mark))) return true;
    return mark && SetName(item, PhoneName(phone, false));
}

// Adds the phone under the syllable; returns the item, or null when the tree
// could not make it or tag it.
Item AddPhoneItem(OpenSyllable &syllable, const Phone &phone, const char16_t *phone_tag) {
    Item item = AddTaggedDaughter(syllable.item, phone_tag);
    if (item == nullptr) return nullptr;
    const bool mark = syllable.marks && syllable.coda.TakesMark(PhoneTable[phone.row].ipa[0], phone.vowel);
    if (SetPhoneName(item, phone, mark)) syllable.coda.Named(phone.vowel);
    return item;
}

// Writes the phones from first up to stop of a syllable the tree made and
// tagged, and its "tone"; returns the last item written, the syllable when no
// phone was. A phone left out still gives the syllable its tone digit.
Item WriteWholeSyllable(OpenSyllable &syllable, const PhoneList &list, size_t first, size_t stop,
                        const char16_t *phone_tag) {
    Item last = syllable.item;
    for (size_t l = first; l < stop; ++l) {
        const Phone &phone = list.phones[l];
        if (Item item = AddPhoneItem(syllable, phone, phone_tag); item != nullptr) last = item;
        if (phone.tone != kNoTone) syllable.tone = phone.tone;
    }
    item_set_wstring(syllable.item, kToneKey, kToneNames[syllable.tone]);
    return last;
}

}  // namespace

OutputTags AskOutputTags() { return OutputTags{SyllableTagName(), PhoneTagName()}; }

Item WriteSyllablesOfList(Item word, const PhoneList &list, PhoneClasses &classes, CodaMarking marking,
                          const OutputTags &tags) {
    Item last = word;
    for (size_t m = 0, first = 0; first < list.count; ++m) {
        const size_t stop = SyllableEndOf(list, m, classes) + 1;
        OpenSyllable syllable = Open(word, tags.syllable, marking);
        if (syllable.item != nullptr) last = WriteWholeSyllable(syllable, list, first, stop, tags.phone);
        first = stop;
    }
    return last;
}

}  // namespace nlpda
