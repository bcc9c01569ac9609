// SPDX-License-Identifier: GPL-3.0-or-later
// The reference host's text and tree boundaries: UTF-8 <-> UTF-16, trees <->
// JSON, the LookupPron buffer protocol and the jsonl stream itself.
#include <gtest/gtest.h>
#include <nuv_utils.h>

#include <cstring>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "input/byte_source.h"
#include "input/input_error.h"
#include "input/sentence_splitter.h"
#include "module/jsonl.h"
#include "module/module_host.h"
#include "output/tree_json.h"
#include "text/utf.h"

namespace {

using nlohmann::ordered_json;
using nlpda_tool::AppendUtf8;
using nlpda_tool::DecodeUtf8;
using nlpda_tool::EncodeUtf8;
using nlpda_tool::RepairUtf8;

// ---- UTF-8 -> UTF-16 -------------------------------------------------------

struct DecodeCase {
    // A std::string and not a char pointer, so that a case can hold a NUL byte and still have its
    // full length.
    std::string bytes;
    std::u16string units;
};

// Covers sequences of one to four bytes, up to the last code point, U+10FFFF. Text beyond U+FFFF
// must come out as two units.
TEST(DecodeUtf8, DecodesWellFormedText) {
    const DecodeCase cases[] = {
        {"", u""},
        {"abc", u"abc"},
        {"\xC3\xB8", u"\u00F8"},      // ø
        {"\xE2\x82\xAC", u"\u20AC"},  // €
        {"\xEF\xBF\xBF", u"\uFFFF"},
        {"\xF0\x9F\x98\x80", u"\U0001F600"},  // a surrogate pair
        {"\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
        {std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
    };
    for (const DecodeCase &c : cases) {
        std::u16string out;
        // No input here is longer than four bytes, so 99 cannot be a real offset; finding it
        // unchanged shows that nothing was written.
        std::size_t bad = 99;
        EXPECT_TRUE(DecodeUtf8(c.bytes, &out, &bad)) << c.bytes;
        EXPECT_EQ(out, c.units) << c.bytes;
        EXPECT_EQ(bad, 99u) << "no offset is reported for good text";
    }
}

// ASCII is widened a block of bytes at a time, and the ASCII run before a
// non-ASCII byte within a block in one step: every character placed at every
// position around the block edges decodes as the byte-by-byte path does.
TEST(DecodeUtf8, ASequenceAnywhereAmongAsciiBlocksDecodesTheSame) {
    // Holds characters of each length from one to four bytes, among them the edges U+0080, U+07FF
    // and U+0800, where the length of the sequence changes. The plain "z" keeps the whole text
    // ASCII.
    const DecodeCase characters[] = {
        {"\xC3\xB8", u"\u00F8"}, {"\xE2\x82\xAC", u"\u20AC"}, {"\xF0\x9F\x98\x80", u"\U0001F600"}, {"z", u"z"},
        {"\xC2\x80", u"\u0080"}, {"\xDF\xBF", u"\u07FF"},     {"\xE0\xA0\x80", u"\u0800"}};
    for (const DecodeCase &c : characters) {
        // Going up to 34 carries the first character across the multiples of 8, 16 and 32, with a
        // few positions on either side.
        for (std::size_t before = 0; before <= 34; ++before) {
            for (std::size_t after = 0; after <= 18; after += 3) {
                std::string bytes(before, 'a');
                std::u16string units(before, u'a');
                // The character comes twice, so the second copy falls at another position. With 7
                // before, 3 after and a three-byte character, the copies start at bytes 7 and 13.
                bytes += c.bytes + std::string(after, 'b') + c.bytes;
                units += c.units + std::u16string(after, u'b') + c.units;
                // Starts out filled, so units appended to the old text instead of replacing it
                // would fail the comparison.
                std::u16string out = u"left over";
                ASSERT_TRUE(DecodeUtf8(bytes, &out, nullptr)) << before << "/" << after;
                EXPECT_EQ(out, units) << before << "/" << after;
            }
        }
    }
}

TEST(DecodeUtf8, AnIllFormedByteAnywhereAmongAsciiBlocksIsReportedWhereItStands) {
    // In each of these the first byte is where the fault starts, even if the second byte is what
    // breaks the sequence. In C3 C3 the first lead lacks its continuation, so the offset is that
    // of the first C3.
    const std::string bad_starts[] = {"\x80", "\xFF", "\xC3", "\xC3\xC3", "\xDF\x7F", "\xC1\xBF", "\xC3\xC0"};
    for (const std::string &bad_start : bad_starts) {
        for (std::size_t before = 0; before <= 40; ++before) {
            // The run of b after it means that a lone C3 is broken by an ASCII byte here, and not
            // by the end of the text.
            const std::string bytes = std::string(before, 'a') + bad_start + std::string(20, 'b');
            std::u16string out;
            std::size_t bad = 99;
            EXPECT_FALSE(DecodeUtf8(bytes, &out, &bad)) << before;
            EXPECT_EQ(bad, before);
            // The same start cut short by the end of the text.
            EXPECT_FALSE(DecodeUtf8(std::string(before, 'a') + bad_start.substr(0, 1), &out, &bad)) << before;
            EXPECT_EQ(bad, before);
        }
    }
}

struct BadCase {
    std::string bytes;
    // Where the ill-formed sequence starts, not where it is found to be broken: for x E2 82 41 it
    // is 1, although the byte that does not fit is at 3.
    std::size_t offset;
};

TEST(DecodeUtf8, ReportsWhereTheFirstIllFormedSequenceStarts) {
    const BadCase cases[] = {
        {"\x80", 0},  // a stray continuation byte
        {"ab\xBF", 2},
        {"a\xC0\x80", 1},         // overlong NUL
        {"\xC1\xBF", 0},          // overlong two-byte form
        {"\xE0\x80\x80", 0},      // overlong three-byte form
        {"\xED\xA0\x80", 0},      // an encoded surrogate
        {"\xF0\x80\x80\x80", 0},  // overlong four-byte form
        {"\xF4\x90\x80\x80", 0},  // past U+10FFFF
        {"\xF5\x80\x80\x80", 0},
        {"\xFF", 0},
        {"ok\xE2\x82", 2},     // cut short by the end
        {"x\xE2\x82\x41", 1},  // cut short by an ASCII byte
        {"\xC3\xB8\xC3", 2},
    };
    for (const BadCase &c : cases) {
        std::u16string out;
        std::size_t bad = 99;
        // PrintToString escapes the bytes, so a failure can be read even though the text is not
        // valid UTF-8.
        EXPECT_FALSE(DecodeUtf8(c.bytes, &out, &bad)) << testing::PrintToString(c.bytes);
        EXPECT_EQ(bad, c.offset) << testing::PrintToString(c.bytes);
    }
}

// The units go into out in place of what it held; a fault leaves the units
// decoded before it.
TEST(DecodeUtf8, ReplacesWhatOutHeldAndKeepsWhatCameBeforeAFault) {
    const struct {
        std::string bytes;
        bool valid;
        // For a text with a fault, the units of the part before it. In the third case that is four
        // units: a, b and the surrogate pair.
        std::u16string units;
    } cases[] = {
        {"", true, u""},
        {"h\xC3\xB8j \xF0\x9F\x98\x80!", true, u"h\u00F8j \U0001F600!"},
        {"ab\xF0\x9F\x98\x80\xFF", false, u"ab\U0001F600"},
        {"\xE2\x82\xACx\xC3", false, u"\u20ACx"},
    };
    for (const auto &c : cases) {
        // Being longer than any result, it would leave a visible tail if the decoder wrote over
        // the start without cutting the rest off.
        std::u16string out = u"what was there before, longer than any case";
        EXPECT_EQ(DecodeUtf8(c.bytes, &out, nullptr), c.valid) << testing::PrintToString(c.bytes);
        EXPECT_EQ(out, c.units) << testing::PrintToString(c.bytes);
    }
}

// ASCII is decoded eight bytes at a time: each sequence is decoded, and each
// fault found at its byte, wherever it falls against those steps, with ASCII
// before and after it.
TEST(DecodeUtf8, DecodesAndFaultsAlikeWhereverTheTextFallsInAnAsciiRun) {
    const DecodeCase good[] = {
        {"\xC3\xB8", u"\u00F8"},
        {"\xE2\x82\xAC", u"\u20AC"},
        {"\xF0\x9F\x98\x80", u"\U0001F600"},
        {std::string("\0", 1), std::u16string(u"\0", 1)},
        {"\x7F", u"\x7F"},
    };
    // All have offset 0, so the fault is expected at exactly the length of the lead. With nothing
    // after them C3 and E2 82 are cut short by the end of the text, otherwise by a z.
    const BadCase bad[] = {{"\x80", 0}, {"\xC3", 0}, {"\xE2\x82", 0}, {"\xED\xA0\x80", 0}, {"\xFF", 0}};
    // Reaches past two steps of eight bytes, so that a sequence starts at each place within a step
    // and also straddles the edge between two.
    for (std::size_t before = 0; before <= 17; ++before) {
        for (std::size_t after = 0; after <= 9; after += 3) {
            const std::string lead(before, 'a');
            const std::string tail(after, 'z');
            const std::u16string lead_units(before, u'a');
            const std::u16string tail_units(after, u'z');
            for (const DecodeCase &c : good) {
                std::u16string out;
                // The second copy comes after the tail, which checks that decoding goes on
                // correctly once a sequence has interrupted an ASCII run.
                EXPECT_TRUE(DecodeUtf8(lead + c.bytes + tail + c.bytes, &out, nullptr)) << before << " " << after;
                EXPECT_EQ(out, lead_units + c.units + tail_units + c.units) << before << " " << after;
            }
            for (const BadCase &c : bad) {
                std::u16string out;
                std::size_t offset = 99;
                EXPECT_FALSE(DecodeUtf8(lead + c.bytes + tail, &out, &offset)) << before << " " << after;
                EXPECT_EQ(offset, before + c.offset) << before << " " << after;
                // The lead is kept in full and neither the fault nor the tail adds a unit, even
                // where the fault stands in the middle of a step.
                EXPECT_EQ(out, lead_units) << before << " " << after;
            }
        }
    }
}

// The offset is optional: with a null pointer the fault is still told by the return value.
TEST(DecodeUtf8, AcceptsANullOffset) {
    std::u16string out;
    EXPECT_FALSE(DecodeUtf8("\xFF", &out, nullptr));
}

// ---- UTF-16 -> UTF-8 -------------------------------------------------------

#define REPLACEMENT "\xEF\xBF\xBD"

// A surrogate counts as a pair only when the high one comes directly before the low one. DE00 D83D
// is the wrong way round and gives two replacements. After a lone D83D the b must still be
// encoded, not swallowed as the second half.
TEST(EncodeUtf8, EncodesPairsAndReplacesLoneSurrogates) {
    const struct {
        std::u16string units;
        std::string bytes;
    } cases[] = {
        {u"", ""},
        {u"abc", "abc"},
        {u"\u00E6\u02D0", "\xC3\xA6\xCB\x90"},
        {u"\U0001F600", "\xF0\x9F\x98\x80"},
        {u"\xD800", REPLACEMENT},
        {u"\xDC00", REPLACEMENT},
        {u"a\xD83D"
         u"b",
         "a" REPLACEMENT "b"},
        {u"\xDE00\xD83D", REPLACEMENT REPLACEMENT},
    };
    for (const auto &c : cases) EXPECT_EQ(EncodeUtf8(c.units), c.bytes);
    // The cast gives null the type of a zero-terminated text, and such a null encodes as the empty
    // string.
    EXPECT_EQ(EncodeUtf8(static_cast<const char16_t *>(nullptr)), "");
}

// The text mixes sequences of one to four bytes. Getting the same bytes back can be asked only of
// well-formed text, as a lone surrogate would return as U+FFFD.
TEST(EncodeUtf8, RoundTripsThroughTheDecoder) {
    const std::string text = "Mødet kl. 10:30 à 200 kr. \xF0\x9F\x98\x80 ℃";
    std::u16string units;
    ASSERT_TRUE(DecodeUtf8(text, &units, nullptr));
    EXPECT_EQ(EncodeUtf8(units), text);
}

// Every case encodes alike with ASCII of any length before and after it,
// and appended to text already there up to the first zero unit.
TEST(EncodeUtf8, EncodesAlikeWithinAsciiAndAppended) {
    const struct {
        std::u16string units;
        std::string bytes;
    } cases[] = {
        {u"\u00E6", "\xC3\xA6"},
        {u"\U0001F600", "\xF0\x9F\x98\x80"},
        {u"\xD800", REPLACEMENT},
        {u"\xDC00", REPLACEMENT},
        {std::u16string(u"\0", 1), std::string("\0", 1)},
        {u"\x7F\x80", "\x7F\xC2\x80"},
    };
    // Shifts the case through more than eight positions, so it meets the end of an ASCII run at
    // differing lengths, zero included.
    for (std::size_t before = 0; before <= 9; ++before) {
        for (std::size_t after = 0; after <= 9; after += 4) {
            for (const auto &c : cases) {
                const std::u16string units =
                    std::u16string(before, u'a') + c.units + std::u16string(after, u'z') + c.units;
                const std::string bytes = std::string(before, 'a') + c.bytes + std::string(after, 'z') + c.bytes;
                EXPECT_EQ(EncodeUtf8(units), bytes) << before << " " << after;
                // The text already there ends in a two-byte character, and appending must leave
                // its bytes as they are.
                std::string appended = "x\xC3\xB8";
                const std::u16string terminated = units + u'\0';
                AppendUtf8(terminated.c_str(), &appended);
                // A zero-terminated text ends at its first zero unit.
                const std::u16string upto_zero = units.substr(0, units.find(u'\0'));
                EXPECT_EQ(appended, "x\xC3\xB8" + EncodeUtf8(upto_zero)) << before << " " << after;
            }
        }
    }
}

// ---- repairing bytes ------------------------------------------------------

TEST(RepairUtf8, ReplacesEachMaximalIllFormedPartOnce) {
    // A part is as many bytes as could still begin a valid sequence. F0 9F 98 is such a beginning
    // and gives one replacement for three bytes, while in E2 82 41 the part ends before the A,
    // which is kept.
    const struct {
        std::string in;
        std::string out;
    } cases[] = {
        {"plain æ", "plain æ"},
        {"a\xFF"
         "b",
         "a" REPLACEMENT "b"},
        {"\xE2\x82", REPLACEMENT},  // one truncated sequence, one replacement
        {"\xE2\x82\x41", REPLACEMENT "A"},
        {"\xF0\x9F\x98", REPLACEMENT},
        {"\xC0\x80", REPLACEMENT REPLACEMENT},                  // C0 starts nothing; 80 is stray
        {"\xED\xA0\x80", REPLACEMENT REPLACEMENT REPLACEMENT},  // ED A0 begins no valid sequence
        {"\x80\x80", REPLACEMENT REPLACEMENT},
    };
    for (const auto &c : cases) EXPECT_EQ(RepairUtf8(c.in), c.out) << testing::PrintToString(c.in);
}

// ---- trees <-> JSON --------------------------------------------------------

std::string U8Feature(Item item, const char *key) { return EncodeUtf8(item_feat_wstring(item, key)); }

TEST(TreeJson, BuildsTheTreeInDocumentOrderWithFeaturesInGivenOrder) {
    // ordered_json keeps keys as they are written, where the plain json type would sort them; the
    // order xml:lang, z, a is not alphabetical, so sorting would show. The second and third
    // daughters leave out "features", and the third leaves out "daughters" too.
    const auto tree = ordered_json::parse(R"({"features":{"xml:lang":"da-DK","z":"1","a":"2"},
        "daughters":[{"features":{"tag":"token","type":"text"},"daughters":[{"features":{"text":"Mødet"}}]},
                     {"daughters":[{}]},{}]})");
    std::string error;
    const nlpda_tool::UttPtr root = nlpda_tool::TreeFromJson(tree, &error);
    // Stops here on failure, with the reason, since everything below reads through the root.
    ASSERT_TRUE(root) << error;
    ASSERT_EQ(item_feat_count(root.get()), 3u);
    EXPECT_STREQ(item_feat_key(root.get(), 0), "xml:lang");
    EXPECT_STREQ(item_feat_key(root.get(), 1), "z");
    EXPECT_STREQ(item_feat_key(root.get(), 2), "a");
    Item token = item_daughter(root.get());
    ASSERT_NE(token, nullptr);
    EXPECT_EQ(U8Feature(token, "type"), "text");
    EXPECT_EQ(U8Feature(item_daughter(token), "text"), "Mødet");
    Item second = item_next(token);
    ASSERT_NE(second, nullptr);
    // A node without "features" is still an item, only with none on it.
    EXPECT_EQ(item_feat_count(second), 0u);
    EXPECT_NE(item_daughter(second), nullptr);
    // The empty object {} must become an item of its own and not be dropped.
    ASSERT_NE(item_next(second), nullptr);
    // Ends the list of daughters at three, so an extra item would be noticed.
    EXPECT_EQ(item_next(item_next(second)), nullptr);
}

TEST(TreeJson, WritesBackWhatItReadAlwaysWithBothKeys) {
    const auto tree = ordered_json::parse(
        R"({"features":{"b":"x","a":"\u00e6\ud83d\ude00"},"daughters":[{"daughters":[{"features":{"k":""}}]}]})");
    // The error text is optional; null is accepted for it.
    const nlpda_tool::UttPtr root = nlpda_tool::TreeFromJson(tree, nullptr);
    ASSERT_TRUE(root);
    EXPECT_EQ(nlpda_tool::TreeToJson(root.get()).dump(),
              R"({"features":{"b":"x","a":"æ😀"},"daughters":[{"features":{},"daughters":[)"
              R"({"features":{"k":""},"daughters":[]}]}]})");
}

TEST(TreeJson, WritesALoneSurrogateAsTheReplacementCharacter) {
    const nlpda_tool::UttPtr root(utt_create());
    // D800 is a high surrogate, and the zero after it ends the text before any low one. It has no
    // UTF-8 form of its own, so it must be replaced before it goes into the JSON.
    const char16_t lone[] = {u'a', u'\xD800', 0};
    item_set_wstring(root.get(), "name", lone);
    EXPECT_EQ(nlpda_tool::TreeToJson(root.get())["features"]["name"], "a" REPLACEMENT);
}

// Each case is valid JSON, so parsing succeeds and the refusal comes from TreeFromJson. A fault
// further down refuses the whole tree: in the sixth case the first daughter is good, yet no tree
// is returned.
TEST(TreeJson, RefusesMalformedTrees) {
    const struct {
        const char *json;
        const char *error;
    } cases[] = {
        {R"([])", "a tree node must be an object"},
        {R"({"features":[]})", "tree \"features\" must be an object"},
        {R"({"features":{"tag":1}})", "tree feature \"tag\" must be a string"},
        {R"({"features":{"tag":null}})", "tree feature \"tag\" must be a string"},
        {R"({"daughters":{}})", "tree \"daughters\" must be an array"},
        {R"({"daughters":[{},"x"]})", "a tree node must be an object"},
        {R"({"daughters":[{"daughters":[{"features":{"a":true}}]}]})", "tree feature \"a\" must be a string"},
        // a NUL would end the feature in the tree
        {R"({"features":{"text":"Kom\u0000du"}})", "tree feature \"text\" holds U+0000, which would end it early"},
        {R"({"features":{"te\u0000xt":"Kom"}})", "a tree feature key holds U+0000, which would end it early"},
    };
    for (const auto &c : cases) {
        // Fresh for each case, so a message from the case before cannot satisfy the check.
        std::string error;
        EXPECT_FALSE(nlpda_tool::TreeFromJson(ordered_json::parse(c.json), &error)) << c.json;
        EXPECT_EQ(error, c.error) << c.json;
    }
}

TEST(TreeJson, RefusesFeatureTextThatIsNotUtf8) {
    // Built in memory because the JSON parser itself refuses ill-formed UTF-8, and the text would
    // then never reach TreeFromJson. The a is byte 0, so FF is reported at byte 1.
    ordered_json tree = {{"features", {{"text", std::string("a\xFF")}}}};
    std::string error;
    EXPECT_FALSE(nlpda_tool::TreeFromJson(tree, &error));
    EXPECT_EQ(error, "tree feature \"text\" is not UTF-8 at byte 1");
}

// Makes a tree with one daughter at each level, from the bottom up. The root counts as a level:
// Chain(1) is {} and Chain(3) is {"daughters":[{"daughters":[{}]}]}.
ordered_json Chain(std::size_t levels) {
    ordered_json tree = ordered_json::object();
    for (std::size_t i = 1; i < levels; ++i) {
        ordered_json parent = ordered_json::object();
        // Moved in, not copied; copying the whole chain again for each new level would make the
        // work grow with the square of the depth.
        parent["daughters"] = ordered_json::array({std::move(tree)});
        tree = std::move(parent);
    }
    return tree;
}

TEST(TreeJson, TakesTreesUpToTheDepthLimitAndNoDeeper) {
    std::string error;
    const nlpda_tool::UttPtr deepest = nlpda_tool::TreeFromJson(Chain(nlpda_tool::kMaxTreeDepth), &error);
    ASSERT_TRUE(deepest) << error;
    std::size_t levels = 0;
    // Each node has one daughter, so following the first daughter down to null counts all the
    // levels.
    for (Item item = deepest.get(); item != nullptr; item = item_daughter(item)) ++levels;
    EXPECT_EQ(levels, nlpda_tool::kMaxTreeDepth);

    // One level more is refused outright: no tree cut off at the limit is returned.
    EXPECT_FALSE(nlpda_tool::TreeFromJson(Chain(nlpda_tool::kMaxTreeDepth + 1), &error));
    EXPECT_EQ(error, "tree deeper than 512 levels");
}

TEST(TreeJson, WritesTreesOfAnyDepthWithoutRecursing) {
    // Far above the 512 levels that TreeFromJson accepts, so this tree is built with the item
    // functions. Writing has no such limit, and a writer that called itself for each level could
    // run out of stack.
    constexpr std::size_t kLevels = 20000;
    const nlpda_tool::UttPtr root(utt_create());
    Item item = root.get();
    // Starts at 1 because the root is the first level. Each step moves on to the new daughter, so
    // item ends at the bottom, where the name is set.
    for (std::size_t i = 1; i < kLevels; ++i) item = item_add_daughter(item, nullptr);
    item_set_wstring(item, "name", u"bottom");
    const ordered_json tree = nlpda_tool::TreeToJson(root.get());
    const ordered_json *node = &tree;
    std::size_t levels = 1;
    // On a const value operator[] requires the key to exist. That holds here because TreeToJson
    // writes "daughters" for every node, with an empty array at the bottom.
    while (!(*node)["daughters"].empty()) {
        ASSERT_EQ((*node)["daughters"].size(), 1u);
        // Moves a pointer down the finished document, so no subtree is copied on the way.
        node = &(*node)["daughters"][0];
        ++levels;
    }
    EXPECT_EQ(levels, kLevels);
    EXPECT_EQ((*node)["features"]["name"], "bottom");
}

// After 1.1.1 the writer has to climb one level to find 1.2, and then another to find 2. A lost
// place on the way up would drop a sibling or hang it under the wrong parent.
TEST(TreeJson, WritesSiblingsAfterADeepSubtreeInOrder) {
    const auto tree = ordered_json::parse(
        R"({"daughters":[{"features":{"n":"1"},"daughters":[{"features":{"n":"1.1"},"daughters":[{"features":{"n":"1.1.1"}}]},{"features":{"n":"1.2"}}]},{"features":{"n":"2"}}]})");
    const nlpda_tool::UttPtr root = nlpda_tool::TreeFromJson(tree, nullptr);
    ASSERT_TRUE(root);
    EXPECT_EQ(nlpda_tool::TreeToJson(root.get()).dump(),
              R"({"features":{},"daughters":[{"features":{"n":"1"},"daughters":[)"
              R"({"features":{"n":"1.1"},"daughters":[{"features":{"n":"1.1.1"},"daughters":[]}]},)"
              R"({"features":{"n":"1.2"},"daughters":[]}]},{"features":{"n":"2"},"daughters":[]}]})");
}

// ---- LookupPron's buffer protocol ----------------------------------------

// Answers from a table, and can be told to change its answers between calls.
class TableSource final : public nlpda_tool::PronSource {
  public:
    // Open to the tests, which change an entry between the call that asks for the length and the
    // one that fetches the text.
    std::map<std::u16string, std::string> entries;
    // Gives a pointer into the map, or null for an unknown word. The pointer holds as long as the
    // entry stays, but assigning the entry again changes the text it points to.
    const std::string *Find(std::u16string_view word) override {
        ++finds;
        // The map's default comparison cannot search by a view, so the word is copied into a
        // string first.
        const auto it = entries.find(std::u16string(word));
        return it == entries.end() ? nullptr : &it->second;
    }
    int finds = 0;
};

// Calls LookupPron through the host's own context, as a module does. A call with a null buffer
// asks for the length, and the next call for the same word, with a buffer, fetches the text.
class LookupPronTest : public testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        // The host gets the address of source_, so entries that a test adds later are seen by its
        // lookups.
        host_ = nlpda_tool::ModuleHost::Create(&source_, nullptr, &error);
        ASSERT_TRUE(host_) << error;
        context_ = host_->iface()->host;
        ASSERT_NE(context_, nullptr);
    }
    // Keeps the arguments that these tests do not vary at fixed values, leaving the word and the
    // buffer.
    int32_t Lookup(const char16_t *word, char *buffer) {
        return context_->LookupPron(context_->user_data, 0, word, buffer, 0, 1, 0);
    }

