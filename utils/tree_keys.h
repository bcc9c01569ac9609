// SPDX-License-Identifier: Apache-2.0
// The feature keys every utterance uses, interned: a key equal to one of them
// has a small id and is stored as that id (or as the library's constant), so
// a lookup with a common key compares ids, and only other keys are compared
// as text (and copied).
//
// They are the keys of the utterance tree's own vocabulary ("tag", which the
// tag names go under) and those the module's steps read and write on every
// token, word, syllable and phone. The figure that keeps them: with only
// "tag" and "xml:lang" interned, every other feature goes to the blocks with
// a copied key, and the whole front end over the bench corpus took 836 ns a
// word against 608 (nlpda_bench run --no-linear --repeat 5). Keys that only
// a host sets on its tokens are not among them: they go to the blocks like
// any other key, at no cost the figures show (602-604 ns a word against
// 606-608 with them interned).
#pragma once

#include <cstddef>
#include <cstdint>

namespace nuv {

using KeyId = uint8_t;

// The id of a key that is none of the common ones.
inline constexpr KeyId kOtherKeyId = 0;

inline constexpr char kTagKey[] = "tag";
inline constexpr char kNameKey[] = "name";
inline constexpr char kTextKey[] = "text";
inline constexpr char kTypeKey[] = "type";
inline constexpr char kLangKey[] = "xml:lang";
inline constexpr char kDelayKey[] = "delay";
inline constexpr char kBreakKey[] = "break";
inline constexpr char kFlagKey[] = "flag";
inline constexpr char kToneKey[] = "tone";
inline constexpr char kTimeKey[] = "time";
inline constexpr char kAliasKey[] = "alias";
inline constexpr char kPhKey[] = "ph";

enum : KeyId {
    kTagKeyId = 1,
    kNameKeyId,
    kTextKeyId,
    kTypeKeyId,
    kLangKeyId,
    kDelayKeyId,
    kBreakKeyId,
    kFlagKeyId,
    kToneKeyId,
    kTimeKeyId,
    kAliasKeyId,
    kPhKeyId,
};

// The common keys by id; index 0 (kOtherKeyId) has none.
inline constexpr const char *kCommonKeys[] = {
    nullptr,   kTagKey,  kNameKey, kTextKey, kTypeKey,  kLangKey, kDelayKey,
    kBreakKey, kFlagKey, kToneKey, kTimeKey, kAliasKey, kPhKey,
};

// id when key equals candidate, else kOtherKeyId. The comparison stops at the
// first difference, so it never reads past key's terminator.
template <size_t N>
constexpr KeyId IdIfSame(const char *key, const char (&candidate)[N], KeyId id) {
    for (size_t i = 0; i < N; ++i)
        if (key[i] != candidate[i]) return kOtherKeyId;
    return id;
}

// The dispatch below is a run of byte compares in the order of how often each
// key comes (the module and the hosts set "tag" on every item, "name" on
// every phone, "tone" on every syllable, "text" and "type" on every token):
// for so few candidates a compare or two costs less than a jump table's
// bounds test, table load and indirect jump.

// The common keys starting with 't' other than "tag", told apart by their
// second byte.
constexpr KeyId OtherTKeyId(const char *key) {
    const char second = key[1];
    if (second == 'o') return IdIfSame(key, kToneKey, kToneKeyId);
    if (second == 'y') return IdIfSame(key, kTypeKey, kTypeKeyId);
    if (second == 'e') return IdIfSame(key, kTextKey, kTextKeyId);
    if (second == 'i') return IdIfSame(key, kTimeKey, kTimeKeyId);
    return kOtherKeyId;
}

// The id of key when it is a common key starting with neither 't' nor 'n',
// else kOtherKeyId.
constexpr KeyId RareKeyId(const char *key) {
    const char first = key[0];
    if (first == 'b') return IdIfSame(key, kBreakKey, kBreakKeyId);
    if (first == 'd') return IdIfSame(key, kDelayKey, kDelayKeyId);
    if (first == 'x') return IdIfSame(key, kLangKey, kLangKeyId);
    if (first == 'f') return IdIfSame(key, kFlagKey, kFlagKeyId);
    if (first == 'a') return IdIfSame(key, kAliasKey, kAliasKeyId);
    if (first == 'p') return IdIfSame(key, kPhKey, kPhKeyId);
    return kOtherKeyId;
}

// The id of key when it is a common key, else kOtherKeyId. Half of all the
// keys the module and the hosts pass are "tag" (every walk step and every
// item made asks for it or sets it), so it is tried first, byte by byte
// against memory, before anything is kept in a register; a fifth are "name"
// (every phone).
constexpr KeyId KeyIdOf(const char *key) {
    if (IdIfSame(key, kTagKey, kTagKeyId) == kTagKeyId) return kTagKeyId;
    const char first = key[0];
    if (first == 't') return OtherTKeyId(key);
    if (first == 'n') return IdIfSame(key, kNameKey, kNameKeyId);
    return RareKeyId(key);
}

// The same ids in the order the reads come: after "tag" (every walk step),
// the module asks tokens for "type" and text items for "text" far more often
// than anything is asked for "tone", and every word for "delay" (which few
// words have). Setting keeps the order above, where "tone" (every syllable)
// leads; a read of "delay" here makes two compares instead of a jump table's
// bounds test, load and indirect jump.
constexpr KeyId ReadTKeyId(const char *key) {
    const char second = key[1];
    if (second == 'y') return IdIfSame(key, kTypeKey, kTypeKeyId);
    if (second == 'e') return IdIfSame(key, kTextKey, kTextKeyId);
    if (second == 'o') return IdIfSame(key, kToneKey, kToneKeyId);
    if (second == 'i') return IdIfSame(key, kTimeKey, kTimeKeyId);
    return kOtherKeyId;
}

constexpr KeyId ReadKeyIdOf(const char *key) {
    if (IdIfSame(key, kTagKey, kTagKeyId) == kTagKeyId) return kTagKeyId;
    const char first = key[0];
    if (first == 't') return ReadTKeyId(key);
    if (first == 'n') return IdIfSame(key, kNameKey, kNameKeyId);
    if (first == 'd') return IdIfSame(key, kDelayKey, kDelayKeyId);
    return RareKeyId(key);
}

// Both dispatches give every key the same id.
constexpr bool SameIdsForReads(const char *key) { return ReadKeyIdOf(key) == KeyIdOf(key); }

static_assert(KeyIdOf("tag") == kTagKeyId && KeyIdOf("xml:lang") == kLangKeyId);
static_assert(KeyIdOf("ta") == kOtherKeyId && KeyIdOf("tags") == kOtherKeyId);
static_assert(KeyIdOf("") == kOtherKeyId && KeyIdOf("p") == kOtherKeyId);
static_assert(KeyIdOf("t") == kOtherKeyId && KeyIdOf("tage") == kOtherKeyId && KeyIdOf("tone") == kToneKeyId);
static_assert(KeyIdOf("type") == kTypeKeyId && KeyIdOf("text") == kTextKeyId && KeyIdOf("time") == kTimeKeyId &&
              KeyIdOf("name") == kNameKeyId && KeyIdOf("break") == kBreakKeyId && KeyIdOf("delay") == kDelayKeyId &&
              KeyIdOf("flag") == kFlagKeyId && KeyIdOf("alias") == kAliasKeyId && KeyIdOf("ph") == kPhKeyId);
static_assert(KeyIdOf("n") == kOtherKeyId && KeyIdOf("tx") == kOtherKeyId && KeyIdOf("xml") == kOtherKeyId &&
              KeyIdOf("phone") == kOtherKeyId && KeyIdOf("Tag") == kOtherKeyId);
static_assert(SameIdsForReads("tag") && SameIdsForReads("name") && SameIdsForReads("text") && SameIdsForReads("type") &&
              SameIdsForReads("xml:lang") && SameIdsForReads("delay") && SameIdsForReads("break") &&
              SameIdsForReads("flag") && SameIdsForReads("tone") && SameIdsForReads("time") &&
              SameIdsForReads("alias") && SameIdsForReads("ph"));
static_assert(SameIdsForReads("") && SameIdsForReads("t") && SameIdsForReads("d") && SameIdsForReads("de") &&
              SameIdsForReads("delays") && SameIdsForReads("dela") && SameIdsForReads("ty") &&
              SameIdsForReads("types") && SameIdsForReads("te") && SameIdsForReads("to") && SameIdsForReads("ti") &&
              SameIdsForReads("tx") && SameIdsForReads("n") && SameIdsForReads("Delay"));

}  // namespace nuv
