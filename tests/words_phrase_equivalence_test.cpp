// SPDX-License-Identifier: Apache-2.0
// The token-to-word and phrase steps walk each utterance a bounded number of
// times. This test holds them to the plain rules, written here as literal
// (quadratic) reference walks: every "?" walks back to the first item, every
// break and punctuation token searches back for its word, and the long-phrase
// split rescans from the first word after each mark. Both run on identical
// random trees, which must come out identical, item for item.
#include <algorithm>
#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "tree_fixture.h"

namespace {

using nlpda_test::U16;
using nlpda_test::U8;
using nlpda_test::Utterance;

// ---------------------------------------------------------------------------
// Reference walks, straight from the rules.
// ---------------------------------------------------------------------------
namespace reference {

bool Tagged(Item item, const char16_t *tag) { return nuv_wcscmp(item_feat_wstring(item, "tag"), tag) == 0; }

bool Danish(const LangInterface &iface, Item item) { return IsHasInheritAtt(item, "xml:lang", iface.lang_tag) != 0; }

// Null if there is no daughter. A daughter without "text" gives no text either, so callers must be
// ready for null.
const char16_t *DaughterText(Item item) {
    Item d = item_daughter(item);
    return d ? item_feat_wstring(d, "text") : nullptr;
}

// The word becomes the last daughter, behind what the parent already holds. The tag is set before
// the name, and Snapshot lists features in the order set, so swapping the two would make the trees
// differ.
void MakeWord(Item parent, const char16_t *name) {
    Item w = item_add_daughter(parent, nullptr);
    item_set_wstring(w, "tag", WordTagName());
    item_set_wstring(w, "name", name);
}

const char16_t *const kDigitWords[] = {u"nul", u"en", u"to", u"tre", u"fire", u"fem", u"seks", u"syv", u"otte", u"ni"};

// Makes words while it walks the tokens in document order, so a question mark finds the words
// given to earlier tokens but none for later ones. The new words carry the word tag and do not
// disturb a walk by token tag.
void TokenPass(const LangInterface &iface, Item root) {
    for (Item t = utt_walk_next_tag(root, root, 1, TokenTagName()); t;
         t = utt_walk_next_tag(t, root, 1, TokenTagName())) {
        if (!Danish(iface, t)) continue;
        const char16_t *type = item_feat_wstring(t, "type");
        Item d = item_daughter(t);
        if (type == nullptr) {
            // An untyped token is spoken only if its first daughter has no tag; a "text" token
            // makes no such test.
            if (d && !item_feat_present(d, "tag")) MakeWord(t, item_feat_wstring(d, "text"));
        } else if (nuv_wcscmp(type, u"text") == 0) {
            if (d) MakeWord(t, item_feat_wstring(d, "text"));
        } else if (nuv_wcscmp(type, u"digit") == 0) {
            const char16_t *digits = DaughterText(t);
            // A null text ends the loop at once. Units outside 0 to 9 are passed over, so "4a5"
            // gives "fire" and "fem".
            for (; digits && *digits; ++digits)
                if (*digits >= u'0' && *digits <= u'9') MakeWord(t, kDigitWords[*digits - u'0']);
        } else if (nuv_wcscmp(type, u"punc") == 0) {
            if (nuv_wcscmp(DaughterText(t), u"?") != 0) continue;
            item_set_wstring(t, "flag", u"question");
            // Goes back to the start of the utterance without stopping at earlier marks or testing
            // the language, so words of other languages are flagged too.
            for (Item it = utt_walk_prev(t, root, 1); it; it = utt_walk_prev(it, root, 1))
                if (Tagged(it, WordTagName())) item_set_wstring(it, "flag", u"question");
        }
    }
}

void AliasPass(LangInterface &iface, Item root) {
    for (Item s = utt_walk_next_tag(root, root, 1, SubTagName()); s; s = utt_walk_next_tag(s, root, 1, SubTagName())) {
        if (!Danish(iface, s) || !item_feat_present(s, "alias")) continue;
        const std::u16string alias = item_feat_wstring(s, "alias");
        size_t pos = 0;
        while (pos < alias.size()) {
            TokenType type = TOKEN_OTHER;
            const int32_t n = DA_GetToken(&iface, alias.c_str() + pos, &type);
            // A long run is cut into words of at most 1023 units: n = 2500 gives pieces at 0, 1023
            // and 2046, of 1023, 1023 and 454 units.
            if (type == TOKEN_LETTERS && n > 0)
                for (size_t at = 0; at < static_cast<size_t>(n); at += 1023)
                    MakeWord(s, alias.substr(pos + at, std::min<size_t>(1023, n - at)).c_str());
            // A negative length still moves the cursor, by its magnitude, and zero moves it by one
            // unit, so the loop cannot stand still.
            pos += n > 0 ? n : n == 0 ? 1 : -n;
        }
    }
}

void PhonemePass(const LangInterface &iface, Item root) {
    for (Item it = utt_walk_next(root, root, 1); it; it = utt_walk_next(it, root, 1)) {
        Item d = item_daughter(it);
        if (Tagged(it, PhonemeTagName()) && Danish(iface, it) && d && !item_feat_present(d, "tag"))
            MakeWord(it, item_feat_wstring(d, "text"));
    }
}

// The order shows in the result: question flags are set during the first pass, before the alias
// and phoneme words exist, so those words stay without a flag.
void Token2Word(LangInterface &iface, Item root) {
    TokenPass(iface, root);
    AliasPass(iface, root);
    PhonemePass(iface, root);
}

// The nearest word before the item in document order, whichever parent it hangs under; null if
// there is none.
Item WordBefore(Item item, Item root) { return utt_walk_prev_tag(item, root, 1, WordTagName()); }

// The word before a break gets "break" even if the host gave it another delay. With two breaks
// behind one word, the later time replaces the earlier, but a later break without a time leaves
// the earlier time standing.
void BreakStep(Item root) {
    for (Item b = utt_walk_next_tag(root, root, 1, BreakTagName()); b;
         b = utt_walk_next_tag(b, root, 1, BreakTagName())) {
        Item w = WordBefore(b, root);
        if (!w) continue;
        item_set_wstring(w, "delay", u"break");
        if (const char16_t *time = item_feat_wstring(b, "time")) item_set_wstring(w, "time", time);
    }
}

// A word that already has a delay keeps it, so a break wins over punctuation and the first of
// several marks wins over the rest. The first unit of the mark decides between long and short. The
// token's language is not tested.
void PunctuationStep(const LangInterface &iface, Item root) {
    for (Item t = utt_walk_next_tag(root, root, 1, TokenTagName()); t;
         t = utt_walk_next_tag(t, root, 1, TokenTagName())) {
        if (nuv_wcscmp(item_feat_wstring(t, "type"), u"punc") != 0) continue;
        const char16_t *text = DaughterText(t);
        Item w = WordBefore(t, root);
        if (!w || item_feat_present(w, "delay")) continue;
        const bool long_break =
            text && text[0] != 0 && std::u16string(iface.long_break_chars).find(text[0]) != std::u16string::npos;
        item_set_wstring(w, "delay", long_break ? u"long" : u"short");
    }
}

void LanguageStep(const LangInterface &iface, Item root) {
    for (Item w = utt_walk_next_tag(root, root, 1, WordTagName()); w; w = utt_walk_next_tag(w, root, 1, WordTagName()))
        if (Danish(iface, w)) item_set_wstring(w, "break", u"1");
}

const std::u16string kVowels =
    U16("AEIOUYaeiouy\xC3\x85\xC3\x86\xC3\x98\xC3\xA5\xC3\xA6\xC3\xB8"
        "\xC3\x80\xC3\x81\xC3\x82\xC3\x88\xC3\x89\xC3\x8A\xC3\x8C\xC3\x8D\xC3\x8E\xC3\x92\xC3\x93\xC3\x94"
        "\xC3\x99\xC3\x9A\xC3\x9B\xC3\xA0\xC3\xA1\xC3\xA2\xC3\xA8\xC3\xA9\xC3\xAA\xC3\xAC\xC3\xAD\xC3\xAE"
        "\xC3\xB2\xC3\xB3\xC3\xB4\xC3\xB9\xC3\xBA\xC3\xBB");

// Counts single units, so adjacent vowels count one each: "aeiou" is 5. A null name counts 0.
size_t Vowels(const char16_t *name) {
    size_t count = 0;
    for (; name && *name; ++name)
        if (kVowels.find(*name) != std::u16string::npos) ++count;
    return count;
}

// How often each rule split a stretch, so the test can tell that its random
// trees reach both.
struct SplitStats {
    size_t by_vowels = 0;
    size_t by_full_list = 0;
};

// A stretch is the run of words since the last one with a delay. When it passes 19 vowels or holds
// 128 words, its middle word gets "short" and the scan starts again from the first word. With 20
// words of one vowel each, the 20th brings the count to 20 and listed[10], the 11th word, is
// marked; on the rescan the 9 words behind it start a new stretch with 9 vowels. Each restart
// marks a word that had no delay, so the restarts come to an end.
void SplitLongPhrases(Item root, SplitStats &stats) {
restart:
    std::vector<Item> listed;
    size_t count = 0;
    for (Item w = utt_walk_next_tag(root, root, 1, WordTagName()); w;
         w = utt_walk_next_tag(w, root, 1, WordTagName())) {
        if (item_feat_wstring(w, "delay")) {
            listed.clear();
            count = 0;
            continue;
        }
        count += Vowels(item_feat_wstring(w, "name"));
        listed.push_back(w);
        if (count > 19 || listed.size() == 128) {
            ++(count > 19 ? stats.by_vowels : stats.by_full_list);
            // With 128 words listed the index is 64, so the 65th word is marked; with a single
            // word of 25 vowels it is 0, and that word itself is marked.
            item_set_wstring(listed[listed.size() / 2], "delay", u"short");
            goto restart;
        }
    }
    Item last = utt_walk_next_tag(root, root, 1, WordTagName());
    if (!last) return;
    while (Item next = utt_walk_next_tag(last, root, 1, WordTagName())) last = next;
    // The last word of the utterance ends up with "long", whatever delay the steps before or the
    // host gave it.
    item_set_wstring(last, "delay", u"long");
}

// Punctuation has to come after the breaks, since it respects an existing delay, and the split
// last, since it takes a delay as the end of a stretch. The place of the language step shows in
// the snapshots: "break" stands behind a delay set by the first two steps but in front of one set
// by the split.
void Word2Phrase(const LangInterface &iface, Item root, SplitStats &stats) {
    BreakStep(root);
    PunctuationStep(iface, root);
    LanguageStep(iface, root);
    SplitLongPhrases(root, stats);
}

}  // namespace reference

// ---------------------------------------------------------------------------
// Random utterances.
// ---------------------------------------------------------------------------

struct Profile {
    const char *name;
    int items;           // items made per tree, roughly
    int max_vowels;      // vowels in a random name: 0..max_vowels
    int consonant_only;  // percent of names without vowels
    int punc_share;      // percent of tokens that are punctuation
    int digit_share;     // percent of the other tokens that are digit runs
    int break_weight;    // percent of items that are breaks
    int question_share;  // percent of punctuation that is "?"
    int nesting;         // percent chance that an item gets daughters of its own
    int other_language;  // percent of items marked with another language
    int preset_delay;    // percent of host words that come with a "delay"
    int heavy_names;     // percent of names with 10 to 30 vowels
};

// In "long_stretches" 90 percent of the names are drawn without vowels, the others have at most
// one, and breaks and marks are rare, so 128 words can gather before 20 vowels do. The other
// profiles are held to reaching the vowel limit.
constexpr Profile kProfiles[] = {
    {"mixed", 160, 6, 10, 25, 20, 4, 25, 12, 8, 4, 2},      {"long_stretches", 420, 1, 90, 1, 1, 1, 50, 6, 4, 0, 0},
    {"questions", 180, 4, 10, 45, 20, 3, 70, 15, 10, 4, 0}, {"deep", 200, 5, 20, 20, 20, 5, 40, 45, 15, 4, 2},
    {"heavy_words", 200, 3, 60, 3, 5, 2, 30, 10, 5, 1, 8},
};

void PrintTo(const Profile &profile, std::ostream *os) { *os << profile.name; }

// The choices come from one generator in a fixed order, so two makers with the same seed and
// profile build the same tree. The tests need this: one tree goes to the module, the other to the
// reference.
class TreeMaker {
  public:
    TreeMaker(uint32_t seed, const Profile &profile) : rng_(seed), p_(profile) {}

