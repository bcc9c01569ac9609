#include "plain_text_reader.h"

#include <string_view>

#include "input_error.h"
#include "text_rules.h"
#include "utf.h"

namespace nlpda_tool {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";
constexpr char kLineFeed = '\n';

}  // namespace

PlainTextReader::PlainTextReader(ByteSource &source, std::vector<std::string> abbreviations,
                                 const TokenTreeBuilder &builder, HReplacer replacer)
    : name_(source.name()), splitter_(source, std::move(abbreviations)), builder_(builder), replacer_(replacer) {}

bool PlainTextReader::Next(Utterance *out) {
    RawUtterance raw;
    while (splitter_.Next(&raw))
        if (Build(raw, out)) return true;
    return false;
}

void PlainTextReader::FailUtf8(const RawUtterance &raw, std::size_t bad) const {
    const std::string_view before(raw.bytes.data(), bad);
    std::uint64_t line = line_;
    std::uint64_t column = column_;
    const std::size_t last_feed = before.rfind(kLineFeed);
    if (last_feed != std::string_view::npos) {
        for (const char c : before) line += c == kLineFeed ? 1 : 0;
        column = 1 + CountCharacters(before.substr(last_feed + 1));
    } else {
        column += CountCharacters(before);
    }
    throw InputError(LocatedMessage(name_, line, column,
                                    "invalid UTF-8 at byte offset " + std::to_string(raw.byte_offset + bad)));
}

bool PlainTextReader::Build(const RawUtterance &raw, Utterance *out) {
    std::string_view bytes(raw.bytes);
    std::uint64_t first_char = characters_before_;
    if (raw.byte_offset == 0 && bytes.starts_with(kByteOrderMark)) {
        bytes.remove_prefix(kByteOrderMark.size());
        ++first_char;  // the mark is a character of the input, though no text
    }
    std::u16string wide;
    std::size_t bad = 0;
    if (!DecodeUtf8(bytes, &wide, &bad)) FailUtf8(raw, bad + (raw.bytes.size() - bytes.size()));

    const std::uint64_t characters = CountCharacters(bytes);
    characters_before_ = first_char + characters;
    const std::size_t last_feed = bytes.rfind(kLineFeed);
    for (const char c : bytes) line_ += c == kLineFeed ? 1 : 0;
    column_ = last_feed == std::string_view::npos ? column_ + characters
                                                  : 1 + CountCharacters(bytes.substr(last_feed + 1));

    const std::size_t text_begin = bytes.find_first_not_of(kWhiteSpace);
    if (text_begin == std::string_view::npos) return false;
    const std::size_t text_end = bytes.find_last_not_of(kWhiteSpace) + 1;

    Utterance utterance;
    utterance.root = NewUtteranceRoot(kDefaultLanguage);
    utterance.number = ++count_;
    utterance.text = std::string(bytes.substr(text_begin, text_end - text_begin));
    utterance.span = {first_char + CountCharacters(bytes.substr(0, text_begin)), CountCharacters(utterance.text)};
    const SpannedText text = MakeSpannedText(std::move(wide), first_char);
    builder_.AddText(utterance.root.get(), ApplyRules(replacer_, text), &utterance.passed_over);
    *out = std::move(utterance);
    return true;
}

}  // namespace nlpda_tool
