// SPDX-License-Identifier: Apache-2.0
// Small helpers for tests that build utterance trees with the utility library
// and read back what the module wrote.
#pragma once

#include <gtest/gtest.h>
#include <nuv_utils.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "lang/charsets.h"
#include "lang/lang.h"
#include "lang/nlp_da.h"

namespace nlpda_test {

// UTF-8 <-> UTF-16 for test literals and assertions.
inline std::u16string U16(const std::string &utf8) {
    std::u16string out;
    for (size_t i = 0; i < utf8.size();) {
        unsigned char c = static_cast<unsigned char>(utf8[i]);
        char32_t cp;
        int extra;
        if (c < 0x80) {
            cp = c;
            extra = 0;
        } else if ((c >> 5) == 6) {
            cp = c & 0x1F;
            extra = 1;
        } else if ((c >> 4) == 14) {
            cp = c & 0x0F;
            extra = 2;
        } else {
            cp = c & 0x07;
            extra = 3;
        }
        for (int k = 1; k <= extra && i + k < utf8.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        i += 1 + extra;
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
    }
    return out;
}

inline std::string U8(const char16_t *s) {
    std::string out;
    if (s == nullptr) return out;
    for (; *s; ++s) {
        char32_t cp = *s;
        if (cp >= 0xD800 && cp < 0xDC00 && s[1] >= 0xDC00 && s[1] < 0xE000) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (s[1] - 0xDC00);
            ++s;
        }
        if (cp < 0x80)
            out += static_cast<char>(cp);
        else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

// Text as a test's name shows it: in quotes, printable ASCII as it stands and
// every other byte as \xHH.
inline std::string Shown(const std::string &text) {
    constexpr char kHex[] = "0123456789ABCDEF";
    std::string out = "\"";
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && c != '"' && c != '\\') {
            out += c;
        } else {
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0F];
        }
    }
    return out + "\"";
}

using Features = std::initializer_list<std::pair<const char *, std::string>>;

// A new daughter of parent with the given features (values in UTF-8).
inline Item Add(Item parent, Features features) {
    Item item = item_add_daughter(parent, nullptr);
    for (const auto &[key, value] : features) item_set_wstring(item, key, U16(value).c_str());
    return item;
}

// A token item of the given type whose first daughter carries text.
inline Item AddToken(Item parent, const std::string &type, const std::string &text) {
    Item token = Add(parent, {{"tag", "token"}, {"type", type}});
    Add(token, {{"text", text}});
    return token;
}

// A word item with a name.
inline Item AddWord(Item parent, const std::string &name) { return Add(parent, {{"tag", "word"}, {"name", name}}); }

// The feature as UTF-8, or "<none>" when absent.
inline std::string Feat(Item item, const char *key) {
    const char16_t *value = item_feat_wstring(item, key);
    return value ? U8(value) : std::string("<none>");
}

// Every item of the tree with the given tag, in document order.
inline std::vector<Item> AllWithTag(Item root, const char16_t *tag) {
    std::vector<Item> items;
    for (Item it = utt_walk_next_tag(root, root, 1, tag); it; it = utt_walk_next_tag(it, root, 1, tag))
        items.push_back(it);
    return items;
}

// A feature of every item with the tag, in document order.
inline std::vector<std::string> FeatOfAll(Item root, const char16_t *tag, const char *key) {
    std::vector<std::string> values;
    for (Item it : AllWithTag(root, tag)) values.push_back(Feat(it, key));
    return values;
}

// An utterance root in Danish, freed with the fixture.
class Utterance {
  public:
    Utterance() : root_(utt_create()) { item_set_wstring(root_, "xml:lang", u"da-DK"); }
    ~Utterance() { utt_free(root_); }
    Utterance(const Utterance &) = delete;
    Utterance &operator=(const Utterance &) = delete;
    Item root() const { return root_; }

  private:
    Item root_;
};

// The number of daughters of item.
inline size_t CountDaughters(Item item) {
    size_t n = 0;
    for (Item d = item_daughter(item); d; d = item_next(d)) ++n;
    return n;
}

// For every size copies = 1..max_copies of the utterance that build(root,
// copies) makes: runs step(root) once to count the allocations it makes, and
// hands that whole result to whole(root, copies); then runs it once for each
// of those allocations with that one failing, and checks that step still
// returns 0, that partial(root, copies) holds and that no block is left
// behind. The tree grows in chunks, so only some sizes need a new one during
// the step. Returns the number of failing runs made.
template <typename Build, typename Step, typename Whole, typename Partial>
unsigned long SweepFailedAllocations(int max_copies, Build build, Step step, Whole whole, Partial partial) {
    unsigned long failures_tried = 0;
    for (int copies = 1; copies <= max_copies; ++copies) {
        unsigned long needed = 0;
        {
            Utterance utt;
            build(utt.root(), copies);
            const unsigned long before = nuv_allocation_count();
            step(utt.root());
            needed = nuv_allocation_count() - before;
            whole(utt.root(), copies);
        }
        const long live = nuv_live_blocks();
        for (unsigned long n = 1; n <= needed; ++n, ++failures_tried) {
            {
                Utterance utt;
                build(utt.root(), copies);
                nuv_fail_allocation(n);
                EXPECT_EQ(step(utt.root()), 0) << copies << "/" << n;
                nuv_fail_allocation(0);
                partial(utt.root(), copies);
            }
            EXPECT_EQ(nuv_live_blocks(), live) << copies << "/" << n;
        }
    }
    return failures_tried;
}

// An interface filled as LangCreate fills one, without a host.
inline LangInterface TestInterface(HostContext *host = nullptr, int32_t lexicon_id = 0) {
    LangInterface iface{};
    iface.GetLegalLen = DA_GetLegalLen;
    iface.GetToken = DA_GetToken;
    iface.Token2Word = DA_Token2Word;
    iface.Word2Phrase = DA_Word2Phrase;
    iface.Word2Phone = DA_Word2Phone;
    iface.punct_chars = nlpda::kPunctChars;
    iface.open_punct_chars = nlpda::kOpenPunctChars;
    iface.long_break_chars = nlpda::kLongBreakChars;
    iface.digit_chars = nlpda::kDigitChars;
    iface.space_chars = nlpda::kSpaceChars;
    iface.currency_chars = nlpda::kCurrencyChars;
    iface.host = host;
    iface.lexicon_id = lexicon_id;
    iface.lang_tag = nlpda::kLangTag;
    return iface;
}

}  // namespace nlpda_test
