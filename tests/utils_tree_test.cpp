// SPDX-License-Identifier: Apache-2.0
// The utterance tree of the utility library: walks, features, inheritance,
// tag interning and behaviour when memory runs out.
#include <gtest/gtest.h>
#include <nuv_utils.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tree_fixture.h"

namespace {

using nlpda_test::Add;
using nlpda_test::Feat;
using nlpda_test::U16;
using nlpda_test::U8;

// A tree owned by the test, freed with it.
class Tree {
  public:
    Tree() : root_(utt_create()) {}
    ~Tree() { utt_free(root_); }
    Tree(const Tree &) = delete;
    Tree &operator=(const Tree &) = delete;
    Item root() const { return root_; }

  private:
    Item root_;
};

// prefix followed by n in decimal.
std::string Numbered(const char *prefix, size_t n) {
    std::string text = prefix;
    text += std::to_string(n);
    return text;
}

// A daughter named for identification in walk sequences.
Item Named(Item parent, const std::string &name) { return Add(parent, {{"name", name}}); }

template <typename Step>
std::vector<Item> Collect(Item start, Item scope, Step step) {
    std::vector<Item> items;
    for (Item it = step(start, scope, 1); it != nullptr; it = step(it, scope, 1)) items.push_back(it);
    return items;
}

std::vector<Item> Forward(Item scope) { return Collect(scope, scope, utt_walk_next); }

std::string Names(const std::vector<Item> &items) {
    std::string out;
    for (Item it : items) {
        if (!out.empty()) out += ' ';
        out += Feat(it, "name");
    }
    return out;
}

// root
//   a
//     a1
//       a1x
//     a2
//   b
//   c
//     c1
class WalkTree : public ::testing::Test {
  protected:
    void SetUp() override {
        a = Named(tree.root(), "a");
        a1 = Named(a, "a1");
        a1x = Named(a1, "a1x");
        a2 = Named(a, "a2");
        b = Named(tree.root(), "b");
        c = Named(tree.root(), "c");
        c1 = Named(c, "c1");
    }
    Tree tree;
    Item a{}, a1{}, a1x{}, a2{}, b{}, c{}, c1{};
};

TEST_F(WalkTree, NextIsPreorderWithoutTheScope) { EXPECT_EQ(Names(Forward(tree.root())), "a a1 a1x a2 b c c1"); }

TEST_F(WalkTree, ASubtreeScopeKeepsTheWalkInside) {
    EXPECT_EQ(Names(Forward(a)), "a1 a1x a2");
    EXPECT_EQ(Names(Forward(a1)), "a1x");
    EXPECT_EQ(Names(Forward(c)), "c1");
    EXPECT_EQ(utt_walk_next(b, b, 1), nullptr);
    // From the scope's last descendant the walk ends instead of climbing out.
    EXPECT_EQ(utt_walk_next(a2, a, 1), nullptr);
    EXPECT_EQ(utt_walk_next(a1x, a1, 1), nullptr);
}

TEST_F(WalkTree, PrevIsNextReversed) {
    EXPECT_EQ(Names(Collect(c1, tree.root(), utt_walk_prev)), "c b a2 a1x a1 a");
    EXPECT_EQ(Names(Collect(a2, a, utt_walk_prev)), "a1x a1");
    EXPECT_EQ(utt_walk_prev(a, tree.root(), 1), nullptr);
    EXPECT_EQ(utt_walk_prev(a1, a, 1), nullptr);
}

TEST_F(WalkTree, PrevFromTheScopeIsNull) {
    EXPECT_EQ(utt_walk_prev(tree.root(), tree.root(), 1), nullptr);
    EXPECT_EQ(utt_walk_prev(a, a, 1), nullptr);
    EXPECT_EQ(utt_walk_prev(c, c, 1), nullptr);
}

TEST_F(WalkTree, FlagHasNoOtherMeaning) {
    for (int flag : {0, 1, 2, -1}) {
        EXPECT_EQ(utt_walk_next(a1x, tree.root(), flag), a2);
        EXPECT_EQ(utt_walk_prev(a2, tree.root(), flag), a1x);
    }
}

TEST_F(WalkTree, NullArgumentsGiveNull) {
    EXPECT_EQ(utt_walk_next(nullptr, tree.root(), 1), nullptr);
    EXPECT_EQ(utt_walk_next(a, nullptr, 1), nullptr);
    EXPECT_EQ(utt_walk_prev(nullptr, tree.root(), 1), nullptr);
    EXPECT_EQ(utt_walk_prev(a, nullptr, 1), nullptr);
    EXPECT_EQ(utt_walk_next_tag(tree.root(), tree.root(), 1, nullptr), nullptr);
    EXPECT_EQ(utt_walk_prev_tag(c1, tree.root(), 1, nullptr), nullptr);
    EXPECT_EQ(utt_walk_next_tag(nullptr, tree.root(), 1, WordTagName()), nullptr);
    EXPECT_EQ(utt_walk_prev_tag(c1, nullptr, 1, WordTagName()), nullptr);
}

TEST_F(WalkTree, AScopeFromAnotherTreeEndsTheWalk) {
    Tree other;
    Named(other.root(), "x");
    EXPECT_EQ(utt_walk_next(a, other.root(), 1), nullptr);
    EXPECT_EQ(utt_walk_prev(c, other.root(), 1), nullptr);
    EXPECT_EQ(utt_walk_next_tag(a, other.root(), 1, u"x"), nullptr);
}

TEST_F(WalkTree, NavigationFollowsTheLinks) {
    EXPECT_EQ(item_daughter(tree.root()), a);
    EXPECT_EQ(item_last_daughter(tree.root()), c);
    EXPECT_EQ(item_last_daughter(a), a2);
    EXPECT_EQ(item_next(a), b);
    EXPECT_EQ(item_next(c), nullptr);
    EXPECT_EQ(item_prev(b), a);
    EXPECT_EQ(item_prev(a), nullptr);
    EXPECT_EQ(item_parent(a1x), a1);
    EXPECT_EQ(item_parent(tree.root()), nullptr);
    EXPECT_EQ(item_daughter(b), nullptr);
    EXPECT_EQ(item_last_daughter(b), nullptr);
    for (auto call : {item_daughter, item_last_daughter, item_next, item_prev, item_parent})
        EXPECT_EQ(call(nullptr), nullptr);
    EXPECT_EQ(item_add_daughter(nullptr, nullptr), nullptr);
}

TEST_F(WalkTree, DaughtersAddedDuringAWalkAreVisitedWhereTheyStand) {
    std::vector<std::string> visited;
    for (Item it = utt_walk_next(tree.root(), tree.root(), 1); it; it = utt_walk_next(it, tree.root(), 1)) {
        std::string name = Feat(it, "name");
        visited.push_back(name);
        if (name == "a1x") {
            Named(it, "under-current");  // next: below the current item
            Named(a, "after-a2");        // after a's last daughter, still ahead
            Named(a1x, "second-under");  // also below the current item
            Named(b, "under-b");         // b is still ahead
            Named(a1, "after-a1x");      // after the current item's branch
        }
        if (name == "c1") Named(tree.root(), "last");  // appended to the root at the end
    }
    const std::vector<std::string> expected = {
        "a",       "a1", "a1x", "under-current", "second-under", "after-a1x", "a2", "after-a2", "b",
        "under-b", "c",  "c1",  "last",
    };
    EXPECT_EQ(visited, expected);
}

TEST_F(WalkTree, DaughtersAddedBehindAWalkAreNotVisited) {
    std::vector<std::string> visited;
    for (Item it = utt_walk_next(tree.root(), tree.root(), 1); it; it = utt_walk_next(it, tree.root(), 1)) {
        visited.push_back(Feat(it, "name"));
        if (it == b) Named(a2, "too-late");
    }
    EXPECT_EQ(visited, (std::vector<std::string>{"a", "a1", "a1x", "a2", "b", "c", "c1"}));
}

// A deterministic, irregular tree: each new item goes under a pseudo-randomly
// chosen earlier item.
std::vector<Item> GrowIrregularTree(Item root, int count) {
    std::vector<Item> items{root};
    uint32_t state = 12345;
    for (int i = 0; i < count; ++i) {
        state = state * 1103515245u + 12345u;
        Item parent = items[(state >> 8) % items.size()];
        items.push_back(Named(parent, std::to_string(i)));
    }
    return items;
}

TEST(TreeWalk, PrevRetracesNextExactlyOnAnIrregularTree) {
    Tree tree;
    std::vector<Item> items = GrowIrregularTree(tree.root(), 300);
    // Check the whole tree and a few subtrees as scopes.
    for (Item scope : {tree.root(), items[1], items[5], items[17]}) {
        std::vector<Item> forward = Forward(scope);
        if (forward.empty()) {
            EXPECT_EQ(utt_walk_prev(scope, scope, 1), nullptr);
            continue;
        }
        std::vector<Item> backward = Collect(forward.back(), scope, utt_walk_prev);
        backward.insert(backward.begin(), forward.back());
        std::vector<Item> reversed(forward.rbegin(), forward.rend());
        EXPECT_EQ(backward, reversed);
        for (size_t i = 1; i < forward.size(); ++i) EXPECT_EQ(utt_walk_prev(forward[i], scope, 1), forward[i - 1]);
        EXPECT_EQ(utt_walk_prev(forward.front(), scope, 1), nullptr);
    }
    EXPECT_EQ(Forward(tree.root()).size(), items.size() - 1);
}

TEST(TreeWalk, SiblingLinksFollowTheOrderAdded) {
    Tree tree;
    std::vector<Item> items = GrowIrregularTree(tree.root(), 300);
    // The daughters of each item, in the order they were added.
    std::vector<std::vector<Item>> daughters(items.size());
    for (size_t i = 1; i < items.size(); ++i) {
        Item parent = item_parent(items[i]);
        auto at = std::find(items.begin(), items.end(), parent);
        ASSERT_NE(at, items.end());
        daughters[at - items.begin()].push_back(items[i]);
    }
    for (size_t i = 0; i < items.size(); ++i) {
        const std::vector<Item> &expected = daughters[i];
        EXPECT_EQ(item_daughter(items[i]), expected.empty() ? nullptr : expected.front());
        EXPECT_EQ(item_last_daughter(items[i]), expected.empty() ? nullptr : expected.back());
        for (size_t k = 0; k < expected.size(); ++k) {
            EXPECT_EQ(item_prev(expected[k]), k == 0 ? nullptr : expected[k - 1]);
            EXPECT_EQ(item_next(expected[k]), k + 1 == expected.size() ? nullptr : expected[k + 1]);
        }
    }
    EXPECT_EQ(item_prev(tree.root()), nullptr);
    EXPECT_EQ(item_next(tree.root()), nullptr);
}

// A small utterance with tagged items:
// root: token(t1)[text, word w1], break(b1), token(t2)[text, word w2[syllable[phone]]], custom(x1)
class TaggedTree : public ::testing::Test {
  protected:
    void SetUp() override {
        t1 = Add(tree.root(), {{"tag", "token"}, {"name", "t1"}});
        Add(t1, {{"text", "hus"}, {"name", "text1"}});
        w1 = Add(t1, {{"tag", "word"}, {"name", "w1"}});
        b1 = Add(tree.root(), {{"tag", "break"}, {"name", "b1"}});
        t2 = Add(tree.root(), {{"tag", "token"}, {"name", "t2"}});
        Add(t2, {{"text", "ko"}, {"name", "text2"}});
        w2 = Add(t2, {{"tag", "word"}, {"name", "w2"}});
        Item syllable = Add(w2, {{"tag", "syllable"}, {"name", "s1"}});
        Add(syllable, {{"tag", "phone"}, {"name", "k"}});
        x1 = Add(tree.root(), {{"tag", "custom"}, {"name", "x1"}});
    }
    std::string ForwardNames(const char16_t *tag) {
        std::vector<Item> items;
        for (Item it = utt_walk_next_tag(tree.root(), tree.root(), 1, tag); it;
             it = utt_walk_next_tag(it, tree.root(), 1, tag))
            items.push_back(it);
        return Names(items);
    }
    std::string BackwardNames(Item from, const char16_t *tag) {
        std::vector<Item> items;
        for (Item it = utt_walk_prev_tag(from, tree.root(), 1, tag); it;
             it = utt_walk_prev_tag(it, tree.root(), 1, tag))
            items.push_back(it);
        return Names(items);
    }
    Tree tree;
    Item t1{}, w1{}, b1{}, t2{}, w2{}, x1{};
};

TEST_F(TaggedTree, TagWalksVisitOnlyThatTag) {
    EXPECT_EQ(ForwardNames(TokenTagName()), "t1 t2");
    EXPECT_EQ(ForwardNames(WordTagName()), "w1 w2");
    EXPECT_EQ(ForwardNames(BreakTagName()), "b1");
    EXPECT_EQ(ForwardNames(SyllableTagName()), "s1");
    EXPECT_EQ(ForwardNames(PhoneTagName()), "k");
    EXPECT_EQ(ForwardNames(SubTagName()), "");
    EXPECT_EQ(ForwardNames(PhonemeTagName()), "");
}

TEST_F(TaggedTree, TagWalksMatchTextNotAddress) {
    std::u16string word = u"word";
    EXPECT_EQ(ForwardNames(word.c_str()), "w1 w2");
    std::u16string custom = u"custom";
    EXPECT_EQ(ForwardNames(custom.c_str()), "x1");
    EXPECT_EQ(ForwardNames(u"wor"), "");
    EXPECT_EQ(ForwardNames(u"words"), "");
    EXPECT_EQ(ForwardNames(u"Word"), "");
    EXPECT_EQ(ForwardNames(u""), "");  // untagged items have no tag, not an empty one
}

TEST_F(TaggedTree, PrevTagWalksBackwards) {
    EXPECT_EQ(BackwardNames(x1, WordTagName()), "w2 w1");
    EXPECT_EQ(BackwardNames(b1, WordTagName()), "w1");
    EXPECT_EQ(BackwardNames(t1, WordTagName()), "");
    EXPECT_EQ(BackwardNames(x1, TokenTagName()), "t2 t1");
    EXPECT_EQ(BackwardNames(x1, u"custom"), "");
    std::u16string custom = u"custom";
    Item later = Add(tree.root(), {{"tag", "custom"}, {"name", "x2"}});
    EXPECT_EQ(BackwardNames(later, custom.c_str()), "x1");
}

TEST_F(TaggedTree, TagWalkPassesOverItemsAddedUnderTheCurrentOne) {
    std::vector<std::string> tokens;
    for (Item t = utt_walk_next_tag(tree.root(), tree.root(), 1, TokenTagName()); t;
         t = utt_walk_next_tag(t, tree.root(), 1, TokenTagName())) {
        tokens.push_back(Feat(t, "name"));
        nlpda_test::AddWord(t, "new-" + Feat(t, "name"));
    }
    EXPECT_EQ(tokens, (std::vector<std::string>{"t1", "t2"}));
    EXPECT_EQ(ForwardNames(WordTagName()), "w1 new-t1 w2 new-t2");
}

TEST_F(TaggedTree, RetaggingMovesAnItemBetweenWalks) {
    ASSERT_EQ(item_set_wstring(w1, "tag", u"custom"), NUV_OK);
    EXPECT_EQ(ForwardNames(WordTagName()), "w2");
    EXPECT_EQ(ForwardNames(u"custom"), "w1 x1");
    ASSERT_EQ(item_set_wstring(x1, "tag", u"word"), NUV_OK);
    EXPECT_EQ(ForwardNames(WordTagName()), "w2 x1");
    EXPECT_EQ(ForwardNames(u"custom"), "w1");
}

// Two trees grown alike from one seed: tag walks on one, the plain walk with a
// tag test on the other, and after every item found the same change to both
// (a daughter with a tag, or a tag replaced), so that walks which pass over
// subtrees must still meet every item the plain walk meets, items added
// during the walk included.
class TwinTrees {
  public:
    explicit TwinTrees(std::uint32_t seed) : random_(seed) {
        items_[0].push_back(trees_[0].root());
        items_[1].push_back(trees_[1].root());
        const int size = std::uniform_int_distribution<int>(1, 60)(random_);
        for (int i = 0; i < size; ++i) Change();
    }

