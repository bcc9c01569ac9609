// SPDX-License-Identifier: Apache-2.0
// Helpers for the pronunciation tests: a word's syllables and phones read
// back as text.
#pragma once

#include <nuv_utils.h>

#include <string>

#include "pron/build_syllables.h"
#include "pron/coda_marking.h"
#include "pron/phone_classes.h"
#include "pron/syllable_output.h"
#include "tree_fixture.h"

namespace nlpda_test {

// Builds one word from pron as the word-to-phone step builds each word, with
// the tag names and phone classes asked for this word alone.
inline Item BuildSyllables(const char *pron, Item word,
                           nlpda::CodaMarking marking = nlpda::CodaMarking::kAfterAllWords) {
    nlpda::SharedSyllableBuild shared{marking, nlpda::AskOutputTags(), nlpda::PhoneClasses{}};
    return nlpda::BuildSyllables(pron, word, shared);
}

// The word's syllables as "phone phone | phone", names in UTF-8.
inline std::string Layout(Item word) {
    std::string out;
    for (Item syllable = item_daughter(word); syllable; syllable = item_next(syllable)) {
        if (!out.empty()) out += " | ";
        std::string phones;
        for (Item phone = item_daughter(syllable); phone; phone = item_next(phone)) {
            if (!phones.empty()) phones += ' ';
            phones += Feat(phone, "name");
        }
        out += phones;
    }
    return out;
}

// The "tone" of every syllable, separated by blanks.
inline std::string Tones(Item word) {
    std::string out;
    for (Item syllable = item_daughter(word); syllable; syllable = item_next(syllable)) {
        if (!out.empty()) out += ' ';
        out += Feat(syllable, "tone");
    }
    return out;
}

}  // namespace nlpda_test
