// SPDX-License-Identifier: Apache-2.0
// CreatePhonemeWord: syllables and phones from IPA text, their tones, and a
// clean stop when the tree cannot grow.
#include <gtest/gtest.h>
#include <nuv_utils.h>

#include <string>

#include "tree_fixture.h"

namespace {

using nlpda_test::Feat;
using nlpda_test::U16;
using nlpda_test::U8;

// The word's daughters as "tone:phone,phone|tone:phone" (tones and names in
// UTF-8); a daughter that is no syllable shows as "?".
std::string Shape(Item word) {
    std::string shape;
    for (Item syllable = item_daughter(word); syllable; syllable = item_next(syllable)) {
        if (!shape.empty()) shape += "|";
        if (nuv_wcscmp(item_feat_wstring(syllable, "tag"), SyllableTagName()) != 0) {
            shape += "?";
            continue;
        }
        shape += Feat(syllable, "tone") + ":";
        for (Item phone = item_daughter(syllable); phone; phone = item_next(phone)) {
            if (phone != item_daughter(syllable)) shape += ",";
            const bool is_phone = nuv_wcscmp(item_feat_wstring(phone, "tag"), PhoneTagName()) == 0;
            shape += is_phone ? Feat(phone, "name") : "?";
        }
    }
    return shape;
}

class PhonemeWordTest : public ::testing::Test {
  protected:
    void SetUp() override { word_ = nlpda_test::AddWord(utt_.root(), "ord"); }
    nlpda_test::Utterance utt_;
    Item word_ = nullptr;
};

struct ShapeCase {
    const char *ph;     // UTF-8
    const char *shape;  // as Shape() writes it
};

constexpr ShapeCase kShapes[] = {
    {"ˈhænˀ", "1:h,æ,nˀ"},
    {"ˈhu.sə", "1:h,u|0:s,ə"},
    {"ˌa ˈb", "2:a|1:b"},
    {"haˈb", "0:h,a|1:b"},
    {"ˈa.ˌb.c", "1:a|2:b|0:c"},
    {"\u0325a", "0:\u0325,a"},      // a mark before any base is a phone of its own
    {"ˈʰ\u0325a", "1:ʰ,\u0325,a"},  // each such mark alone
    {"a\u0325ʰ", "0:a\u0325ʰ"},     // marks after a base join it
    {"kʰɑ̃ːˀ", "0:kʰ,ɑ̃ːˀ"},
    {"a..b", "0:a|0:b"},  // no empty syllable
    {"  a  ", "0:a"},
    {". .", ""},
    {"ˈ", ""},
    {"ˈˌa", "2:a"},  // the last stress mark before the syllable counts
    {"ˈ.a", "0:a"},  // a break ends the stressed (still empty) syllable
    {"a\tb\nc\u00A0d\u2009e", "0:a|0:b|0:c|0:d|0:e"},
    {"a\u02C8\u02CCb", "0:a|2:b"},
    {"𝑎\u0301b", "0:𝑎\u0301,b"},  // a surrogate pair is one base character
    {"ʦɕ#", "0:ʦ,ɕ,#"},
};

TEST_F(PhonemeWordTest, Shapes) {
    for (const ShapeCase &c : kShapes) {
        nlpda_test::Utterance utt;
        Item word = nlpda_test::AddWord(utt.root(), "ord");
        EXPECT_EQ(CreatePhonemeWord(word, U16(c.ph).c_str()), 0) << c.ph;
        EXPECT_EQ(Shape(word), c.shape) << c.ph;
    }
}

TEST_F(PhonemeWordTest, NullOrEmptyTextAddsNothing) {
    EXPECT_EQ(CreatePhonemeWord(word_, nullptr), 0);
    EXPECT_EQ(CreatePhonemeWord(word_, u""), 0);
    EXPECT_EQ(item_daughter(word_), nullptr);
}

TEST(PhonemeWord, NullWordFails) { EXPECT_EQ(CreatePhonemeWord(nullptr, u"a"), NUV_ERR_FAIL); }

TEST_F(PhonemeWordTest, FeaturesInTheOrderSet) {
    ASSERT_EQ(CreatePhonemeWord(word_, U16("ˈnˀa").c_str()), 0);
    Item syllable = item_daughter(word_);
    ASSERT_NE(syllable, nullptr);
    ASSERT_EQ(item_feat_count(syllable), 2u);
    EXPECT_STREQ(item_feat_key(syllable, 0), "tag");
    EXPECT_STREQ(item_feat_key(syllable, 1), "tone");
    for (Item phone = item_daughter(syllable); phone; phone = item_next(phone)) {
        ASSERT_EQ(item_feat_count(phone), 2u);
        EXPECT_STREQ(item_feat_key(phone, 0), "tag");
        EXPECT_STREQ(item_feat_key(phone, 1), "name");
        EXPECT_EQ(item_daughter(phone), nullptr);
    }
}

TEST_F(PhonemeWordTest, SyllablesFollowExistingDaughters) {
    Item earlier = nlpda_test::Add(word_, {{"tag", "note"}});
    ASSERT_EQ(CreatePhonemeWord(word_, u"a.b"), 0);
    ASSERT_EQ(CreatePhonemeWord(word_, u"c"), 0);
    EXPECT_EQ(item_daughter(word_), earlier);
    EXPECT_EQ(Shape(word_), "?|0:a|0:b|0:c");
}

TEST_F(PhonemeWordTest, LongMarkRunStaysInOnePhone) {
    std::u16string ph = u"a";
    ph.append(40, u'\u0303');
    ASSERT_EQ(CreatePhonemeWord(word_, ph.c_str()), 0);
    Item phone = item_daughter(item_daughter(word_));
    ASSERT_NE(phone, nullptr);
    EXPECT_EQ(std::u16string(item_feat_wstring(phone, "name")), ph);
    EXPECT_EQ(item_next(phone), nullptr);
}

TEST_F(PhonemeWordTest, LoneSurrogatesAreBaseCharacters) {
    const char16_t ph[] = {u'a', 0xDC00, u'b', 0xD835, 0};
    ASSERT_EQ(CreatePhonemeWord(word_, ph), 0);
    const std::u16string expected[] = {u"a", std::u16string(1, char16_t(0xDC00)), u"b",
                                       std::u16string(1, char16_t(0xD835))};
    Item phone = item_daughter(item_daughter(word_));
    for (const std::u16string &name : expected) {
        ASSERT_NE(phone, nullptr);
        EXPECT_EQ(std::u16string(item_feat_wstring(phone, "name")), name);
        phone = item_next(phone);
    }
    EXPECT_EQ(phone, nullptr);
}

// Every allocation of the call may fail: the call then reports it and leaves
// a tree that is still sound to walk and free. The texts need a name block of
// their own and, for the long one, several growths of the tree.
TEST(PhonemeWordMemory, StopsCleanlyAtEveryFailedAllocation) {
    const std::u16string marks(30, u'\u0303');
    std::u16string long_ph;
    std::string long_shape;
    for (int i = 0; i < 400; ++i) {
        long_ph += U16("ˈha.");
        long_shape += std::string(i == 0 ? "" : "|") + "1:h,a";
    }
    const std::pair<std::u16string, std::string> kTexts[] = {
        {U16("ˈhu.sə ˌkʰa") + marks, "1:h,u|0:s,ə|2:kʰ,a" + U8(marks.c_str())},
        {long_ph, long_shape},
    };
    const long live_before = nuv_live_blocks();
    for (const auto &[ph, shape] : kTexts) {
        // As many failures as the call makes allocations when none fails.
        unsigned long made = 0;
        {
            nlpda_test::Utterance utt;
            Item word = nlpda_test::AddWord(utt.root(), "ord");
            const unsigned long before = nuv_allocation_count();
            ASSERT_EQ(CreatePhonemeWord(word, ph.c_str()), 0);
            made = nuv_allocation_count() - before;
        }
        bool completed = false;
        for (unsigned long n = 1; n <= made + 1 && !completed; ++n) {
            {
                nlpda_test::Utterance utt;
                Item word = nlpda_test::AddWord(utt.root(), "ord");
                nuv_fail_allocation(n);
                const int result = CreatePhonemeWord(word, ph.c_str());
                nuv_fail_allocation(0);
                completed = result == 0;
                if (completed) {
                    EXPECT_EQ(Shape(word), shape) << n;
                } else {
                    EXPECT_EQ(result, NUV_ERR_FAIL) << n;
                    Shape(word);
                }
            }
            EXPECT_EQ(nuv_live_blocks(), live_before) << n;
        }
        EXPECT_TRUE(completed);
    }
}

}  // namespace
