// SPDX-License-Identifier: GPL-3.0-or-later
// The word of the last first LookupPron call and the answer it got. The
// module asks twice per word (the length, then the text), and the second
// question is for the word of the first: kept here, the answer serves both.
// Each ModuleHost (one per module, one module per thread) holds its own, so
// nothing is shared between threads.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "lexicon/padded_word.h"

namespace nlpda_tool {

class LastLookup {
  public:
    // Keeps the zero-terminated word, measured while it is copied, and
    // returns it; the answer is none until Answer. A word too long for the
    // units kept inline is kept in a string.
    std::u16string_view Take(const char16_t *word);
    // The word Take kept, padded (see PaddedWord).
    PaddedWord padded() const { return {length_ <= kInlineUnits ? units_.data() : long_word_.data(), length_}; }
    // The answer for the word Take kept.
    void Answer(const std::string *pron) {
        pron_ = pron;
        valid_ = true;
    }
    void Forget() { valid_ = false; }

    // Whether an answer is kept for this zero-terminated word. The module
    // asks the second question with the buffer of the first, so the address
    // Take was given settles it without reading the word; a word at any
    // other address is read once, compared unit by unit as it is read.
    bool Holds(const char16_t *word) const;
    // Whether an answer is kept for the word at this address, the one Take
    // was given: the second question for the word of the first.
    bool HoldsAt(const char16_t *word) const { return valid_ && word == taken_from_; }
    const std::string *pron() const { return pron_; }

  private:
    static constexpr std::size_t kInlineUnits = 64;

    // Copies the word's units up to its terminator or kInlineUnits of them,
    // whichever comes first, and returns how many it copied. A group of units
    // a step, each unit read only once the one before it was no terminator:
    // the loop is tested once per group instead of once per unit.
    std::size_t CopyInline(const char16_t *word) {
        static_assert(kInlineUnits % kGroupUnits == 0, "the inline units hold whole groups");
        static_assert(kGroupUnits == 4, "a step copies four units");
        for (std::size_t n = 0; n < kInlineUnits; n += kGroupUnits) {
            if ((units_[n] = word[n]) == u'\0') return n;
            if ((units_[n + 1] = word[n + 1]) == u'\0') return n + 1;
            if ((units_[n + 2] = word[n + 2]) == u'\0') return n + 2;
            if ((units_[n + 3] = word[n + 3]) == u'\0') return n + 3;
        }
        return kInlineUnits;
    }

    // Take for a word longer than the inline units. Out of line: the string
    // it fills would give every Take a frame of saved registers.
    [[gnu::noinline]] std::u16string_view TakeLong(const char16_t *word) {
        long_word_.assign(word);
        length_ = long_word_.size();
        long_word_.append(kPadUnits, u'\0');
        return std::u16string_view(long_word_.data(), length_);
    }

    std::u16string_view Kept() const { return padded().view(); }

    std::array<char16_t, kInlineUnits + kPadUnits> units_{};
    std::size_t length_ = 0;
    std::u16string long_word_;              // the word and its padding, when it is longer than kInlineUnits
    const char16_t *taken_from_ = nullptr;  // the address Take copied the word from
    const std::string *pron_ = nullptr;
    bool valid_ = false;
};

// Inline, as Holds is: both run on every word the module pronounces.
inline std::u16string_view LastLookup::Take(const char16_t *word) {
    valid_ = false;
    pron_ = nullptr;
    taken_from_ = word;
    const std::size_t n = CopyInline(word);
    if (n == kInlineUnits && word[n] != u'\0') return TakeLong(word);
    PadAfter(units_.data(), n);
    length_ = n;
    return std::u16string_view(units_.data(), n);
}

inline bool LastLookup::Holds(const char16_t *word) const {
    if (!valid_) return false;
    if (HoldsAt(word)) return true;
    const std::u16string_view kept = Kept();
    for (std::size_t i = 0; i < kept.size(); ++i)
        if (word[i] != kept[i]) return false;  // a shorter word ends on its terminator here
    return word[kept.size()] == u'\0';
}

}  // namespace nlpda_tool