    // Each AddRandom makes at least one item, so the loop ends. A token and its first daughter are
    // made without asking the budget in between, so the tree can end up slightly larger than the
    // profile's items.
    void Build(Item root) {
        budget_ = p_.items;
        while (budget_ > 0) AddRandom(root, 0);
    }

  private:
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    bool Chance(int percent) { return Pick(100) < percent; }

    Item New(Item parent) {
        --budget_;
        Item item = item_add_daughter(parent, nullptr);
        // The language is set before the other features. The da-DK share lets a Danish item sit
        // inside an English one, where the nearest tag decides.
        if (Chance(p_.other_language))
            Set(item, "xml:lang", "en-US");
        else if (Chance(4))
            Set(item, "xml:lang", "da-DK");
        return item;
    }
    static void Set(Item item, const char *key, const std::string &value) {
        item_set_wstring(item, key, U16(value).c_str());
    }

    std::string Name() {
        static const char *const kVowelChars[] = {"a", "e", "i",        "o",        "u",
                                                  "y", "A", "\xC3\xA5", "\xC3\xB8", "\xC3\xA9"};
        static const char *const kOthers[] = {"k", "s", "t", "n", "r", "\xC3\xB6", "\xC3\x84", "1", "-", "x"};
        const int vowels = Chance(p_.heavy_names)      ? 10 + Pick(21)
                           : Chance(p_.consonant_only) ? 0
                                                       : Pick(p_.max_vowels + 1);
        std::vector<const char *> pieces;
        for (int i = 0, n = Pick(3) + vowels; i < n; ++i) pieces.push_back(kOthers[Pick(10)]);
        for (int i = 0; i < vowels; ++i) pieces.push_back(kVowelChars[Pick(10)]);
        std::shuffle(pieces.begin(), pieces.end(), rng_);
        std::string name;
        for (const char *piece : pieces) name += piece;
        return name;
    }
    std::string Digits() {
        static const char *const kUnits[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "a", "\xC2\xBD"};
        std::string text;
        // The last two units are not digits and come up only in the 15 percent of draws over all
        // 12, so about 2.5 percent of the units make no word.
        for (int i = 0, n = Pick(4); i < n; ++i) text += kUnits[Pick(Chance(85) ? 10 : 12)];
        return text;
    }
    std::string Mark() {
        static const char *const kMarks[] = {".", ",", ":", "", "!", "\"", ";", "\n", "?!", "-", "\xE2\x80\x9D"};
        return Chance(p_.question_share) ? "?" : kMarks[Pick(11)];
    }
    // Names and separators, so that alias words follow the profile's vowels.
    std::string Alias() {
        static const char *const kSeparators[] = {" ", "3 ", ". ", "$", "\xC3\xB6", "  "};
        std::string alias;
        for (int i = 0, n = Pick(6); i < n; ++i) alias += Chance(50) ? Name() : kSeparators[Pick(6)];
        return alias;
    }