    // One random change, the same on both trees.
    void Change() {
        const std::size_t at = std::uniform_int_distribution<std::size_t>(0, items_[0].size() - 1)(random_);
        const char *tag = kTags[std::uniform_int_distribution<std::size_t>(0, std::size(kTags) - 1)(random_)];
        const bool retag = at > 0 && std::uniform_int_distribution<int>(0, 4)(random_) == 0;
        for (int t = 0; t < 2; ++t) {
            Item item = items_[t][at];
            if (!retag) {
                item = item_add_daughter(item, nullptr);
                item_set_wstring(item, "name", U16(std::to_string(items_[t].size())).c_str());
                items_[t].push_back(item);
            }
            if (*tag != '\0') item_set_wstring(item, "tag", U16(tag).c_str());
        }
    }

    // The names of the items of tag under the scope-th item, found one by
    // one with a change after each.
    std::pair<std::string, std::string> Walks(const char *tag, std::size_t scope) {
        const std::u16string wide = U16(tag);
        Item found[2] = {items_[0][scope], items_[1][scope]};
        std::string names[2];
        for (int step = 0; step < 200; ++step) {
            found[0] = utt_walk_next_tag(found[0], items_[0][scope], 1, wide.c_str());
            found[1] = PlainNext(found[1], items_[1][scope], wide);
            for (int t = 0; t < 2; ++t) names[t] += found[t] != nullptr ? Feat(found[t], "name") + " " : "-";
            if (found[0] == nullptr || found[1] == nullptr) break;
            Change();
        }
        return {names[0], names[1]};
    }

    std::size_t size() const { return items_[0].size(); }

  private:
    static Item PlainNext(Item from, Item scope, const std::u16string &tag) {
        for (Item it = utt_walk_next(from, scope, 1); it != nullptr; it = utt_walk_next(it, scope, 1)) {
            const char16_t *own = item_feat_wstring(it, "tag");
            if (own != nullptr && std::u16string(own) == tag) return it;
        }
        return nullptr;
    }