    // Declared before host_ and therefore destroyed after it, so the host's pointer to the source
    // holds for the host's whole life.
    TableSource source_;
    std::unique_ptr<nlpda_tool::ModuleHost> host_;
    // Taken from host_ in SetUp and usable only while host_ lives.
    HostContext *context_ = nullptr;
};

TEST_F(LookupPronTest, AnnouncesTheLengthThenWritesTheTextAndTerminator) {
    source_.entries[u"hus"] = "h u: s";
    // The length leaves out the terminator: "h u: s" is 6 bytes, and the caller must have room for
    // 7.
    EXPECT_EQ(Lookup(u"hus", nullptr), 6);
    char buffer[10];
    // Filled with a mark, so a write beyond the text shows. The text takes bytes 0 to 5 and the
    // terminator byte 6, so byte 7 must still be a mark.
    std::memset(buffer, '#', sizeof buffer);
    Lookup(u"hus", buffer);
    EXPECT_STREQ(buffer, "h u: s");
    EXPECT_EQ(buffer[7], '#') << "nothing is written past the terminator";
}

// Zero stands for both a word that is not found and one found with an empty pronunciation; the
// caller cannot tell them apart.
TEST_F(LookupPronTest, AnswersZeroForUnknownAndEmptyPronunciations) {
    source_.entries[u"tom"] = "";
    EXPECT_EQ(Lookup(u"ukendt", nullptr), 0);
    EXPECT_EQ(Lookup(u"tom", nullptr), 0);
}

