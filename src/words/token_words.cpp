// Pass 1: the words of each token, by its "type".
#include "host/module_language.h"
#include "host/tree.h"
#include "words/digit_names.h"
#include "words/question_flag.h"
#include "words/token_types.h"
#include "words/word_passes.h"

namespace nlpda {
namespace {

// The words made under one token: consecutive last daughters, leaves, so the
// walk can step over them without asking their tags.
struct MadeWords {
    Item first = nullptr;
    Item last = nullptr;

    void Note(Item word) {
        if (word == nullptr) return;
        if (first == nullptr) first = word;
        last = word;
    }
};

// A token without "type": one word, unless the first daughter is itself a
// tagged item (or missing).
void MakeUntypedWord(Item token, MadeWords &made) {
    Item daughter = item_daughter(token);
    if (daughter == nullptr || item_feat_present(daughter, kTagKey)) return;
    made.Note(MakeWord(token, item_feat_wstring(daughter, kTextKey)));
}

// A "text" token: one word with the first daughter's text, whatever its tag.
void MakeTextWord(Item token, MadeWords &made) {
    Item daughter = item_daughter(token);
    if (daughter == nullptr) return;
    made.Note(MakeWord(token, item_feat_wstring(daughter, kTextKey)));
}

// A "digit" token: one word per digit, in text order; other units make none.
void MakeDigitWords(Item token, MadeWords &made) {
    const char16_t *digits = FirstDaughterText(token);
    if (digits == nullptr) return;
    for (; *digits != 0; ++digits) {
        const char16_t *name = DigitName(*digits);
        if (name != nullptr) made.Note(MakeWord(token, name));
    }
}

bool IsQuestionMark(Item token) { return SameText(FirstDaughterText(token), kQuestionMark); }

// The type is read before the language: a token whose type makes no word and
// no flag (most punctuation) needs no language test.
MadeWords MakeWordsOf(const ModuleLanguage &language, Item token, QuestionFlagger &questions) {
    MadeWords made;
    const char16_t *type = item_feat_wstring(token, kTypeKey);
    if (type == nullptr) {
        if (language.Holds(token)) MakeUntypedWord(token, made);
    } else if (SameText(type, kTextType)) {
        if (language.Holds(token)) MakeTextWord(token, made);
    } else if (SameText(type, kDigitType)) {
        if (language.Holds(token)) MakeDigitWords(token, made);
    } else if (SameText(type, kPuncType)) {
        if (IsQuestionMark(token) && language.Holds(token)) questions.Flag(token);
    }
    return made;
}

}  // namespace

// One walk over every item: the tokens get their words, and the first
// substitution and phoneme item are noted on the way, so that the later
// passes walk only from there (and not at all in an utterance without them).
LaterPassStarts MakeTokenWords(const LangInterface *iface, Item root) {
    const char16_t *token_tag = TokenTagName();
    const char16_t *sub_tag = SubTagName();
    const char16_t *phoneme_tag = PhonemeTagName();
    const ModuleLanguage language(iface, root);
    QuestionFlagger questions(root);
    LaterPassStarts starts;
    MadeWords latest;  // the words of the token processed last
    for (Item it = utt_walk_next(root, root, 1); it != nullptr; it = utt_walk_next(it, root, 1)) {
        if (it == latest.first) {
            it = latest.last;  // the walk goes on after the last of them
            continue;
        }
        const char16_t *tag = item_feat_wstring(it, kTagKey);
        if (tag == nullptr) continue;
        if (SameText(tag, token_tag)) {
            latest = MakeWordsOf(language, it, questions);
        } else if (starts.first_sub == nullptr && SameText(tag, sub_tag)) {
            starts.first_sub = it;
        } else if (starts.first_phoneme == nullptr && SameText(tag, phoneme_tag)) {
            starts.first_phoneme = it;
        }
    }
    return starts;
}

}  // namespace nlpda
