// The word-to-phone step: syllables and phones for every word of the
// module's language, then the coda marks.
#include <cstdint>

#include "host/lexicon.h"
#include "host/tree.h"
#include "lang/nlp_da.h"
#include "pron/build_syllables.h"
#include "pron/coda_marks.h"
#include "pron/pron_buffer.h"

namespace nlpda {

namespace {

constexpr char kPhonemeTextKey[] = "ph";

// The phoneme item a word stands in, or null.
Item PhonemeParent(Item word, const char16_t *phoneme_tag) {
    Item parent = item_parent(word);
    return parent != nullptr && HasTag(parent, phoneme_tag) ? parent : nullptr;
}

// Builds word from the host lexicon's pronunciation of its "name". A word
// without a name, one the lexicon does not know, or one whose pronunciation
// finds no room stays as it is.
void BuildFromLexicon(const LangInterface *iface, Item word, PronBuffer &buffer) {
    const char16_t *name = item_feat_wstring(word, kNameKey);
    if (name == nullptr || name[0] == 0) return;
    if (buffer.data == nullptr) return;
    const int32_t length = PronunciationLength(iface, name);
    if (length <= 0) return;
    if (!ReserveForPronunciation(buffer, length)) return;
    FetchPronunciation(iface, name, buffer.data);
    // Whatever the host wrote, the text ends where it said it would.
    buffer.data[length] = '\0';
    BuildSyllables(buffer.data, word);
}

void BuildWord(const LangInterface *iface, Item word, PronBuffer &buffer, const char16_t *phoneme_tag) {
    if (Item phoneme = PhonemeParent(word, phoneme_tag); phoneme != nullptr) {
        CreatePhonemeWord(word, item_feat_wstring(phoneme, kPhonemeTextKey));
        return;
    }
    BuildFromLexicon(iface, word, buffer);
}

void BuildAllWords(const LangInterface *iface, Item root) {
    PronBuffer buffer = MakePronBuffer();
    const char16_t *word_tag = WordTagName();
    const char16_t *phoneme_tag = PhonemeTagName();
    for (Item word = utt_walk_next_tag(root, root, 1, word_tag); word != nullptr;
         word = utt_walk_next_tag(word, root, 1, word_tag))
        if (InModuleLanguage(iface, word)) BuildWord(iface, word, buffer, phoneme_tag);
    FreePronBuffer(buffer);
}

}  // namespace

}  // namespace nlpda

extern "C" NLPDA_EXPORT int32_t DA_Word2Phone(LangInterface *iface, Item root) {
    if (iface == nullptr || root == nullptr) return 0;
    nlpda::BuildAllWords(iface, root);
    nlpda::MarkCodaSonorants(iface, root);
    return 0;
}