TEST_F(LookupPronTest, NeverWritesMoreThanTheFirstCallAnnounced) {
    source_.entries[u"hus"] = "h u s";
    ASSERT_EQ(Lookup(u"hus", nullptr), 5);
    // The pronunciation grows after 5 bytes were announced. The caller made room by the old
    // length, so the new text must be cut to it.
    source_.entries[u"hus"] = "h u: s ! and much longer";
    char buffer[8];
    std::memset(buffer, '#', sizeof buffer);
    Lookup(u"hus", buffer);  // the module guarantees 5 + 1 bytes
    // The first 5 bytes of the new text are "h u: " with its last blank, and the terminator makes
    // 6. The length given to std::string keeps that zero in the comparison.
    EXPECT_EQ(std::string(buffer, 6), std::string("h u: \0", 6));
    EXPECT_EQ(buffer[6], '#');
}

TEST_F(LookupPronTest, ASecondCallWithoutAnAnnouncementWritesNothing) {
    source_.entries[u"hus"] = "h u: s";
    // Too small for the 7 bytes the text needs. Without an announcement the host knows no room for
    // it and must leave every byte alone.
    char buffer[4] = {'#', '#', '#', '#'};
    Lookup(u"hus", buffer);
    EXPECT_EQ(std::string(buffer, 4), "####");
    ASSERT_EQ(Lookup(u"hus", nullptr), 6);
    // Room for the 6 announced bytes and the terminator, so this call writes, and in doing so uses
    // up the announcement.
    char room[7];
    Lookup(u"hus", room);
    Lookup(u"hus", buffer);  // the announcement was used up by the call before
    EXPECT_EQ(std::string(buffer, 4), "####");
}

