// SPDX-License-Identifier: Apache-2.0
// The host lexicon as the word-to-phone step asks it: the two calls of the
// host's LookupPron for one word, first for the length, then for the text.
// Defined here, inline, because the word walk makes both calls for every
// word: as calls of their own they cost a frame each on top of the host's.
#pragma once

#include <cstdint>

#include "lang/lang.h"

namespace nlpda {

namespace lexicon_call {

// The last three LookupPron arguments, as the module always passes them: the
// word's first pronunciation, one of them, no flags. The host gives them
// their meaning.
inline constexpr int32_t kFirstPron = 0;
inline constexpr int32_t kPronCount = 1;
inline constexpr int32_t kNoLookupFlags = 0;

// The host takes the lexicon id in 16 bits.
inline uint16_t HostLexiconId(const LangInterface *iface) {
    return static_cast<uint16_t>(static_cast<uint32_t>(iface->lexicon_id) & 0xFFFFu);
}

inline bool HasLookup(const LangInterface *iface) {
    return iface != nullptr && iface->host != nullptr && iface->host->LookupPron != nullptr;
}

}  // namespace lexicon_call

// The host's lexicon as one step asks it for many words: the LookupPron
// call, its user data and the lexicon id, read from the interface once.
// A step that looks up every word would otherwise follow iface to its host
// and test both for every call, twice a word; the record the step is handed
// stays as it is while the step runs. An interface without a host or a host
// without LookupPron knows no word.
class HostLexicon {
  public:
    explicit HostLexicon(const LangInterface *iface)
        : lookup_(lexicon_call::HasLookup(iface) ? iface->host->LookupPron : nullptr),
          user_data_(lookup_ != nullptr ? iface->host->user_data : nullptr),
          lexicon_id_(lookup_ != nullptr ? lexicon_call::HostLexiconId(iface) : 0) {}

    // The length in bytes the host announces for word's pronunciation,
    // without terminator; 0 or less when it has none, and 0 without a lookup.
    int32_t Length(const char16_t *word) const {
        if (lookup_ == nullptr) return 0;
        return Call(word, nullptr);
    }

    // Asks the host to write word's pronunciation into buffer, which has
    // room for the announced length and a terminator. The host's result is
    // not used.
    void Fetch(const char16_t *word, char *buffer) const {
        if (lookup_ == nullptr) return;
        Call(word, buffer);
    }

  private:
    int32_t Call(const char16_t *word, char *buffer) const {
        return lookup_(user_data_, lexicon_id_, word, buffer, lexicon_call::kFirstPron, lexicon_call::kPronCount,
                       lexicon_call::kNoLookupFlags);
    }

    LookupPronFn lookup_;
    void *user_data_;
    uint16_t lexicon_id_;
};

}  // namespace nlpda
