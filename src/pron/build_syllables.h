// From a word's pronunciation text to its syllables and phones.
#pragma once

#include <nuv_utils.h>

namespace nlpda {

// Reads pron (fields of phone symbols with tone digits and stød marks,
// separated by "-| \t\r\n"; never changed) and adds its syllables, with
// "tone", and their phones, with IPA "name", under word. A word keeps at most
// 256 phones; a null text or word adds nothing.
void BuildSyllables(const char *pron, Item word);

}  // namespace nlpda
