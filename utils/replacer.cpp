// SPDX-License-Identifier: Apache-2.0
// The replacer: whole-word literal replacement of wide text by rules loaded
// from UTF-8 rule sets ("from<TAB>to", one a line).
#include <climits>
#include <cstring>

#include "nuv_utils.h"
#include "utf8.h"

namespace {

constexpr char kTab = '\t';
constexpr char kLineFeed = '\n';
constexpr char kCarriageReturn = '\r';
constexpr char kCommentMark = '#';
constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";
constexpr size_t kByteOrderMarkBytes = sizeof(kByteOrderMark) - 1;
constexpr size_t kFirstRuleCapacity = 16;
constexpr size_t kFirstOutputCapacity = 64;

// One rule; from and to share one block (from, terminator, to, terminator).
struct Rule {
    char16_t *from;
    size_t from_units;
    const char16_t *to;
    size_t to_units;
};

}  // namespace

struct NuvReplacer {
    Rule *rules;
    size_t count;
    size_t capacity;
};

namespace {

// ---- Rule sets -----------------------------------------------------------

// A line of the rule set, without its line feed and a carriage return before
// it; next is where the following line starts.
struct Line {
    const char *begin;
    const char *end;
    const char *next;
};

// Units the UTF-8 bytes [begin, end) take in UTF-16, or -1 when they are not
// well-formed UTF-8 or hold a NUL.
long long Utf16Length(const char *begin, const char *end) {
    long long units = 0;
    for (const char *at = begin; at < end;) {
        const nuv::Utf8Step step = nuv::DecodeUtf8(at, static_cast<size_t>(end - at));
        if (step.bytes == 0 || step.code_point == 0) return -1;
        units += static_cast<long long>(nuv::Utf16Units(step.code_point));
        at += step.bytes;
    }
    return units;
}

// Writes the (already checked) UTF-8 bytes [begin, end) as UTF-16 at out.
void DecodeInto(const char *begin, const char *end, char16_t *out) {
    for (const char *at = begin; at < end;) {
        const nuv::Utf8Step step = nuv::DecodeUtf8(at, static_cast<size_t>(end - at));
        out += nuv::EncodeUtf16(step.code_point, out);
        at += step.bytes;
    }
}

bool IsBlankLine(const Line &line) {
    for (const char *at = line.begin; at < line.end; ++at)
        if (*at != ' ' && *at != kTab) return false;
    return true;
}

bool IsCommentLine(const Line &line) { return line.begin < line.end && *line.begin == kCommentMark; }

// The position of the line's only TAB, or null when it has none or several.
const char *SoleTab(const Line &line) {
    const char *tab = nullptr;
    for (const char *at = line.begin; at < line.end; ++at) {
        if (*at != kTab) continue;
        if (tab != nullptr) return nullptr;
        tab = at;
    }
    return tab;
}

bool GrowRules(NuvReplacer *replacer) {
    if (replacer->count < replacer->capacity) return true;
    const size_t capacity = replacer->capacity == 0 ? kFirstRuleCapacity : replacer->capacity * 2;
    auto *rules = static_cast<Rule *>(nuv_safe_calloc(capacity * sizeof(Rule)));
    if (rules == nullptr) return false;
    if (replacer->count != 0) std::memcpy(rules, replacer->rules, replacer->count * sizeof(Rule));
    nuv_free(replacer->rules);
    replacer->rules = rules;
    replacer->capacity = capacity;
    return true;
}

// What became of one line.
enum class LineResult { kLoaded, kMalformed, kNoMemory };

// Stores the rule of a "from<TAB>to" line.
LineResult AddRuleLine(NuvReplacer *replacer, const Line &line) {
    const char *tab = SoleTab(line);
    if (tab == nullptr || tab == line.begin) return LineResult::kMalformed;
    const long long from_units = Utf16Length(line.begin, tab);
    const long long to_units = Utf16Length(tab + 1, line.end);
    if (from_units <= 0 || to_units < 0) return LineResult::kMalformed;
    if (!GrowRules(replacer)) return LineResult::kNoMemory;
    const auto from_count = static_cast<size_t>(from_units);
    const auto to_count = static_cast<size_t>(to_units);
    auto *text = static_cast<char16_t *>(nuv_safe_calloc((from_count + to_count + 2) * sizeof(char16_t)));
    if (text == nullptr) return LineResult::kNoMemory;
    DecodeInto(line.begin, tab, text);
    DecodeInto(tab + 1, line.end, text + from_count + 1);
    replacer->rules[replacer->count++] = Rule{text, from_count, text + from_count + 1, to_count};
    return LineResult::kLoaded;
}

LineResult AddLine(NuvReplacer *replacer, const Line &line) {
    if (IsBlankLine(line) || IsCommentLine(line)) return LineResult::kLoaded;
    return AddRuleLine(replacer, line);
}

// The line starting at begin, up to the line feed or the end of the text.
Line NextLine(const char *begin, const char *end) {
    const auto *feed = static_cast<const char *>(std::memchr(begin, kLineFeed, static_cast<size_t>(end - begin)));
    Line line{begin, feed == nullptr ? end : feed, feed == nullptr ? end : feed + 1};
    if (line.end > line.begin && line.end[-1] == kCarriageReturn) --line.end;
    return line;
}

// The end of the rule text: its length, or a NUL byte before it.
const char *TextEnd(const char *rules, size_t length) {
    const auto *nul = static_cast<const char *>(std::memchr(rules, '\0', length));
    return nul == nullptr ? rules + length : nul;
}

const char *SkipByteOrderMark(const char *begin, const char *end) {
    const bool has_mark = static_cast<size_t>(end - begin) >= kByteOrderMarkBytes &&
                          std::memcmp(begin, kByteOrderMark, kByteOrderMarkBytes) == 0;
    return has_mark ? begin + kByteOrderMarkBytes : begin;
}

int LineNumberResult(size_t line_number) {
    return line_number > static_cast<size_t>(INT_MAX) ? INT_MAX : static_cast<int>(line_number);
}

// ---- Applying ------------------------------------------------------------

constexpr char16_t kFirstLatinLetter = 0x00C0;
constexpr char16_t kLastLatinLetter = 0x024F;
constexpr char16_t kMultiplicationSign = 0x00D7;
constexpr char16_t kDivisionSign = 0x00F7;

// Letters and digits, for the whole-word test: ASCII letters and digits and
// the Latin letters U+00C0-U+024F (the two arithmetic signs among them are
// not letters).
bool IsWordUnit(char16_t unit) {
    if ((unit >= u'0' && unit <= u'9') || (unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z')) return true;
    return unit >= kFirstLatinLetter && unit <= kLastLatinLetter && unit != kMultiplicationSign &&
           unit != kDivisionSign;
}

// True when rule matches text at `at` as a whole word. A side where the
// rule's own end is no letter or digit needs no boundary there.
bool MatchesAt(const Rule &rule, const char16_t *text, size_t length, size_t at) {
    if (rule.from_units > length - at) return false;
    if (std::memcmp(text + at, rule.from, rule.from_units * sizeof(char16_t)) != 0) return false;
    if (IsWordUnit(rule.from[0]) && at > 0 && IsWordUnit(text[at - 1])) return false;
    const size_t after = at + rule.from_units;
    if (IsWordUnit(rule.from[rule.from_units - 1]) && after < length && IsWordUnit(text[after])) return false;
    return true;
}

// The rule that replaces at `at`: the longest matching "from", the later
// rule among equal ones; null when none matches.
const Rule *BestMatch(const NuvReplacer *replacer, const char16_t *text, size_t length, size_t at) {
    const Rule *best = nullptr;
    for (size_t i = 0; i < replacer->count; ++i) {
        const Rule &rule = replacer->rules[i];
        if (rule.from[0] != text[at]) continue;
        if (best != nullptr && rule.from_units < best->from_units) continue;
        if (MatchesAt(rule, text, length, at)) best = &rule;
    }
    return best;
}

// The output text, doubling as it fills.
struct Output {
    char16_t *units;
    size_t length;
    size_t capacity;  // units before the terminator
};

bool Append(Output &out, const char16_t *units, size_t count) {
    if (count > out.capacity - out.length) {
        size_t capacity = out.capacity;
        while (capacity - out.length < count) {
            if (capacity > static_cast<size_t>(-1) / (4 * sizeof(char16_t))) return false;
            capacity *= 2;
        }
        auto *grown = static_cast<char16_t *>(nuv_safe_calloc((capacity + 1) * sizeof(char16_t)));
        if (grown == nullptr) return false;
        std::memcpy(grown, out.units, out.length * sizeof(char16_t));
        nuv_free(out.units);
        out.units = grown;
        out.capacity = capacity;
    }
    std::memcpy(out.units + out.length, units, count * sizeof(char16_t));
    out.length += count;
    out.units[out.length] = u'\0';
    return true;
}

bool Replace(const NuvReplacer *replacer, const char16_t *text, size_t length, Output &out) {
    size_t copied_from = 0;  // start of the text not yet written out
    size_t at = 0;
    while (at < length) {
        const Rule *rule = BestMatch(replacer, text, length, at);
        if (rule == nullptr) {
            ++at;
            continue;
        }
        if (!Append(out, text + copied_from, at - copied_from)) return false;
        if (!Append(out, rule->to, rule->to_units)) return false;
        at += rule->from_units;
        copied_from = at;
    }
    return Append(out, text + copied_from, length - copied_from);
}

size_t WideLength(const char16_t *text) {
    size_t length = 0;
    while (text[length] != u'\0') ++length;
    return length;
}

}  // namespace

extern "C" HReplacer HReplacer_create(void) { return static_cast<NuvReplacer *>(nuv_safe_calloc(sizeof(NuvReplacer))); }

extern "C" int HReplacer_addRuleSet(HReplacer replacer, const char *rules, size_t length) {
    if (replacer == nullptr || rules == nullptr) return NUV_ERR_FAIL;
    const char *end = TextEnd(rules, length);
    const char *at = SkipByteOrderMark(rules, end);
    size_t line_number = 0;
    while (at < end) {
        ++line_number;
        const Line line = NextLine(at, end);
        const LineResult result = AddLine(replacer, line);
        if (result == LineResult::kNoMemory) return NUV_ERR_FAIL;
        if (result == LineResult::kMalformed) return LineNumberResult(line_number);
        at = line.next;
    }
    return NUV_OK;
}

extern "C" void HReplacer_delete(HReplacer replacer) {
    if (replacer == nullptr) return;
    for (size_t i = 0; i < replacer->count; ++i) nuv_free(replacer->rules[i].from);
    nuv_free(replacer->rules);
    nuv_free(replacer);
}

extern "C" char16_t *HReplacer_apply(HReplacer replacer, const char16_t *text) {
    if (replacer == nullptr || text == nullptr) return nullptr;
    const size_t length = WideLength(text);
    Output out{static_cast<char16_t *>(nuv_safe_calloc((kFirstOutputCapacity + 1) * sizeof(char16_t))), 0,
               kFirstOutputCapacity};
    if (out.units == nullptr) return nullptr;
    if (!Replace(replacer, text, length, out)) {
        nuv_free(out.units);
        return nullptr;
    }
    return out.units;
}
