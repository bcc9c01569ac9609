// SPDX-License-Identifier: Apache-2.0
// Shared pieces of the reliability tests: a fake host answering from a small
// lexicon of its own, utterances cut from Danish text with the module's own
// segmentation as a host cuts them, and a plain-text image of a tree by which
// two runs are compared.
#pragma once

#include <nuv_utils.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "lang/lang.h"
#include "tree_fixture.h"

namespace reliability {

// The lexicon id the fake host hands out.
inline constexpr int32_t kFakeLexiconId = 5;

// A pronunciation longer than the word-to-phone step's first buffer: the
// same few phones, stretched by field separators.
inline std::string StretchedPronunciation() { return "s E d" + std::string(1500, '-') + "n e N"; }

// Words and their pronunciations in the module's phone alphabet; the host
// compares words without regard to ASCII case.
inline std::vector<std::pair<std::u16string, std::string>> SmallLexicon() {
    return {
        {u"kom", "k c m !"},
        {u"du", "d u"},
        {u"maj", "m a j !"},
        {u"han", "h a n !"},
        {u"hjem", "j E m !"},
        {u"og", "c w"},
        {u"vi", "v i"},
        {u"spiste", "s b i s d @"},
        {u"ost", "O s d"},
        {u"mødet", "m q: D @ D"},
        {u"varede", "v A: A D @"},
        {u"længe", "l E N @"},
        {u"alle", "a l @"},
        {u"talte", "t a l d @"},
        {u"uden", "u: D @ n"},
        {u"pause", "p a w s @"},
        {u"om", "c m !"},
        {u"den", "d E n !"},
        {u"nye", "n y: @"},
        {u"plan", "p l a: ! n"},
        {u"for", "f c"},
        {u"byen", "b y: ! @ n"},
        {u"i", "i"},
        {u"københavn", "k q b @ n h a w ! n"},
        {u"tre", "t r e: !"},
        {u"nul", "n c l"},
        {u"en", "e: ! n"},
        {u"to", "t o: !"},
        {u"fem", "f E m !"},
        {u"ni", "n i !"},
        {u"syv", "s y w !"},
        {u"dansk", "d a n ! s g"},
        {u"plads", "p l a s"},
        {u"mor", "m o: r"},
        {u"sætning", StretchedPronunciation()},
    };
}

// A host speech engine in miniature: its HostContext points back at it, it
// opens one lexicon and answers LookupPron by the two-call protocol. It
// keeps no state outside itself, so hosts on separate threads never meet.
class FakeHost {
  public:
    FakeHost() : lexicon_(SmallLexicon()) {
        context_.user_data = this;
        context_.LookupPron = Lookup;
        context_.reserved = nullptr;
        context_.OpenLexicon = Open;
    }
    FakeHost(const FakeHost &) = delete;
    FakeHost &operator=(const FakeHost &) = delete;

    HostContext *context() { return &context_; }
    int open_calls() const { return open_calls_; }
    int lookup_calls() const { return lookup_calls_; }
    // The utility library's allocation count when the lexicon was opened.
    unsigned long allocations_at_open() const { return allocations_at_open_; }

  private:
    static FakeHost *Of(void *user_data) { return static_cast<FakeHost *>(user_data); }

    static int32_t Open(void *user_data, int32_t, int32_t) {
        FakeHost *host = Of(user_data);
        ++host->open_calls_;
        host->allocations_at_open_ = nuv_allocation_count();
        return kFakeLexiconId;
    }

    static int32_t Lookup(void *user_data, uint16_t, const char16_t *word, char *buffer, int32_t, int32_t, int32_t) {
        FakeHost *host = Of(user_data);
        ++host->lookup_calls_;
        const std::string *pron = host->Find(word);
        if (pron == nullptr) return 0;
        if (buffer != nullptr) std::memcpy(buffer, pron->c_str(), pron->size() + 1);
        return static_cast<int32_t>(pron->size());
    }

    static char16_t FoldAscii(char16_t unit) {
        return unit >= u'A' && unit <= u'Z' ? static_cast<char16_t>(unit + 0x20) : unit;
    }

    static bool SameWord(const std::u16string &known, const char16_t *word) {
        size_t i = 0;
        for (; word[i] != 0; ++i) {
            if (i == known.size() || FoldAscii(word[i]) != known[i]) return false;
        }
        return i == known.size();
    }

    const std::string *Find(const char16_t *word) const {
        if (word == nullptr) return nullptr;
        for (const auto &[known, pron] : lexicon_) {
            if (SameWord(known, word)) return &pron;
        }
        return nullptr;
    }

