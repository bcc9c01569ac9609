// SPDX-License-Identifier: Apache-2.0
// The coda marks written while the syllables are built against the coda pass
// over the finished tree: on the same words both must leave the same tree,
// feature for feature, also when the tree runs out of memory part way.
#include <gtest/gtest.h>
#include <nuv_utils.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "pron/build_syllables.h"
#include "pron/coda_marks.h"
#include "pron_fixture.h"

namespace {

using nlpda::CodaMarking;
using nlpda_test::Add;
using nlpda_test::AddWord;
using nlpda_test::U16;
using nlpda_test::U8;
using nlpda_test::Utterance;

// Every item under item with all its features in order, one line each,
// indented by depth; the subtree of left_out is left out.
void DumpInto(Item item, int depth, Item left_out, std::string &out) {
    if (item == left_out) return;
    out += std::string(static_cast<size_t>(depth) * 2, ' ');
    for (size_t i = 0; i < item_feat_count(item); ++i)
        out += std::string(item_feat_key(item, i)) + "=" + U8(item_feat_value(item, i)) + " ";
    out += "\n";
    for (Item d = item_daughter(item); d; d = item_next(d)) DumpInto(d, depth + 1, left_out, out);
}

std::string Dump(Item item, Item left_out = nullptr) {
    std::string out;
    DumpInto(item, 0, left_out, out);
    return out;
}

// Pronunciations that exercise the coda rule: sonorants before and after the
// vowel, with and without stød, several syllables, no vowel, silence, tones,
// skipped fields and one word of many syllables.
const char *const kProns[] = {
    "h a n !",
    "m o: r",
    "O s d",
    "l a m @",
    "a l n",
    "n a l ! m i N",
    "s n l",
    "a N ! r s l",
    "a j v w D",
    "SIL n",
    "h a:2 n ! -d @ n s t r a m p i",
    "l1 a2 | n ! | r",
    "x: n ! Z m",
    "n ! a ! l ! m !",
    "i l i l i l i l i l i l i l i l i l i l i l",
    "",
};

// Builds every pronunciation, copies times over, under a word of its own in
// the given way, the tree failing its failing_allocation-th allocation from
// the first build on, the coda pass included (0: none fails).
std::string BuildAll(CodaMarking marking, unsigned long failing_allocation, size_t copies = 1) {
    Utterance utt;
    std::vector<Item> words;
    for (size_t i = 0; i < copies * std::size(kProns); ++i)
        words.push_back(AddWord(utt.root(), "w" + std::to_string(i % std::size(kProns))));
    const LangInterface iface = nlpda_test::TestInterface();
    nuv_fail_allocation(failing_allocation);
    for (size_t i = 0; i < words.size(); ++i)
        nlpda_test::BuildSyllables(kProns[i % std::size(kProns)], words[i], marking);
    if (marking == CodaMarking::kAfterAllWords) nlpda::MarkCodaSonorants(&iface, utt.root());
    nuv_fail_allocation(0);
    return Dump(utt.root());
}

// The allocations BuildAll makes when none fails.
unsigned long AllocationsOfBuildAll(CodaMarking marking, size_t copies) {
    const unsigned long before = nuv_allocation_count();
    BuildAll(marking, 0, copies);
    return nuv_allocation_count() - before;
}

// Copies of the words enough for their builds to make kWalkedAllocations
// allocations, so that a tree that allocates only now and then (in chunks)
// runs out inside the builds too; at most kMaxCopies, which keeps the walk
// short over a tree that allocates for every item and feature.
constexpr unsigned long kWalkedAllocations = 64;
constexpr size_t kMaxCopies = 24;

size_t CopiesToWalk() {
    size_t copies = 1;
    while (copies < kMaxCopies && AllocationsOfBuildAll(CodaMarking::kWhileBuilding, copies) < kWalkedAllocations)
        copies *= 2;
    return std::min(copies, kMaxCopies);
}

TEST(CodaMarkingWhileBuilding, GivesTheNamesOfTheCodaPass) {
    const std::string later = BuildAll(CodaMarking::kAfterAllWords, 0);
    EXPECT_EQ(BuildAll(CodaMarking::kWhileBuilding, 0), later);
    EXPECT_NE(later.find("n\u031A\u02C0"), std::string::npos);
}

// The clean tree once for each coda mark in it, with that one mark taken out
// again: what the pass leaves when that one rewrite fails. Any set may fail
// by the header, whether or not the tree allocates for it.
std::set<std::string> WithOneMarkLeftOut(const std::string &tree) {
    const std::string mark = "\u031A";
    std::set<std::string> trees;
    for (size_t at = tree.find(mark); at != std::string::npos; at = tree.find(mark, at + 1))
        trees.insert(tree.substr(0, at) + tree.substr(at + mark.size()));
    return trees;
}

// Which call an allocation serves depends on the tree (one that keeps short
// values or tag names without copying them allocates for fewer calls), and a
// marked name set while building stands for two calls of the other way, the
// name set and the pass's rewrite. So each failure while building is held
// to the trees the other way leaves after any one failure: a marked name
// that does not go in leaves the name the pass leaves when that rewrite
// fails, and a failure elsewhere leaves what the same failure leaves there.
TEST(CodaMarkingWhileBuilding, GivesTheNamesOfTheCodaPassWhenTheTreeRunsOutOfMemory) {
    const size_t copies = CopiesToWalk();
    std::set<std::string> after_all_words = WithOneMarkLeftOut(BuildAll(CodaMarking::kAfterAllWords, 0, copies));
    const unsigned long pass_needs = AllocationsOfBuildAll(CodaMarking::kAfterAllWords, copies);
    for (unsigned long n = 1; n <= pass_needs + 1; ++n)
        after_all_words.insert(BuildAll(CodaMarking::kAfterAllWords, n, copies));
    const unsigned long needed = AllocationsOfBuildAll(CodaMarking::kWhileBuilding, copies);
    ASSERT_GT(needed, 0u);
    for (unsigned long n = 1; n <= needed + 1; ++n) {
        SCOPED_TRACE(n);
        const std::string tree = BuildAll(CodaMarking::kWhileBuilding, n, copies);
        EXPECT_TRUE(after_all_words.contains(tree)) << tree;
    }
}

TEST(BuildSyllablesResult, IsTheDeepestLastDescendantOrTheWord) {
    Utterance utt;
    Item word = AddWord(utt.root(), "ord");
    Item last = nlpda_test::BuildSyllables("h a n ! - d @", word);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last, item_last_daughter(item_last_daughter(word)));
    EXPECT_EQ(item_daughter(last), nullptr);
    Item empty = AddWord(utt.root(), "tom");
    EXPECT_EQ(nlpda_test::BuildSyllables("- | ", empty), empty);
    EXPECT_EQ(nlpda_test::BuildSyllables(nullptr, empty), nullptr);
    EXPECT_EQ(nlpda_test::BuildSyllables("a", nullptr), nullptr);
}