// "hus" is looked up twice but recorded once, since the call with a buffer does not count.
// "ukendt" is recorded although it has no entry. Words looked up before and after recording was on
// stay out, and the list remains until ClearLookups empties it.
TEST_F(LookupPronTest, RecordsTheWordOfEveryFirstCallWhileAsked) {
    source_.entries[u"hus"] = "h u: s";
    Lookup(u"før", nullptr);
    host_->set_record_lookups(true);
    Lookup(u"hus", nullptr);
    char room[7];
    Lookup(u"hus", room);
    Lookup(u"ukendt", nullptr);
    host_->set_record_lookups(false);
    Lookup(u"efter", nullptr);
    EXPECT_EQ(host_->lookups(), (std::vector<std::u16string>{u"hus", u"ukendt"}));
    host_->ClearLookups();
    EXPECT_TRUE(host_->lookups().empty());
}

TEST_F(LookupPronTest, AnswersZeroWithoutASource) {
    // SetUp always gives the host a source, so it is taken away here; the lookup must then answer
    // as for an unknown word.
    host_->set_source(nullptr);
    EXPECT_EQ(Lookup(u"hus", nullptr), 0);
}

// ---- the jsonl stream ------------------------------------------------------

std::string RunLines(const std::string &input, int *status = nullptr) {
    std::istringstream in(input);
    std::ostringstream out;
    const int rc = nlpda_tool::RunJsonl(in, out);
    if (status != nullptr) *status = rc;
    return out.str();
}

