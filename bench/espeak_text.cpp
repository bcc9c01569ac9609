// SPDX-License-Identifier: GPL-3.0-or-later
#include "espeak_text.h"

#include "text/utf.h"

namespace nlpda_bench {
namespace {

constexpr char16_t kHyphen = u'-';
constexpr char16_t kBlank = u' ';
constexpr char16_t kFirstNonAscii = 0x80;
constexpr char16_t kLatin1PunctuationFirst = 0xA0;  // no-break space ... ¿
constexpr char16_t kLatin1PunctuationLast = 0xBF;
constexpr char16_t kGeneralPunctuationFirst = 0x2000;  // dashes, quotes, ...
constexpr char16_t kGeneralPunctuationLast = 0x206F;

bool IsAsciiAlnum(char16_t c) {
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

bool IsSpace(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f'; }

// A letter or digit, as far as the work-around needs to know: ASCII letters
// and digits, and any non-ASCII unit outside the two punctuation blocks.
bool IsWordUnit(char16_t c) {
    if (c < kFirstNonAscii) return IsAsciiAlnum(c);
    if (c >= kLatin1PunctuationFirst && c <= kLatin1PunctuationLast) return false;
    return c < kGeneralPunctuationFirst || c > kGeneralPunctuationLast;
}

bool CallsForBlank(char16_t before) { return before != kHyphen && !IsSpace(before) && !IsWordUnit(before); }

}  // namespace

EspeakText SafeForEspeak(std::u16string_view text) {
    std::u16string safe;
    safe.reserve(text.size());
    EspeakText out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == kHyphen && i > 0 && CallsForBlank(text[i - 1])) {
            safe += kBlank;
            ++out.spaced_hyphens;
        }
        safe += text[i];
    }
    out.utf8 = nlpda_tool::EncodeUtf8(safe);
    return out;
}

}  // namespace nlpda_bench
