// The coda marks written while the syllables are built against the coda pass
// over the finished tree: on the same words both must leave the same tree,
// feature for feature, also when the tree runs out of memory part way.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include <nuv_utils.h>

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
// indented by depth.
void DumpInto(Item item, int depth, std::string &out) {
    out += std::string(static_cast<size_t>(depth) * 2, ' ');
    for (size_t i = 0; i < item_feat_count(item); ++i)
        out += std::string(item_feat_key(item, i)) + "=" + U8(item_feat_value(item, i)) + " ";
    out += "\n";
    for (Item d = item_daughter(item); d; d = item_next(d)) DumpInto(d, depth + 1, out);
}

std::string Dump(Item item) {
    std::string out;
    DumpInto(item, 0, out);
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

// Builds every pronunciation under a word of its own in the given way.
std::string BuildAll(CodaMarking marking, unsigned long failing_allocation) {
    Utterance utt;
    Item words[std::size(kProns)];
    for (size_t i = 0; i < std::size(kProns); ++i) words[i] = AddWord(utt.root(), "w" + std::to_string(i));
    const LangInterface iface = nlpda_test::TestInterface();
    nuv_fail_allocation(failing_allocation);
    for (size_t i = 0; i < std::size(kProns); ++i) nlpda::BuildSyllables(kProns[i], words[i], marking);
    nuv_fail_allocation(0);
    if (marking == CodaMarking::kAfterAllWords) nlpda::MarkCodaSonorants(&iface, utt.root());
    return Dump(utt.root());
}

TEST(CodaMarkingWhileBuilding, GivesTheNamesOfTheCodaPass) {
    const std::string later = BuildAll(CodaMarking::kAfterAllWords, 0);
    EXPECT_EQ(BuildAll(CodaMarking::kWhileBuilding, 0), later);
    EXPECT_NE(later.find("n\u031A\u02C0"), std::string::npos);
}

TEST(CodaMarkingWhileBuilding, GivesTheNamesOfTheCodaPassWhenTheTreeRunsOutOfMemory) {
    const unsigned long before = nuv_allocation_count();
    BuildAll(CodaMarking::kWhileBuilding, 0);
    const unsigned long needed = nuv_allocation_count() - before;
    for (unsigned long n = 1; n <= needed; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(BuildAll(CodaMarking::kWhileBuilding, n), BuildAll(CodaMarking::kAfterAllWords, n));
    }
}

TEST(BuildSyllablesResult, IsTheDeepestLastDescendantOrTheWord) {
    Utterance utt;
    Item word = AddWord(utt.root(), "ord");
    Item last = nlpda::BuildSyllables("h a n ! - d @", word);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last, item_last_daughter(item_last_daughter(word)));
    EXPECT_EQ(item_daughter(last), nullptr);
    Item empty = AddWord(utt.root(), "tom");
    EXPECT_EQ(nlpda::BuildSyllables("- | ", empty), empty);
    EXPECT_EQ(nlpda::BuildSyllables(nullptr, empty), nullptr);
    EXPECT_EQ(nlpda::BuildSyllables("a", nullptr), nullptr);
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
// of another language. A syllable left in the tree beforehand makes the step
// run its coda pass; without one it marks while building.
class Word2PhoneCodaTest : public ::testing::Test {
  protected:
    Word2PhoneCodaTest() {
        for (size_t i = 0; i < std::size(kProns); ++i) lexicon_.prons[U16("w" + std::to_string(i))] = kProns[i];
    }

    void BuildTree(Item root) const {
        for (size_t i = 0; i < std::size(kProns); ++i) AddWord(root, "w" + std::to_string(i));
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
    }

    // The step's tree, without the syllable that forced the coda pass.
    std::string Run(bool force_coda_pass) {
        Utterance utt;
        BuildTree(utt.root());
        if (force_coda_pass) Add(utt.root(), {{"tag", "syllable"}});
        EXPECT_EQ(DA_Word2Phone(&iface_, utt.root()), 0);
        std::string out = Dump(utt.root());
        if (force_coda_pass) out.resize(out.rfind("  tag=syllable"));
        return out;
    }

    MapLexicon lexicon_;
    HostContext host_{&lexicon_, MapLookupPron, nullptr, nullptr};
    LangInterface iface_ = nlpda_test::TestInterface(&host_, 1);
};

TEST_F(Word2PhoneCodaTest, MarkingWhileBuildingGivesTheTreeOfTheCodaPass) {
    const std::string with_pass = Run(true);
    EXPECT_EQ(Run(false), with_pass);
    EXPECT_NE(with_pass.find("name=l\u031A\u02C0"), std::string::npos);
    EXPECT_NE(with_pass.find("name=n\u031A"), std::string::npos);
}

}  // namespace
