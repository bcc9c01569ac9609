// SPDX-License-Identifier: GPL-3.0-or-later
// The host's reading and writing of utterance-tree features, in UTF-8 on our
// side and UTF-16 in the tree. A tree that cannot grow throws std::bad_alloc.
#pragma once

#include <nuv_utils.h>

#include <new>
#include <string>
#include <string_view>

#include "text/spanned_text.h"
#include "tree_features.h"

namespace nlpda_tool {

// The module's keys and token types, as its tree contract names them.
using nlpda::kAliasKey;
using nlpda::kBreakKey;
using nlpda::kDelayKey;
using nlpda::kDigitType;
using nlpda::kFlagKey;
using nlpda::kLangKey;
using nlpda::kNameKey;
using nlpda::kPhKey;
using nlpda::kPuncType;
using nlpda::kTagKey;
using nlpda::kTextKey;
using nlpda::kTextType;
using nlpda::kTimeKey;
using nlpda::kToneKey;
using nlpda::kTypeKey;

// The host's own keys, which the module never reads: the source span of an
// item, and the say-as type.
inline constexpr char kOffsetKey[] = "offset";
// The "xml:lang" of the markup as written, where the host gave the module its
// own tag for it (see SsmlReader).
inline constexpr char kWrittenLangKey[] = "xml:lang-written";
inline constexpr char kLengthKey[] = "length";
inline constexpr char kInterpretAsKey[] = "interpret-as";
// SSML <prosody> and <emphasis> on the tokens they hold, as written, for a
// synthesiser to use; and the name of a <mark>.
inline constexpr char kProsodyRateKey[] = "prosody-rate";
inline constexpr char kProsodyPitchKey[] = "prosody-pitch";
inline constexpr char kProsodyVolumeKey[] = "prosody-volume";
inline constexpr char kEmphasisKey[] = "emphasis";
inline constexpr char kMarkNameKey[] = "name";

// The tags of the host's own items.
inline constexpr char kSayAsItemTag[] = "say-as";
inline constexpr char kLangItemTag[] = "lang";
inline constexpr char kVoiceItemTag[] = "voice";
// A <mark>: an item of its own where it stands, which no step of the module
// reads (it walks past items of tags it does not know).
inline constexpr char kMarkItemTag[] = "mark";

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

// The item's own "xml:lang", or that of its nearest ancestor that has one.
std::string InheritedLanguage(Item item);

}  // namespace nlpda_tool
