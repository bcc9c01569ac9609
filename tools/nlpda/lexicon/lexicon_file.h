// Lexicon files: UTF-8 lines "word<TAB>pronunciation", optionally followed by
// "<TAB># comment", '#' comment lines and blank lines. A malformed line is an
// InputError naming the file and line.
#pragma once

#include <istream>
#include <string>

#include "lexicon/lexicon.h"

namespace nlpda_tool {

// Adds every entry of the file at path to lexicon; later lines win.
void LoadLexiconFile(const std::string &path, Lexicon *lexicon);

// The same for text already open; name is what errors call the file.
void LoadLexicon(std::istream &in, const std::string &name, Lexicon *lexicon);

}  // namespace nlpda_tool
