#include "pron_lookup.h"

namespace nlpda_tool {

const std::optional<std::string> &PronLookup::Fallback(std::u16string_view word) {
    std::u16string key(word);
    if (const auto found = cache_.find(key); found != cache_.end()) return found->second;
    if (cache_.size() >= kMaxCachedPronunciations) cache_.clear();
    return cache_.emplace(std::move(key), fallback_->Pronounce(word)).first->second;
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
