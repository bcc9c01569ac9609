// SPDX-License-Identifier: GPL-3.0-or-later
// A replacer rule set for --rules: checked line by line before the module
// sees it, so that a malformed line is reported with its file and line.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace nlpda_tool {

// The longest rule line read: a rule's "to" is what one word may grow into,
// and an utterance holds thousands of words.
inline constexpr std::size_t kMaxRuleLineBytes = 1024;
// The largest rule file read.
inline constexpr std::size_t kMaxRulesFileBytes = std::size_t{16} << 20;

struct RuleSet {
    std::string text;                        // handed to LangCreate unchanged
    std::vector<std::string> abbreviations;  // every "from" that ends in "."
};

// Reads and checks the rule file at path ("-": stdin); a malformed or
// too long line, a NUL, invalid UTF-8, a file too large or one that cannot
// be opened or read (with the reason) throws InputError.
RuleSet LoadRulesFile(const std::string &path);

// Every file as LoadRulesFile reads it, joined in the order given into one
// rule set: all their rules apply, and among rules with the same "from" the
// later one wins (as it does within a file).
RuleSet LoadRulesFiles(const std::vector<std::string> &paths);

// Checks rule text already read; name is what errors call it.
RuleSet CheckRules(std::string text, const std::string &name);

}  // namespace nlpda_tool