// A host lexicon answering from a map.
struct MapLexicon {
    std::map<std::u16string, std::string> prons;
};

int32_t MapLookupPron(void *user_data, uint16_t, const char16_t *word, char *buffer, int32_t, int32_t, int32_t) {
    const auto &prons = static_cast<MapLexicon *>(user_data)->prons;
    const auto found = prons.find(word);
    if (found == prons.end()) return 0;
    if (buffer != nullptr) found->second.copy(buffer, found->second.size());
    if (buffer != nullptr) buffer[found->second.size()] = '\0';
    return static_cast<int32_t>(found->second.size());
}

// The whole step on a tree of many shapes: known and unknown words, a word
// with a daughter of its own, words inside words, phoneme markup and a word
// of another language. A syllable left in the tree beforehand, wherever it
// stands, leaves the marks to the coda pass; without one the step marks
// while building.
class Word2PhoneCodaTest : public ::testing::Test {
  protected:
    Word2PhoneCodaTest() {
        for (size_t i = 0; i < std::size(kProns); ++i) lexicon_.prons[U16("w" + std::to_string(i))] = kProns[i];
    }

    // Where the syllable that holds the marks back goes.
    enum class Holdback { kNone, kFirst, kInsideTheThird, kMiddle, kLast };

    // Builds the tree and returns the syllable that holds the marks back, or
    // null.
    static Item BuildTree(Item root, Holdback holdback) {
        Item syllable = nullptr;
        auto hold_back_here = [&](Holdback here, Item parent) {
            if (holdback == here) syllable = Add(parent, {{"tag", "syllable"}});
        };
        hold_back_here(Holdback::kFirst, root);
        for (size_t i = 0; i < std::size(kProns); ++i) {
            Item token = Add(root, {{"tag", "token"}, {"type", "text"}});
            Add(token, {{"text", "w" + std::to_string(i)}});
            AddWord(token, "w" + std::to_string(i));
            if (i == 2) hold_back_here(Holdback::kInsideTheThird, token);
            if (i == std::size(kProns) / 2) hold_back_here(Holdback::kMiddle, root);
        }
        AddWord(root, "unknown");
        Item with_daughter = AddWord(root, "w0");
        Add(with_daughter, {{"tag", "other"}, {"name", "n"}});
        Item outer = AddWord(root, "w5");
        AddWord(outer, "w1");
        Item inner = AddWord(outer, "w4");
        AddWord(inner, "w7");
        Item phoneme = Add(root, {{"tag", "phoneme"}, {"ph", "ˈhɑnˀ.lan"}});
        AddWord(phoneme, "w3");
        Item foreign = Add(root, {{"tag", "token"}, {"xml:lang", "en-US"}});
        AddWord(foreign, "w0");
        Item danish_again = Add(foreign, {{"tag", "word"}, {"name", "w6"}, {"xml:lang", "da-DK"}});
        AddWord(danish_again, "w2");
        AddWord(root, "w11");
        hold_back_here(Holdback::kLast, root);
        return syllable;
    }

