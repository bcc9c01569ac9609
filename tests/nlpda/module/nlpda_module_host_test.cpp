// SPDX-License-Identifier: GPL-3.0-or-later
// The reference host's LookupPron: the two-call protocol per word, answered
// with one question to the pronunciation source.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "lexicon/last_lookup.h"
#include "module/module_host.h"
#include "output/tree_json.h"

namespace nlpda_tool {
namespace {

// Answers from a fixed map and counts every question.
class CountingSource : public PronSource {
  public:
    const std::string *Find(std::u16string_view word) override {
        ++asked[std::u16string(word)];
        const auto found = words.find(std::u16string(word));
        return found == words.end() ? nullptr : &found->second;
    }
    std::map<std::u16string, std::string> words = {{u"hund", "h u1 n !"}, {u"kat", "k a1 t"}};
    std::map<std::u16string, int> asked;
};

class LookupPronTest : public testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        host_ = ModuleHost::Create(&source_, nullptr, &error);
        ASSERT_TRUE(host_) << error;
        context_ = host_->iface()->host;
    }

    // The first call: the length of the word's pronunciation.
    int32_t Length(const char16_t *word) {
        return context_->LookupPron(context_->user_data, 0, word, nullptr, 0, 0, 0);
    }
    // The second call: the text, into buffer_.
    int32_t Text(const char16_t *word) {
        buffer_.assign(64, 'x');
        return context_->LookupPron(context_->user_data, 0, word, buffer_.data(), 0, 0, 0);
    }

    CountingSource source_;
    std::unique_ptr<ModuleHost> host_;
    HostContext *context_ = nullptr;
    std::string buffer_;
};

TEST_F(LookupPronTest, AsksTheSourceOncePerWordForBothCalls) {
    for (int round = 0; round < 3; ++round) {
        ASSERT_EQ(Length(u"hund"), 8);
        ASSERT_EQ(Text(u"hund"), 8);
        EXPECT_STREQ(buffer_.c_str(), "h u1 n !");
        ASSERT_EQ(Length(u"kat"), 6);
        ASSERT_EQ(Text(u"kat"), 6);
        EXPECT_STREQ(buffer_.c_str(), "k a1 t");
    }
    EXPECT_EQ(source_.asked, (std::map<std::u16string, int>{{u"hund", 3}, {u"kat", 3}}));
}

TEST_F(LookupPronTest, ASecondCallForAnotherWordIsAskedForItAndKeptWithinTheAnnouncement) {
    ASSERT_EQ(Length(u"kat"), 6);
    ASSERT_EQ(Text(u"hund"), 6);  // cut to what the first call announced
    EXPECT_STREQ(buffer_.c_str(), "h u1 n");
    EXPECT_EQ(source_.asked[u"hund"], 1);
}

TEST_F(LookupPronTest, ASecondCallWithoutAnnouncementWritesNothing) {
    EXPECT_EQ(Length(u"ukendt"), 0);
    EXPECT_EQ(Text(u"ukendt"), 0);
    EXPECT_EQ(buffer_[0], 'x');
    ASSERT_EQ(Length(u"hund"), 8);
    ASSERT_EQ(Text(u"hund"), 8);
    EXPECT_EQ(Text(u"hund"), 0);  // one announcement, one answer
}

// Short answers are copied without memcpy, by pieces that overlap: every
// length around the piece sizes must come out whole, terminated, and with
// nothing written past the terminator.
TEST_F(LookupPronTest, AnswersOfEveryLengthAreWrittenWholeAndTerminated) {
    constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMN";
    const std::u16string word = u"ord";
    for (std::size_t length = 1; length < sizeof kLetters; ++length) {
        const std::string pron(kLetters, length);
        source_.words[word] = pron;
        ASSERT_EQ(Length(word.c_str()), static_cast<int32_t>(length));
        ASSERT_EQ(Text(word.c_str()), static_cast<int32_t>(length));
        EXPECT_EQ(buffer_.substr(0, length), pron);
        EXPECT_EQ(buffer_[length], '\0') << length;
        EXPECT_EQ(buffer_.find_first_not_of('x', length + 1), std::string::npos) << length;
    }
}

TEST_F(LookupPronTest, ANewSourceIsAskedAfresh) {
    ASSERT_EQ(Length(u"hund"), 8);
    CountingSource other;
    other.words[u"hund"] = "h u:1 n";
    host_->set_source(&other);
    ASSERT_EQ(Text(u"hund"), 7);
    EXPECT_STREQ(buffer_.c_str(), "h u:1 n");
    host_->set_source(&source_);
}