// An empty line and one of only blanks and a carriage return give no answer. A request may end in
// \r\n, and the last line is answered even without a line end. The -1 for "(" is a result, not an
// error.
TEST(Jsonl, AnswersEveryRequestInOrderAndSkipsBlankLines) {
    // Begins at a value other than the one expected, so 0 must really have been returned.
    int status = -1;
    EXPECT_EQ(RunLines("{\"op\":\"legal_len\",\"text\":\"ab\"}\n\n  \r\n"
                       "{\"op\":\"token\",\"text\":\"12x\"}\r\n"
                       "{\"op\":\"legal_len\",\"text\":\"(\"}",
                       &status),
              "{\"result\":2}\n{\"length\":2,\"type\":1}\n{\"result\":-1}\n");
    EXPECT_EQ(status, 0);
}

TEST(Jsonl, EmptyInputGetsNoAnswer) {
    int status = -1;
    EXPECT_EQ(RunLines("", &status), "");
    EXPECT_EQ(status, 0);
}

// Neither line ever closes what it opens, yet the answer is about depth, so the limit must act
// while the line is being read. Each refused line gets one error, and the request after them is
// answered as usual.
TEST(Jsonl, RefusesDeepNestingAndGoesOn) {
    const std::string deep_array(200000, '[');
    const std::string deep_object = [] {
        std::string s;
        for (int i = 0; i < 50000; ++i) s += "{\"a\":";
        return s;
    }();
    EXPECT_EQ(RunLines(deep_array + "\n" + deep_object + "\n{\"op\":\"legal_len\",\"text\":\"ok\"}\n"),
              "{\"error\":\"nesting deeper than 1025 levels\"}\n"
              "{\"error\":\"nesting deeper than 1025 levels\"}\n"
              "{\"result\":2}\n");
}

