// SPDX-License-Identifier: GPL-3.0-or-later
// Text to token items, as the module asks: GetLegalLen gives the chunks,
// GetToken the tokens. Letter runs become tokens of type "text", digit runs
// "digit", punctuation marks and currency signs "punc"; each token has a
// first daughter carrying its "text" and, unless the builder is told to omit
// them, its source span in "offset" and "length". White space makes no token. What the module does not claim
// (a negative GetLegalLen or a TOKEN_OTHER token) makes no token either and
// is listed as passed over.
#pragma once

#include <nuv_utils.h>

#include <string>
#include <vector>

#include "lang.h"
#include "module/utterance.h"
#include "text/spanned_text.h"

namespace nlpda_tool {

// Whether items carry "offset" and "length": only an output that shows them
// needs them, and the module never reads them.
enum class SpanFeatures { kWrite, kOmit };

// Told of every token the builder makes, with the units of the text it was
// made from, in text order (the normaliser marks what it read this way).
class TokenObserver {
  public:
    virtual ~TokenObserver() = default;
    virtual void TokenMade(Item token, std::size_t begin, std::size_t end) = 0;
};

class TokenTreeBuilder {
  public:
    explicit TokenTreeBuilder(LangInterface *iface, SpanFeatures spans = SpanFeatures::kWrite)
        : iface_(iface), spans_(spans), token_tag_(TokenTagName()) {}

    LangInterface *iface() const { return iface_; }
    SpanFeatures spans() const { return spans_; }

    // "offset" and "length" on an item made for markup, when spans are written.
    void MarkSpan(Item item, SourceSpan span) const;

    // Adds the tokens of text under parent, in text order; the text is the
    // caller's no more, and its units are worked on in place, with no copy
    // made of them. continues: the text goes on from a chunk the module
    // claimed (a word or markup that reads as words just before it, as in
    // «<sub>…</sub>?»), so what the chunk would take is taken, whether a word
    // starts it or not. Returns whether the text ends inside a claimed chunk.
    // observer (may be null) is told of every token made.
    bool AddText(Item parent, SpannedText &&text, std::vector<PassedOver> *passed_over, bool continues = false,
                 TokenObserver *observer = nullptr) const;
    // The same for text the caller keeps: the ends of chunks and tokens are
    // marked in its units while they are read, and the units are put back
    // as they were before the call returns.
    bool AddTextInPlace(Item parent, SpannedText &text, std::vector<PassedOver> *passed_over, bool continues = false,
                        TokenObserver *observer = nullptr) const;

  private:
    // units: the units of text, or text's own, in which the ends of chunks
    // and tokens are marked while they are read (see EndMark).
    bool AddMarkable(Item parent, std::u16string &units, const SpannedText &text, std::vector<PassedOver> *passed_over,
                     bool continues, TokenObserver *observer) const;
    void AddChunk(Item parent, std::u16string &units, const SpannedText &text, std::size_t begin, std::size_t end,
                  std::vector<PassedOver> *passed_over, TokenObserver *observer) const;
    // AddChunk for builders that write spans, or that omit them: the choice
    // is made once per chunk rather than twice per token.
    template <SpanFeatures kSpans>
    void AddChunkTokens(Item parent, std::u16string &units, const SpannedText &text, std::size_t begin, std::size_t end,
                        std::vector<PassedOver> *passed_over, TokenObserver *observer) const;
    // A token of type with the length units at units, which start at first in text.
    template <SpanFeatures kSpans>
    Item AddMarkedToken(Item parent, const char16_t *type, char16_t *units, std::size_t length, const SpannedText &text,
                        std::size_t first) const;
    void PassOver(const SpannedText &text, std::size_t begin, std::size_t end,
                  std::vector<PassedOver> *passed_over) const;

    LangInterface *iface_;
    SpanFeatures spans_;
    // The library's own "token", asked for once: a tag set by the library's
    // constant is known by its address and its text is never read.
    const char16_t *token_tag_;
};

// A token item under parent with the given type and text, and the span unless
// spans are omitted.
Item AddToken(Item parent, const char16_t *type, std::u16string_view text, SourceSpan span,
              SpanFeatures spans = SpanFeatures::kWrite);

}  // namespace nlpda_tool
