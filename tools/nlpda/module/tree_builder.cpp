// SPDX-License-Identifier: GPL-3.0-or-later
#include "module/tree_builder.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "module/item_features.h"
#include "text/utf.h"

namespace nlpda_tool {
namespace {

// Stands for the word a continued text follows.
constexpr char16_t kWordBefore[] = u"a";

// The token type for a TokenType, or null for one that makes no token.
const char16_t *TypeName(TokenType type) {
    switch (type) {
        case TOKEN_LETTERS:
            return kTextType;
        case TOKEN_DIGITS:
            return kDigitType;
        case TOKEN_PUNCT:
            return kPuncType;
        default:
            return nullptr;
    }
}

// A length the module gave, held within [1, remaining] whatever it said.
std::size_t Bounded(std::int32_t length, std::size_t remaining) {
    if (length <= 0) return 1;
    return std::min(static_cast<std::size_t>(length), remaining);
}

void AddPassedOver(const SpannedText &text, std::size_t begin, std::size_t end, std::vector<PassedOver> *passed_over) {
    const std::u16string_view units = std::u16string_view(text.text).substr(begin, end - begin);
    passed_over->push_back({SpanOf(text, begin, end), EncodeUtf8(units)});
}

// Ends the text at a unit for as long as it lives, and puts the unit back
// after: the module and the tree read zero-terminated units, and marking the
// end of a chunk or token in place spares a copy of each of them. The unit
// may be a string's terminator, which then is zero before and after.
class EndMark {
  public:
    explicit EndMark(char16_t *unit) : unit_(unit), saved_(*unit) { *unit_ = u'\0'; }
    ~EndMark() { *unit_ = saved_; }
    EndMark(const EndMark &) = delete;
    EndMark &operator=(const EndMark &) = delete;

  private:
    char16_t *unit_;
    char16_t saved_;
};

// The module's white space, asked of every unit passed over (mostly the
// line feeds and blanks between sentences): units below kMaskUnits by a bit
// of a mask made once per call, others by the set itself.
class SpaceSet {
  public:
    explicit SpaceSet(const char16_t *set) : set_(set) {
        if (set == nullptr) return;
        for (const char16_t *unit = set; *unit != u'\0'; ++unit)
            if (*unit < kMaskUnits) low_units_ |= std::uint64_t{1} << *unit;
    }
    // As nuv_wcschr: the terminator is no member.
    bool Holds(char16_t unit) const {
        if (unit < kMaskUnits) return ((low_units_ >> unit) & 1U) != 0;
        return nuv_wcschr(set_, unit) != nullptr;
    }