TEST(Jsonl, TakesTheDeepestTreeTheLimitAllows) {
    ordered_json request = {{"op", "steps"}, {"steps", ordered_json::array()}};
    // In the request this nests 1024 deep: the request object, 512 nodes and the 511 arrays
    // between them. A "features" object in the lowest node would make it 1025, the number in the
    // nesting error.
    request["tree"] = Chain(nlpda_tool::kMaxTreeDepth);
    const std::string answer = RunLines(request.dump() + "\n");
    // Parsing an empty answer would throw, so the test stops before that.
    ASSERT_FALSE(answer.empty());
    const ordered_json parsed = ordered_json::parse(answer);
    ASSERT_TRUE(parsed.contains("tree")) << answer.substr(0, 200);
    // With no steps to run nothing is looked up, and the answer then has an empty array instead of
    // lacking the key.
    EXPECT_EQ(parsed["lookups"], ordered_json::array());
}

TEST(Jsonl, RefusesAnOverlongLineWithoutKeepingItAndGoesOn) {
    // 64 << 20 is 67108864, the longest line allowed. The x that follows makes the line one byte
    // too long.
    std::string input(std::size_t{64} << 20, ' ');
    input += "x\n{\"op\":\"legal_len\",\"text\":\"a\"}\n";
    EXPECT_EQ(RunLines(input), "{\"error\":\"line longer than 67108864 bytes\"}\n{\"result\":1}\n");
}