    // The first daughter of a token or phoneme item: usually a plain text
    // item, sometimes missing, textless or tagged.
    void AddFirstDaughter(Item parent, const std::string &text) {
        // One draw in 20 each leaves out the daughter, leaves out its text, or gives it a tag; the
        // other 17 give a plain text item.
        const int kind = Pick(20);
        if (kind == 0) return;
        Item d = New(parent);
        if (kind == 1) return;
        if (kind == 2) Set(d, "tag", Chance(50) ? "word" : "s");
        Set(d, "text", text);
    }

    void AddToken(Item parent, int depth) {
        static const char *const kTypes[] = {"text", "text", "text", "text", "", "other"};
        Item token = New(parent);
        Set(token, "tag", "token");
        const bool punc = Chance(p_.punc_share);
        const bool digit = !punc && Chance(p_.digit_share);
        const char *type = punc ? "punc" : digit ? "digit" : kTypes[Pick(6)];
        // An empty entry leaves the type unset, which the token pass treats differently from an
        // unknown type such as "other".
        if (*type) Set(token, "type", type);
        AddFirstDaughter(token, punc ? Mark() : digit ? Digits() : Name());
        AddNested(token, depth);
    }

    void AddNested(Item parent, int depth) {
        // Depth is 0 for the root's daughters and nesting stops at 5, so random items lie at most
        // six levels below the root.
        if (depth >= 5 || !Chance(p_.nesting)) return;
        for (int i = 0, n = 1 + Pick(3); i < n && budget_ > 0; ++i) AddRandom(parent, depth + 1);
    }

