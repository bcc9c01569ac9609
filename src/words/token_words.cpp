// SPDX-License-Identifier: Apache-2.0
// Pass 1: the words of each token, by its "type".
#include "host/module_language.h"
#include "host/tree.h"
#include "words/digit_names.h"
#include "words/literal_text.h"
#include "words/question_flag.h"
#include "words/remembered_literal.h"
#include "words/token_types.h"
#include "words/word_maker.h"
#include "words/word_passes.h"

namespace nlpda {
namespace {

// A token without "type": one word, unless the first daughter is itself a
// tagged item (or missing).
void MakeUntypedWord(const WordMaker &words, Item token) {
    Item daughter = item_daughter(token);
    if (daughter == nullptr || item_feat_present(daughter, kTagKey)) return;
    words.Make(token, item_feat_wstring(daughter, kTextKey));
}

// A "text" token: one word with the first daughter's text, whatever its tag.
void MakeTextWord(const WordMaker &words, Item token) {
    Item daughter = item_daughter(token);
    if (daughter == nullptr) return;
    words.Make(token, item_feat_wstring(daughter, kTextKey));
}

// A "digit" token: one word per digit, in text order; other units make none.
void MakeDigitWords(const WordMaker &words, Item token) {
    const char16_t *digits = FirstDaughterText(token);
    if (digits == nullptr) return;
    for (; *digits != 0; ++digits) {
        const char16_t *name = DigitName(*digits);
        if (name != nullptr) words.Make(token, name);
    }
}

bool IsQuestionMark(Item token) { return IsLiteral(FirstDaughterText(token), kQuestionMark); }

// What the pass keeps while it walks the tokens: the language test, the
// three token types it acts on (each known by address once seen: the pass
// reads the "type" of every token and sets no "type"), the word tag and the
// question flags.
struct TokenPass {
    TokenPass(const LangInterface *iface, Item root) : language(iface, root), questions(root) {}

    const ModuleLanguage language;
    RememberedLiteral<UnitsOf(kTextType)> text{kTextType};
    RememberedLiteral<UnitsOf(kDigitType)> digit{kDigitType};
    RememberedLiteral<UnitsOf(kPuncType)> punc{kPuncType};
    const WordMaker words;
    QuestionFlagger questions;
};

// The type is read before the language: a token whose type makes no word and
// no flag (most punctuation) needs no language test.
void MakeWordsOf(TokenPass &pass, Item token) {
    const char16_t *type = item_feat_wstring(token, kTypeKey);
    if (type == nullptr) {
        if (pass.language.Holds(token)) MakeUntypedWord(pass.words, token);
    } else if (pass.text.Matches(type)) {
        if (pass.language.Holds(token)) MakeTextWord(pass.words, token);
    } else if (pass.digit.Matches(type)) {
        if (pass.language.Holds(token)) MakeDigitWords(pass.words, token);
    } else if (pass.punc.Matches(type)) {
        if (IsQuestionMark(token) && pass.language.Holds(token)) pass.questions.Flag(token);
    }
}

}  // namespace

// The tree hands out the tokens in document order, so the step neither
// visits nor asks the tag of any other item. The words made are no tokens,
// substitutions or phoneme items, so the walk meets the same tokens as a walk
// over the tree as it was, and the first substitution and phoneme item are
// the same before and after the pass.
LaterPassStarts MakeTokenWords(const LangInterface *iface, Item root) {
    const char16_t *token_tag = TokenTagName();
    TokenPass pass(iface, root);
    Item token = utt_walk_next_tag(root, root, 1, token_tag);
    while (token != nullptr) {
        // The next token is found before this one gets its words: the walk
        // then steps over the token's own text only, not over the words too.
        // They are no tokens and stand before the token's next sibling, so
        // the next token is the same either way.
        Item next = utt_walk_next_tag(token, root, 1, token_tag);
        MakeWordsOf(pass, token);
        token = next;
    }
    LaterPassStarts starts;
    starts.first_sub = utt_walk_next_tag(root, root, 1, SubTagName());
    starts.first_phoneme = utt_walk_next_tag(root, root, 1, PhonemeTagName());
    return starts;
}

}  // namespace nlpda
