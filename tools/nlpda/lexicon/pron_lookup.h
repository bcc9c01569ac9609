// SPDX-License-Identifier: GPL-3.0-or-later
// LookupPron's answers: the lexicon files first (the word as written, then
// lower-cased), then the fallback through a cache of its answers per word.
// One PronLookup per thread; the lexicon and a shared cache may serve many.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lexicon/fallback_cache.h"
#include "lexicon/g2p.h"
#include "lexicon/lexicon.h"
#include "lexicon/oov_list.h"
#include "module/module_host.h"

namespace nlpda_tool {

class PronLookup : public PronSource {
  public:
    // lexicon is borrowed and may be null; fallback is borrowed and may be
    // null (none). The fallback's answers are kept in a cache of this lookup's own.
    PronLookup(const Lexicon *lexicon, G2p *fallback);
    // The fallback's answers come from the shared cache (borrowed).
    PronLookup(const Lexicon *lexicon, FallbackCache &shared);

    // A lexicon's answer points into the lexicon; the fallback's is this
    // lookup's own copy, valid until the next Find.
    const std::string *Find(std::u16string_view word) override;
    const std::string *FindPadded(PaddedWord word) override;

    // From now on every word no lexicon holds is counted in *oov (borrowed;
    // null: none), with the fallback's answer.
    void CountUnlistedIn(OovList *oov) { oov_ = oov; }

    // What the fallback lost of the words asked since the last call, one
    // line each naming the word («ok»: ...), each line once.
    std::vector<std::string> TakeNotes() { return std::exchange(notes_, {}); }

  private:
    // The fallback's answer, for a word no lexicon lists.
    const std::string *FromFallback(std::u16string_view word);
    void NoteLosses(std::u16string_view word);

    const Lexicon *lexicon_;
    std::unique_ptr<FallbackCache> own_cache_;
    FallbackCache *cache_;
    std::string fallback_answer_;      // the last answer from the cache
    std::vector<std::string> losses_;  // the last answer's losses
    std::vector<std::string> notes_;
    OovList *oov_ = nullptr;
};

}  // namespace nlpda_tool
