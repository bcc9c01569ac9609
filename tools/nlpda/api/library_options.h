// SPDX-License-Identifier: GPL-3.0-or-later
// What nlpda_options holds: the host's own options, and what the library
// adds to them before a front end is made from them.
#pragma once

#include <string>
#include <vector>

#include "nlpda.h"
#include "run/options.h"

namespace nlpda_api {

struct LibraryOptions {
    nlpda_tool::Options host;  // lexicon files and lines, rules, format, IPA style, fallback, normalisation, SSML, jobs
    nlpda_output_fn messages = nullptr;
    void *messages_user = nullptr;
    bool progress = false;
};

// Adds one in-memory entry as a lexicon line. A line feed in either string,
// or a word that a lexicon file would read as a comment, throws InputError.
void AddLexiconEntry(const std::string &word, const std::string &pronunciation, LibraryOptions *options);

}  // namespace nlpda_api
