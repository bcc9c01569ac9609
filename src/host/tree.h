// SPDX-License-Identifier: Apache-2.0
// The module's thin layer over the utility library's utterance tree: the few
// questions every tree step asks of an item, named once.
#pragma once

#include <nuv_utils.h>

#include "lang/lang.h"
#include "lang/tree_features.h"

namespace nlpda {

// Unit-by-unit equality of two zero-terminated texts. The texts compared in
// tree steps (types, marks, tags) are a few units long, so comparing them
// here costs less than the library call.
constexpr bool SameUnits(const char16_t *a, const char16_t *b) {
    for (; *a != 0 && *a == *b; ++a, ++b) {
    }
    return *a == *b;
}

// The answer of nuv_wcscmp(a, b) == 0, cheap answers first. Two texts at
// one address are one text, whatever the library: one that hands out a
// single copy of each tag name answers at that test, any other has its texts
// compared unit by unit, and texts that differ mostly differ in their first
// unit. A null text equals nothing, not even another null.
constexpr bool SameText(const char16_t *a, const char16_t *b) {
    if (a == nullptr || b == nullptr) return false;
    if (a == b) return true;
    if (a[0] != b[0]) return false;
    return a[0] == 0 || SameUnits(a + 1, b + 1);
}

// True when the item's "tag" equals tag (an untagged item has no tag).
inline bool HasTag(Item item, const char16_t *tag) { return SameText(item_feat_wstring(item, kTagKey), tag); }

// True when the item's own or inherited "xml:lang" is the interface's language.
inline bool InModuleLanguage(const LangInterface *iface, Item item) {
    return IsHasInheritAtt(item, kLangKey, iface->lang_tag) != 0;
}

// The "text" of the item's first daughter, or null when it has none.
inline const char16_t *FirstDaughterText(Item item) {
    Item daughter = item_daughter(item);
    return daughter ? item_feat_wstring(daughter, kTextKey) : nullptr;
}

// Adds a new last daughter of parent and sets its "tag". Returns it; null
// when the tree cannot make the item or cannot set its tag. The tree frees
// no item on its own, so an item made but left untagged stays in it, empty:
// no step and no walk by tag meets it, and nothing is written under it.
inline Item AddTaggedDaughter(Item parent, const char16_t *tag) {
    Item item = item_add_daughter(parent, nullptr);
    if (item == nullptr) return nullptr;
    return item_set_wstring(item, kTagKey, tag) == NUV_OK ? item : nullptr;
}

// Makes a word under parent: a new last daughter, its "tag" word_tag (the
// tree's WordTagName()), then its "name" (a null name sets none). Returns the
// word; null when the tree cannot make it or tag it (AddTaggedDaughter).
inline Item MakeWordTagged(Item parent, const char16_t *word_tag, const char16_t *name) {
    Item word = AddTaggedDaughter(parent, word_tag);
    if (word != nullptr) item_set_wstring(word, kNameKey, name);
    return word;
}

inline Item MakeWord(Item parent, const char16_t *name) { return MakeWordTagged(parent, WordTagName(), name); }

}  // namespace nlpda