    static constexpr const char *kTags[] = {"token",    "sub",   "phoneme", "break", "word",
                                            "syllable", "phone", "custom",  ""};
    std::mt19937 random_;
    Tree trees_[2];
    std::vector<Item> items_[2];
};

TEST(TreeWalk, TagWalksMeetWhatThePlainWalkMeetsOnChangingRandomTrees) {
    const char *tags[] = {"word", "syllable", "sub", "phoneme", "token", "phone", "custom"};
    for (std::uint32_t seed = 0; seed < 300; ++seed) {
        for (const char *tag : tags) {
            TwinTrees twins(seed);
            const std::size_t scope = seed % 3 == 0 ? 0 : seed % twins.size();
            const auto [tag_walk, plain_walk] = twins.Walks(tag, scope);
            ASSERT_EQ(tag_walk, plain_walk) << "seed " << seed << ", tag " << tag << ", scope item " << scope;
        }
    }
}

// A null tag names no tag: the walks for it meet nothing, not even the items
// that have no "tag" at all.
TEST(TreeWalk, AWalkForANullTagMeetsNoItemWithoutATag) {
    Tree tree;
    Item untagged = item_add_daughter(tree.root(), nullptr);
    Item under = item_add_daughter(untagged, nullptr);
    Add(tree.root(), {{"tag", "word"}});
    EXPECT_EQ(utt_walk_next_tag(tree.root(), tree.root(), 1, nullptr), nullptr);
    EXPECT_EQ(utt_walk_next_tag(untagged, tree.root(), 1, nullptr), nullptr);
    EXPECT_EQ(utt_walk_prev_tag(under, tree.root(), 1, nullptr), nullptr);
}

TEST(TreeWalk, AWalkForATagNoItemHasEndsAtOnce) {
    Tree tree;
    Item token = Add(tree.root(), {{"tag", "token"}});
    Add(token, {{"text", "hus"}});
    EXPECT_EQ(utt_walk_next_tag(tree.root(), tree.root(), 1, SyllableTagName()), nullptr);
    EXPECT_EQ(utt_walk_next_tag(tree.root(), tree.root(), 1, WordTagName()), nullptr);
    Item word = Add(token, {{"tag", "word"}});
    EXPECT_EQ(utt_walk_next_tag(tree.root(), tree.root(), 1, WordTagName()), word);
    ASSERT_EQ(item_set_wstring(word, "tag", u"custom"), NUV_OK);  // the word is gone: nothing is met
    EXPECT_EQ(utt_walk_next_tag(tree.root(), tree.root(), 1, WordTagName()), nullptr);
    EXPECT_EQ(utt_walk_next_tag(tree.root(), tree.root(), 1, u"custom"), word);
}

// An item may get a tag after items under it got the same one: the walks
// for that tag then meet the item, the items under it and the items of
// other branches tagged later.
TEST(TreeWalk, ATagSetAboveItemsOfTheSameTagIsMetByTheWalks) {
    Tree tree;
    Item outer = Add(tree.root(), {});
    Item inner = Add(outer, {{"tag", "word"}});
    ASSERT_EQ(item_set_wstring(outer, "tag", WordTagName()), NUV_OK);
    Item other = Add(Add(tree.root(), {{"tag", "token"}}), {{"tag", "word"}});
    EXPECT_EQ(utt_walk_next_tag(tree.root(), tree.root(), 1, WordTagName()), outer);
    EXPECT_EQ(utt_walk_next_tag(outer, tree.root(), 1, WordTagName()), inner);
    EXPECT_EQ(utt_walk_next_tag(inner, tree.root(), 1, WordTagName()), other);
    EXPECT_EQ(utt_walk_next_tag(other, tree.root(), 1, WordTagName()), nullptr);
    EXPECT_EQ(utt_walk_prev_tag(other, tree.root(), 1, WordTagName()), inner);
}

// The fourth inline slot of an item shares its byte of flags with the mark
// that tokens lie below it. Whichever comes first, its value (short, common or
// long) reads back whole, at its place, and the token walks meet the same
// tokens.
TEST(TreeWalk, TokensBelowAnItemLeaveItsFourthFeatureAlone) {
    const char *fourth_values[] = {"ab", "1", "long enough to copy", "x"};
    for (const bool tokens_first : {true, false}) {
        for (const char *fourth : fourth_values) {
            Tree tree;
            Item holder = item_add_daughter(tree.root(), nullptr);
            const auto add_tokens = [&] {
                for (const char *name : {"t1", "t2"}) {
                    Item token = Add(holder, {{"tag", "token"}, {"name", name}});
                    Add(token, {{"tag", "text"}, {"name", std::string(name) + "-text"}});
                }
            };
            if (tokens_first) add_tokens();
            ASSERT_EQ(item_set_wstring(holder, "name", u"n"), NUV_OK);
            ASSERT_EQ(item_set_wstring(holder, "type", u"ty"), NUV_OK);
            ASSERT_EQ(item_set_wstring(holder, "text", u"te"), NUV_OK);
            ASSERT_EQ(item_set_wstring(holder, "tone", U16(fourth).c_str()), NUV_OK);
            if (!tokens_first) add_tokens();
            Item after = Add(tree.root(), {{"tag", "token"}, {"name", "t3"}});
            const std::string where = std::string(fourth) + (tokens_first ? ", tokens first" : ", tokens last");
            EXPECT_EQ(Feat(holder, "tone"), fourth) << where;
            ASSERT_EQ(item_feat_count(holder), 4U) << where;
            EXPECT_STREQ(item_feat_key(holder, 3), "tone") << where;
            EXPECT_EQ(U8(item_feat_value(holder, 3)), fourth) << where;
            EXPECT_EQ(Feat(holder, "name") + Feat(holder, "type") + Feat(holder, "text"), "ntyte") << where;
            std::string met;
            for (Item it = utt_walk_next_tag(tree.root(), tree.root(), 1, TokenTagName()); it != nullptr;
                 it = utt_walk_next_tag(it, tree.root(), 1, TokenTagName()))
                met += Feat(it, "name") + " ";
            EXPECT_EQ(met, "t1 t2 t3 ") << where;
            EXPECT_EQ(utt_walk_next_tag(holder, tree.root(), 1, u"token"), item_daughter(holder)) << where;
            EXPECT_EQ(utt_walk_next_tag(item_daughter(holder), tree.root(), 1, u"token"),
                      item_next(item_daughter(holder)))
                << where;
            EXPECT_EQ(utt_walk_prev_tag(after, tree.root(), 1, TokenTagName()), item_last_daughter(holder)) << where;
        }
    }
}

TEST(TreeTags, InternedTagIsTheLibraryConstant) {
    struct Case {
        const char *text;
        const char16_t *(*name)();
    };
    const Case cases[] = {
        {"token", TokenTagName}, {"sub", SubTagName},           {"phoneme", PhonemeTagName}, {"break", BreakTagName},
        {"word", WordTagName},   {"syllable", SyllableTagName}, {"phone", PhoneTagName},
    };
    Tree tree;
    for (const auto &c : cases) {
        EXPECT_EQ(U8(c.name()), c.text);
        std::u16string buffer = U16(c.text);  // not the library's copy
        Item item = item_add_daughter(tree.root(), nullptr);
        ASSERT_EQ(item_set_wstring(item, "tag", buffer.c_str()), NUV_OK);
        buffer[0] = u'X';
        EXPECT_EQ(item_feat_wstring(item, "tag"), c.name()) << c.text;
    }
}

// A tag is one of the seven names exactly when its text is, whether it comes
// as the library's constant, as a copy, or as a pointer into the middle of a
// constant: every way gives the same stored value and the same tag walks.
TEST(TreeTags, ATagIsInternedByItsTextWhereverItPoints) {
    struct Case {
        std::u16string copy;       // the value as the caller's own text
        const char16_t *constant;  // the library's constant of that text, or null
        const char16_t *inside;    // the same text inside a library name, or null
    };
    const Case cases[] = {
        {u"token", TokenTagName(), nullptr},
        {u"sub", SubTagName(), nullptr},
        {u"phoneme", PhonemeTagName(), nullptr},
        {u"break", BreakTagName(), nullptr},
        {u"word", WordTagName(), nullptr},
        {u"syllable", SyllableTagName(), nullptr},
        {u"phone", PhoneTagName(), nullptr},
        {u"oken", nullptr, TokenTagName() + 1},
        {u"ub", nullptr, SubTagName() + 1},
        {u"honeme", nullptr, PhonemeTagName() + 1},
        {u"me", nullptr, PhonemeTagName() + 5},
        {u"e", nullptr, PhoneTagName() + 4},
        {u"", nullptr, WordTagName() + 4},
        {u"lable", nullptr, SyllableTagName() + 3},
        {u"phon", nullptr, nullptr},
        {u"phonem", nullptr, nullptr},
        {u"phonemes", nullptr, nullptr},
        {u"phones", nullptr, nullptr},
        {u"su", nullptr, nullptr},
        {u"subs", nullptr, nullptr},
        {u"syl", nullptr, nullptr},
        {u"syllables", nullptr, nullptr},
        {u"t", nullptr, nullptr},
        {u"tokens", nullptr, nullptr},
        {u"b", nullptr, nullptr},
        {u"w", nullptr, nullptr},
        {u"Word", nullptr, nullptr},
        {u"p", nullptr, nullptr},
    };
    for (const Case &c : cases) {
        std::vector<const char16_t *> ways = {c.copy.c_str()};
        if (c.constant != nullptr) ways.push_back(c.constant);
        if (c.inside != nullptr) ways.push_back(c.inside);
        for (const char16_t *value : ways) {
            Tree tree;
            Item item = item_add_daughter(tree.root(), nullptr);
            ASSERT_EQ(item_set_wstring(item, "tag", value), NUV_OK);
            const char16_t *held = item_feat_wstring(item, "tag");
            ASSERT_NE(held, nullptr);
            EXPECT_EQ(U8(held), U8(c.copy.c_str()));
            if (c.constant != nullptr) {
                EXPECT_EQ(held, c.constant) << U8(c.copy.c_str());
            }
            EXPECT_EQ(utt_walk_next_tag(tree.root(), tree.root(), 1, c.copy.c_str()), item) << U8(c.copy.c_str());
            if (c.inside != nullptr) {
                EXPECT_EQ(utt_walk_next_tag(tree.root(), tree.root(), 1, c.inside), item);
            }
            for (const char16_t *name : {TokenTagName(), SubTagName(), PhonemeTagName(), BreakTagName(), WordTagName(),
                                         SyllableTagName(), PhoneTagName()}) {
                const bool same = c.constant == name;
                EXPECT_EQ(utt_walk_next_tag(tree.root(), tree.root(), 1, name) == item, same)
                    << U8(c.copy.c_str()) << " walked for " << U8(name);
            }
        }
    }
}

// The tag may be an item's first feature, a later inline one, the one in the
// slot that later holds the blocks, or one in the blocks; each place gives
// the same value, walk and order of features, for a name and for other text.
TEST(TreeTags, ATagIsKnownWhereverItIsStored) {
    const std::vector<std::vector<std::pair<std::string, std::string>>> befores = {
        {},
        {{"name", "a"}},
        {{"name", "a"}, {"tone", "1"}},
        {{"name", "a"}, {"tone", "1"}, {"text", "bc"}},
        {{"name", "a"}, {"tone", "1"}, {"text", "bc"}, {"type", "d"}},
        {{"x-first", "1"}},
        {{"name", "a"}, {"x-first", "1"}, {"type", "d"}},
    };
    const std::pair<const char *, const char16_t *> tags[] = {
        {"syllable", SyllableTagName()}, {"word", WordTagName()}, {"phone", PhoneTagName()}, {"custom", nullptr}};
    for (const auto &[tag, constant] : tags) {
        const std::u16string text = U16(tag);
        for (const auto &before : befores) {
            Tree tree;
            Item item = item_add_daughter(tree.root(), nullptr);
            for (const auto &[key, value] : before)
                ASSERT_EQ(item_set_wstring(item, key.c_str(), U16(value).c_str()), NUV_OK);
            ASSERT_EQ(item_set_wstring(item, "tag", text.c_str()), NUV_OK);
            ASSERT_EQ(item_set_wstring(item, "flag", u"after"), NUV_OK);
            EXPECT_EQ(Feat(item, "tag"), tag);
            if (constant != nullptr) {
                EXPECT_EQ(item_feat_wstring(item, "tag"), constant) << tag << " after " << before.size();
            }
            EXPECT_EQ(item_feat_count(item), before.size() + 2);
            EXPECT_EQ(std::string(item_feat_key(item, before.size())), "tag");
            EXPECT_EQ(U8(item_feat_value(item, before.size())), tag);
            EXPECT_EQ(utt_walk_next_tag(tree.root(), tree.root(), 1, text.c_str()), item) << tag;
            for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(Feat(item, before[i].first.c_str()), before[i].second);
            EXPECT_EQ(Feat(item, "flag"), "after");
        }
    }
}

TEST(TreeTags, OtherValuesAreCopies) {
    Tree tree;
    Item item = item_add_daughter(tree.root(), nullptr);
    std::u16string word = u"word";
    ASSERT_EQ(item_set_wstring(item, "name", word.c_str()), NUV_OK);
    EXPECT_NE(item_feat_wstring(item, "name"), WordTagName());  // tag names are interned only as "tag"
    EXPECT_NE(item_feat_wstring(item, "name"), word.c_str());
    EXPECT_EQ(Feat(item, "name"), "word");
    ASSERT_EQ(item_set_wstring(item, "tag", u"wordy"), NUV_OK);
    EXPECT_EQ(Feat(item, "tag"), "wordy");
}

TEST(TreeFeatures, ValuesAreCopiesAndReplaceable) {
    Tree tree;
    Item item = item_add_daughter(tree.root(), nullptr);
    std::u16string value = u"first";
    ASSERT_EQ(item_set_wstring(item, "name", value.c_str()), NUV_OK);
    value[0] = u'F';
    EXPECT_EQ(Feat(item, "name"), "first");
    ASSERT_EQ(item_set_wstring(item, "name", u"second"), NUV_OK);
    EXPECT_EQ(Feat(item, "name"), "second");
    EXPECT_EQ(item_feat_count(item), 1u);
    ASSERT_EQ(item_set_wstring(item, "name", u""), NUV_OK);
    EXPECT_TRUE(item_feat_present(item, "name"));
    EXPECT_EQ(Feat(item, "name"), "");
}

TEST(TreeFeatures, SettingAValueFromItsOwnFeatureWorks) {
    Tree tree;
    Item item = Add(tree.root(), {{"name", "selv"}});
    ASSERT_EQ(item_set_wstring(item, "name", item_feat_wstring(item, "name")), NUV_OK);
    EXPECT_EQ(Feat(item, "name"), "selv");
}

// A null value is refused whatever the key, on a fresh item and on one with
// features (the "tag" path tests it last, after the tag constants' address
// test), and leaves the item as it was.
TEST(TreeFeatures, ANullValueIsRefusedForEveryKindOfKey) {
    Tree tree;
    const char *const keys[] = {"tag", "name", "text", "type", "xml:lang", "delay", "tone", "x-key", ""};
    for (const char *key : keys) {
        Item fresh = item_add_daughter(tree.root(), nullptr);
        EXPECT_EQ(item_set_wstring(fresh, key, nullptr), NUV_ERR_FAIL) << key;
        EXPECT_EQ(item_feat_count(fresh), 0u) << key;
        EXPECT_EQ(item_feat_wstring(fresh, key), nullptr) << key;

        Item full = Add(tree.root(), {{"tag", "word"}, {"name", "hus"}, {"xml:lang", "da-DK"}, {"x-key", "v"}});
        EXPECT_EQ(item_set_wstring(full, key, nullptr), NUV_ERR_FAIL) << key;
        EXPECT_EQ(item_feat_count(full), 4u) << key;
        EXPECT_EQ(Feat(full, "tag"), "word") << key;
        EXPECT_EQ(Feat(full, "name"), "hus") << key;
        EXPECT_EQ(Feat(full, "xml:lang"), "da-DK") << key;
        EXPECT_EQ(Feat(full, "x-key"), "v") << key;
        EXPECT_EQ(utt_walk_next_tag(fresh, tree.root(), 1, u"word"), full) << key;
    }
}

TEST(TreeFeatures, NullArgumentsSetNothing) {
    Tree tree;
    Item item = Add(tree.root(), {{"name", "hus"}});
    EXPECT_EQ(item_set_wstring(item, "name", nullptr), NUV_ERR_FAIL);
    EXPECT_EQ(item_set_wstring(item, "flag", nullptr), NUV_ERR_FAIL);
    EXPECT_EQ(item_set_wstring(item, nullptr, u"x"), NUV_ERR_FAIL);
    EXPECT_EQ(item_set_wstring(nullptr, "name", u"x"), NUV_ERR_FAIL);
    EXPECT_EQ(Feat(item, "name"), "hus");
    EXPECT_FALSE(item_feat_present(item, "flag"));
    EXPECT_EQ(item_feat_count(item), 1u);

    EXPECT_EQ(item_feat_wstring(nullptr, "name"), nullptr);
    EXPECT_EQ(item_feat_wstring(item, nullptr), nullptr);
    EXPECT_FALSE(item_feat_present(nullptr, "name"));
    EXPECT_EQ(item_feat_count(nullptr), 0u);
    EXPECT_EQ(item_feat_key(nullptr, 0), nullptr);
    EXPECT_EQ(item_feat_value(nullptr, 0), nullptr);
}

using FeatureList = std::vector<std::pair<std::string, std::string>>;

// Sets the features in order (from buffers that are overwritten at once),
// replaces every third value, and checks the listing and the lookups.
void ExpectListedInOrder(const FeatureList &features) {
    Tree tree;
    Item item = item_add_daughter(tree.root(), nullptr);
    for (const auto &[key, value] : features) {
        std::string key_buffer = key;
        ASSERT_EQ(item_set_wstring(item, key_buffer.c_str(), U16(value).c_str()), NUV_OK);
        key_buffer.assign(key_buffer.size(), '?');  // the tree keeps its own key
    }
    FeatureList expected = features;
    for (size_t i = 0; i < expected.size(); i += 3) {
        expected[i].second += "-new";
        ASSERT_EQ(item_set_wstring(item, expected[i].first.c_str(), U16(expected[i].second).c_str()), NUV_OK);
    }
    ASSERT_EQ(item_feat_count(item), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const auto &[key, value] = expected[i];
        ASSERT_NE(item_feat_key(item, i), nullptr) << i;
        EXPECT_EQ(std::string(item_feat_key(item, i)), key) << i;
        EXPECT_EQ(U8(item_feat_value(item, i)), value) << key;
        EXPECT_EQ(Feat(item, key.c_str()), value) << key;
    }
    EXPECT_EQ(item_feat_key(item, expected.size()), nullptr);
    EXPECT_EQ(item_feat_value(item, expected.size()), nullptr);
}

TEST(TreeFeatures, ListedInTheOrderFirstSet) {
    const FeatureList orders[] = {
        {},
        {{"name", "hus"}},
        {{"x-only", "1"}},
        // Common keys only, filling and passing the slots kept in the item.
        {{"tag", "word"}, {"name", "hus"}, {"break", "1"}, {"delay", "long"}},
        {{"tag", "word"}, {"name", "hus"}, {"break", "1"}, {"delay", "long"}, {"flag", "question"}, {"time", "200ms"}},
        // An uncommon key first, then common ones.
        {{"x-first", "1"}, {"tag", "phone"}, {"name", "a"}, {"tone", "0"}},
        // Uncommon keys between common ones, and every common key.
        {{"tag", "word"},
         {"name", "hus"},
         {"x-one", "1"},
         {"delay", "long"},
         {"break", "1"},
         {"time", "200ms"},
         {"x-two", "2"},
         {"flag", "question"},
         {"tone", "0"},
         {"x-three", "3"},
         {"alias", "a"},
         {"ph", "hu:s"},
         {"text", "t"},
         {"type", "text"},
         {"xml:lang", "da-DK"}},
        // An uncommon key second or fourth: the slots still free then take
        // nothing after it.
        {{"name", "a"}, {"x-second", "1"}, {"tone", "0"}, {"tag", "syllable"}},
        {{"tag", "word"}, {"name", "a"}, {"tone", "1"}, {"x-fourth", "1"}, {"type", "t"}, {"text", "abcde"}},
        // Values of every length around what a slot holds, inline and in the blocks.
        {{"name", ""},
         {"text", "a"},
         {"type", "ab"},
         {"flag", "abc"},
         {"tone", "abcd"},
         {"time", "abcde"},
         {"offset", "12"},
         {"length", "3"},
         {"x-short", "ab"},
         {"x-long", "abcdefgh"}},
    };
    for (const auto &features : orders) {
        SCOPED_TRACE(features.size());
        ExpectListedInOrder(features);
    }
}

// Short values kept in the item and values from the library's constants
// behave like copies: the text is the caller's, later changes of the
// caller's buffer or of other features do not reach it.
TEST(TreeFeatures, ValuesOfEveryLengthStayTheirText) {
    const char *values[] = {"",       "a",     "ab",    "abc",      "abcd", "abcdefghij", "1",    "0",     "2",
                            "long",   "short", "break", "question", "text", "digit",      "punc", "da-DK", "lon",
                            "longer", "da",    "dig",   "1x",       "ø",    "æøå",        "æøåæ"};
    const char *keys[] = {"name", "tag", "x-uncommon"};
    for (const char *key : keys) {
        Tree tree;
        std::vector<std::pair<Item, const char16_t *>> seen;
        for (const char *value : values) {
            Item item = Add(tree.root(), {{"name", "first"}, {"type", "second"}});
            std::u16string buffer = U16(value);
            ASSERT_EQ(item_set_wstring(item, key, buffer.c_str()), NUV_OK) << key << " " << value;
            buffer.assign(buffer.size(), u'?');
            const char16_t *held = item_feat_wstring(item, key);
            ASSERT_NE(held, nullptr);
            EXPECT_NE(held, buffer.c_str());
            ASSERT_EQ(item_set_wstring(item, "flag", u"x"), NUV_OK);
            ASSERT_EQ(item_set_wstring(item, "x-after", u"yz"), NUV_OK);
            EXPECT_EQ(item_feat_wstring(item, key), held) << key << " " << value;
            EXPECT_EQ(U8(held), value) << key;
            seen.emplace_back(item, held);
        }
        for (size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(U8(seen[i].second), values[i]) << key;
    }
}

// A value in a heap buffer of exactly its length, so that a read past its
// terminator is caught by the address sanitizer.
std::vector<char16_t> ExactBuffer(const std::string &utf8) {
    const std::u16string text = U16(utf8);
    std::vector<char16_t> buffer(text.begin(), text.end());
    buffer.push_back(u'\0');
    return buffer;
}

// A value that does not pack is matched against the common values by another
// path in a slot that may pack (the first ones) than in the last slot or the
// blocks; all three keep its text and agree on whether it is a constant.
TEST(TreeFeatures, LongValuesAreRecognisedAlikeInEverySlot) {
    const char *values[] = {
        "long",     "short", "break",  "question", "text",  "digit",  "punc",   "da-DK",   "lon",
        "longs",    "lonG",  "shor",   "shorter",  "shart", "brea",   "breaks", "questio", "questions",
        "questiom", "tex",   "texts",  "texT",     "digi",  "digits", "pun",    "puncs",   "da-D",
        "da-DKK",   "da-dk", "dig-DK", "abcd",     "abcde", "1234",   "ttext",  "x",       "",
    };
    Tree tree;
    for (const char *value : values) {
        const std::vector<char16_t> buffer = ExactBuffer(value);
        Item packable = Add(tree.root(), {});
        Item last_slot = Add(tree.root(), {{"name", "a"}, {"text", "b"}, {"type", "c"}});
        Item blocks = Add(tree.root(), {{"x-1", "a"}});
        for (Item item : {packable, last_slot, blocks})
            ASSERT_EQ(item_set_wstring(item, "delay", buffer.data()), NUV_OK);
        EXPECT_EQ(Feat(packable, "delay"), value);
        EXPECT_EQ(Feat(last_slot, "delay"), value);
        EXPECT_EQ(Feat(blocks, "delay"), value);
        if (std::string(value).size() > 3) {  // shorter ones are kept in the item itself
            const char16_t *in_packable = item_feat_wstring(packable, "delay");
            const char16_t *in_last_slot = item_feat_wstring(last_slot, "delay");
            EXPECT_EQ(in_packable == in_last_slot, item_feat_wstring(blocks, "delay") == in_last_slot) << value;
            EXPECT_NE(in_packable, buffer.data()) << value;
        }
    }
}

// Values that are copied into the arena are moved in words that overlap at
// the end: every length around the word sizes keeps exactly its units, the
// terminator in place, in a slot that may pack, in the last slot and in the
// blocks, read from buffers of exactly their size (a read past them is
// caught by the address sanitizer), and a copy is not touched by the copies
// made after it.
TEST(TreeFeatures, ArenaCopiesOfEveryLengthKeepTheirUnits) {
    constexpr size_t kLongest = 40;
    Tree tree;
    std::vector<std::pair<Item, std::string>> made;
    for (size_t length = 0; length <= kLongest; ++length) {
        std::string value;
        for (size_t i = 0; i < length; ++i) value += static_cast<char>('a' + (i * 7 + length) % 26);
        const std::vector<char16_t> buffer = ExactBuffer(value);
        Item packable = Add(tree.root(), {});
        Item last_slot = Add(tree.root(), {{"name", "a"}, {"text", "b"}, {"type", "c"}});
        Item blocks = Add(tree.root(), {{"x-1", "a"}});
        for (Item item : {packable, last_slot, blocks}) {
            ASSERT_EQ(item_set_wstring(item, "name", buffer.data()), NUV_OK) << length;
            EXPECT_EQ(Feat(item, "name"), value) << length;
            made.emplace_back(item, value);
        }
    }
    for (const auto &[item, value] : made) {
        const char16_t *held = item_feat_wstring(item, "name");
        ASSERT_NE(held, nullptr);
        EXPECT_EQ(std::u16string(held), U16(value)) << value.size();
    }
}

// The first "tag" of an item that has nothing yet takes a path of its own;
// a tag set after other features, after an uncommon key (which starts the
// blocks), or over an earlier tag keeps the order first set, the value and
// what a walk for the tag finds.
TEST(TreeFeatures, ATagSetFirstOrLaterKeepsOrderValueAndWalks) {
    struct Case {
        std::vector<std::pair<const char *, const char *>> before;
        std::vector<std::string> keys;  // in order, once the tag is set
    };
    const Case cases[] = {
        {{}, {"tag"}},
        {{{"name", "a"}}, {"name", "tag"}},
        {{{"x-1", "a"}}, {"x-1", "tag"}},
        {{{"tag", "token"}}, {"tag"}},
        {{{"tag", "x-own"}}, {"tag"}},
        {{{"name", "a"}, {"text", "b"}, {"type", "c"}, {"flag", "d"}}, {"name", "text", "type", "flag", "tag"}},
    };
    for (const Case &c : cases) {
        Tree tree;
        Item parent = Add(tree.root(), {{"tag", "token"}});
        Item item = Add(parent, {});
        for (const auto &[key, value] : c.before) ASSERT_EQ(item_set_wstring(item, key, U16(value).c_str()), NUV_OK);
        ASSERT_EQ(item_set_wstring(item, "tag", SyllableTagName()), NUV_OK);
        ASSERT_EQ(item_feat_count(item), c.keys.size());
        for (size_t i = 0; i < c.keys.size(); ++i) EXPECT_EQ(std::string(item_feat_key(item, i)), c.keys[i]);
        EXPECT_EQ(item_feat_wstring(item, "tag"), SyllableTagName());
        EXPECT_EQ(utt_walk_next_tag(tree.root(), tree.root(), 1, SyllableTagName()), item);
        EXPECT_EQ(utt_walk_next_tag(tree.root(), tree.root(), 1, u"syllable"), item);
    }
}

// Each inline slot, and the blocks after them, has its own store of a
// common key: a feature set in any place and then replaced by values of
// each kind keeps its place, and the features before it keep theirs.
TEST(TreeFeatures, ACommonKeyInEveryPlaceIsSetAndReplacedInPlace) {
    const char *fillers[] = {"text", "type", "flag", "tone", "time", "alias"};
    const char *values[] = {"ab", "abcdef", "1", "long", "", "abc", "question", "x", "abcd", "da-DK"};
    for (size_t before = 0; before <= std::size(fillers); ++before) {
        Tree tree;
        Item item = Add(tree.root(), {});
        for (size_t i = 0; i < before; ++i) ASSERT_EQ(item_set_wstring(item, fillers[i], u"f"), NUV_OK);
        for (const char *value : values) {
            ASSERT_EQ(item_set_wstring(item, "name", U16(value).c_str()), NUV_OK);
            ASSERT_EQ(item_feat_count(item), before + 1) << before;
            EXPECT_EQ(std::string(item_feat_key(item, before)), "name") << before;
            EXPECT_EQ(U8(item_feat_value(item, before)), value) << before;
            EXPECT_EQ(Feat(item, "name"), value) << before;
            for (size_t i = 0; i < before; ++i) EXPECT_EQ(Feat(item, fillers[i]), "f") << before;
        }
    }
}

TEST(TreeFeatures, ReplacingSwitchesBetweenShortLongAndCommonValues) {
    const char *sequence[] = {"ab", "abcdef", "1", "long", "", "abc", "question", "x", "abcd"};
    const char *keys[] = {"name", "x-other"};
    for (const char *key : keys) {
        Tree tree;
        Item item = Add(tree.root(), {{"tag", "word"}});
        for (const char *value : sequence) {
            ASSERT_EQ(item_set_wstring(item, key, U16(value).c_str()), NUV_OK);
            EXPECT_EQ(Feat(item, key), value) << key;
            EXPECT_EQ(item_feat_count(item), 2u);
            EXPECT_EQ(std::string(item_feat_key(item, 1)), key);
            EXPECT_EQ(U8(item_feat_value(item, 1)), value);
        }
    }
}

TEST(TreeFeatures, AShortValueSetFromAnItemsOwnFeatureWorks) {
    Tree tree;
    Item item = Add(tree.root(), {{"name", "hus"}, {"text", "ab"}});
    ASSERT_EQ(item_set_wstring(item, "name", item_feat_wstring(item, "name")), NUV_OK);
    EXPECT_EQ(Feat(item, "name"), "hus");
    ASSERT_EQ(item_set_wstring(item, "name", item_feat_wstring(item, "text")), NUV_OK);
    ASSERT_EQ(item_set_wstring(item, "type", item_feat_wstring(item, "name")), NUV_OK);
    EXPECT_EQ(Feat(item, "name"), "ab");
    EXPECT_EQ(Feat(item, "type"), "ab");
    EXPECT_EQ(Feat(item, "text"), "ab");
}

// Once an item's features no longer fit in it, the values handed out before
// stay where they were and keep their text.
TEST(TreeFeatures, ValuesHandedOutSurviveTheFirstFeatureOfTheBlocks) {
    const FeatureList firsts[] = {
        {{"name", "a"}, {"text", "bc"}, {"type", "def"}, {"tone", "g"}},
        {{"tag", "word"}, {"name", "long"}, {"flag", "question"}, {"time", "250ms"}},
        {{"name", "a"}},
    };
    for (const auto &features : firsts) {
        Tree tree;
        Item item = item_add_daughter(tree.root(), nullptr);
        std::vector<const char16_t *> held;
        for (const auto &[key, value] : features) {
            ASSERT_EQ(item_set_wstring(item, key.c_str(), U16(value).c_str()), NUV_OK);
            held.push_back(item_feat_wstring(item, key.c_str()));
        }
        for (int extra = 0; extra < 6; ++extra)
            ASSERT_EQ(item_set_wstring(item, Numbered("x-", extra).c_str(), u"v"), NUV_OK);
        ASSERT_EQ(item_feat_count(item), features.size() + 6);
        for (size_t i = 0; i < features.size(); ++i) {
            EXPECT_EQ(item_feat_wstring(item, features[i].first.c_str()), held[i]) << features[i].first;
            EXPECT_EQ(U8(held[i]), features[i].second);
            EXPECT_EQ(std::string(item_feat_key(item, i)), features[i].first);
        }
        EXPECT_EQ(std::string(item_feat_key(item, features.size())), "x-0");
    }
}

TEST(TreeFeatures, TagValueFollowsEveryChange) {
    Tree tree;
    Item item = item_add_daughter(tree.root(), nullptr);
    EXPECT_EQ(item_feat_wstring(item, "tag"), nullptr);
    EXPECT_FALSE(item_feat_present(item, "tag"));
    const char *values[] = {"custom", "word", "phones", "phone", "", "token"};
    for (const char *value : values) {
        ASSERT_EQ(item_set_wstring(item, "tag", U16(value).c_str()), NUV_OK);
        EXPECT_EQ(Feat(item, "tag"), value);
        EXPECT_TRUE(item_feat_present(item, "tag"));
    }
    EXPECT_EQ(item_feat_wstring(item, "tag"), TokenTagName());
    EXPECT_EQ(item_feat_count(item), 1u);
}

// A tag name handed in as the library's own constant and as a copy of its
// text is stored alike, wherever the item keeps its "tag": in a free inline
// slot, over an earlier tag, or in the blocks.
TEST(TreeFeatures, TagConstantsAndTheirTextAreStoredAlike) {
    const char16_t *(*const accessors[])() = {TokenTagName, SubTagName,      PhonemeTagName, BreakTagName,
                                              WordTagName,  SyllableTagName, PhoneTagName};
    using ItemSetup = void (*)(Item);
    const ItemSetup setups[] = {
        [](Item) {},
        [](Item item) { item_set_wstring(item, "tag", u"custom"); },
        [](Item item) { item_set_wstring(item, "x-first", u"v"); },
        [](Item item) {
            for (const char *key : {"name", "text", "type", "tone"}) item_set_wstring(item, key, u"v");
        },
    };
    for (const auto accessor : accessors) {
        const char16_t *constant = accessor();
        const std::u16string copy(constant);
        for (const ItemSetup setup : setups) {
            Tree tree;
            Item by_constant = item_add_daughter(tree.root(), nullptr);
            Item by_text = item_add_daughter(tree.root(), nullptr);
            setup(by_constant);
            setup(by_text);
            ASSERT_EQ(item_set_wstring(by_constant, "tag", constant), NUV_OK);
            ASSERT_EQ(item_set_wstring(by_text, "tag", copy.c_str()), NUV_OK);
            EXPECT_EQ(item_feat_wstring(by_constant, "tag"), constant) << U8(constant);
            EXPECT_EQ(item_feat_wstring(by_text, "tag"), constant) << U8(constant);
            EXPECT_EQ(item_feat_count(by_constant), item_feat_count(by_text));
            EXPECT_EQ(utt_walk_next_tag(tree.root(), tree.root(), 1, constant), by_constant) << U8(constant);
            EXPECT_EQ(utt_walk_next_tag(by_constant, tree.root(), 1, copy.c_str()), by_text) << U8(constant);
        }
    }
}

TEST(TreeFeatures, KeysAreComparedAsText) {
    Tree tree;
    Item item = Add(tree.root(), {{"tag", "word"}, {"x-key", "v"}});
    EXPECT_FALSE(item_feat_present(item, "ta"));
    EXPECT_FALSE(item_feat_present(item, "tags"));
    EXPECT_FALSE(item_feat_present(item, "x-ke"));
    EXPECT_FALSE(item_feat_present(item, "x-keys"));
    EXPECT_FALSE(item_feat_present(item, ""));
    std::string key = "x-key";
    EXPECT_EQ(Feat(item, key.c_str()), "v");
    ASSERT_EQ(item_set_wstring(item, "", u"empty key"), NUV_OK);
    EXPECT_EQ(Feat(item, ""), "empty key");
}

// The presence test has a path of its own (it reads no value); it must say
// "present" exactly when the value read finds one, whatever the item's
// features look like and wherever the key sits.
TEST(TreeFeatures, PresenceAgreesWithTheValueReadOnEveryShapeOfItem) {
    Tree tree;
    const std::vector<std::vector<std::pair<std::string, std::string>>> shapes = {
        {},
        {{"tag", "word"}},
        {{"tag", "tagname"}},
        {{"name", "n"}},
        {{"name", "n"}, {"tag", "phone"}},
        {{"tag", "token"}, {"type", "punc"}, {"text", "a longer text value"}},
        {{"tag", "word"}, {"name", "hus"}, {"delay", "1"}, {"flag", "q"}},
        {{"tag", "word"}, {"name", "hus"}, {"tone", "1"}, {"time", "2"}, {"delay", "3"}},
        {{"tag", "other"}, {"x-key", "v"}, {"delay", "4"}},
        {{"x-key", "v"}, {"tag", "syllable"}, {"alias", "a"}, {"ph", "p"}, {"offset", "0"}, {"length", "5"}},
        {{"tag", "sub"}, {"name", "a"}, {"text", "b"}, {"type", "c"}, {"tone", "d"}, {"break", "e"}},
    };
    const char *const keys[] = {"tag",  "name", "text",  "type", "xml:lang", "delay",  "break", "flag",
                                "tone", "time", "alias", "ph",   "offset",   "length", "x-key", "",
                                "t",    "ta",   "tags",  "ty",   "types",    "d",      "dela",  "delays",
                                "n",    "nam",  "to",    "te",   "ti",       "x",      "p",     "Delay"};
    for (const auto &features : shapes) {
        Item item = item_add_daughter(tree.root(), nullptr);
        for (const auto &[key, value] : features)
            ASSERT_EQ(item_set_wstring(item, key.c_str(), U16(value).c_str()), NUV_OK);
        for (const char *key : keys) {
            const std::string copy = key;
            const bool has_value = item_feat_wstring(item, copy.c_str()) != nullptr;
            EXPECT_EQ(item_feat_present(item, copy.c_str()), has_value ? 1 : 0)
                << "key \"" << key << "\" on an item with " << features.size() << " features";
        }
    }
}

// root(xml:lang da-DK)
//   outer(xml:lang en-GB)
//     inner
//       leaf(other: x)
//   plain
TEST(TreeInherit, OwnOrNearestAncestorDecides) {
    Tree tree;
    item_set_wstring(tree.root(), "xml:lang", u"da-DK");
    Item outer = Add(tree.root(), {{"xml:lang", "en-GB"}});
    Item inner = item_add_daughter(outer, nullptr);
    Item leaf = Add(inner, {{"other", "x"}});
    Item plain = item_add_daughter(tree.root(), nullptr);

    EXPECT_TRUE(IsHasInheritAtt(tree.root(), "xml:lang", u"da-DK"));  // own
    EXPECT_TRUE(IsHasInheritAtt(plain, "xml:lang", u"da-DK"));        // from the root
    EXPECT_TRUE(IsHasInheritAtt(outer, "xml:lang", u"en-GB"));
    EXPECT_TRUE(IsHasInheritAtt(leaf, "xml:lang", u"en-GB"));   // nearest ancestor
    EXPECT_FALSE(IsHasInheritAtt(leaf, "xml:lang", u"da-DK"));  // the root is farther
    EXPECT_TRUE(IsHasInheritAtt(leaf, "other", u"x"));          // any key
    EXPECT_FALSE(IsHasInheritAtt(inner, "other", u"x"));        // not inherited upwards
}

TEST(TreeInherit, MatchIsExactEquality) {
    Tree tree;
    item_set_wstring(tree.root(), "xml:lang", u"da-DK");
    Item item = item_add_daughter(tree.root(), nullptr);
    for (const char16_t *other : {u"da", u"da-DK ", u"da-dk", u"DA-DK", u"", u"da-DKx"})
        EXPECT_FALSE(IsHasInheritAtt(item, "xml:lang", other));
    std::u16string copy = u"da-DK";
    EXPECT_TRUE(IsHasInheritAtt(item, "xml:lang", copy.c_str()));
}

// The found value may be a constant, packed in the item, an arena copy, or
// the very pointer the caller holds: each equals exactly its own text.
TEST(TreeInherit, EveryFormOfAStoredValueMatchesExactlyItsText) {
    const char16_t *stored[] = {u"da-DK", u"da", u"en-US", u"da-DKK", u"", u"1", u"long"};
    const char16_t *asked[] = {u"da-DK", u"da", u"en-US", u"da-DKK", u"", u"1", u"long", u"da-D", u"d", u"en-U"};
    for (const char *key : {"xml:lang", "x-inherited", "name"}) {
        for (const char16_t *value : stored) {
            Tree tree;
            ASSERT_EQ(item_set_wstring(tree.root(), key, std::u16string(value).c_str()), NUV_OK);
            Item item = item_add_daughter(item_add_daughter(tree.root(), nullptr), nullptr);
            const std::string text = U8(value);
            for (const char16_t *question : asked) {
                const std::u16string copy = question;
                EXPECT_EQ(IsHasInheritAtt(item, key, copy.c_str()) != 0, copy == value)
                    << key << " holds \"" << text << "\", asked \"" << U8(question) << "\"";
            }
            EXPECT_TRUE(IsHasInheritAtt(item, key, item_feat_wstring(tree.root(), key))) << key << " " << text;
        }
    }
}

TEST(TreeInherit, NoneFoundOrNullGivesZero) {
    Tree tree;
    Item item = item_add_daughter(tree.root(), nullptr);
    EXPECT_EQ(IsHasInheritAtt(item, "xml:lang", u"da-DK"), 0);
    EXPECT_EQ(IsHasInheritAtt(item, "xml:lang", u""), 0);
    item_set_wstring(tree.root(), "xml:lang", u"da-DK");
    EXPECT_EQ(IsHasInheritAtt(nullptr, "xml:lang", u"da-DK"), 0);
    EXPECT_EQ(IsHasInheritAtt(item, nullptr, u"da-DK"), 0);
    EXPECT_EQ(IsHasInheritAtt(item, "xml:lang", nullptr), 0);
}

// A null value matches no stored value, wherever the value is found: in an
// inline slot (packed, a constant, an arena copy), in the blocks, through a
// holder found by climbing, or under another key.
TEST(TreeInherit, ANullValueMatchesNoFormOfStoredValue) {
    const char *const values[] = {"da", "da-DK", "en-GB-oxendict", ""};
    for (const char *text : values) {
        Tree tree;
        Item inline_holder = Add(tree.root(), {{"xml:lang", text}, {"flag", text}});
        Item under_inline = item_add_daughter(inline_holder, nullptr);
        Item block_holder = Add(tree.root(), {{"x-a", "1"}, {"name", "n"}, {"xml:lang", text}});
        Item under_blocks = item_add_daughter(block_holder, nullptr);
        Item late = Add(under_inline, {{"tag", "word"}});
        item_set_wstring(under_inline, "xml:lang", u"sv-SE");  // leaves late's cached holder stale
        for (Item item : {inline_holder, under_inline, block_holder, under_blocks, late}) {
            EXPECT_EQ(IsHasInheritAtt(item, "xml:lang", nullptr), 0) << text;
            EXPECT_EQ(IsHasInheritAtt(item, "flag", nullptr), 0) << text;
            EXPECT_EQ(IsHasInheritAtt(item, "x-a", nullptr), 0) << text;
        }
        EXPECT_EQ(IsHasInheritAtt(late, "xml:lang", u"sv-SE"), 1) << text;
        EXPECT_EQ(IsHasInheritAtt(under_blocks, "xml:lang", U16(text).c_str()), 1) << text;
    }
}

TEST(TreeInherit, AnEmptyOwnValueHidesTheAncestors) {
    Tree tree;
    item_set_wstring(tree.root(), "xml:lang", u"da-DK");
    Item item = Add(tree.root(), {{"xml:lang", ""}});
    EXPECT_FALSE(IsHasInheritAtt(item, "xml:lang", u"da-DK"));
    EXPECT_TRUE(IsHasInheritAtt(item, "xml:lang", u""));
}

TEST(TreeInherit, KeysLikeTheLanguageKeyAreKeysOfTheirOwn) {
    Tree tree;
    item_set_wstring(tree.root(), "xml:lang", u"da-DK");
    Item outer = Add(tree.root(), {{"xml:lan", "en-GB"}, {"xml:langs", "en-GB"}});
    Item inner = item_add_daughter(outer, nullptr);
    EXPECT_TRUE(IsHasInheritAtt(inner, "xml:lang", u"da-DK"));
    EXPECT_TRUE(IsHasInheritAtt(inner, "xml:lan", u"en-GB"));
    EXPECT_TRUE(IsHasInheritAtt(inner, "xml:langs", u"en-GB"));
    EXPECT_FALSE(IsHasInheritAtt(inner, "xml:lang", u"en-GB"));
}

TEST(TreeInherit, GainingTheKeyAboveAskedItemsChangesTheirAnswer) {
    // root > a > b > c, with c and b asked before a and b get their own value.
    Tree tree;
    item_set_wstring(tree.root(), "xml:lang", u"da-DK");
    Item a = item_add_daughter(tree.root(), nullptr);
    Item b = item_add_daughter(a, nullptr);
    Item c = item_add_daughter(b, nullptr);
    EXPECT_TRUE(IsHasInheritAtt(c, "xml:lang", u"da-DK"));
    EXPECT_TRUE(IsHasInheritAtt(b, "xml:lang", u"da-DK"));
    item_set_wstring(a, "xml:lang", u"en-GB");
    EXPECT_TRUE(IsHasInheritAtt(c, "xml:lang", u"en-GB"));
    EXPECT_TRUE(IsHasInheritAtt(b, "xml:lang", u"en-GB"));
    item_set_wstring(b, "xml:lang", u"de-DE");
    EXPECT_TRUE(IsHasInheritAtt(c, "xml:lang", u"de-DE"));
    EXPECT_TRUE(IsHasInheritAtt(a, "xml:lang", u"en-GB"));
    item_set_wstring(a, "xml:lang", u"fr-FR");  // replaced: b still decides below it
    EXPECT_TRUE(IsHasInheritAtt(c, "xml:lang", u"de-DE"));
    EXPECT_TRUE(IsHasInheritAtt(a, "xml:lang", u"fr-FR"));
    Item d = item_add_daughter(c, nullptr);  // added after every change
    EXPECT_TRUE(IsHasInheritAtt(d, "xml:lang", u"de-DE"));
}

TEST(TreeInherit, TheRootGainingTheKeyLateReachesEveryItem) {
    Tree tree;
    std::vector<Item> items = GrowIrregularTree(tree.root(), 200);
    for (Item item : items) EXPECT_FALSE(IsHasInheritAtt(item, "xml:lang", u"da-DK"));
    item_set_wstring(tree.root(), "xml:lang", u"da-DK");
    for (Item item : items) EXPECT_TRUE(IsHasInheritAtt(item, "xml:lang", u"da-DK"));
}

// The language an item inherits, found the plain way: its own "xml:lang" or
// that of its nearest ancestor with one; none when no item on the way has it.
std::optional<std::u16string> ClimbedLang(Item item) {
    for (Item at = item; at != nullptr; at = item_parent(at))
        if (const char16_t *own = item_feat_wstring(at, "xml:lang")) return std::u16string(own);
    return std::nullopt;
}

const char16_t *const kLangs[] = {u"da-DK", u"en-GB", u"", u"de-DE"};

// Asks the language test of each item, in the order given, for every language
// and compares with the plain climb.
void ExpectLangsAsClimbed(const std::vector<Item> &items) {
    for (Item item : items) {
        std::optional<std::u16string> expected = ClimbedLang(item);
        for (const char16_t *lang : kLangs) {
            const bool inherits = expected.has_value() && *expected == lang;
            ASSERT_EQ(IsHasInheritAtt(item, "xml:lang", lang) != 0, inherits)
                << "item " << Feat(item, "name") << " asked for " << U8(lang) << ", climb finds "
                << (expected ? U8(expected->c_str()) : "(none)");
        }
    }
}

// A tree that grows under random changes: daughters under random or recent
// items, "xml:lang" given or replaced on random items (before and after they
// have daughters, the root among them), other features that push the
// language key out of the item's inline slots, and language tests in random
// order between the changes.
class RandomLangTree {
  public:
    struct Shape {
        const char *name;
        uint32_t seed;
        int steps;
        int chain_percent;  // share of daughters added under the newest item
    };

    explicit RandomLangTree(const Shape &shape) : shape_(shape), random_(shape.seed) { items_.push_back(tree_.root()); }

    void Run() {
        for (int step = 0; step < shape_.steps; ++step) {
            int roll = Percent();
            if (roll < 45)
                AddDaughter();
            else if (roll < 65)
                SetLang(Pick());
            else if (roll < 75)
                SetOtherFeature(Pick());
            else if (roll < 77)
                SetLang(tree_.root());
            else
                AskSome(12);
            if (::testing::Test::HasFatalFailure()) return;
        }
        ExpectLangsAsClimbed(Shuffled());
        ExpectLangsAsClimbed(Forward(tree_.root()));
    }

  private:
    int Percent() { return std::uniform_int_distribution<int>(0, 99)(random_); }

    Item Pick() { return items_[std::uniform_int_distribution<size_t>(0, items_.size() - 1)(random_)]; }

    void AddDaughter() {
        Item parent = Percent() < shape_.chain_percent ? items_.back() : Pick();
        items_.push_back(Named(parent, std::to_string(items_.size())));
    }

    void SetLang(Item item) {
        const char16_t *lang = kLangs[std::uniform_int_distribution<size_t>(0, std::size(kLangs) - 1)(random_)];
        ASSERT_EQ(item_set_wstring(item, "xml:lang", lang), NUV_OK);
    }

    void SetOtherFeature(Item item) {
        static const char *const kKeys[] = {"tag", "type", "x-one", "x-two", "text", "flag"};
        const char *key = kKeys[std::uniform_int_distribution<size_t>(0, std::size(kKeys) - 1)(random_)];
        ASSERT_EQ(item_set_wstring(item, key, u"v"), NUV_OK);
    }

    std::vector<Item> Shuffled() {
        std::vector<Item> items = items_;
        std::shuffle(items.begin(), items.end(), random_);
        return items;
    }

    void AskSome(size_t count) {
        std::vector<Item> items = Shuffled();
        items.resize(std::min(count, items.size()));
        ExpectLangsAsClimbed(items);
    }

    Shape shape_;
    std::mt19937 random_;
    Tree tree_;
    std::vector<Item> items_;
};

// A holder's "xml:lang" is read from its inline slots by one path and from
// its blocks by another: wherever it sits, its daughters' test finds it.
TEST(TreeInherit, LanguageTestFindsTheHoldersValueInEveryPlace) {
    const char *fillers[] = {"name", "text", "type", "flag", "x-1", "tone"};
    for (size_t before = 0; before <= std::size(fillers); ++before) {
        Tree tree;
        Item holder = Add(tree.root(), {});
        for (size_t i = 0; i < before; ++i) ASSERT_EQ(item_set_wstring(holder, fillers[i], u"f"), NUV_OK);
        ASSERT_EQ(item_set_wstring(holder, "xml:lang", u"da-DK"), NUV_OK);
        Item daughter = Add(holder, {{"name", "a"}});
        for (Item item : {holder, daughter}) {
            EXPECT_EQ(IsHasInheritAtt(item, "xml:lang", u"da-DK"), 1) << before;
            EXPECT_EQ(IsHasInheritAtt(item, "xml:lang", u"en-US"), 0) << before;
            EXPECT_EQ(IsHasInheritAtt(item, "xml:lang", u"da-D"), 0) << before;
        }
        EXPECT_EQ(IsHasInheritAtt(tree.root(), "xml:lang", u"da-DK"), 0) << before;
    }
}

TEST(TreeInherit, LanguageTestAgreesWithThePlainClimbOnRandomTrees) {
    const RandomLangTree::Shape shapes[] = {
        {"bushy", 1, 1500, 10}, {"bushy", 2, 1500, 10}, {"mixed", 3, 1500, 50},  {"mixed", 4, 1500, 50},
        {"deep", 5, 1500, 90},  {"deep", 6, 1500, 90},  {"chain", 7, 1200, 100}, {"chain", 8, 1200, 100},
    };
    for (const auto &shape : shapes) {
        SCOPED_TRACE(std::string(shape.name) + " seed " + std::to_string(shape.seed));
        RandomLangTree(shape).Run();
        if (HasFatalFailure()) return;
    }
}

TEST(TreeInherit, LanguageTestAgreesWithThePlainClimbOnADeepChain) {
    // The whole chain exists first; then values are given (and replaced) at
    // random depths in random order, with tests from random depths between.
    Tree tree;
    std::vector<Item> chain{tree.root()};
    for (int i = 0; i < 2000; ++i) chain.push_back(Named(chain.back(), std::to_string(i)));
    std::mt19937 random(42);
    std::uniform_int_distribution<size_t> depth(0, chain.size() - 1);
    for (int round = 0; round < 60; ++round) {
        const char16_t *lang = kLangs[round % std::size(kLangs)];
        ASSERT_EQ(item_set_wstring(chain[depth(random)], "xml:lang", lang), NUV_OK);
        std::vector<Item> asked;
        for (int k = 0; k < 40; ++k) asked.push_back(chain[depth(random)]);
        asked.push_back(chain.back());
        ExpectLangsAsClimbed(asked);
        if (HasFatalFailure()) return;
    }
    std::vector<Item> deepest_first(chain.rbegin(), chain.rend());
    ExpectLangsAsClimbed(deepest_first);
}

TEST(TreeInherit, AnswersStayRightOverManyInvalidations) {
    // Each pair below the root is an item that gains the key only after its
    // daughter has been asked, so every gain makes the cached answer of that
    // daughter stale. Every other daughter is asked again at once; far more
    // gains than a small counter can tell apart follow, and then every item
    // is asked again.
    Tree tree;
    item_set_wstring(tree.root(), "xml:lang", u"da-DK");
    struct Pair {
        Item upper;
        Item lower;
        const char16_t *lang;
    };
    std::vector<Pair> pairs;
    constexpr int kGains = 140000;
    for (int i = 0; i < kGains; ++i) {
        Item upper = item_add_daughter(tree.root(), nullptr);
        Item lower = item_add_daughter(upper, nullptr);
        ASSERT_NE(lower, nullptr);
        ASSERT_TRUE(IsHasInheritAtt(lower, "xml:lang", u"da-DK"));
        const char16_t *lang = i % 2 == 0 ? u"en-GB" : u"de-DE";
        ASSERT_EQ(item_set_wstring(upper, "xml:lang", lang), NUV_OK);
        if (i % 2 == 1) {
            ASSERT_TRUE(IsHasInheritAtt(lower, "xml:lang", lang)) << i;
        }
        pairs.push_back({upper, lower, lang});
    }
    for (size_t k = 0; k < pairs.size(); ++k) {
        ASSERT_TRUE(IsHasInheritAtt(pairs[k].lower, "xml:lang", pairs[k].lang)) << k;
        ASSERT_FALSE(IsHasInheritAtt(pairs[k].lower, "xml:lang", u"da-DK")) << k;
        ASSERT_TRUE(IsHasInheritAtt(pairs[k].upper, "xml:lang", pairs[k].lang)) << k;
    }
    EXPECT_TRUE(IsHasInheritAtt(tree.root(), "xml:lang", u"da-DK"));
}

// A chain of depth items under a new root; the deepest item is returned.
Item GrowChain(Item root, int depth) {
    Item at = root;
    for (int i = 0; i < depth && at != nullptr; ++i) at = item_add_daughter(at, nullptr);
    return at;
}

TEST(TreeDepth, LanguageTestOverEveryItemOfAVeryDeepChainFinishes) {
    constexpr int kDepth = 200000;
    Tree tree;
    item_set_wstring(tree.root(), "xml:lang", u"da-DK");
    Item deepest = GrowChain(tree.root(), kDepth);
    ASSERT_NE(deepest, nullptr);
    int danish = 0;
    for (Item it = utt_walk_next(tree.root(), tree.root(), 1); it; it = utt_walk_next(it, tree.root(), 1))
        danish += IsHasInheritAtt(it, "xml:lang", u"da-DK");
    EXPECT_EQ(danish, kDepth);

    // A value halfway down, given after the chain was asked, and the chain
    // asked again from the deepest item up.
    Item middle = tree.root();
    for (int i = 0; i < kDepth / 2; ++i) middle = item_daughter(middle);
    ASSERT_EQ(item_set_wstring(middle, "xml:lang", u"en-GB"), NUV_OK);
    int english = 0;
    danish = 0;
    for (Item it = deepest; it != nullptr; it = utt_walk_prev(it, tree.root(), 1)) {
        english += IsHasInheritAtt(it, "xml:lang", u"en-GB");
        danish += IsHasInheritAtt(it, "xml:lang", u"da-DK");
    }
    EXPECT_EQ(english, kDepth / 2 + 1);
    EXPECT_EQ(danish, kDepth / 2 - 1);
}

TEST(TreeDepth, WalksAndFreeOfAMillionDeepChainUseNoStackPerLevel) {
    constexpr int kDepth = 1000000;
    Item root = utt_create();
    ASSERT_NE(root, nullptr);
    Item deepest = GrowChain(root, kDepth);
    ASSERT_NE(deepest, nullptr);
    ASSERT_EQ(item_set_wstring(deepest, "tag", WordTagName()), NUV_OK);
    ASSERT_EQ(item_set_wstring(deepest, "x-mark", u"bottom"), NUV_OK);

    int forward = 0;
    for (Item it = utt_walk_next(root, root, 1); it; it = utt_walk_next(it, root, 1)) ++forward;
    EXPECT_EQ(forward, kDepth);
    int backward = 1;
    for (Item it = utt_walk_prev(deepest, root, 1); it; it = utt_walk_prev(it, root, 1)) ++backward;
    EXPECT_EQ(backward, kDepth);

    // A tag walk from the root crosses the whole chain to its bottom, and a
    // backward one from a new daughter of the root descends it in one step.
    EXPECT_EQ(utt_walk_next_tag(root, root, 1, WordTagName()), deepest);
    EXPECT_EQ(utt_walk_next_tag(deepest, root, 1, WordTagName()), nullptr);
    Item after = Add(root, {{"name", "after"}});
    EXPECT_EQ(utt_walk_prev(after, root, 1), deepest);
    EXPECT_EQ(utt_walk_prev_tag(after, root, 1, WordTagName()), deepest);
    EXPECT_EQ(utt_walk_prev_tag(deepest, root, 1, WordTagName()), nullptr);

    // Inherited tests climb the whole chain, for the language key and others.
    EXPECT_FALSE(IsHasInheritAtt(deepest, "xml:lang", u"da-DK"));
    ASSERT_EQ(item_set_wstring(root, "xml:lang", u"da-DK"), NUV_OK);
    EXPECT_TRUE(IsHasInheritAtt(deepest, "xml:lang", u"da-DK"));
    ASSERT_EQ(item_set_wstring(root, "x-root", u"r"), NUV_OK);
    EXPECT_TRUE(IsHasInheritAtt(deepest, "x-root", u"r"));
    EXPECT_TRUE(IsHasInheritAtt(deepest, "x-mark", u"bottom"));
    utt_free(root);
}

// Every test here leaves the failure switch off and the block count where it
// found it.
class TreeMemory : public ::testing::Test {
  protected:
    void SetUp() override { live_at_start = nuv_live_blocks(); }
    void TearDown() override {
        nuv_fail_allocation(0);
        EXPECT_EQ(nuv_live_blocks(), live_at_start);
    }
    long live_at_start = 0;
};

TEST_F(TreeMemory, FreeingATreeReleasesEveryBlock) {
    Item root = utt_create();
    ASSERT_NE(root, nullptr);
    Item parent = root;
    for (int i = 0; i < 20000; ++i) {
        Item item = Add(parent, {{"tag", "word"}, {"name", Numbered("n", i)}, {"x-extra", std::string(40, 'e')}});
        ASSERT_NE(item, nullptr);
        if (i % 100 == 0) parent = item;
    }
    Add(root, {{"name", std::string(100000, 'l')}});  // a value larger than any chunk so far
    EXPECT_GT(nuv_live_blocks(), live_at_start + 1);
    EXPECT_EQ(Forward(root).size(), 20001u);
    utt_free(root);
}

TEST_F(TreeMemory, CreateFailsCleanly) {
    nuv_fail_allocation(1);
    EXPECT_EQ(utt_create(), nullptr);
    Item root = utt_create();  // the switch has fired
    EXPECT_NE(root, nullptr);
    utt_free(root);
}

TEST_F(TreeMemory, AddDaughterFailsWithoutChangingTheTree) {
    Item root = utt_create();
    ASSERT_NE(root, nullptr);
    Item parent = Add(root, {{"name", "parent"}});
    nuv_fail_allocation(1);  // the next chunk the arena asks for
    size_t added = 0;
    Item last = nullptr;
    for (; added < 1000000; ++added) {
        Item item = item_add_daughter(parent, nullptr);
        if (item == nullptr) break;
        last = item;
    }
    ASSERT_LT(added, 1000000u) << "no allocation failed";
    EXPECT_EQ(item_last_daughter(parent), last);
    EXPECT_EQ(item_next(last), nullptr);
    EXPECT_EQ(Forward(parent).size(), added);
    Item after = item_add_daughter(parent, nullptr);  // the switch has fired
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(item_prev(after), last);
    utt_free(root);
}

TEST_F(TreeMemory, SetFailsWithoutChangingTheItem) {
    Item root = utt_create();
    ASSERT_NE(root, nullptr);
    Item item = Add(root, {{"name", "old"}});
    std::u16string huge(200000, u'h');  // needs a chunk of its own

    nuv_fail_allocation(1);
    EXPECT_EQ(item_set_wstring(item, "name", huge.c_str()), NUV_ERR_FAIL);
    EXPECT_EQ(Feat(item, "name"), "old");
    EXPECT_EQ(item_feat_count(item), 1u);

    nuv_fail_allocation(1);
    EXPECT_EQ(item_set_wstring(item, "x-new", huge.c_str()), NUV_ERR_FAIL);
    EXPECT_FALSE(item_feat_present(item, "x-new"));
    EXPECT_EQ(item_feat_count(item), 1u);
    EXPECT_EQ(item_feat_key(item, 1), nullptr);

    EXPECT_EQ(item_set_wstring(item, "name", huge.c_str()), NUV_OK);
    EXPECT_EQ(nuv_wcslen(item_feat_wstring(item, "name")), huge.size());
    utt_free(root);
}

TEST_F(TreeMemory, ShortValuesInTheItemNeedNoMemory) {
    Item root = utt_create();
    ASSERT_NE(root, nullptr);
    Item item = Add(root, {{"tag", "word"}, {"name", "abcdef"}, {"tone", "x"}});
    const unsigned long before = nuv_allocation_count();
    for (int i = 0; i < 100000; ++i) {
        const bool even = i % 2 == 0;
        ASSERT_EQ(item_set_wstring(item, "name", even ? u"ab" : u"xyz"), NUV_OK);
        ASSERT_EQ(item_set_wstring(item, "tone", even ? u"2" : u"1"), NUV_OK);
    }
    EXPECT_EQ(nuv_allocation_count(), before);
    EXPECT_EQ(Feat(item, "name"), "xyz");
    EXPECT_EQ(Feat(item, "tone"), "1");
    utt_free(root);
}

TEST_F(TreeMemory, AFailedLanguageSetLeavesTheInheritedLanguage) {
    Item root = utt_create();
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(item_set_wstring(root, "xml:lang", u"da-DK"), NUV_OK);
    Item upper = item_add_daughter(root, nullptr);
    Item lower = item_add_daughter(upper, nullptr);
    ASSERT_NE(lower, nullptr);
    std::u16string huge(200000, u'h');  // needs a chunk of its own

    nuv_fail_allocation(1);
    EXPECT_EQ(item_set_wstring(upper, "xml:lang", huge.c_str()), NUV_ERR_FAIL);
    EXPECT_FALSE(item_feat_present(upper, "xml:lang"));
    EXPECT_TRUE(IsHasInheritAtt(upper, "xml:lang", u"da-DK"));
    EXPECT_TRUE(IsHasInheritAtt(lower, "xml:lang", u"da-DK"));

    ASSERT_EQ(item_set_wstring(upper, "xml:lang", u"en-GB"), NUV_OK);  // the switch has fired
    EXPECT_TRUE(IsHasInheritAtt(lower, "xml:lang", u"en-GB"));
    utt_free(root);
}

TEST_F(TreeMemory, SetOfManyFeaturesFailsCleanlyAtAnyPoint) {
    // Items gain features until one set fails (a key copy, a value copy or an
    // overflow block); the item that failed keeps exactly what it had.
    Item root = utt_create();
    ASSERT_NE(root, nullptr);
    nuv_fail_allocation(1);
    bool failed = false;
    for (int n = 0; n < 100000 && !failed; ++n) {
        Item item = item_add_daughter(root, nullptr);
        if (item == nullptr) break;  // the failure hit the item itself
        for (int k = 0; k < 12; ++k) {
            std::string key = Numbered("x-key-", k);
            size_t before = item_feat_count(item);
            if (item_set_wstring(item, key.c_str(), u"value") != NUV_OK) {
                EXPECT_EQ(item_feat_count(item), before);
                EXPECT_FALSE(item_feat_present(item, key.c_str()));
                for (size_t i = 0; i < before; ++i)
                    EXPECT_EQ(std::string(item_feat_key(item, i)), Numbered("x-key-", i));
                failed = true;
                break;
            }
        }
    }
    EXPECT_TRUE(failed);
    utt_free(root);
}

TEST_F(TreeMemory, AFailedFirstFeatureOfTheBlocksLeavesTheItemWhole) {
    // Items are filled to the brim in the item itself, then given one more
    // feature, until that one fails; the failed item keeps what it had.
    // Short values pack into the first slots; the last holds the tag name,
    // the library's constant: none of them takes memory.
    const FeatureList features = {{"name", "hus"}, {"text", "ab"}, {"delay", "lo"}, {"tag", "word"}};
    Item root = utt_create();
    ASSERT_NE(root, nullptr);
    nuv_fail_allocation(1);
    bool failed = false;
    bool rearm = false;
    for (int n = 0; n < 100000 && !failed; ++n) {
        Item item = item_add_daughter(root, nullptr);
        if (item == nullptr) {  // the failure hit the item itself: wait for the next chunk
            rearm = true;
            continue;
        }
        if (rearm) {  // this item opened a new chunk; fail the one after it
            nuv_fail_allocation(1);
            rearm = false;
        }
        for (const auto &[key, value] : features)
            ASSERT_EQ(item_set_wstring(item, key.c_str(), U16(value).c_str()), NUV_OK);
        if (item_set_wstring(item, "x-more", u"v") != NUV_OK) {
            failed = true;
            EXPECT_EQ(item_feat_count(item), features.size());
            EXPECT_FALSE(item_feat_present(item, "x-more"));
            for (size_t i = 0; i < features.size(); ++i) {
                EXPECT_EQ(std::string(item_feat_key(item, i)), features[i].first);
                EXPECT_EQ(Feat(item, features[i].first.c_str()), features[i].second);
            }
            ASSERT_EQ(item_set_wstring(item, "x-more", u"v"), NUV_OK);  // the switch has fired
            EXPECT_EQ(item_feat_count(item), features.size() + 1);
            EXPECT_EQ(Feat(item, "delay"), "lo");
        }
    }
    EXPECT_TRUE(failed);
    utt_free(root);
}

TEST_F(TreeMemory, FreeTakesOnlyARoot) {
    Item root = utt_create();
    ASSERT_NE(root, nullptr);
    Item daughter = Add(root, {{"name", "d"}});
    utt_free(daughter);  // not a root: nothing happens
    EXPECT_EQ(Feat(daughter, "name"), "d");
    EXPECT_EQ(item_daughter(root), daughter);
    utt_free(nullptr);
    utt_free(root);
}

TEST(TreeThreads, SeparateTreesOnSeparateThreadsAreIndependent) {
    constexpr int kThreads = 4;
    std::vector<size_t> words(kThreads, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t, &words] {
            Item root = utt_create();
            for (int i = 0; i < 2000 + t; ++i) {
                Item token = Add(root, {{"tag", "token"}});
                Add(token, {{"tag", "word"}, {"name", std::to_string(i)}});
            }
            for (Item w = utt_walk_next_tag(root, root, 1, WordTagName()); w;
                 w = utt_walk_next_tag(w, root, 1, WordTagName()))
                ++words[t];
            utt_free(root);
        });
    }
    for (auto &thread : threads) thread.join();
    for (int t = 0; t < kThreads; ++t) EXPECT_EQ(words[t], size_t(2000 + t));
}

