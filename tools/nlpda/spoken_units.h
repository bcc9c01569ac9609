// What an utterance says, read back from its processed tree in document
// order: every word the module made, with its marks and syllables, and every
// stretch in another language, which the module leaves alone.
#pragma once

#include <nuv_utils.h>

#include <string>
#include <vector>

namespace nlpda_tool {

struct Syllable {
    std::string phones;  // the IPA phone names run together
    std::string tone;    // "0", "1" or "2"
};

struct SpokenUnit {
    bool foreign = false;  // text of another language: no word, no syllables
    std::string text;      // the word's "name", or the foreign text
    std::string language;  // for foreign text
    std::string flag;      // "question" or empty
    std::string delay;     // "break", "long", "short" or empty
    std::string time;      // the break's time, or empty
    std::string brk;       // "1" or empty
    std::vector<Syllable> syllables;
};

// module_language: the interface's lang_tag.
std::vector<SpokenUnit> CollectSpokenUnits(Item root, const char16_t *module_language);

}  // namespace nlpda_tool
