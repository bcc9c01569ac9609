// SPDX-License-Identifier: GPL-3.0-or-later
#include "lexicon/fallback_cache.h"

#include "lexicon/phone_alphabet.h"

namespace nlpda_tool {

// The shard's answer for the word, asking the fallback when it has none;
// the shard's lock is held.
const G2pAnswer &FallbackCache::Answer(Shard &shard, std::u16string_view word) {
    if (const auto found = shard.answers.find(word); found != shard.answers.end()) return found->second;
    if (shard.answers.size() >= kMaxPerShard) shard.answers.clear();
    G2pAnswer answer = fallback_->Pronounce(word);
    // What the module could not build is no answer.
    std::string why;
    if (answer.pronunciation && !IsValidPronunciation(*answer.pronunciation, &why)) {
        answer.losses.push_back("the fallback's pronunciation is passed over: " + why);
        answer.pronunciation.reset();
    }
    return shard.answers.emplace(std::u16string(word), std::move(answer)).first->second;
}

bool FallbackCache::Find(std::u16string_view word, std::string *pron, std::vector<std::string> *losses) {
    Shard &shard = shards_[WordHash{}(word) % kShards];
    const std::lock_guard<std::mutex> hold(shard.lock);
    const G2pAnswer &answer = Answer(shard, word);
    losses->assign(answer.losses.begin(), answer.losses.end());
    if (!answer.pronunciation) return false;
    pron->assign(*answer.pronunciation);
    return true;
}

}  // namespace nlpda_tool