    void AddRandom(Item parent, int depth) {
        // Of 100 rolls, 40 make tokens, 15 words, the next break_weight breaks, the rest up to 71
        // substitutions, 8 phoneme items, 5 "s" or "p" items and 15 items without a tag. A
        // break_weight of 4 leaves 13 for substitutions; from 17 on there would be none.
        const int roll = Pick(100);
        // AddToken does its own nesting, so this must not go on to the AddNested below.
        if (roll < 40) return AddToken(parent, depth);
        Item item = New(parent);
        if (roll < 55) {
            Set(item, "tag", "word");
            if (!Chance(5)) Set(item, "name", Name());
            if (Chance(p_.preset_delay)) Set(item, "delay", "short");
            if (Chance(4)) Set(item, "flag", "question");
        } else if (roll < 55 + p_.break_weight) {
            Set(item, "tag", "break");
            if (Chance(60)) Set(item, "time", std::to_string(Pick(900)) + "ms");
        } else if (roll < 72) {
            Set(item, "tag", "sub");
            if (Chance(85)) Set(item, "alias", Alias());
        } else if (roll < 80) {
            Set(item, "tag", "phoneme");
            Set(item, "ph", "x");
            AddFirstDaughter(item, Name());
        } else if (roll < 85) {
            Set(item, "tag", Chance(50) ? "s" : "p");
        }
        AddNested(item, depth);
    }

