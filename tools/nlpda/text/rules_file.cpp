// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/rules_file.h"

#include <nuv_utils.h>

#include <memory>
#include <sstream>
#include <string_view>

#include "input/byte_source.h"
#include "input/input_error.h"
#include "input/line_reader.h"
#include "text/entry_lines.h"
#include "text/utf.h"

namespace nlpda_tool {
namespace {

constexpr char kAbbreviationEnd = '.';

struct ReplacerFree {
    void operator()(HReplacer replacer) const { HReplacer_delete(replacer); }
};
using ReplacerPtr = std::unique_ptr<std::remove_pointer_t<HReplacer>, ReplacerFree>;

// The 1-based line holding byte offset.
std::size_t LineOf(std::string_view text, std::size_t offset) {
    std::size_t line = 1;
    for (std::size_t at = 0; at < offset && at < text.size(); ++at)
        if (text[at] == '\n') ++line;
    return line;
}

// Loads the text into a replacer of the utility library, the same that the
// module will make, and reports the first line it refuses.
void CheckWithReplacer(const std::string &text, const std::string &name) {
    ReplacerPtr replacer(HReplacer_create());
    if (!replacer) throw std::bad_alloc();
    const int result = HReplacer_addRuleSet(replacer.get(), text.data(), text.size());
    if (result == NUV_ERR_FAIL) throw std::bad_alloc();
    // A positive result is the 1-based number of the refused line and goes into the error as it
    // is.
    if (result > 0)
        throw InputError(name, static_cast<std::size_t>(result), 0, "malformed rule (expected \"from<TAB>to\")");
}

std::vector<std::string> Abbreviations(const std::string &text) {
    std::vector<std::string> abbreviations;
    std::istringstream lines(text);
    ForEachEntryLine(lines, [&](std::string_view line, std::size_t) {
        const std::size_t tab = line.find(kColumnSeparator);
        // Leaving at tab == 0 also keeps from non-empty, which from.back() below needs.
        if (tab == std::string_view::npos || tab == 0) return;
        const std::string_view from = line.substr(0, tab);
        if (from.back() == kAbbreviationEnd) abbreviations.emplace_back(from);
    });
    return abbreviations;
}

}  // namespace

RuleSet CheckRules(std::string text, const std::string &name) {
    std::size_t bad = 0;
    std::u16string decoded;
    // Only the verdict and the bad offset are used; the decoded text is dropped, and the rules
    // stay UTF-8.
    if (!DecodeUtf8(text, &decoded, &bad))
        throw InputError(name, LineOf(text, bad), 0, "invalid UTF-8 at byte offset " + std::to_string(bad));
    if (const std::size_t nul = text.find('\0'); nul != std::string::npos) {
        // The line starts after the last feed before the NUL, or at 0 when there is none. The
        // piece handed on ends with the NUL itself: for "a\nb\0c" it is the two bytes from offset
        // 2.
        const std::size_t line_start = text.rfind('\n', nul) == std::string::npos ? 0 : text.rfind('\n', nul) + 1;
        RefuseNul(std::string_view(text).substr(line_start, nul + 1 - line_start), name, LineOf(text, nul));
    }
    CheckWithReplacer(text, name);
    RuleSet rules;
    // Has to come before the move below, which takes the text away.
    rules.abbreviations = Abbreviations(text);
    rules.text = std::move(text);
    return rules;
}

RuleSet LoadRulesFile(const std::string &path) {
    FileSource source = FileSource::Open(path);
    LineReader lines(source, kMaxRuleLineBytes);
    std::string text;
    std::string line;
    for (LineReader::Result result; (result = lines.Next(&line)) != LineReader::Result::kEnd;) {
        RefuseNul(line, source.name(), lines.line_number());
        if (result == LineReader::Result::kTooLong)
            throw InputError(LocatedMessage(source.name(), lines.line_number(), 0,
                                            "line longer than " + std::to_string(kMaxRuleLineBytes) + " bytes"));
        // The >= leaves room for the feed added below, so the text with its feeds never exceeds
        // the limit.
        if (text.size() + line.size() >= kMaxRulesFileBytes)
            throw InputError(source.name() + ": larger than " + std::to_string(kMaxRulesFileBytes) + " bytes");
        text += line;
        // The last line gets a feed even when the file has none, so that LoadRulesFiles can join
        // texts without two rules running into one line.
        text += '\n';
    }
    return CheckRules(std::move(text), source.name());
}

RuleSet LoadRulesFiles(const std::vector<std::string> &paths) {
    RuleSet all;
    for (const std::string &path : paths) {
        RuleSet one = LoadRulesFile(path);
        std::string_view text(one.text);
        if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
        all.text += text;
        all.abbreviations.insert(all.abbreviations.end(), one.abbreviations.begin(), one.abbreviations.end());
    }
    return all;
}

}  // namespace nlpda_tool