TEST(Jsonl, BoundsWhatARequestMayTakeAndGoesOn) {
    // One byte above the limit, so these requests fail if the check lets even a single byte too
    // many through.
    const std::string digits(nlpda_tool::kMaxUtteranceBytes + 1, '7');
    std::string daughters;
    for (int i = 0; i < 140000; ++i) daughters += "{},";
    // The last {} follows the comma that the loop left behind, as a JSON array may not end in one.
    const std::string many = R"({"op":"steps","steps":[],"tree":{"daughters":[)" + daughters + "{}]}}";
    // Left open inside the lexicon's text for "syv", so each use adds its own pronunciation and
    // the closing quote and braces. The same 2000 digits can then be tried with a long and a short
    // one.
    const std::string token =
        R"({"op":"steps","steps":["token2word","word2phone"],"tree":{"features":{"xml:lang":"da-DK"},)"
        R"("daughters":[{"features":{"tag":"token","type":"digit"},"daughters":[{"features":{"text":")" +
        std::string(2000, '7') + R"("}}]}]},"lexicon":{"syv":")";
    // Starts with a quote because the pieces put before it end in a backslash; together they make
    // the escaped quote that closes the name in the message.
    const std::string nul = R"(" holds U+0000, which would end the text early"})";
    std::string long_pron;
    for (int i = 0; i < 64; ++i) long_pron += "s y1 ";
    const struct {
        std::string request;
        std::string answer;
    } cases[] = {
        {many, R"({"error":"more than 262144 JSON values and keys"})"},
        {R"({"op":"read","reader":"xnd","text":")" + digits + "\"}", R"({"error":"\"text\" longer than 16384 bytes"})"},
        {R"({"op":"say_as","type":"digits","text":")" + digits + "\"}",
         R"({"error":"\"text\" longer than 16384 bytes"})"},
        {R"({"op":"legal_len","text":"Kom\u0000du"})", R"({"error":"\"text\)" + nul},
        {R"({"op":"read","reader":"x\u0000nd","text":"1"})", R"({"error":"\"reader\)" + nul},
        {R"({"op":"steps","steps":[],"tree":{},"lexicon":{"hus":"h u\u0000 s"}})",
         R"({"error":"\"lexicon entry \"hus\"\)" + nul},
        // 2000 digits are 2000 words, each of 64 phones: more than a request may make
        {token + long_pron + "\"}}", R"x({"error":"the steps could make more than 262144 items of this tree )x"
                                     R"x((a word for each unit of its texts and aliases, and its phones)"})x"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(RunLines(c.request + "\n{\"op\":\"legal_len\",\"text\":\"ab\"}\n"), c.answer + "\n{\"result\":2}\n")
            << c.request.substr(0, 100);
    // a few phones a word: the same tree is read
    const ordered_json answer = ordered_json::parse(RunLines(token + "s y1 v\"}}\n"));
    // Each digit has a lookup of its own, though all of them ask for the same word, so the list is
    // as long as the text.
    EXPECT_EQ(answer["lookups"].size(), 2000u);
}

