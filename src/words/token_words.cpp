// Pass 1: the words of each token, by its "type".
#include "host/module_language.h"
#include "host/tree.h"
#include "words/digit_names.h"
#include "words/literal_text.h"
#include "words/question_flag.h"
#include "words/remembered_literal.h"
#include "words/token_types.h"
#include "words/word_passes.h"

namespace nlpda {
namespace {

// A token without "type": one word, unless the first daughter is itself a
// tagged item (or missing).
void MakeUntypedWord(Item token) {
    Item daughter = item_daughter(token);
    if (daughter == nullptr || item_feat_present(daughter, kTagKey)) return;
    MakeWord(token, item_feat_wstring(daughter, kTextKey));
}

// A "text" token: one word with the first daughter's text, whatever its tag.
void MakeTextWord(Item token) {
    Item daughter = item_daughter(token);
    if (daughter == nullptr) return;
    MakeWord(token, item_feat_wstring(daughter, kTextKey));
}

// A "digit" token: one word per digit, in text order; other units make none.
void MakeDigitWords(Item token) {
    const char16_t *digits = FirstDaughterText(token);
    if (digits == nullptr) return;
    for (; *digits != 0; ++digits) {
        const char16_t *name = DigitName(*digits);
        if (name != nullptr) MakeWord(token, name);
    }
}

bool IsQuestionMark(Item token) { return IsLiteral(FirstDaughterText(token), kQuestionMark); }

// The three token types the pass acts on, each known by address once seen:
// the pass reads the "type" of every token and sets no "type".
struct ActedOnTypes {
    RememberedLiteral<UnitsOf(kTextType)> text{kTextType};
    RememberedLiteral<UnitsOf(kDigitType)> digit{kDigitType};
    RememberedLiteral<UnitsOf(kPuncType)> punc{kPuncType};
};

// The type is read before the language: a token whose type makes no word and
// no flag (most punctuation) needs no language test.
void MakeWordsOf(const ModuleLanguage &language, Item token, ActedOnTypes &types, QuestionFlagger &questions) {
    const char16_t *type = item_feat_wstring(token, kTypeKey);
    if (type == nullptr) {
        if (language.Holds(token)) MakeUntypedWord(token);
    } else if (types.text.Matches(type)) {
        if (language.Holds(token)) MakeTextWord(token);
    } else if (types.digit.Matches(type)) {
        if (language.Holds(token)) MakeDigitWords(token);
    } else if (types.punc.Matches(type)) {
        if (IsQuestionMark(token) && language.Holds(token)) questions.Flag(token);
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
    const ModuleLanguage language(iface, root);
    QuestionFlagger questions(root);
    ActedOnTypes types;
    Item token = utt_walk_next_tag(root, root, 1, token_tag);
    while (token != nullptr) {
        // The next token is found before this one gets its words: the walk
        // then steps over the token's own text only, not over the words too.
        // They are no tokens and stand before the token's next sibling, so
        // the next token is the same either way.
        Item next = utt_walk_next_tag(token, root, 1, token_tag);
        MakeWordsOf(language, token, types, questions);
        token = next;
    }
    LaterPassStarts starts;
    starts.first_sub = utt_walk_next_tag(root, root, 1, SubTagName());
    starts.first_phoneme = utt_walk_next_tag(root, root, 1, PhonemeTagName());
    return starts;
}

}  // namespace nlpda
