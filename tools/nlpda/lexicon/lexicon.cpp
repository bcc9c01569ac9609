// SPDX-License-Identifier: GPL-3.0-or-later
#include "lexicon/lexicon.h"

#include <array>
#include <limits>
#include <stdexcept>
#include <utility>

#include "text/case_folding.h"

namespace nlpda_tool {
namespace {

// Words up to this many units are lower-cased on the stack.
constexpr std::size_t kShortWord = 64;
// A power of two, and Grow only doubles it, so size minus one works as a mask for picking slots.
constexpr std::size_t kFirstSlots = 64;
// The table grows before more than 1 in kMaxLoad of its slots is taken.
constexpr std::size_t kMaxLoad = 2;

}  // namespace

// Rebuilds the slot table at twice the size. Entries stay where they are, so the index in each
// slot stays valid and only its position changes.
void Lexicon::Grow() {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(old.empty() ? kFirstSlots : old.size() * 2, Slot{});
    const std::size_t mask = slots_.size() - 1;
    mask_ = mask;
    for (const Slot &slot : old) {
        if (slot.entry == 0) continue;
        // The slot keeps only the high half of the hash, while the low bits choose the position,
        // so the hash is worked out again from the word.
        const std::uint64_t hash = QuickWordHash(WordOf(entries_[slot.entry - 1]));
        std::size_t at = static_cast<std::size_t>(hash) & mask;
        while (slots_[at].entry != 0) at = (at + 1) & mask;
        slots_[at] = slot;
    }
}

void Lexicon::Add(std::u16string word, std::string pronunciation) {
    // Runs before SlotOf because growing would invalidate the slot reference. With 64 slots, 32
    // entries fit; the next Add gives 33 * 2 = 66 > 64 and doubles the table, even if it only
    // replaces a word.
    if ((entries_.size() + 1) * kMaxLoad > slots_.size()) Grow();
    const std::uint64_t hash = QuickWordHash(word);
    Slot &slot = slots_[SlotOf(std::u16string_view(word), hash)];
    if (slot.entry != 0) {
        entries_[slot.entry - 1].pronunciation = std::move(pronunciation);
        return;
    }
    // Slots store the index plus one in 32 bits, with 0 meaning empty. The last test subtracts
    // rather than adds, so it cannot wrap.
    constexpr std::size_t kMaxIndex = std::numeric_limits<std::uint32_t>::max() - 1;
    if (entries_.size() >= kMaxIndex || word.size() > kMaxIndex || words_.size() > kMaxIndex - word.size())
        throw std::length_error("the lexicon holds too many words");
    Entry entry;
    entry.pronunciation = std::move(pronunciation);
    entry.word_length = static_cast<std::uint32_t>(word.size());
    // Units past a short word keep their zero initialiser, which the group-wise compare for padded
    // words relies on.
    if (word.size() <= kInlineUnits) {
        word.copy(entry.inline_word, word.size());
    } else {
        entry.word_begin = static_cast<std::uint32_t>(words_.size());
        words_ += word;
    }
    entries_.push_back(std::move(entry));
    slot = {HashBits(hash), static_cast<std::uint32_t>(entries_.size())};
}

const std::string *Lexicon::FindExact(std::u16string_view word) const {
    // Without entries there may be no slots to index.
    if (entries_.empty()) return nullptr;
    const Slot &slot = slots_[SlotOf(word, QuickWordHash(word))];
    return slot.entry == 0 ? nullptr : &entries_[slot.entry - 1].pronunciation;
}

const std::string *Lexicon::FindUnlisted(PaddedWord word) const {
    return HasLatin1Capital(word.view()) ? FindLowerCased(word.view()) : nullptr;
}

const std::string *Lexicon::FindLowerCased(std::u16string_view word) const {
    // The folded temporary may die after this call, since the result points into entries_.
    if (word.size() > kShortWord) return FindExact(FoldCase(word));
    std::array<char16_t, kShortWord> lower;
    for (std::size_t i = 0; i < word.size(); ++i) lower[i] = FoldCase(word[i]);
    return FindExact(std::u16string_view(lower.data(), word.size()));
}

const std::string *Lexicon::Find(std::u16string_view word) const {
    if (const std::string *pron = FindExact(word)) return pron;
    return HasLatin1Capital(word) ? FindLowerCased(word) : nullptr;
}

}  // namespace nlpda_tool
