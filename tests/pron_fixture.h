// Helpers for the pronunciation tests: a word's syllables and phones read
// back as text.
#pragma once

#include <string>

#include <nuv_utils.h>

#include "tree_fixture.h"

namespace nlpda_test {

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
