// SPDX-License-Identifier: Apache-2.0
// Inherited features: an item's own value of a key, or else that of its
// nearest ancestor that has the key ("xml:lang" is set on the root or on a
// few items and holds for everything under them). "xml:lang" is answered from
// the item's cached language holder; other keys climb.
#include "nuv_utils.h"
#include "tree_features.h"
#include "tree_keys.h"
#include "tree_lang_holder.h"
#include "tree_tags.h"

namespace {

[[gnu::noinline]] const char16_t *NearestValue(const NuvItem *item, nuv::KeyQuery query) {
    for (const NuvItem *holder = item; holder != nullptr; holder = holder->parent)
        if (const char16_t *own = nuv::FeatureValue(holder, query)) return own;
    return nullptr;
}

// Whether a found value (never null) equals the one asked about (null asks
// about no value, and matches none). The same pointer is equal at once, and
// needs no null test; any other is compared as text.
bool SameValue(const char16_t *found, const char16_t *value) {
    if (found == value) return true;
    if (value == nullptr) return false;
    return nuv::SameWideText(found, value);
}

// The test for a key other than "xml:lang": a climb, out of line.
[[gnu::noinline]] int HasNearestValue(const NuvItem *item, const char *key, const char16_t *value) {
    const char16_t *found = NearestValue(item, nuv::MakeKeyQuery(key));
    return found != nullptr && SameValue(found, value) ? 1 : 0;
}

constexpr nuv::KeyQuery kLangQuery{nuv::kLangKey, nuv::kLangKeyId};

// Whether a holder's value found is value (none when found is null).
int IsLanguage(const char16_t *found, const char16_t *value) {
    return found != nullptr && SameValue(found, value) ? 1 : 0;
}

// The test of a holder whose "xml:lang" sits in its blocks, out of line.
[[gnu::noinline]] int HolderHasLanguageInBlocks(const NuvItem *holder, const char16_t *value) {
    return IsLanguage(nuv::OverflowValue(holder, kLangQuery), value);
}

// Whether the holder's "xml:lang", found from inline slot I on, is value.
// Unrolled by slot, so that each slot's value is read with its place and
// packed bit as constants; an inline value is never null.
template <size_t I>
[[gnu::always_inline]] inline int HolderHasLanguageFromSlot(const NuvItem *holder, const char16_t *value) {
    if constexpr (I == nuv::kInlineFeatures) {
        return HolderHasLanguageInBlocks(holder, value);
    } else {
        if (holder->inline_keys[I] == nuv::kLangKeyId) return SameValue(nuv::InlineValue(holder, I), value) ? 1 : 0;
        return HolderHasLanguageFromSlot<I + 1>(holder, value);
    }
}

// Whether the language holder's value (none when holder is null) is value.
// A holder nearly always has the key inline (it is set early, on the root):
// that path makes no call, so it saves no registers.
int HolderHasLanguage(const NuvItem *holder, const char16_t *value) {
    if (holder == nullptr) return 0;
    return HolderHasLanguageFromSlot<0>(holder, value);
}

// The language test of an item whose cached holder is stale, out of line.
[[gnu::noinline]] int HasLanguageAfterClimbing(NuvItem *item, const char16_t *value) {
    return HolderHasLanguage(nuv::FindLangHolderByClimbing(item), value);
}

}  // namespace

// Nearly every call asks for "xml:lang" (the language test of a tree step),
// so that key is tried first, by its bytes, and an item whose cached holder
// is current (nearly every item) is answered with no call at all. A null
// value gives 0: SameValue refuses it, so the common answer (the holder's
// own pointer passed back) needs no null test.
extern "C" int IsHasInheritAtt(Item item, const char *key, const char16_t *value) {
    if (item == nullptr || key == nullptr) return 0;
    if (nuv::IdIfSame(key, nuv::kLangKey, nuv::kLangKeyId) != nuv::kLangKeyId) return HasNearestValue(item, key, value);
    if (!nuv::HasCurrentLangEntry(item)) return HasLanguageAfterClimbing(item, value);
    return HolderHasLanguage(nuv::CurrentLangHolder(item), value);
}
