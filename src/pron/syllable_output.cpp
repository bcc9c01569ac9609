#include "pron/syllable_output.h"

#include <cstddef>
#include <cstdint>

#include "host/tree.h"
#include "pron/coda_marks.h"
#include "pron/phone_marks.h"
#include "pron/phone_name_forms.h"
#include "pron/syllable_ends.h"

namespace nlpda {

namespace {

constexpr char kToneKey[] = "tone";

// "tone" values by tone: the default, then the two tone digits.
constexpr const char16_t *kToneNames[] = {kDefaultTone, u"1", u"2"};
static_assert(sizeof(kToneNames) / sizeof(kToneNames[0]) == kHighestTone + 1);

// The syllable being written. The coda pass meets a syllable only when its
// tag was set, and a phone only when its tag was set; a phone it meets turns
// the after-vowel flag on only when it has a name, a vowel's. The fields
// below follow the same tests so that marking while building gives the names
// that pass would give. Whether the syllable takes marks at all is settled
// once, when it opens, so that a phone asks one state; the two flags are
// one state so that the phone loop keeps one value for them.
enum class CodaState : uint8_t {
    kUnmarked,     // not marking while building, or the syllable's tag was not set
    kBeforeVowel,  // marked, and no vowel named yet
    kAfterVowel,   // marked, and a vowel named: the coda is open
};

struct OpenSyllable {
    Item item = nullptr;
    CodaState coda = CodaState::kUnmarked;
    uint8_t tone = kNoTone;
};

// The state a syllable whose tag was set opens in, settled once per word.
CodaState OpeningState(CodaMarking marking) {
    return marking == CodaMarking::kWhileBuilding ? CodaState::kBeforeVowel : CodaState::kUnmarked;
}

OpenSyllable Open(Item word, const char16_t *syllable_tag, CodaState opening) {
    OpenSyllable syllable;
    syllable.item = item_add_daughter(word, nullptr);
    if (syllable.item == nullptr) return syllable;
    if (item_set_wstring(syllable.item, kTagKey, syllable_tag) == NUV_OK) syllable.coda = opening;
    return syllable;
}

bool SetName(Item item, const char16_t *name) { return item_set_wstring(item, kNameKey, name) == NUV_OK; }

// A phone's stød (0 or 1) is the stød bit of its form index as it stands.
static_assert(kStodFormBit == 1);

// Where each row's name forms start, by row and form index: a power-of-two
// row of pointers, so that a phone's name costs one load from its row and
// form instead of the multiplies that reach inside a row of texts.
struct NameFormAddresses {
    const char16_t *of_row[kPhoneRowCount][kNameFormCount];
};

constexpr NameFormAddresses MakeNameFormAddresses() {
    NameFormAddresses addresses{};
    for (size_t row = 0; row < kPhoneRowCount; ++row)
        for (size_t form = 0; form < kNameFormCount; ++form) addresses.of_row[row][form] = PhoneNames.of_row[row].form[form];
    return addresses;
}

constexpr NameFormAddresses kNameFormAddresses = MakeNameFormAddresses();

// The phone's name form: its table name, with ˀ after it when it carries
// stød, and with the coda mark when mark is set.
const char16_t *NameForm(const Phone &phone, bool mark) {
    const auto form = static_cast<uint8_t>(phone.stod | (mark ? kCodaFormBit : 0));
    return kNameFormAddresses.of_row[phone.row][form];
}

// Sets the phone's name, marked when mark is set. Should the marked name fail
// to go in, the unmarked one is tried, as the coda pass would have left that
// one in place. True when a name was set. The name is chosen before the one
// library call that nearly every phone makes; the retry is the rare way.
bool SetPhoneName(Item item, const Phone &phone, bool mark) {
    if (SetName(item, NameForm(phone, mark))) return true;
    return mark && SetName(item, NameForm(phone, false));
}

// Which table rows are coda sonorants, by their name's first unit, made at
// compile time so that a phone after the vowel costs one load to test.
struct CodaSonorantRows {
    bool of_row[kPhoneRowCount];
};

constexpr CodaSonorantRows MakeCodaSonorantRows() {
    CodaSonorantRows rows{};
    for (size_t i = 0; i < kPhoneRowCount; ++i) rows.of_row[i] = IsCodaSonorant(PhoneTable[i].ipa[0]);
    return rows;
}

constexpr CodaSonorantRows kCodaSonorantRows = MakeCodaSonorantRows();

// The coda rule of one phone in a syllable that takes marks, as the pass
// applies it to the stored name: a vowel opens the coda, and a sonorant in
// the coda takes the mark.
bool TakesCodaMark(const OpenSyllable &syllable, const Phone &phone) {
    return syllable.coda == CodaState::kAfterVowel && !phone.vowel && kCodaSonorantRows.of_row[phone.row];
}

// Adds the phone under the syllable; returns the item, or null when the tree
// could not make one.
Item AddPhoneItem(OpenSyllable &syllable, const Phone &phone, const char16_t *phone_tag) {
    Item item = item_add_daughter(syllable.item, nullptr);
    if (item == nullptr) return nullptr;
    const bool tagged = item_set_wstring(item, kTagKey, phone_tag) == NUV_OK;
    const bool named = SetPhoneName(item, phone, tagged && TakesCodaMark(syllable, phone));
    if (tagged && named && phone.vowel && syllable.coda == CodaState::kBeforeVowel) syllable.coda = CodaState::kAfterVowel;
    return item;
}

// Writes the phones from first up to stop of a syllable the tree made, and
// its "tone"; returns the last item made, the syllable when no phone was.
Item WriteWholeSyllable(OpenSyllable &syllable, const PhoneList &list, size_t first, size_t stop,
                               const char16_t *phone_tag) {
    Item last = syllable.item;
    const Phone *const end = list.phones + stop;
    for (const Phone *phone = list.phones + first; phone != end; ++phone) {
        if (Item item = AddPhoneItem(syllable, *phone, phone_tag); item != nullptr) last = item;
        if (phone->tone != kNoTone) syllable.tone = phone->tone;
    }
    item_set_wstring(syllable.item, kToneKey, kToneNames[syllable.tone]);
    return last;
}

}  // namespace

OutputTags AskOutputTags() { return OutputTags{SyllableTagName(), PhoneTagName()}; }

Item WriteSyllablesOfList(Item word, const PhoneList &list, PhoneClasses &classes, CodaMarking marking,
                          const OutputTags &tags) {
    Item last = word;
    const size_t count = list.count;
    const CodaState opening = OpeningState(marking);
    const OutputTags names = tags;
    for (size_t m = 0, first = 0; first < count; ++m) {
        const size_t stop = SyllableEndOf(list, m, classes) + 1;
        OpenSyllable syllable = Open(word, names.syllable, opening);
        if (syllable.item != nullptr) last = WriteWholeSyllable(syllable, list, first, stop, names.phone);
        first = stop;
    }
    return last;
}

}  // namespace nlpda
