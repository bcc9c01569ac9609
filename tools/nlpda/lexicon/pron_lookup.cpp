#include "lexicon/pron_lookup.h"

namespace nlpda_tool {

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
    if (cache_ == nullptr || !cache_->Find(word, &fallback_answer_)) return nullptr;
    return &fallback_answer_;
}

}  // namespace nlpda_tool
