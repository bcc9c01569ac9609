// The spoken-unit reader reuses one record from unit to unit: what a long
// word left behind must never show in a shorter one read after it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "spoken_units.h"
#include "tree_fixture.h"

namespace {

using namespace nlpda_test;

// One word to put in the tree and, with the same data, what the reader must give back. The phone
// names of a syllable are run together in order to make the expected string.
struct WordShape {
    const char *name;
    const char *delay;  // "" for none
    std::vector<std::pair<std::string, std::vector<std::string>>> syllables;  // tone, phone names
};

// The order matters, since a reused record can only show leftovers when a fuller word comes first.
// "kort" has one syllable after the three of "lang", "ingen" has none, and the second syllable of
// "to" is without phones where that of "lang" held "ə".
const WordShape kWords[] = {
    {"lang", "short", {{"1", {"l", "ɑ", "ŋ"}}, {"0", {"ə"}}, {"2", {"s", "d\u0325"}}}},
    {"kort", "", {{"1", {"k"}}}},
    {"ingen", "long", {}},
    {"to", "", {{"0", {"t", "o"}}, {"1", {}}}},
};

std::string Joined(const std::vector<std::string> &parts) {
    std::string joined;
    for (const std::string &part : parts) joined += part;
    return joined;
}

TEST(SpokenUnitReader, EveryWordShowsItsOwnFeaturesAndSyllablesOnly) {
    Utterance utterance;
    const std::string syllable_tag = U8(SyllableTagName());
    const std::string phone_tag = U8(PhoneTagName());
    for (const WordShape &shape : kWords) {
        Item word = AddWord(utterance.root(), shape.name);
        // An empty delay is left unset on the item, so "kort" checks that a missing feature reads
        // as "" and not as the "short" of the word before it.
        if (*shape.delay != '\0') item_set_wstring(word, "delay", U16(shape.delay).c_str());
        for (const auto &[tone, phones] : shape.syllables) {
            Item syllable = Add(word, {{"tag", syllable_tag}, {"tone", tone}});
            for (const std::string &phone : phones) Add(syllable, {{"tag", phone_tag}, {"name", phone}});
        }
    }
    nlpda_tool::SpokenUnitReader reader(utterance.root(), u"da-DK");
    for (const WordShape &shape : kWords) {
        // The checks on a unit come before the next call to Next, which may overwrite the record
        // that this pointer leads to.
        const nlpda_tool::SpokenUnit *unit = reader.Next();
        ASSERT_NE(unit, nullptr) << shape.name;
        EXPECT_FALSE(unit->foreign);
        EXPECT_EQ(unit->text, shape.name);
        EXPECT_EQ(unit->delay, shape.delay) << shape.name;
        EXPECT_EQ(unit->flag, "") << shape.name;
        ASSERT_EQ(unit->Syllables().size(), shape.syllables.size()) << shape.name;
        for (std::size_t i = 0; i < shape.syllables.size(); ++i) {
            EXPECT_EQ(unit->Syllables()[i].tone, shape.syllables[i].first) << shape.name << i;
            EXPECT_EQ(unit->Syllables()[i].phones, Joined(shape.syllables[i].second)) << shape.name << i;
        }
    }
    EXPECT_EQ(reader.Next(), nullptr);
    EXPECT_EQ(reader.Next(), nullptr);  // and stays at the end

    // The collected units are held side by side, so each must keep syllables of its own: the
    // counts stay 3, 1, 0 and 2 after the reading has moved on.
    const std::vector<nlpda_tool::SpokenUnit> all = nlpda_tool::CollectSpokenUnits(utterance.root(), u"da-DK");
    ASSERT_EQ(all.size(), std::size(kWords));
    for (std::size_t i = 0; i < all.size(); ++i) EXPECT_EQ(all[i].Syllables().size(), kWords[i].syllables.size());
}

// A root without words is no error: the first call to Next already gives null.
TEST(SpokenUnitReader, AnEmptyTreeHasNoUnits) {
    Utterance utterance;
    nlpda_tool::SpokenUnitReader reader(utterance.root(), u"da-DK");
    EXPECT_EQ(reader.Next(), nullptr);
}

}  // namespace