// A request, then the read error stdin gives when it is a directory.
class DirectoryAsInput : public nlpda_tool::ByteSource {
  public:
    // The first call hands over one whole request and the next one throws. copy writes no more
    // than capacity bytes and adds no terminator, so its return value is the number of bytes read.
    std::size_t Read(char *buffer, std::size_t capacity) override {
        if (served_) throw nlpda_tool::InputError("<stdin>: cannot be read: Is a directory");
        served_ = true;
        const std::string request = "{\"op\":\"legal_len\",\"text\":\"ab\"}\n";
        return request.copy(buffer, capacity);
    }
    // Returns a reference, so the name has to be a member and not a temporary.
    const std::string &name() const override { return name_; }

  private:
    bool served_ = false;
    std::string name_ = "<stdin>";
};

TEST(Jsonl, AReadErrorEndsTheStreamAsTextModeReportsIt) {
    DirectoryAsInput input;
    std::ostringstream out;
    std::ostringstream err;
    // The read error does not leave RunJsonl as an exception: it becomes status 2 and a line on
    // err, with "nlpda: " before the message.
    EXPECT_EQ(nlpda_tool::RunJsonl(input, out, err), 2);
    EXPECT_EQ(out.str(), "{\"result\":2}\n");  // what came before is answered
    EXPECT_EQ(err.str(), "nlpda: <stdin>: cannot be read: Is a directory\n");
}

TEST(Jsonl, ReplacesInvalidOutputBytes) {
    // The characters reader works byte by byte; however it treats a character
    // of several bytes, the answer must stay one valid JSON line.
    const std::string answer = RunLines("{\"op\":\"say_as\",\"type\":\"characters\",\"text\":\"\xC3\xA6\xC3\xB8\"}\n");
    ASSERT_FALSE(answer.empty());
    EXPECT_EQ(answer.back(), '\n');
    // accept parses without throwing and refuses ill-formed UTF-8, so it checks the bytes as well
    // as the syntax. What the reader makes of the characters is left open.
    EXPECT_TRUE(ordered_json::accept(answer)) << answer;
}

}  // namespace