TEST(TreeThreads, ConcurrentLanguageTestsOnOneTreeAgree) {
    // Answers are cached as they are found; readers of one tree on several
    // threads, right after the cached answers went stale, still agree.
    Tree tree;
    item_set_wstring(tree.root(), "xml:lang", u"da-DK");
    std::vector<Item> items = GrowIrregularTree(tree.root(), 3000);
    for (size_t i = 7; i < items.size(); i += 50) item_set_wstring(items[i], "xml:lang", u"en-GB");
    std::vector<int> expected;
    for (Item item : items) {
        std::optional<std::u16string> lang = ClimbedLang(item);
        expected.push_back(lang && *lang == u"en-GB" ? 1 : 0);
    }
    constexpr int kThreads = 4;
    std::vector<std::vector<int>> seen(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t, &items, &seen] {
            // Each thread asks in its own order, so climbs and refreshes meet.
            std::vector<size_t> order(items.size());
            for (size_t i = 0; i < order.size(); ++i) order[i] = i;
            std::shuffle(order.begin(), order.end(), std::mt19937(static_cast<uint32_t>(t)));
            seen[t].assign(items.size(), -1);
            for (size_t i : order) seen[t][i] = IsHasInheritAtt(items[i], "xml:lang", u"en-GB");
        });
    }
    for (auto &thread : threads) thread.join();
    for (int t = 0; t < kThreads; ++t) EXPECT_EQ(seen[t], expected) << "thread " << t;
}

}  // namespace
