#include "tree_builder.h"

#include <algorithm>
#include <string>

#include "item_features.h"
#include "utf.h"

namespace nlpda_tool {
namespace {

// Stands for the word a continued text follows.
constexpr char16_t kWordBefore[] = u"a";

// The token type for a TokenType, or null for one that makes no token.
const char16_t *TypeName(TokenType type) {
    switch (type) {
        case TOKEN_LETTERS: return kTextType;
        case TOKEN_DIGITS: return kDigitType;
        case TOKEN_PUNCT: return kPuncType;
        default: return nullptr;
    }
}

// A length the module gave, held within [1, remaining] whatever it said.
std::size_t Bounded(std::int32_t length, std::size_t remaining) {
    if (length <= 0) return 1;
    return std::min(static_cast<std::size_t>(length), remaining);
}

void AddPassedOver(const SpannedText &text, std::size_t begin, std::size_t end,
                   std::vector<PassedOver> *passed_over) {
    const std::u16string_view units = std::u16string_view(text.text).substr(begin, end - begin);
    passed_over->push_back({SpanOf(text, begin, end), EncodeUtf8(units)});
}

}  // namespace

// Lists the runs of [begin, end) that are not white space: white space makes
// no token, claimed or not, and is no loss.
void TokenTreeBuilder::PassOver(const SpannedText &text, std::size_t begin, std::size_t end,
                                std::vector<PassedOver> *passed_over) const {
    auto is_space = [&](std::size_t at) { return nuv_wcschr(iface_->space_chars, text.text[at]) != nullptr; };
    while (begin < end) {
        while (begin < end && is_space(begin)) ++begin;
        std::size_t run_end = begin;
        while (run_end < end && !is_space(run_end)) ++run_end;
        if (run_end > begin) AddPassedOver(text, begin, run_end, passed_over);
        begin = run_end;
    }
}

Item AddToken(Item parent, const char16_t *type, std::u16string_view text, SourceSpan span, SpanFeatures spans) {
    Item token = AddDaughter(parent);
    SetFeature(token, kTagKey, TokenTagName());
    SetFeature(token, kTypeKey, type);
    if (spans == SpanFeatures::kWrite) SetSpan(token, span);
    SetFeature(AddDaughter(token), kTextKey, text);
    return token;
}

void TokenTreeBuilder::MarkSpan(Item item, SourceSpan span) const {
    if (spans_ == SpanFeatures::kWrite) SetSpan(item, span);
}

bool TokenTreeBuilder::AddText(Item parent, const SpannedText &text, std::vector<PassedOver> *passed_over,
                               bool continues) const {
    const char16_t *all = text.text.c_str();
    std::size_t at = 0;
    bool in_chunk = continues;
    if (continues && !text.text.empty()) {
        // The chunk as the module would claim it with a word just before.
        const std::u16string joined = kWordBefore + text.text;
        const std::int32_t legal = iface_->GetLegalLen(iface_, joined.c_str());
        const std::size_t length = legal > 1 ? Bounded(legal - 1, text.text.size()) : 0;
        if (length > 0) AddChunk(parent, text, 0, length, passed_over);
        at = length;
        in_chunk = length == text.text.size();
    }
    while (at < text.text.size()) {
        const std::size_t remaining = text.text.size() - at;
        const std::int32_t legal = iface_->GetLegalLen(iface_, all + at);
        if (legal > 0) {
            const std::size_t length = Bounded(legal, remaining);
            AddChunk(parent, text, at, at + length, passed_over);
            at += length;
            in_chunk = at == text.text.size();
        } else {
            // 0 for text the module sees as empty (a NUL unit) is passed over too.
            const std::size_t length = legal == 0 ? 1 : Bounded(-legal, remaining);
            PassOver(text, at, at + length, passed_over);
            at += length;
            in_chunk = false;
        }
    }
    return in_chunk;
}

void TokenTreeBuilder::AddChunk(Item parent, const SpannedText &text, std::size_t begin, std::size_t end,
                                std::vector<PassedOver> *passed_over) const {
    // The units GetToken reads end where the chunk does, so that no token
    // reaches past it: the text itself when the chunk ends with it, else a
    // terminated copy.
    std::u16string copy;
    const char16_t *units = text.text.c_str() + begin;
    if (end < text.text.size()) {
        copy = text.text.substr(begin, end - begin);
        units = copy.c_str();
    }
    const std::u16string_view chunk(units, end - begin);
    std::size_t at = 0;
    while (at < chunk.size()) {
        TokenType type = TOKEN_OTHER;
        const std::size_t length = Bounded(iface_->GetToken(iface_, units + at, &type), chunk.size() - at);
        const std::size_t first = begin + at;
        if (const char16_t *name = TypeName(type)) {
            AddToken(parent, name, chunk.substr(at, length), SpanOf(text, first, first + length), spans_);
        } else if (type != TOKEN_SPACE) {
            PassOver(text, first, first + length, passed_over);
        }
        at += length;
    }
}

}  // namespace nlpda_tool