TEST_F(LookupPronTest, WordToPhoneAsksOncePerWord) {
    host_->set_record_lookups(true);
    UttPtr root(utt_create());
    ASSERT_TRUE(root);
    ASSERT_EQ(item_set_wstring(root.get(), "xml:lang", u"da-DK"), NUV_OK);
    for (const char16_t *name : {u"hund", u"kat", u"hund", u"ko"}) {
        Item token = item_add_daughter(root.get(), nullptr);
        ASSERT_EQ(item_set_wstring(token, "tag", TokenTagName()), NUV_OK);
        ASSERT_EQ(item_set_wstring(token, "type", u"text"), NUV_OK);
        ASSERT_EQ(item_set_wstring(item_add_daughter(token, nullptr), "text", name), NUV_OK);
    }
    LangInterface *iface = host_->iface();
    iface->Token2Word(iface, root.get());
    iface->Word2Phone(iface, root.get());
    EXPECT_EQ(host_->lookups(), (std::vector<std::u16string>{u"hund", u"kat", u"hund", u"ko"}));
    EXPECT_EQ(source_.asked, (std::map<std::u16string, int>{{u"hund", 2}, {u"kat", 1}, {u"ko", 1}}));
    std::size_t syllables = 0;
    for (Item it = utt_walk_next_tag(root.get(), root.get(), 1, SyllableTagName()); it != nullptr;
         it = utt_walk_next_tag(it, root.get(), 1, SyllableTagName()))
        ++syllables;
    EXPECT_EQ(syllables, 3u);  // hund, kat, hund; ko is unknown
}

TEST_F(LookupPronTest, AWordLongerThanTheInlineRoomIsAskedOnceToo) {
    const std::u16string long_word(100, u'a');
    source_.words[long_word] = "a1";
    ASSERT_EQ(Length(long_word.c_str()), 2);
    ASSERT_EQ(Text(long_word.c_str()), 2);
    EXPECT_STREQ(buffer_.c_str(), "a1");
    EXPECT_EQ(source_.asked[long_word], 1);
}

// The memo compares the word of the second call as it reads it: it must
// tell apart words that share a start, and never read past a terminator.
TEST(LastLookupTest, HoldsOnlyTheWordItTook) {
    const std::u16string at_room(64, u'x');
    const std::u16string past_room(65, u'x');
    struct Case {
        std::u16string taken;
        std::u16string asked;
        bool holds;
    };
    const Case cases[] = {
        {u"hund", u"hund", true},
        {u"hund", u"hun", false},
        {u"hund", u"hunde", false},
        {u"hund", u"Hund", false},
        {u"", u"", true},
        {u"", u"a", false},
        {u"a", u"", false},
        {at_room, at_room, true},
        {at_room, past_room, false},
        {past_room, past_room, true},
        {past_room, at_room, false},
        {past_room, past_room + u"y", false},
    };
    for (const Case &c : cases) {
        LastLookup last;
        EXPECT_EQ(last.Take(c.taken.c_str()), c.taken);
        EXPECT_FALSE(last.Holds(c.taken.c_str())) << "no answer yet";
        const std::string pron = "p";
        last.Answer(&pron);
        EXPECT_EQ(last.Holds(c.asked.c_str()), c.holds) << c.taken.size() << " / " << c.asked.size();
        EXPECT_EQ(last.pron(), &pron);
        last.Forget();
        EXPECT_FALSE(last.Holds(c.taken.c_str()));
    }
}

// The second question comes with the buffer of the first: asked at the
// address it was taken from, the word is held without being read again, and
// the unit compare above is left for words at other addresses.
TEST(LastLookupTest, TheAddressTheWordWasTakenFromHoldsIt) {
    const std::string pron = "p";
    for (const std::size_t length : {0, 1, 3, 4, 5, 8, 63, 64, 65}) {
        const std::u16string word(length, u'x');
        const std::u16string copy = word;
        LastLookup last;
        last.Take(word.c_str());
        last.Answer(&pron);
        EXPECT_TRUE(last.Holds(word.c_str())) << length;
        EXPECT_TRUE(last.Holds(copy.c_str())) << length;
        EXPECT_FALSE(last.Holds((word + u"y").c_str())) << length;
        last.Forget();
        EXPECT_FALSE(last.Holds(word.c_str())) << length;
    }
}

// The kept word is padded with zero units (see PaddedWord) whatever was kept
// before it, inline or in the string for long words.
TEST(LastLookupTest, KeepsTheWordPadded) {
    LastLookup last;
    const std::size_t lengths[] = {70, 0, 9, 1, 64, 3, 65, 4, 12, 66, 5, 2, 7, 8, 63, 6, 62, 61, 60};
    for (const std::size_t length : lengths) {
        const std::u16string word(length, u'x');
        last.Take(word.c_str());
        const PaddedWord padded = last.padded();
        EXPECT_EQ(padded.view(), word);
        for (std::size_t at = length; at < (length / kGroupUnits + 1) * kGroupUnits; ++at)
            EXPECT_EQ(padded.units[at], u'\0') << length << " at " << at;
    }
}

}  // namespace
}  // namespace nlpda_tool
