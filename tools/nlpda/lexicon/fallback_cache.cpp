#include "lexicon/fallback_cache.h"

#include "lexicon/phone_alphabet.h"

namespace nlpda_tool {

// The shard's answer for the word, asking the fallback when it has none;
// the shard's lock is held.
const std::optional<std::string> &FallbackCache::Answer(Shard &shard, std::u16string_view word) {
    if (const auto found = shard.answers.find(word); found != shard.answers.end()) return found->second;
    if (shard.answers.size() >= kMaxPerShard) shard.answers.clear();
    std::optional<std::string> pron = fallback_->Pronounce(word);
    // What the module could not build is no answer.
    std::string why;
    if (pron && !IsValidPronunciation(*pron, &why)) pron.reset();
    return shard.answers.emplace(std::u16string(word), std::move(pron)).first->second;
}

bool FallbackCache::Find(std::u16string_view word, std::string *pron) {
    Shard &shard = shards_[WordHash{}(word) % kShards];
    const std::lock_guard<std::mutex> hold(shard.lock);
    const std::optional<std::string> &answer = Answer(shard, word);
    if (!answer) return false;
    pron->assign(*answer);
    return true;
}

}  // namespace nlpda_tool
