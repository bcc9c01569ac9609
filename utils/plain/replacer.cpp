// SPDX-License-Identifier: Apache-2.0
// The replacer: whole-word literal replacement of wide text by rules read
// from UTF-8 rule sets.
#include <climits>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "counted.h"
#include "nuv_utils.h"

namespace {

using WideString = std::basic_string<char16_t, std::char_traits<char16_t>, plain::CountedAllocator<char16_t>>;

struct Rule {
    WideString from;
    WideString to;
};

}  // namespace

struct NuvReplacer {
    plain::Vector<Rule> rules;
};

namespace {

// ---- Reading rule sets ---------------------------------------------------

// Appends the code point to out as UTF-16.
void AppendUtf16(char32_t code_point, WideString &out) {
    if (code_point < 0x10000) {
        out.push_back(static_cast<char16_t>(code_point));
        return;
    }
    const char32_t offset = code_point - 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (offset >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (offset & 0x3FF)));
}

// The text decoded from well-formed UTF-8 (shortest forms, no surrogates,
// nothing past U+10FFFF); nothing when it is not well-formed.
std::optional<WideString> DecodeUtf8(std::string_view bytes) {
    WideString out;
    size_t at = 0;
    while (at < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[at]);
        size_t length = 1;
        char32_t code_point = lead;
        char32_t smallest = 0;
        if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4, code_point = lead & 0x07u, smallest = 0x10000;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3, code_point = lead & 0x0Fu, smallest = 0x800;
        } else if (lead >= 0xC0 && lead <= 0xDF) {
            length = 2, code_point = lead & 0x1Fu, smallest = 0x80;
        } else if (lead >= 0x80) {
            return std::nullopt;
        }
        if (bytes.size() - at < length) return std::nullopt;
        for (size_t i = 1; i < length; ++i) {
            const auto next = static_cast<unsigned char>(bytes[at + i]);
            if ((next & 0xC0u) != 0x80u) return std::nullopt;
            code_point = (code_point << 6) | (next & 0x3Fu);
        }
        if (code_point < smallest || code_point > 0x10FFFF || (code_point >= 0xD800 && code_point <= 0xDFFF))
            return std::nullopt;
        AppendUtf16(code_point, out);
        at += length;
    }
    return out;
}

bool IsBlank(std::string_view line) { return line.find_first_not_of(" \t") == line.npos; }

enum class LineResult { kLoaded, kMalformed };

// Reads one line (without its line end) into the rules. Throws
// std::bad_alloc when out of memory.
LineResult ReadLine(NuvReplacer *replacer, std::string_view line) {
    if (IsBlank(line) || line.front() == '#') return LineResult::kLoaded;
    const size_t tab = line.find('\t');
    if (tab == line.npos || tab == 0 || line.find('\t', tab + 1) != line.npos) return LineResult::kMalformed;
    std::optional<WideString> from = DecodeUtf8(line.substr(0, tab));
    std::optional<WideString> to = DecodeUtf8(line.substr(tab + 1));
    if (!from || !to) return LineResult::kMalformed;
    replacer->rules.push_back(Rule{std::move(*from), std::move(*to)});
    return LineResult::kLoaded;
}

// ---- Applying ------------------------------------------------------------

// Letters and digits for the whole-word test: ASCII letters and digits and
// U+00C0-U+024F but the signs × and ÷.
bool IsWordUnit(char16_t unit) {
    if ((unit >= u'0' && unit <= u'9') || (unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z')) return true;
    return unit >= 0x00C0 && unit <= 0x024F && unit != 0x00D7 && unit != 0x00F7;
}

// True when rule's from stands at text[at] as a whole word. Only an end of
// from that is a letter or digit needs a non-letter beside it.
bool MatchesAt(const Rule &rule, std::u16string_view text, size_t at) {
    const std::u16string_view from(rule.from);
    if (text.substr(at, from.size()) != from) return false;
    if (IsWordUnit(from.front()) && at > 0 && IsWordUnit(text[at - 1])) return false;
    const size_t after = at + from.size();
    return !(IsWordUnit(from.back()) && after < text.size() && IsWordUnit(text[after]));
}

// The rule that replaces at text[at]: the longest from, the later rule of
// equal ones; null when none matches.
const Rule *Best(const NuvReplacer *replacer, std::u16string_view text, size_t at) {
    const Rule *best = nullptr;
    for (const Rule &rule : replacer->rules)
        if ((best == nullptr || rule.from.size() >= best->from.size()) && MatchesAt(rule, text, at)) best = &rule;
    return best;
}

WideString Replace(const NuvReplacer *replacer, std::u16string_view text) {
    WideString out;
    size_t at = 0;
    while (at < text.size()) {
        if (const Rule *rule = Best(replacer, text, at)) {
            out.append(rule->to);
            at += rule->from.size();
        } else {
            out.push_back(text[at]);
            ++at;
        }
    }
    return out;
}

char16_t *CopyForCaller(const WideString &text) {
    auto *copy = static_cast<char16_t *>(nuv_safe_calloc((text.size() + 1) * sizeof(char16_t)));
    if (copy != nullptr) std::memcpy(copy, text.c_str(), (text.size() + 1) * sizeof(char16_t));
    return copy;
}

}  // namespace

extern "C" HReplacer HReplacer_create(void) {
    try {
        return plain::New<NuvReplacer>();
    } catch (...) {
        return nullptr;
    }
}

extern "C" int HReplacer_addRuleSet(HReplacer replacer, const char *rules, size_t length) {
    if (replacer == nullptr || rules == nullptr) return NUV_ERR_FAIL;
    std::string_view text(rules, length);
    text = text.substr(0, text.find('\0'));
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    try {
        for (int line_number = 1; !text.empty(); line_number = line_number == INT_MAX ? INT_MAX : line_number + 1) {
            const size_t feed = text.find('\n');
            std::string_view line = text.substr(0, feed);
            text.remove_prefix(feed == text.npos ? text.size() : feed + 1);
            if (line.ends_with('\r')) line.remove_suffix(1);
            if (ReadLine(replacer, line) == LineResult::kMalformed) return line_number;
        }
        return NUV_OK;
    } catch (...) {
        return NUV_ERR_FAIL;
    }
}

extern "C" void HReplacer_delete(HReplacer replacer) { plain::Delete(replacer); }

extern "C" char16_t *HReplacer_apply(HReplacer replacer, const char16_t *text) {
    if (replacer == nullptr || text == nullptr) return nullptr;
    try {
        return CopyForCaller(Replace(replacer, text));
    } catch (...) {
        return nullptr;
    }
}