    HostContext context_{};
    std::vector<std::pair<std::u16string, std::string>> lexicon_;
    int open_calls_ = 0;
    int lookup_calls_ = 0;
    unsigned long allocations_at_open_ = 0;
};

// The Danish sentences the reliability tests read. They hold letter runs,
// digits, punctuation of both kinds, a question, non-ASCII letters, a
// character of no class («½») and a stretch long enough to be split.
inline const std::vector<std::u16string> &DanishSentences() {
    static const std::vector<std::u16string> sentences = {
        u"Kom du 3. maj?",
        u"Han kom hjem kl. 10:30, og vi spiste 250 g ost.",
        u"Mødet i København varede længe; alle talte og talte uden pause om den nye plan for byen "
        u"og om den nye plan for mor",
        u"Prisen var ½ (ca. €50) for en sætning!",
    };
    return sentences;
}

inline const char *TokenTypeName(TokenType type) {
    switch (type) {
        case TOKEN_LETTERS:
            return "text";
        case TOKEN_DIGITS:
            return "digit";
        case TOKEN_PUNCT:
            return "punc";
        default:
            return nullptr;
    }
}

// Cuts text as a host does: GetLegalLen for the stretches the module claims
// (the others are passed over), GetToken for the tokens in them. Letter
// runs, digit runs and punctuation become token items with a "type" and a
// first daughter carrying the "text"; blanks and other runs make none.
inline void AddTokens(LangInterface *iface, Item parent, const std::u16string &text) {
    const char16_t *at = text.c_str();
    const char16_t *const end = at + text.size();
    while (at < end) {
        const int32_t chunk = iface->GetLegalLen(iface, at);
        if (chunk == 0) break;
        if (chunk < 0) {
            at += -chunk;
            continue;
        }
        const char16_t *const chunk_end = at + chunk;
        while (at < chunk_end) {
            TokenType type = TOKEN_OTHER;
            int32_t length = iface->GetToken(iface, at, &type);
            if (length <= 0 || length > chunk_end - at) length = static_cast<int32_t>(chunk_end - at);
            if (const char *name = TokenTypeName(type)) {
                Item token = item_add_daughter(parent, nullptr);
                item_set_wstring(token, "tag", TokenTagName());
                item_set_wstring(token, "type", nlpda_test::U16(name).c_str());
                Item daughter = item_add_daughter(token, nullptr);
                item_set_wstring(daughter, "text", std::u16string(at, static_cast<size_t>(length)).c_str());
            }
            at += length;
        }
    }
}

// One utterance of every kind of item the steps act on: the sentences with
// a timed break after each, a substitution, phoneme markup and a token in
// another language. `copies` repeats the sentences to make the tree larger.
inline void BuildUtterance(LangInterface *iface, Item root, int copies = 1) {
    using nlpda_test::Add;
    for (int copy = 0; copy < copies; ++copy) {
        for (const std::u16string &sentence : DanishSentences()) {
            AddTokens(iface, root, sentence);
            Add(root, {{"tag", "break"}, {"time", "300ms"}});
        }
    }
    Add(root, {{"tag", "sub"}, {"alias", "Dansk 3. plads"}});
    Item phoneme = Add(root, {{"tag", "phoneme"}, {"ph", "ˈhuːs.ə"}});
    Add(phoneme, {{"text", "huse"}});
    Item english = Add(root, {{"tag", "token"}, {"type", "text"}, {"xml:lang", "en-GB"}});
    Add(english, {{"text", "hello"}});
    nlpda_test::AddToken(root, "punc", ".");
}

// Which items and features an image of a tree leaves out.
struct ImageFilter {
    bool syllables = false;     // syllable items and everything under them
    bool phrase_marks = false;  // "delay", "time" and "break" of word items
    bool empty_items = false;   // items without features or daughters
    bool tagged_items = false;  // every item that has a "tag"
};

// An item without features or daughters: what a step leaves where the tree
// made an item but could not set its tag.
inline bool IsEmptyItem(Item item) { return item_feat_count(item) == 0 && item_daughter(item) == nullptr; }

inline bool IsSyllableOrUnder(Item item, Item root) {
    for (Item at = item; at != nullptr && at != root; at = item_parent(at)) {
        if (nuv_wcscmp(item_feat_wstring(at, "tag"), SyllableTagName()) == 0) return true;
    }
    return false;
}

inline bool IsPhraseMark(Item item, const char *key) {
    if (nuv_wcscmp(item_feat_wstring(item, "tag"), WordTagName()) != 0) return false;
    return std::strcmp(key, "delay") == 0 || std::strcmp(key, "time") == 0 || std::strcmp(key, "break") == 0;
}

// Whether the image leaves the item out, features and all.
inline bool LeavesOut(const ImageFilter &filter, Item item, Item root) {
    if (filter.empty_items && IsEmptyItem(item)) return true;
    if (filter.tagged_items && item_feat_present(item, "tag")) return true;
    return filter.syllables && IsSyllableOrUnder(item, root);
}

inline int DepthOf(Item item, Item root) {
    int depth = 0;
    for (Item at = item; at != nullptr && at != root; at = item_parent(at)) ++depth;
    return depth;
}

// The tree as text: one line per item in document order, indented by depth,
// with its features in the order they were first set.
inline std::string TreeImage(Item root, ImageFilter filter = {}) {
    std::string image;
    for (Item item = root; item != nullptr; item = utt_walk_next(item, root, 1)) {
        if (LeavesOut(filter, item, root)) continue;
        image.append(static_cast<size_t>(2 * DepthOf(item, root)), ' ');
        for (size_t i = 0; i < item_feat_count(item); ++i) {
            const char *key = item_feat_key(item, i);
            if (filter.phrase_marks && IsPhraseMark(item, key)) continue;
            image += key;
            image += '=';
            image += nlpda_test::U8(item_feat_value(item, i));
            image += ' ';
        }
        image += '\n';
    }
    return image;
}

}  // namespace reliability
