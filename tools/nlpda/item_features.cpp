/*
 * Writes and reads text features on the items of an utterance structure, converting between the
 * tool's UTF-8 and the UTF-16 that items hold. The setters all end in SetFeature, which turns a
 * failed store into std::bad_alloc.
 */
#include "item_features.h"

#include <new>

#include "utf.h"

namespace nlpda_tool {

Item AddDaughter(Item parent) {
    Item daughter = item_add_daughter(parent, nullptr);
    if (daughter == nullptr) throw std::bad_alloc();
    return daughter;
}

void SetFeature(Item item, const char *key, std::u16string_view value) {
    // A view need not end in a null, which the call below relies on since it gets no length.
    const std::u16string terminated(value);
    if (item_set_wstring(item, key, terminated.c_str()) != NUV_OK) throw std::bad_alloc();
}

void SetFeatureUtf8(Item item, const char *key, std::string_view value) {
    std::u16string wide;
    DecodeUtf8(value, &wide, nullptr);
    SetFeature(item, key, wide);
}

void SetSpan(Item item, SourceSpan span) {
    SetFeatureUtf8(item, kOffsetKey, std::to_string(span.offset));
    SetFeatureUtf8(item, kLengthKey, std::to_string(span.length));
}

std::string FeatureUtf8(Item item, const char *key) { return EncodeUtf8(item_feat_wstring(item, key)); }

bool HasTagName(Item item, const char16_t *tag) { return nuv_wcscmp(item_feat_wstring(item, kTagKey), tag) == 0; }

std::string InheritedLanguage(Item item) {
    // The search starts at the item itself, so the nearest language wins over one set further up.
    for (Item at = item; at != nullptr; at = item_parent(at))
        if (item_feat_present(at, kLangKey)) return FeatureUtf8(at, kLangKey);
    return {};
}

}  // namespace nlpda_tool
