// SPDX-License-Identifier: GPL-3.0-or-later
// The spoken-unit reader reuses one record from unit to unit: what a long
// word left behind must never show in a shorter one read after it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nlpda/collect_spoken_units.h"
#include "output/spoken_units.h"
#include "tree_fixture.h"

namespace {

using namespace nlpda_test;

// Builds one tree from a table of words, then has a single reader walk it, so each row is both the
// input and the answer expected. Words are added below the root in table order, and Next() must
// return them in that order, with each unit checked before the following call. The same tree then
// goes through CollectSpokenUnits, whose result must match the table as well.
struct WordShape {
    const char *name;
    // Must not be null, as the test looks at its first character to decide whether to set the
    // feature.
    const char *delay;                                                        // "" for none
    std::vector<std::pair<std::string, std::vector<std::string>>> syllables;  // tone, phone names
};

// The order carries the test. The first word has a delay, three syllables and several phones.
// "kort" then has one syllable and no delay, and "ingen" has no syllables at all, so anything kept
// from the word before would show. "to" ends with a syllable without phones, which must read as
// empty.
const WordShape kWords[] = {
    {"lang", "short", {{"1", {"l", "ɑ", "ŋ"}}, {"0", {"ə"}}, {"2", {"s", "d\u0325"}}}},
    {"kort", "", {{"1", {"k"}}}},
    {"ingen", "long", {}},
    {"to", "", {{"0", {"t", "o"}}, {"1", {}}}},
};

// Joins without a separator, so {"l", "ɑ", "ŋ"} gives "lɑŋ" and an empty list gives "".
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
        // With no delay the feature is left off the item instead of being set to "", so the reader
        // meets a word that lacks it.
        if (*shape.delay != '\0') item_set_wstring(word, "delay", U16(shape.delay).c_str());
        for (const auto &[tone, phones] : shape.syllables) {
            Item syllable = Add(word, {{"tag", syllable_tag}, {"tone", tone}});
            for (const std::string &phone : phones) Add(syllable, {{"tag", phone_tag}, {"name", phone}});
        }
    }
    // One reader serves all the words; a new one for each word could not show leftovers.
    nlpda_tool::SpokenUnitReader reader(utterance.root(), u"da-DK");
    for (const WordShape &shape : kWords) {
        const nlpda_tool::SpokenUnit *unit = reader.Next();
        ASSERT_NE(unit, nullptr) << shape.name;
        EXPECT_FALSE(unit->foreign);
        EXPECT_EQ(unit->text, shape.name);
        EXPECT_EQ(unit->delay, shape.delay) << shape.name;
        EXPECT_EQ(unit->flag, "") << shape.name;
        // Stops the test on a mismatch, because the loop below indexes both lists by the same i.
        ASSERT_EQ(unit->Syllables().size(), shape.syllables.size()) << shape.name;
        for (std::size_t i = 0; i < shape.syllables.size(); ++i) {
            EXPECT_EQ(unit->Syllables()[i].tone, shape.syllables[i].first) << shape.name << i;
            EXPECT_EQ(unit->Syllables()[i].phones, Joined(shape.syllables[i].second)) << shape.name << i;
        }
    }
    EXPECT_EQ(reader.Next(), nullptr);
    EXPECT_EQ(reader.Next(), nullptr);  // and stays at the end

    // These units are held by value once the reading is over, so the syllable counts 3, 1, 0 and 2
    // must survive the later words.
    const std::vector<nlpda_tool::SpokenUnit> all = CollectSpokenUnits(utterance.root(), u"da-DK");
    ASSERT_EQ(all.size(), std::size(kWords));
    for (std::size_t i = 0; i < all.size(); ++i) EXPECT_EQ(all[i].Syllables().size(), kWords[i].syllables.size());
}

// A line of IPA needs the name of a word only when it has no syllables, and
// the time only of a "break" delay; the full reading has every feature.
TEST(SpokenUnitReader, ThePronunciationReadingLeavesOutWhatALineOfIpaDoesNotShow) {
    Utterance utterance;
    Item spoken = AddWord(utterance.root(), "hund");
    // Sets all four optional features, so that a field found empty below was left out by the
    // reading and was not missing from the tree.
    for (const auto &[key, value] :
         {std::pair{"delay", "break"}, {"time", "600ms"}, {"flag", "question"}, {"break", "1"}})
        item_set_wstring(spoken, key, U16(value).c_str());
    Add(Add(spoken, {{"tag", U8(SyllableTagName())}, {"tone", "1"}}), {{"tag", U8(PhoneTagName())}, {"name", "h"}});
    Item unspoken = AddWord(utterance.root(), "xyz");
    // The counterpart of the first word: without syllables its name is needed, and with a delay
    // other than "break" its time is not.
    item_set_wstring(unspoken, "delay", u"long");
    item_set_wstring(unspoken, "time", u"5ms");

    nlpda_tool::SpokenUnitReader ipa(utterance.root(), u"da-DK", nlpda_tool::UnitFields::kPronunciation);
    const nlpda_tool::SpokenUnit *first = ipa.Next();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->text, "");
    EXPECT_EQ(first->delay, "break");
    EXPECT_EQ(first->time, "600ms");
    EXPECT_EQ(first->flag, "");
    EXPECT_EQ(first->brk, "");
    ASSERT_EQ(first->Syllables().size(), 1u);
    EXPECT_EQ(first->Syllables()[0].phones, "h");
    const nlpda_tool::SpokenUnit *second = ipa.Next();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->text, "xyz");
    EXPECT_EQ(second->delay, "long");
    EXPECT_EQ(second->time, "");
    EXPECT_EQ(ipa.Next(), nullptr);

    const std::vector<nlpda_tool::SpokenUnit> all = CollectSpokenUnits(utterance.root(), u"da-DK");
    ASSERT_EQ(all.size(), 2u);
    // The bars keep the fields apart, so a value that lands in the wrong field fails the
    // comparison.
    EXPECT_EQ(all[0].text + "|" + all[0].flag + "|" + all[0].time + "|" + all[0].brk, "hund|question|600ms|1");
    EXPECT_EQ(all[1].text + "|" + all[1].time, "xyz|5ms");
}

TEST(SpokenUnitReader, AnEmptyTreeHasNoUnits) {
    Utterance utterance;
    nlpda_tool::SpokenUnitReader reader(utterance.root(), u"da-DK");
    EXPECT_EQ(reader.Next(), nullptr);
}

}  // namespace
