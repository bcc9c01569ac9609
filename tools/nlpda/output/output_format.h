// The three ways of printing an utterance: a table of words, a line of IPA,
// or a line of JSON.
#pragma once

#include <ostream>

#include "module/utterance.h"

namespace nlpda_tool {

// module_language: the interface's lang_tag.
void WriteTable(const Utterance &utterance, const char16_t *module_language, std::ostream &out);
void WriteIpa(const Utterance &utterance, const char16_t *module_language, std::ostream &out);
void WriteJson(const Utterance &utterance, std::ostream &out);

}  // namespace nlpda_tool
