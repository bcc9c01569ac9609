// SPDX-License-Identifier: GPL-3.0-or-later
// The fallback's answers kept per word, for every thread of the front end:
// a word is handed to the fallback once, whichever thread asks first, and
// the others wait for that answer. The words are spread over shards, each
// with its own lock, so threads asking for different words rarely wait on
// each other; the lock of a shard is held while its word is pronounced. A
// fallback answer that is no valid pronunciation (more phones than the module
// builds for a word) is kept as none, and why among the answer's losses.
#pragma once

#include <array>
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "lexicon/g2p.h"
#include "lexicon/word_hash.h"

namespace nlpda_tool {

// The most fallback answers kept; a shard starts afresh when its share is
// full, so a long run over a large vocabulary stays bounded.
inline constexpr std::size_t kMaxCachedPronunciations = 1 << 16;

class FallbackCache {
  public:
    // fallback is borrowed; calls into it are made under a shard's lock.
    explicit FallbackCache(G2p *fallback) : fallback_(fallback) {}
    FallbackCache(const FallbackCache &) = delete;
    FallbackCache &operator=(const FallbackCache &) = delete;

    // Copies the word's pronunciation into *pron and what the fallback lost
    // on the way into *losses (emptied first); false when it has no
    // pronunciation. Any thread may call it.
    bool Find(std::u16string_view word, std::string *pron, std::vector<std::string> *losses);

  private:
    static constexpr std::size_t kShards = 16;
    static constexpr std::size_t kMaxPerShard = kMaxCachedPronunciations / kShards;

    struct Shard {
        std::mutex lock;
        std::unordered_map<std::u16string, G2pAnswer, WordHash, WordEqual> answers;
    };

    const G2pAnswer &Answer(Shard &shard, std::u16string_view word);

    G2p *fallback_;
    std::array<Shard, kShards> shards_;
};

}  // namespace nlpda_tool
