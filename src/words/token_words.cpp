// Pass 1: the words of each token, by its "type".
#include "host/tree.h"
#include "words/digit_names.h"
#include "words/question_flag.h"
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

bool IsQuestionMark(Item token) { return SameText(FirstDaughterText(token), kQuestionMark); }

void MakeWordsOf(Item token, QuestionFlagger &questions) {
    const char16_t *type = item_feat_wstring(token, kTypeKey);
    if (type == nullptr) {
        MakeUntypedWord(token);
    } else if (SameText(type, kTextType)) {
        MakeTextWord(token);
    } else if (SameText(type, kDigitType)) {
        MakeDigitWords(token);
    } else if (SameText(type, kPuncType)) {
        if (IsQuestionMark(token)) questions.Flag(token);
    }
}

}  // namespace

void MakeTokenWords(const LangInterface *iface, Item root) {
    const char16_t *token_tag = TokenTagName();
    QuestionFlagger questions(root);
    for (Item token = utt_walk_next_tag(root, root, 1, token_tag); token != nullptr;
         token = utt_walk_next_tag(token, root, 1, token_tag)) {
        if (InModuleLanguage(iface, token)) MakeWordsOf(token, questions);
    }
}

}  // namespace nlpda
