// SPDX-License-Identifier: GPL-3.0-or-later
// The host's word list: written words (UTF-16) with their pronunciation in
// the module's phone alphabet. A later entry for a word replaces an earlier one.
// Find only reads, so threads may share a lexicon once it is loaded.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "lexicon/padded_word.h"
#include "lexicon/word_hash.h"

namespace nlpda_tool {

class Lexicon {
  public:
    void Add(std::u16string word, std::string pronunciation);
    // The pronunciation of the word as written, else of its lower-cased form;
    // null when neither is listed.
    const std::string *Find(std::u16string_view word) const;
    // The same for a padded word, which is hashed and, when short, compared
    // a group of units at a time: the host looks up every word it is asked
    // for this way. Inline, with the lower-cased retry out of line: the probe
    // for a listed word is short, and a call of its own would weigh on it.
    const std::string *Find(PaddedWord word) const {
        if (const std::string *pron = FindListed(word)) return pron;
        return FindUnlisted(word);
    }
    std::size_t size() const { return entries_.size(); }

  private:
    // A word is asked for a few times per utterance while the trees around
    // it take the cache: the table is kept flat (open addressing over small
    // slots) and an entry holds its pronunciation and, unless it is long, its
    // word in one cache line, so that a look-up touches few lines.
    struct Slot {
        std::uint32_t hash_bits = 0;  // the hash's low bits, to pass over most other words unread
        std::uint32_t entry = 0;      // 1 + index in entries_; 0: an empty slot
    };
    static constexpr std::size_t kCacheLine = 64;
    static constexpr std::size_t kInlineUnits = 12;
    struct alignas(kCacheLine) Entry {
        std::string pronunciation;
        std::uint32_t word_length = 0;
        std::uint32_t word_begin = 0;  // in words_, for a word of more than kInlineUnits
        char16_t inline_word[kInlineUnits] = {};
    };
    static_assert(sizeof(Entry) == kCacheLine, "an entry fills one cache line");
    static_assert(kInlineUnits % kGroupUnits == 0, "the groups of a short word lie within its inline units");

    const std::string *FindExact(std::u16string_view word) const;
    // The padded word as written, or null.
    const std::string *FindListed(PaddedWord word) const;
    // The lower-cased form of a word not listed as written.
    const std::string *FindUnlisted(PaddedWord word) const;
    const std::string *FindLowerCased(std::u16string_view word) const;
    // The slot that holds the word, or the empty slot where it would go.
    // Always inline: it is the whole of a look-up, whose own frame it shares.
    template <typename Word>
    [[gnu::always_inline]] std::size_t SlotOf(Word word, std::uint64_t hash) const;
    // Inline: the probe loop reads it for every slot whose hash bits match.
    const char16_t *EntryUnits(const Entry &entry) const {
        return entry.word_length <= kInlineUnits ? entry.inline_word : words_.data() + entry.word_begin;
    }
    std::u16string_view WordOf(const Entry &entry) const { return {EntryUnits(entry), entry.word_length}; }
    // Whether the entry is for the word: the lengths first, then the units
    // as bytes, equal or not (no order is needed, as a unit-wise compare gives).
    bool IsEntryFor(const Entry &entry, std::u16string_view word) const {
        return entry.word_length == word.size() &&
               (word.empty() || std::memcmp(EntryUnits(entry), word.data(), word.size() * sizeof(char16_t)) == 0);
    }
    // The same for a padded word. A short entry's word sits zero-filled in
    // its inline units and the padded word is zero past its end, so when the
    // lengths agree, whole groups are equal exactly when the words are.
    bool IsEntryFor(const Entry &entry, PaddedWord word) const {
        if (entry.word_length != word.length) return false;
        // A long word is compared without memcmp: a call in the probe loop
        // would give every look-up a frame of saved registers.
        if (word.length > kInlineUnits) return MatchesPaddedWord(words_.data() + entry.word_begin, word);
        for (std::size_t at = 0; at < word.length; at += kGroupUnits)
            if (GroupAt(entry.inline_word, at) != GroupAt(word.units, at)) return false;
        return true;
    }
    void Grow();
    // The hash's low bits pick the slot, so the filter kept beside a slot
    // takes the high ones: words that start at the same slot then still differ there.
    static std::uint32_t HashBits(std::uint64_t hash) { return static_cast<std::uint32_t>(hash >> kHashBitsShift); }
    static constexpr int kHashBitsShift = 32;

    std::vector<Slot> slots_;  // a power of two in size, at most half full
    // slots_.size() - 1, kept so that a look-up need not work it out; 0 while
    // the table has no slots (a table that has some has at least kFirstSlots).
    std::size_t mask_ = 0;
    std::vector<Entry> entries_;
    std::u16string words_;  // every word, one after another
};

template <typename Word>
inline std::size_t Lexicon::SlotOf(Word word, std::uint64_t hash) const {
    const std::size_t mask = mask_;
    const std::uint32_t bits = HashBits(hash);
    for (std::size_t at = static_cast<std::size_t>(hash) & mask;; at = (at + 1) & mask) {
        const Slot &slot = slots_[at];
        if (slot.entry == 0) return at;
        if (slot.hash_bits == bits && IsEntryFor(entries_[slot.entry - 1], word)) return at;
    }
}

inline const std::string *Lexicon::FindListed(PaddedWord word) const {
    if (mask_ == 0) return nullptr;  // no slots yet: nothing is listed
    const Slot &slot = slots_[SlotOf(word, QuickWordHash(word))];
    return slot.entry == 0 ? nullptr : &entries_[slot.entry - 1].pronunciation;
}

}  // namespace nlpda_tool
