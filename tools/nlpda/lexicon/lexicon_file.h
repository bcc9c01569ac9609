// SPDX-License-Identifier: GPL-3.0-or-later
// Lexicon files: UTF-8 lines "word<TAB>pronunciation", optionally followed by
// "<TAB># comment", '#' comment lines and blank lines. A malformed line is an
// InputError naming the file and line (and column, for a NUL); a line longer
// than kMaxLexiconLineBytes is refused as soon as it is seen to be, without
// being read whole.
#pragma once

#include <cstddef>
#include <istream>
#include <string>

#include "input/byte_source.h"
#include "lexicon/lexicon.h"

namespace nlpda_tool {

// Room for a long word and a pronunciation of the most phones a word may
// have, with tones, stød and blanks.
inline constexpr std::size_t kMaxLexiconLineBytes = 4096;

// Adds every entry of the file at path ("-": stdin) to lexicon; later lines
// win. A file that cannot be opened or read says why.
void LoadLexiconFile(const std::string &path, Lexicon *lexicon);

// The same for a source already open; its name is what errors call it.
void LoadLexicon(ByteSource &source, Lexicon *lexicon);
void LoadLexicon(std::istream &in, const std::string &name, Lexicon *lexicon);

}  // namespace nlpda_tool
