// SPDX-License-Identifier: Apache-2.0
// The steps' language test against the library's inherited-feature test
// with the interface's own tag, for every place the language may be set.
#include <gtest/gtest.h>
#include <nuv_utils.h>

#include <string>

#include "host/module_language.h"
#include "tree_fixture.h"

namespace {

using nlpda_test::U16;

// What a level of the tree says of its language: nothing, or a tag.
const char *const kLanguages[] = {nullptr, "da-DK", "en-US", "", "da", "da-DKX"};

// A null language leaves the feature unset, while "" sets it to an empty string, so the list
// covers both an item without the feature and one with an empty value.
void SetLanguage(Item item, const char *language) {
    if (language != nullptr) item_set_wstring(item, "xml:lang", U16(language).c_str());
}

// Six choices at each of three levels give 216 small trees. In each one the answer for the token
// and for the word must equal the library's, so a nearer tag, a missing one and near misses such
// as "da" and "da-DKX" are tried at each level.
TEST(ModuleLanguage, AnswersAsTheInheritedTestWithTheInterfacesTag) {
    for (const char *root_language : kLanguages)
        for (const char *token_language : kLanguages)
            for (const char *word_language : kLanguages) {
                Item root = utt_create();
                ASSERT_NE(root, nullptr);
                SetLanguage(root, root_language);
                Item token = item_add_daughter(root, nullptr);
                SetLanguage(token, token_language);
                Item word = item_add_daughter(token, nullptr);
                SetLanguage(word, word_language);
                LangInterface iface = nlpda_test::TestInterface();
                const nlpda::ModuleLanguage language(&iface, root);
                // Both depths are asked of one object built for the root, so an answer given for
                // the token must not disturb the one for the word.
                for (Item item : {token, word})
                    EXPECT_EQ(language.Holds(item), IsHasInheritAtt(item, "xml:lang", iface.lang_tag) != 0)
                        << (root_language ? root_language : "-") << " " << (token_language ? token_language : "-")
                        << " " << (word_language ? word_language : "-");
                utt_free(root);
            }
}

TEST(ModuleLanguage, AnInterfaceWithoutATagHoldsNothing) {
    Item root = utt_create();
    ASSERT_NE(root, nullptr);
    item_set_wstring(root, "xml:lang", u"da-DK");
    Item token = item_add_daughter(root, nullptr);
    LangInterface iface = nlpda_test::TestInterface();
    // The root carries a real tag, so the false answer comes from the missing interface tag and
    // not from a missing language.
    iface.lang_tag = nullptr;
    EXPECT_FALSE(nlpda::ModuleLanguage(&iface, root).Holds(token));
    utt_free(root);
}

}  // namespace
