// SPDX-License-Identifier: Apache-2.0
// The four phrase rules in one walk. They read as four passes, but what each
// pass does to a word depends only on what lies between that word and the
// next one (its breaks and punctuation tokens), on the word itself, and, for
// the long-phrase split, on the words before it. So a word is finished when
// the walk meets the next word or ends: its breaks are marked as they come,
// then its first punctuation token counts unless a delay is there by now,
// then the language mark, then its place in the long-phrase scan. Each word
// gets its features in the order the four passes give them, and the tree is
// walked once instead of four times.
#include "host/tree.h"
#include "phrase/long_phrase_split.h"
#include "phrase/phrase_steps.h"

namespace nlpda {
namespace {

// What the walk does with an item, by its "tag".
enum class WalkedKind { kWord, kBreak, kToken, kOther };

class PhraseWalk {
  public:
    PhraseWalk(const LangInterface *iface, Item root) : long_breaks_(iface->long_break_chars), language_(iface, root) {}

    void Visit(Item item) {
        switch (KindOf(item_feat_wstring(item, kTagKey))) {
            case WalkedKind::kWord:
                StartWord(item);
                break;
            case WalkedKind::kBreak:
                // Marks before the first word belong to no word.
                if (word_ != nullptr) MarkBreakOn(word_, item);
                break;
            case WalkedKind::kToken:
                // Only the first punctuation token after a word can give it a
                // delay, and only when the word is finished: by then every
                // break before the next word has given it its delay, as when
                // breaks are marked in a pass of their own first.
                if (word_ != nullptr && first_punc_ == nullptr && IsPuncType(item_feat_wstring(item, kTypeKey)))
                    first_punc_ = item;
                break;
            case WalkedKind::kOther:
                break;
        }
    }

    void End() {
        FinishWord();
        split_.End();
    }

  private:
    // The tree hands out its one copy of each tag name, so the three tags
    // the walk acts on are told by address, the untagged text of every token
    // first; a tag holding the same text elsewhere is told by its text. Told
    // by text alone, every item costing up to three comparisons, the phrase
    // step of the bench corpus took 7% more instructions.
    WalkedKind KindOf(const char16_t *tag) const {
        if (tag == nullptr) return WalkedKind::kOther;
        if (tag == word_tag_) return WalkedKind::kWord;
        if (tag == token_tag_) return WalkedKind::kToken;
        if (tag == break_tag_) return WalkedKind::kBreak;
        return KindByText(tag);
    }

    WalkedKind KindByText(const char16_t *tag) const {
        if (SameText(tag, word_tag_)) return WalkedKind::kWord;
        if (SameText(tag, token_tag_)) return WalkedKind::kToken;
        if (SameText(tag, break_tag_)) return WalkedKind::kBreak;
        return WalkedKind::kOther;
    }

    void StartWord(Item word) {
        FinishWord();
        word_ = word;
        first_punc_ = nullptr;
    }

    void FinishWord() {
        if (word_ == nullptr) return;
        // The punctuation rule has just asked for the word's delay; the split
        // takes its answer instead of asking again (the language mark sets
        // no delay).
        const bool has_delay = first_punc_ != nullptr ? MarkPunctuationOn(long_breaks_, word_, first_punc_)
                                                      : item_feat_present(word_, kDelayKey) != 0;
        MarkLanguageOf(language_, word_);
        split_.Take(word_, has_delay);
    }

    const LongBreakSet long_breaks_;
    ModuleLanguage language_;
    const char16_t *word_tag_ = WordTagName();
    const char16_t *break_tag_ = BreakTagName();
    const char16_t *token_tag_ = TokenTagName();
    Item word_ = nullptr;        // the nearest word before the item visited
    Item first_punc_ = nullptr;  // the first punctuation token after it
    LongPhraseSplit split_;
};

}  // namespace

void MarkPhrases(const LangInterface *iface, Item root) {
    PhraseWalk walk(iface, root);
    for (Item it = utt_walk_next(root, root, 1); it != nullptr; it = utt_walk_next(it, root, 1)) walk.Visit(it);
    walk.End();
}

}  // namespace nlpda
