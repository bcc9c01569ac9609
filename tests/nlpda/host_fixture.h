// SPDX-License-Identifier: GPL-3.0-or-later
// For tests of the front end's pieces that need the real module: a module
// made through ModuleHost with a fixed word list, and readers of the trees.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "module/item_features.h"
#include "module/module_host.h"
#include "module/tree_builder.h"
#include "module/utterance.h"
#include "nlpda/collect_spoken_units.h"
#include "output/spoken_units.h"

namespace nlpda_test {

// Pronunciations from a fixed map of words.
class MapSource : public nlpda_tool::PronSource {
  public:
    explicit MapSource(std::map<std::u16string, std::string> words) : words_(std::move(words)) {}
    const std::string *Find(std::u16string_view word) override {
        const auto found = words_.find(std::u16string(word));
        return found == words_.end() ? nullptr : &found->second;
    }

  private:
    std::map<std::u16string, std::string> words_;
};

inline std::map<std::u16string, std::string> RoadWords() {
    return {{u"Kom", "k C1 m !"}, {u"du", "d u1"},    {u"tre", "t r e:1 !"}, {u"maj", "m A1 j !"},
            {u"hej", "h a1 j"},   {u"nul", "n c1 l"}, {u"en", "e1 n"},       {u"to", "t o:1 !"}};
}

class ModuleTest : public testing::Test {
  protected:
    void SetUp() override { MakeModule(nullptr); }

    void MakeModule(const char *rules) {
        host_.reset();
        std::string error;
        host_ = nlpda_tool::ModuleHost::Create(&source_, rules, &error);
        ASSERT_TRUE(host_) << error;
        builder_ = std::make_unique<nlpda_tool::TokenTreeBuilder>(host_->iface());
    }

    // Token2Word, Word2Phrase and Word2Phone, in that order.
    void Process(Item root) {
        LangInterface *iface = host_->iface();
        iface->Token2Word(iface, root);
        iface->Word2Phrase(iface, root);
        iface->Word2Phone(iface, root);
    }

    std::vector<nlpda_tool::SpokenUnit> Spoken(Item root) { return CollectSpokenUnits(root, host_->iface()->lang_tag); }

    MapSource source_{RoadWords()};
    std::unique_ptr<nlpda_tool::ModuleHost> host_;
    std::unique_ptr<nlpda_tool::TokenTreeBuilder> builder_;
};

// The items of the tree with the tag, in document order.
inline std::vector<Item> ItemsTagged(Item root, const char16_t *tag) {
    std::vector<Item> items;
    for (Item it = utt_walk_next_tag(root, root, 1, tag); it; it = utt_walk_next_tag(it, root, 1, tag))
        items.push_back(it);
    return items;
}

// "type:text@offset+length" for every token of the tree.
inline std::vector<std::string> TokenSummary(Item root) {
    std::vector<std::string> tokens;
    for (Item token : ItemsTagged(root, TokenTagName())) {
        Item daughter = item_daughter(token);
        tokens.push_back(nlpda_tool::FeatureUtf8(token, "type") + ":" + nlpda_tool::FeatureUtf8(daughter, "text") +
                         "@" + nlpda_tool::FeatureUtf8(token, "offset") + "+" +
                         nlpda_tool::FeatureUtf8(token, "length"));
    }
    return tokens;
}

}  // namespace nlpda_test
