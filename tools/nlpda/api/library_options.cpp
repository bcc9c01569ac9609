// SPDX-License-Identifier: GPL-3.0-or-later
#include "api/library_options.h"

#include "input/input_error.h"

namespace nlpda_api {
namespace {

constexpr char kColumnSeparator = '\t';
constexpr char kLineFeed = '\n';
constexpr char kCommentMark = '#';

}  // namespace

// The rest of the checks are the lexicon file's own, made on these lines
// when the front end reads them.
void AddLexiconEntry(const std::string &word, const std::string &pronunciation, LibraryOptions *options) {
    if (word.find(kLineFeed) != std::string::npos || pronunciation.find(kLineFeed) != std::string::npos)
        throw nlpda_tool::InputError("lexicon entry \"" + word + "\": a line feed in the entry");
    if (!word.empty() && word.front() == kCommentMark)
        throw nlpda_tool::InputError("lexicon entry \"" + word + "\": a word cannot start with '#'");
    std::string &lines = options->host.lexicon_lines;
    lines += word;
    lines += kColumnSeparator;
    lines += pronunciation;
    lines += kLineFeed;
}

}  // namespace nlpda_api
