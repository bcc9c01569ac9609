// The host's reading and writing of utterance-tree features, in UTF-8 on our
// side and UTF-16 in the tree. A tree that cannot grow throws std::bad_alloc.
#pragma once

#include <nuv_utils.h>

#include <new>
#include <string>
#include <string_view>

#include "text/spanned_text.h"

namespace nlpda_tool {

inline constexpr char kTagKey[] = "tag";
inline constexpr char kLangKey[] = "xml:lang";
// The "xml:lang" of the markup as written, where the host gave the module its
// own tag for it (see SsmlReader).
inline constexpr char kWrittenLangKey[] = "xml:lang-written";
inline constexpr char kTypeKey[] = "type";
inline constexpr char kTextKey[] = "text";
inline constexpr char kNameKey[] = "name";
inline constexpr char kOffsetKey[] = "offset";
inline constexpr char kLengthKey[] = "length";
inline constexpr char kAliasKey[] = "alias";
inline constexpr char kPhKey[] = "ph";
inline constexpr char kTimeKey[] = "time";
inline constexpr char kFlagKey[] = "flag";
inline constexpr char kDelayKey[] = "delay";
inline constexpr char kBreakKey[] = "break";
inline constexpr char kToneKey[] = "tone";
inline constexpr char kInterpretAsKey[] = "interpret-as";

// Token types, and the tags of the host's own items.
inline constexpr char16_t kTextType[] = u"text";
inline constexpr char16_t kDigitType[] = u"digit";
inline constexpr char16_t kPuncType[] = u"punc";
inline constexpr char kSayAsTag[] = "say-as";
inline constexpr char kLangTag[] = "lang";
inline constexpr char kVoiceTag[] = "voice";

// A new last daughter of parent. Inline, as SetTerminatedFeature is: the
// tree builder calls them several times for every token.
inline Item AddDaughter(Item parent) {
    Item daughter = item_add_daughter(parent, nullptr);
    if (daughter == nullptr) throw std::bad_alloc();
    return daughter;
}

void SetFeature(Item item, const char *key, std::u16string_view value);
// The same for a zero-terminated value, which the tree takes as it is.
inline void SetTerminatedFeature(Item item, const char *key, const char16_t *value) {
    if (item_set_wstring(item, key, value) != NUV_OK) throw std::bad_alloc();
}
void SetFeatureUtf8(Item item, const char *key, std::string_view value);

// "offset" and "length" of the stretch of input the item came from.
void SetSpan(Item item, SourceSpan span);

// The feature as UTF-8; empty when absent.
std::string FeatureUtf8(Item item, const char *key);

bool HasTagName(Item item, const char16_t *tag);

// The item's own "xml:lang", or that of its nearest ancestor that has one.
std::string InheritedLanguage(Item item);

}  // namespace nlpda_tool
