// A replacer rule set for --rules: checked line by line before the module
// sees it, so that a malformed line is reported with its file and line.
#pragma once

#include <string>
#include <vector>

namespace nlpda_tool {

struct RuleSet {
    std::string text;                        // handed to LangCreate unchanged
    std::vector<std::string> abbreviations;  // every "from" that ends in "."
};

// Reads and checks the rule file at path; a malformed line, invalid UTF-8
// or an unreadable file throws InputError.
RuleSet LoadRulesFile(const std::string &path);

// Checks rule text already read; name is what errors call it.
RuleSet CheckRules(std::string text, const std::string &name);

}  // namespace nlpda_tool
