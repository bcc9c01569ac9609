// SPDX-License-Identifier: GPL-3.0-or-later
// The three ways of printing an utterance: a table of words, a line of IPA,
// or a line of JSON; and, for --lines, of printing the pieces of an input
// line so that they make one output line (one block of the table).
#pragma once

#include <cstddef>
#include <ostream>
#include <string>

#include "input/text_framer.h"
#include "module/utterance.h"
#include "output/ipa_style.h"

namespace nlpda_tool {

// The widest cell of a table column whose cells are padded (all but the
// last): a wider one is cut and ends in kCutMark, so that one long word
// does not pad every row of its utterance to its length.
inline constexpr std::size_t kMaxTableCellColumns = 40;
inline constexpr char kCutMark[] = "…";

// module_language: the interface's lang_tag.
void WriteTable(const Utterance &utterance, const char16_t *module_language, std::ostream &out);
void WriteIpa(const Utterance &utterance, const char16_t *module_language, const IpaStyle &style, std::ostream &out);
// The line WriteIpa writes, without its end, appended to *line.
void AppendIpaLine(const Utterance &utterance, const char16_t *module_language, const IpaStyle &style,
                   std::string *line);
// style: how the "ipa" of each word is written.
void WriteJson(const Utterance &utterance, const IpaStyle &style, std::ostream &out);

// --lines: the utterance is the piece of its input line (numbered by that
// line). ipa: the pieces' words on one line, a word separator between two
// pieces. json: one object per line, {"line": N, "utterances": [...]}, each
// piece's object as WriteJson writes it; an empty line has none. table: one
// block per line, headed "# N: text" ("…" after the text of a first piece
// that more follow), the rows of every piece, then a blank line.
void WriteTableLinePiece(const Utterance &utterance, LinePiece piece, const char16_t *module_language,
                         std::ostream &out);
void WriteIpaLinePiece(const Utterance &utterance, LinePiece piece, const char16_t *module_language,
                       const IpaStyle &style, std::ostream &out);
void WriteJsonLinePiece(const Utterance &utterance, LinePiece piece, const IpaStyle &style, std::ostream &out);

}  // namespace nlpda_tool
