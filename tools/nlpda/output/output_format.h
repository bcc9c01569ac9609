// The three ways of printing an utterance: a table of words, a line of IPA,
// or a line of JSON.
#pragma once

#include <cstddef>
#include <ostream>

#include "module/utterance.h"

namespace nlpda_tool {

// The widest cell of a table column whose cells are padded (all but the
// last): a wider one is cut and ends in kCutMark, so that one long word
// does not pad every row of its utterance to its length.
inline constexpr std::size_t kMaxTableCellColumns = 40;
inline constexpr char kCutMark[] = "…";

// module_language: the interface's lang_tag.
void WriteTable(const Utterance &utterance, const char16_t *module_language, std::ostream &out);
void WriteIpa(const Utterance &utterance, const char16_t *module_language, std::ostream &out);
void WriteJson(const Utterance &utterance, std::ostream &out);

}  // namespace nlpda_tool
