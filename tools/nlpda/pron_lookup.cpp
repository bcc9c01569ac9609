/*
 * Each lookup records where its answer came from, and the pointer it returns refers into the
 * lexicon or the cache, not to a copy.
 */
#include "pron_lookup.h"

#include "phone_alphabet.h"

namespace nlpda_tool {

const std::optional<std::string> &PronLookup::Fallback(std::u16string_view word) {
    std::u16string key(word);
    if (const auto found = cache_.find(key); found != cache_.end()) return found->second;
    // Clearing destroys the strings earlier Finds returned from here; ordinary growth does not, as
    // unordered_map never moves its elements.
    if (cache_.size() >= kMaxCachedPronunciations) cache_.clear();
    std::optional<std::string> pron = fallback_->Pronounce(word);
    // What the module could not build (more phones than a word may have) is no answer.
    std::string why;
    if (pron && !IsValidPronunciation(*pron, &why)) pron.reset();
    // Failures are stored too, so an unpronounceable word does not reach the fallback again until
    // the cache is cleared.
    return cache_.emplace(std::move(key), std::move(pron)).first->second;
}

const std::string *PronLookup::Find(std::u16string_view word) {
    last_origin_ = Origin::kNone;
    if (lexicon_ != nullptr) {
        if (const std::string *pron = lexicon_->Find(word)) {
            last_origin_ = Origin::kLexicon;
            return pron;
        }
    }
    if (fallback_ == nullptr) return nullptr;
    const std::optional<std::string> &pron = Fallback(word);
    if (!pron) return nullptr;
    last_origin_ = Origin::kFallback;
    return &*pron;
}

}  // namespace nlpda_tool
