// SPDX-License-Identifier: Apache-2.0
// The word-to-phone step: syllables and phones for every word of the
// module's language, then the coda marks.
#include <cstdint>

#include "host/lexicon.h"
#include "host/module_language.h"
#include "host/tree.h"
#include "lang/nlp_da.h"
#include "pron/build_syllables.h"
#include "pron/coda_marking.h"
#include "pron/coda_marks.h"
#include "pron/pron_buffer.h"

namespace nlpda {

namespace {

constexpr char kPhonemeTextKey[] = "ph";

// What the word walk of one call keeps at hand.
struct WordPass {
    const LangInterface *iface;
    HostLexicon lexicon;
    ModuleLanguage language;
    PronBuffer buffer;
    const char16_t *word_tag;
    const char16_t *phoneme_tag;
    bool has_phonemes;
    SharedSyllableBuild build;
};

// The coda rule reads only a syllable's own subtree, and every syllable this
// step makes is complete when made: its phones are its only descendants, and
// nothing the step does later adds to it. So when the tree holds no syllable
// before the step, no syllable lies inside another and each can be marked
// as it is made, with the names a pass over the finished tree would give.
// That spares the coda pass its second walk over every item of the tree:
// with the pass for every tree the step took 43% more instructions over the
// bench corpus (a quarter of the module's) and a third fewer words per
// second. A tree that already holds syllables gets the pass.
CodaMarking ChooseCodaMarking(Item root) {
    const bool has_syllables = utt_walk_next_tag(root, root, 1, SyllableTagName()) != nullptr;
    return has_syllables ? CodaMarking::kAfterAllWords : CodaMarking::kWhileBuilding;
}

// Whether any item of the tree is a phoneme item. The step adds only
// syllables and phones, so the answer holds for the whole step; the tree
// answers a tag walk from the root at about the cost of one word's tag test.
// Asking every word's parent instead cost the step 2% more instructions over
// the bench corpus.
bool HasPhonemeItems(Item root, const char16_t *phoneme_tag) {
    return utt_walk_next_tag(root, root, 1, phoneme_tag) != nullptr;
}

// The phoneme item a word stands in, or null. Nearly every tree holds no
// phoneme item at all, and then no word needs its parent's tag read.
Item PhonemeParent(const WordPass &pass, Item word) {
    if (!pass.has_phonemes) return nullptr;
    Item parent = item_parent(word);
    return parent != nullptr && HasTag(parent, pass.phoneme_tag) ? parent : nullptr;
}

// Builds word from the host lexicon's pronunciation of its "name". A word
// without a name, one the lexicon does not know, or one whose pronunciation
// finds no room stays as it is.
void BuildFromLexicon(WordPass &pass, Item word) {
    const char16_t *name = item_feat_wstring(word, kNameKey);
    if (name == nullptr || name[0] == 0) return;
    const int32_t length = pass.lexicon.Length(name);
    if (length <= 0) return;
    if (!ReserveForPronunciation(pass.buffer, length)) return;
    pass.lexicon.Fetch(name, pass.buffer.data);
    // Whatever the host wrote, the text ends where it said it would.
    pass.buffer.data[length] = '\0';
    static_cast<void>(BuildSyllables(pass.buffer.data, word, pass.build));
}

void BuildFromPhonemeText(const WordPass &pass, Item word, Item phoneme) {
    CreatePhonemeWord(word, item_feat_wstring(phoneme, kPhonemeTextKey));
    // Without syllables elsewhere, the ones under word are those just made.
    if (pass.build.marking == CodaMarking::kWhileBuilding) MarkCodaSonorants(pass.iface, word);
}

// Builds the word. Nothing its build adds is a word, so the word walk goes on
// from the word itself: a tree that knows which tags lie under an item passes
// over the new syllables and phones in one step, where going on from the last
// phone made would climb back through its syllable and the word first.
void BuildWord(WordPass &pass, Item word) {
    if (Item phoneme = PhonemeParent(pass, word); phoneme != nullptr) {
        BuildFromPhonemeText(pass, word, phoneme);
        return;
    }
    BuildFromLexicon(pass, word);
}

void BuildAllWords(WordPass &pass, Item root) {
    Item word = utt_walk_next_tag(root, root, 1, pass.word_tag);
    while (word != nullptr) {
        if (pass.language.Holds(word)) BuildWord(pass, word);
        word = utt_walk_next_tag(word, root, 1, pass.word_tag);
    }
}

// The pass of one call over root, its pronunciation buffer over first_room.
WordPass StartWordPass(const LangInterface *iface, Item root, FirstPronRoom &first_room) {
    const char16_t *phoneme_tag = PhonemeTagName();
    return WordPass{
        .iface = iface,
        .lexicon = HostLexicon(iface),
        .language = ModuleLanguage(iface, root),
        .buffer = PronBufferOver(first_room),
        .word_tag = WordTagName(),
        .phoneme_tag = phoneme_tag,
        .has_phonemes = HasPhonemeItems(root, phoneme_tag),
        .build = SharedSyllableBuild{.marking = ChooseCodaMarking(root), .tags = AskOutputTags(), .classes = {}},
    };
}

}  // namespace

}  // namespace nlpda

extern "C" NLPDA_EXPORT int32_t DA_Word2Phone(LangInterface *iface, Item root) {
    if (iface == nullptr || root == nullptr) return 0;
    nlpda::FirstPronRoom first_room;  // cleared by the buffer as far as it is used
    nlpda::WordPass pass = nlpda::StartWordPass(iface, root, first_room);
    nlpda::BuildAllWords(pass, root);
    nlpda::FreePronBuffer(pass.buffer);
    if (pass.build.marking == nlpda::CodaMarking::kAfterAllWords) nlpda::MarkCodaSonorants(iface, root);
    return 0;
}
