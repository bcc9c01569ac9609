// The three ways of printing an utterance: a table of words, a line of IPA,
// or a line of JSON.
#pragma once

#include <ostream>
#include <string>

#include "module/utterance.h"
#include "output/ipa_style.h"

namespace nlpda_tool {

// module_language: the interface's lang_tag.
void WriteTable(const Utterance &utterance, const char16_t *module_language, std::ostream &out);
void WriteIpa(const Utterance &utterance, const char16_t *module_language, const IpaStyle &style, std::ostream &out);
// The line WriteIpa writes, without its end, appended to *line.
void AppendIpaLine(const Utterance &utterance, const char16_t *module_language, const IpaStyle &style,
                   std::string *line);
// style: how the "ipa" of each word is written.
void WriteJson(const Utterance &utterance, const IpaStyle &style, std::ostream &out);

}  // namespace nlpda_tool
