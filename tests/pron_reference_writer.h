// SPDX-License-Identifier: Apache-2.0
// The syllable writer over an array of syllable ends, kept for the tests as
// the plain reference that the module's writer (which finds each end as its
// syllable opens) is held to. It writes with the same library calls in the
// same order and follows the coda pass's tests one for one.
#pragma once

#include <nuv_utils.h>

#include <cstddef>
#include <cstdint>

#include "host/tree.h"
#include "pron/coda_marking.h"
#include "pron/coda_marks.h"
#include "pron/phone_classes.h"
#include "pron/phone_list.h"
#include "pron/phone_name_forms.h"
#include "pron/syllable_ends.h"
#include "pron/syllable_output.h"

namespace nlpda_test {

// The last position of every syllable of list into ends; returns the number
// of syllables: one per nucleus, or one for a word without a vowel, none for
// a word without phones.
inline size_t FindSyllableEnds(const nlpda::PhoneList &list, uint8_t (&ends)[nlpda::kMaxWordPhones],
                               nlpda::PhoneClasses &classes) {
    if (list.count == 0) return 0;
    size_t syllables = 0;
    for (size_t i = 1; i < list.nucleus_count; ++i)
        ends[syllables++] = static_cast<uint8_t>(nlpda::SyllableEnd(list, list.nuclei[i - 1], list.nuclei[i], classes));
    ends[syllables] = static_cast<uint8_t>(list.count - 1);
    return syllables + 1;
}

namespace reference_writer {

inline constexpr char kToneKey[] = "tone";
inline constexpr const char16_t *kToneNames[] = {u"0", u"1", u"2"};

// The coda pass meets only tagged syllables and phones, and turns the
// after-vowel flag on only for a phone whose name was set.
struct Syllable {
    Item item = nullptr;
    bool marks = false;
    bool after_vowel = false;
    uint8_t tone = nlpda::kNoTone;
};

inline const char16_t *NameForm(const nlpda::Phone &phone, bool mark) {
    return nlpda::PhoneNames.of_row[phone.row].form[nlpda::NameFormOf(phone.stod != 0, mark)];
}

inline bool SetName(Item item, const char16_t *name) { return item_set_wstring(item, nlpda::kNameKey, name) == NUV_OK; }

// A phone item made but not tagged stays empty, and the phone is left out.
inline Item AddPhone(Syllable &syllable, const nlpda::Phone &phone, const char16_t *phone_tag) {
    Item item = item_add_daughter(syllable.item, nullptr);
    if (item == nullptr || item_set_wstring(item, nlpda::kTagKey, phone_tag) != NUV_OK) return nullptr;
    const bool mark = syllable.marks && syllable.after_vowel && !phone.vowel &&
                      nlpda::IsCodaSonorant(nlpda::PhoneTable[phone.row].ipa[0]);
    bool named = SetName(item, NameForm(phone, mark));
    if (!named && mark) named = SetName(item, NameForm(phone, false));
    if (named && phone.vowel) syllable.after_vowel = true;
    return item;
}

}  // namespace reference_writer

// Adds, after word's daughters, one syllable per entry of ends (the last
// position of each) with its phones; a syllable takes the phones from the
// one after the previous syllable's last up to its own end, or to the end of
// the list when its end lies before its first phone or past the list, and
// gets its "tone" only when it reached its end. An item the tree cannot make
// or tag is left out with what would go under it (one made stays untagged and
// empty). Returns the last item written, or word when none was.
inline Item WriteSyllables(Item word, const nlpda::PhoneList &list, const uint8_t *ends, size_t syllable_count,
                           nlpda::CodaMarking marking, const nlpda::OutputTags &tags) {
    namespace rw = reference_writer;
    Item last = word;
    size_t next = 0;
    for (size_t m = 0; m < syllable_count && next < list.count; ++m) {
        rw::Syllable syllable;
        syllable.item = item_add_daughter(word, nullptr);
        if (syllable.item != nullptr && item_set_wstring(syllable.item, nlpda::kTagKey, tags.syllable) != NUV_OK)
            syllable.item = nullptr;
        const bool reaches_end = next <= ends[m] && ends[m] < list.count;
        const size_t stop = reaches_end ? ends[m] + 1u : list.count;
        if (syllable.item != nullptr) {
            last = syllable.item;
            syllable.marks = marking == nlpda::CodaMarking::kWhileBuilding;
            for (size_t l = next; l < stop; ++l) {
                const nlpda::Phone &phone = list.phones[l];
                if (Item item = rw::AddPhone(syllable, phone, tags.phone); item != nullptr) last = item;
                if (phone.tone != nlpda::kNoTone) syllable.tone = phone.tone;
            }
            if (reaches_end) item_set_wstring(syllable.item, rw::kToneKey, rw::kToneNames[syllable.tone]);
        }
        next = stop;
    }
    return last;
}

inline Item WriteSyllables(Item word, const nlpda::PhoneList &list, const uint8_t *ends, size_t syllable_count,
                           nlpda::CodaMarking marking) {
    return WriteSyllables(word, list, ends, syllable_count, marking, nlpda::AskOutputTags());
}

}  // namespace nlpda_test
