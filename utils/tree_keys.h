// The feature keys every utterance uses, interned: a key equal to one of them
// has a small id and is stored as that id (or as the library's constant), so
// a lookup with a common key compares ids, and only other keys are compared
// as text (and copied).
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
inline constexpr char kOffsetKey[] = "offset";
inline constexpr char kLengthKey[] = "length";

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
    kOffsetKeyId,
    kLengthKeyId,
};

// The common keys by id; index 0 (kOtherKeyId) has none.
inline constexpr const char *kCommonKeys[] = {
    nullptr,   kTagKey,   kNameKey,  kTextKey, kTypeKey, kLangKey,  kDelayKey,
    kBreakKey, kFlagKey,  kToneKey,  kTimeKey, kAliasKey, kPhKey, kOffsetKey, kLengthKey,
};

// id when key equals candidate, else kOtherKeyId. The comparison stops at the
// first difference, so it never reads past key's terminator.
template <size_t N>
constexpr KeyId IdIfSame(const char *key, const char (&candidate)[N], KeyId id) {
    for (size_t i = 0; i < N; ++i)
        if (key[i] != candidate[i]) return kOtherKeyId;
    return id;
}

// The common keys starting with 't', told apart by their second byte.
constexpr KeyId TKeyId(const char *key) {
    switch (key[1]) {
        case 'a': return IdIfSame(key, kTagKey, kTagKeyId);
        case 'e': return IdIfSame(key, kTextKey, kTextKeyId);
        case 'y': return IdIfSame(key, kTypeKey, kTypeKeyId);
        case 'o': return IdIfSame(key, kToneKey, kToneKeyId);
        case 'i': return IdIfSame(key, kTimeKey, kTimeKeyId);
        default: return kOtherKeyId;
    }
}

// The id of key when it is a common key other than "tag", else kOtherKeyId.
constexpr KeyId KeyIdBySwitch(const char *key) {
    switch (key[0]) {
        case 't': return TKeyId(key);
        case 'n': return IdIfSame(key, kNameKey, kNameKeyId);
        case 'x': return IdIfSame(key, kLangKey, kLangKeyId);
        case 'd': return IdIfSame(key, kDelayKey, kDelayKeyId);
        case 'b': return IdIfSame(key, kBreakKey, kBreakKeyId);
        case 'f': return IdIfSame(key, kFlagKey, kFlagKeyId);
        case 'a': return IdIfSame(key, kAliasKey, kAliasKeyId);
        case 'p': return IdIfSame(key, kPhKey, kPhKeyId);
        case 'o': return IdIfSame(key, kOffsetKey, kOffsetKeyId);
        case 'l': return IdIfSame(key, kLengthKey, kLengthKeyId);
        default: return kOtherKeyId;
    }
}

// The id of key when it is a common key, else kOtherKeyId. Half of all the
// keys the module and the hosts pass are "tag" (every walk step and every
// item made asks for it or sets it) and a fifth "name" (every phone), so
// those two are tried first, by their bytes, before the switch on the first
// byte.
constexpr KeyId KeyIdOf(const char *key) {
    if (IdIfSame(key, kTagKey, kTagKeyId) == kTagKeyId) return kTagKeyId;
    if (IdIfSame(key, kNameKey, kNameKeyId) == kNameKeyId) return kNameKeyId;
    return KeyIdBySwitch(key);
}

static_assert(KeyIdOf("tag") == kTagKeyId && KeyIdOf("xml:lang") == kLangKeyId);
static_assert(KeyIdOf("ta") == kOtherKeyId && KeyIdOf("tags") == kOtherKeyId);
static_assert(KeyIdOf("") == kOtherKeyId && KeyIdOf("p") == kOtherKeyId);
static_assert(KeyIdOf("t") == kOtherKeyId && KeyIdOf("tage") == kOtherKeyId && KeyIdOf("tone") == kToneKeyId);

}  // namespace nuv