    // The step's tree, without the syllable that held the marks back.
    std::string Run(Holdback holdback) {
        Utterance utt;
        Item syllable = BuildTree(utt.root(), holdback);
        EXPECT_EQ(DA_Word2Phone(&iface_, utt.root()), 0);
        return Dump(utt.root(), syllable);
    }

    MapLexicon lexicon_;
    HostContext host_{&lexicon_, MapLookupPron, nullptr, nullptr};
    LangInterface iface_ = nlpda_test::TestInterface(&host_, 1);
};

TEST_F(Word2PhoneCodaTest, MarkingWhileBuildingGivesTheTreeOfTheCodaPass) {
    const std::string all_by_the_pass = Run(Holdback::kFirst);
    EXPECT_NE(all_by_the_pass.find("name=l\u031A\u02C0"), std::string::npos);
    EXPECT_NE(all_by_the_pass.find("name=n\u031A"), std::string::npos);
    const Holdback others[] = {Holdback::kNone, Holdback::kInsideTheThird, Holdback::kMiddle, Holdback::kLast};
    for (Holdback holdback : others) EXPECT_EQ(Run(holdback), all_by_the_pass) << static_cast<int>(holdback);
}

// With syllables in the tree beforehand, the pass marks them and the new ones
// alike, each once.
TEST_F(Word2PhoneCodaTest, TheSyllablesThatHoldTheMarksBackAreMarkedToo) {
    Utterance utt;
    AddWord(utt.root(), "w0");
    Item held = Add(utt.root(), {{"tag", "syllable"}});
    Add(held, {{"tag", "phone"}, {"name", "a"}});
    Item n = Add(held, {{"tag", "phone"}, {"name", "n"}});
    Item later = AddWord(utt.root(), "w4");
    Item inside = Add(later, {{"tag", "syllable"}});
    Add(inside, {{"tag", "phone"}, {"name", "i"}});
    Item l = Add(inside, {{"tag", "phone"}, {"name", "l"}});
    EXPECT_EQ(DA_Word2Phone(&iface_, utt.root()), 0);
    EXPECT_EQ(U8(item_feat_wstring(n, "name")), "n\u031A");
    EXPECT_EQ(U8(item_feat_wstring(l, "name")), "l\u031A");
    EXPECT_EQ(nlpda_test::Layout(item_daughter(utt.root())), "h æ n̚ˀ");
    EXPECT_EQ(nlpda_test::Layout(later), "i l̚ | æ l̚ n̚");
}

}  // namespace
