// SPDX-License-Identifier: GPL-3.0-or-later
#include "lexicon/pron_lookup.h"

#include <algorithm>

#include "text/utf.h"

namespace nlpda_tool {

// Answers from the lexicon when it lists the word and otherwise from the fallback's cache. Find
// and FindPadded differ in the form of the word they hand the lexicon; both end in FromFallback,
// which also counts the word and notes losses. own_cache_ is declared before cache_, so it is
// built when cache_ takes its pointer; without a fallback both are null.
PronLookup::PronLookup(const Lexicon *lexicon, G2p *fallback)
    : lexicon_(lexicon),
      own_cache_(fallback != nullptr ? std::make_unique<FallbackCache>(fallback) : nullptr),
      cache_(own_cache_.get()) {}

PronLookup::PronLookup(const Lexicon *lexicon, FallbackCache &shared) : lexicon_(lexicon), cache_(&shared) {}

const std::string *PronLookup::Find(std::u16string_view word) {
    if (lexicon_ != nullptr) {
        if (const std::string *pron = lexicon_->Find(word)) return pron;
    }
    return FromFallback(word);
}

const std::string *PronLookup::FindPadded(PaddedWord word) {
    if (lexicon_ != nullptr) {
        if (const std::string *pron = lexicon_->Find(word)) return pron;
    }
    return FromFallback(word.view());
}

const std::string *PronLookup::FromFallback(std::u16string_view word) {
    const bool found = cache_ != nullptr && cache_->Find(word, &fallback_answer_, &losses_);
    // Runs before the null return below, so words without an answer are counted too.
    if (oov_ != nullptr) oov_->Count(word, found ? &fallback_answer_ : nullptr);
    if (cache_ != nullptr && !losses_.empty()) NoteLosses(word);
    if (!found) return nullptr;
    return &fallback_answer_;
}

void PronLookup::NoteLosses(std::u16string_view word) {
    const std::string named = "«" + EncodeUtf8(word) + "»: ";
    for (const std::string &loss : losses_) {
        std::string note = named + loss;
        // Asking for the same word again therefore adds no second line until TakeNotes empties the
        // list.
        if (std::find(notes_.begin(), notes_.end(), note) == notes_.end()) notes_.push_back(std::move(note));
    }
}

}  // namespace nlpda_tool