    std::mt19937 rng_;
    const Profile &p_;
    int budget_ = 0;
};

// Every item in document order: its depth and its features in the order
// first set, so that two equal snapshots mean equal trees, down to the order
// in which the steps gave each item its features.
std::vector<std::string> Snapshot(Item root) {
    std::vector<std::string> items;
    auto describe = [](Item item) {
        int depth = 0;
        // In document order the depths alone fix the shape of the tree, so the snapshot needs no
        // parent links. A line reads like "2: tag=word name=hus".
        for (Item p = item_parent(item); p; p = item_parent(p)) ++depth;
        std::vector<std::string> feats;
        for (size_t i = 0; i < item_feat_count(item); ++i)
            feats.push_back(std::string(item_feat_key(item, i)) + "=" + U8(item_feat_value(item, i)));
        std::string line = std::to_string(depth) + ":";
        for (const auto &f : feats) line += " " + f;
        return line;
    };
    items.push_back(describe(root));
    for (Item it = utt_walk_next(root, root, 1); it; it = utt_walk_next(it, root, 1)) items.push_back(describe(it));
    return items;
}

size_t CountFeature(Item root, const char *key, const char16_t *value) {
    size_t n = 0;
    for (Item it = utt_walk_next(root, root, 1); it; it = utt_walk_next(it, root, 1))
        if (nuv_wcscmp(item_feat_wstring(it, key), value) == 0) ++n;
    return n;
}

// Where two snapshots first differ, for the failure message.
std::string FirstDifference(const std::vector<std::string> &module, const std::vector<std::string> &ref) {
    for (size_t i = 0; i < std::min(module.size(), ref.size()); ++i)
        if (module[i] != ref[i])
            return "item " + std::to_string(i) + "\n module:    " + module[i] + "\n reference: " + ref[i];
    return "sizes " + std::to_string(module.size()) + " and " + std::to_string(ref.size());
}

constexpr uint32_t kSeedsPerProfile = 150;

class EquivalenceTest : public ::testing::TestWithParam<Profile> {
  protected:
    LangInterface iface_ = nlpda_test::TestInterface();
};

TEST_P(EquivalenceTest, ModuleMatchesTheLiteralWalks) {
    const Profile &profile = GetParam();
    reference::SplitStats stats;
    size_t questions = 0, shorts = 0, longs = 0, breaks = 0;
    for (uint32_t seed = 1; seed <= kSeedsPerProfile; ++seed) {
        SCOPED_TRACE(std::string(profile.name) + " seed " + std::to_string(seed));
        Utterance mod, ref;
        TreeMaker(seed, profile).Build(mod.root());
        TreeMaker(seed, profile).Build(ref.root());
        ASSERT_EQ(Snapshot(mod.root()), Snapshot(ref.root()));

        EXPECT_EQ(DA_Token2Word(&iface_, mod.root()), 0);
        reference::Token2Word(iface_, ref.root());
        const auto mod_words = Snapshot(mod.root()), ref_words = Snapshot(ref.root());
        // Ends the test at the first seed whose words differ, since the phrase step would then
        // start from unequal trees.
        ASSERT_EQ(mod_words.size(), ref_words.size()) << FirstDifference(mod_words, ref_words);
        ASSERT_TRUE(mod_words == ref_words) << FirstDifference(mod_words, ref_words);

        EXPECT_EQ(DA_Word2Phrase(&iface_, mod.root()), 0);
        reference::Word2Phrase(iface_, ref.root(), stats);
        const auto mod_phrase = Snapshot(mod.root()), ref_phrase = Snapshot(ref.root());
        ASSERT_TRUE(mod_phrase == ref_phrase) << FirstDifference(mod_phrase, ref_phrase);

        questions += CountFeature(mod.root(), "flag", u"question");
        shorts += CountFeature(mod.root(), "delay", u"short");
        longs += CountFeature(mod.root(), "delay", u"long");
        breaks += CountFeature(mod.root(), "delay", u"break");
    }
    // The random trees must reach what they are meant to test.
    EXPECT_GT(questions, 0u);
    EXPECT_GT(shorts, 0u);
    EXPECT_GT(longs, 0u);
    EXPECT_GT(breaks, 0u);
    // The 128-word limit is demanded only of the profile made for it; the others must have split
    // by vowels at least once over their 150 seeds.
    if (std::string(profile.name) == "long_stretches") {
        EXPECT_GT(stats.by_full_list, 0u);
    } else {
        EXPECT_GT(stats.by_vowels, 0u);
    }
}

TEST_P(EquivalenceTest, PhraseMarksMatchOnHostWordsAlone) {
    const Profile &profile = GetParam();
    reference::SplitStats stats;
    // These seeds do not overlap with 1 to 150 above. The word step is left out, so the tokens
    // have no words of their own and the marks land on the words the tree came with.
    for (uint32_t seed = 1000; seed < 1000 + kSeedsPerProfile; ++seed) {
        SCOPED_TRACE(std::string(profile.name) + " seed " + std::to_string(seed));
        Utterance mod, ref;
        TreeMaker(seed, profile).Build(mod.root());
        TreeMaker(seed, profile).Build(ref.root());
        EXPECT_EQ(DA_Word2Phrase(&iface_, mod.root()), 0);
        reference::Word2Phrase(iface_, ref.root(), stats);
        const auto mod_phrase = Snapshot(mod.root()), ref_phrase = Snapshot(ref.root());
        ASSERT_TRUE(mod_phrase == ref_phrase) << FirstDifference(mod_phrase, ref_phrase);
    }
}

INSTANTIATE_TEST_SUITE_P(Profiles, EquivalenceTest, ::testing::ValuesIn(kProfiles),
                         [](const ::testing::TestParamInfo<Profile> &param_info) {
                             return std::string(param_info.param.name);
                         });

}  // namespace