  private:
    static constexpr char16_t kMaskUnits = 64;
    const char16_t *set_;
    std::uint64_t low_units_ = 0;
};

// A token item with its tag, type and span, still without its text daughter.
Item NewToken(Item parent, const char16_t *tag, const char16_t *type, SourceSpan span, SpanFeatures spans) {
    Item token = AddDaughter(parent);
    SetTerminatedFeature(token, kTagKey, tag);
    SetTerminatedFeature(token, kTypeKey, type);
    if (spans == SpanFeatures::kWrite) SetSpan(token, span);
    return token;
}

}  // namespace

// Lists the runs of [begin, end) that are not white space: white space makes
// no token, claimed or not, and is no loss.
void TokenTreeBuilder::PassOver(const SpannedText &text, std::size_t begin, std::size_t end,
                                std::vector<PassedOver> *passed_over) const {
    const SpaceSet spaces(iface_->space_chars);
    auto is_space = [&](std::size_t at) { return spaces.Holds(text.text[at]); };
    while (begin < end) {
        while (begin < end && is_space(begin)) ++begin;
        std::size_t run_end = begin;
        while (run_end < end && !is_space(run_end)) ++run_end;
        if (run_end > begin) AddPassedOver(text, begin, run_end, passed_over);
        begin = run_end;
    }
}

Item AddToken(Item parent, const char16_t *type, std::u16string_view text, SourceSpan span, SpanFeatures spans) {
    Item token = NewToken(parent, TokenTagName(), type, span, spans);
    SetFeature(AddDaughter(token), kTextKey, text);
    return token;
}

void TokenTreeBuilder::MarkSpan(Item item, SourceSpan span) const {
    if (spans_ == SpanFeatures::kWrite) SetSpan(item, span);
}

bool TokenTreeBuilder::AddText(Item parent, SpannedText &&text, std::vector<PassedOver> *passed_over, bool continues,
                               TokenObserver *observer) const {
    return AddTextInPlace(parent, text, passed_over, continues, observer);
}

bool TokenTreeBuilder::AddTextInPlace(Item parent, SpannedText &text, std::vector<PassedOver> *passed_over,
                                      bool continues, TokenObserver *observer) const {
    return AddMarkable(parent, text.text, text, passed_over, continues, observer);
}

// units are left as they came: every end marked in them is put back.
bool TokenTreeBuilder::AddMarkable(Item parent, std::u16string &units, const SpannedText &text,
                                   std::vector<PassedOver> *passed_over, bool continues,
                                   TokenObserver *observer) const {
    const char16_t *all = units.c_str();
    std::size_t at = 0;
    bool in_chunk = continues;
    if (continues && !text.text.empty()) {
        // The chunk as the module would claim it with a word just before.
        const std::u16string joined = kWordBefore + text.text;
        const std::int32_t legal = iface_->GetLegalLen(iface_, joined.c_str());
        const std::size_t length = legal > 1 ? Bounded(legal - 1, text.text.size()) : 0;
        if (length > 0) AddChunk(parent, units, text, 0, length, passed_over, observer);
        at = length;
        in_chunk = length == text.text.size();
    }
    while (at < text.text.size()) {
        const std::size_t remaining = text.text.size() - at;
        const std::int32_t legal = iface_->GetLegalLen(iface_, all + at);
        if (legal > 0) {
            const std::size_t length = Bounded(legal, remaining);
            AddChunk(parent, units, text, at, at + length, passed_over, observer);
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

// The token's text is ended in place for as long as the tree takes its copy.
// Inline: it runs for every token.
template <SpanFeatures kSpans>
inline Item TokenTreeBuilder::AddMarkedToken(Item parent, const char16_t *type, char16_t *units, std::size_t length,
                                             const SpannedText &text, std::size_t first) const {
    const EndMark token_end(units + length);
    Item token = AddDaughter(parent);
    SetTerminatedFeature(token, kTagKey, token_tag_);
    SetTerminatedFeature(token, kTypeKey, type);
    // The span is worked out only for an output that shows it.
    if constexpr (kSpans == SpanFeatures::kWrite) SetSpan(token, SpanOf(text, first, first + length));
    SetTerminatedFeature(AddDaughter(token), kTextKey, units);
    return token;
}

template <SpanFeatures kSpans>
void TokenTreeBuilder::AddChunkTokens(Item parent, std::u16string &units, const SpannedText &text, std::size_t begin,
                                      std::size_t end, std::vector<PassedOver> *passed_over,
                                      TokenObserver *observer) const {
    char16_t *const chunk = units.data() + begin;
    const std::size_t size = end - begin;
    // The units GetToken reads end where the chunk does, so that no token
    // reaches past it.
    const EndMark chunk_end(chunk + size);
    LangInterface *const iface = iface_;
    for (std::size_t at = 0; at < size;) {
        TokenType type = TOKEN_OTHER;
        const std::size_t length = Bounded(iface->GetToken(iface, chunk + at, &type), size - at);
        if (const char16_t *name = TypeName(type)) {
            Item token = AddMarkedToken<kSpans>(parent, name, chunk + at, length, text, begin + at);
            if (observer != nullptr) observer->TokenMade(token, begin + at, begin + at + length);
        } else if (type != TOKEN_SPACE) {
            PassOver(text, begin + at, begin + at + length, passed_over);
        }
        at += length;
    }
}

void TokenTreeBuilder::AddChunk(Item parent, std::u16string &units, const SpannedText &text, std::size_t begin,
                                std::size_t end, std::vector<PassedOver> *passed_over, TokenObserver *observer) const {
    if (spans_ == SpanFeatures::kWrite)
        AddChunkTokens<SpanFeatures::kWrite>(parent, units, text, begin, end, passed_over, observer);
    else
        AddChunkTokens<SpanFeatures::kOmit>(parent, units, text, begin, end, passed_over, observer);
}

}  // namespace nlpda_tool
