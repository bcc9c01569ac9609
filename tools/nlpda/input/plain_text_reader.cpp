// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/plain_text_reader.h"

#include <algorithm>
#include <string_view>

#include "input/ascii_space.h"
#include "input/input_error.h"
#include "normalise/normalised_tokens.h"
#include "text/language_tag.h"
#include "text/text_rules.h"
#include "text/utf.h"

namespace nlpda_tool {
namespace {

constexpr char kLineFeed = '\n';

// bad: the offset in raw_bytes of the first ill-formed byte.
[[noreturn]] void FailUtf8(const FramedUtterance &framed, std::string_view raw_bytes, const std::string &name,
                           std::size_t bad) {
    const std::string_view before = raw_bytes.substr(0, bad);
    std::uint64_t line = framed.line;
    std::uint64_t column = framed.column;
    const std::size_t last_feed = before.rfind(kLineFeed);
    if (last_feed != std::string_view::npos) {
        for (const char c : before) line += c == kLineFeed ? 1 : 0;
        column = 1 + CountCharacters(before.substr(last_feed + 1));
    } else {
        column += CountCharacters(before);
    }
    throw InputError(name, line, column,
                     "invalid UTF-8 at byte offset " + std::to_string(framed.raw.byte_offset + bad));
}

}  // namespace

// Reading utterance after utterance into the same one spares a string and a
// list for each, and the tree let go before the next is made leaves its
// memory warm for it.
void BuildPlainUtteranceInto(const FramedUtterance &framed, std::string_view raw_bytes, const std::string &name,
                             const TokenTreeBuilder &builder, HReplacer replacer, SpannedText *scratch, Utterance *out,
                             normalise::Normaliser *normaliser) {
    const std::string_view bytes = raw_bytes.substr(framed.mark_bytes);
    std::size_t bad = 0;
    if (!DecodeUtf8(bytes, &scratch->text, &bad)) FailUtf8(framed, raw_bytes, name, bad + framed.mark_bytes);

    // The framer has counted the characters, and white space is one byte a
    // character: the span follows from the byte offsets of the text.
    const std::size_t text_begin = SkipAsciiWhiteSpace(bytes);
    const std::size_t text_end = std::max(text_begin, EndBeforeAsciiWhiteSpace(bytes));
    const std::size_t trailing_space = bytes.size() - text_end;
    out->root.reset();
    out->root = NewDefaultLanguageRoot();
    out->number = framed.number;
    out->text.assign(bytes.substr(text_begin, text_end - text_begin));
    out->span = {framed.first_char + text_begin, framed.characters - text_begin - trailing_space};
    out->passed_over.clear();
    out->notes.clear();
    SpanFromCharacter(scratch, framed.first_char, framed.characters);
    normalise::Normaliser *danish = IsDanishTag(kDefaultLanguage) ? normaliser : nullptr;
    if (replacer != nullptr) {
        SpannedText ruled = ApplyRulesWithin(replacer, *scratch, kMaxRuledUnits, &out->notes);
        normalise::AddNormalisedTokens(builder, danish, out->root.get(), ruled, out);
    } else {
        normalise::AddNormalisedTokens(builder, danish, out->root.get(), *scratch, out);
    }
}

PlainTextReader::PlainTextReader(ByteSource &source, std::vector<std::string> abbreviations,
                                 const TokenTreeBuilder &builder, HReplacer replacer, normalise::Normaliser *normaliser)
    : name_(source.name()),
      framer_(source, std::move(abbreviations),
              normaliser != nullptr ? PeriodRules::kNormaliser : PeriodRules::kRulesOnly),
      builder_(builder),
      replacer_(replacer),
      normaliser_(normaliser) {}

bool PlainTextReader::Next(Utterance *out) {
    if (!framer_.Next(&framed_)) return false;
    BuildPlainUtteranceInto(framed_, framed_.raw.bytes, name_, builder_, replacer_, &scratch_, out, normaliser_);
    return true;
}

}  // namespace nlpda_tool
