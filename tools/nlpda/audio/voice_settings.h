// SPDX-License-Identifier: GPL-3.0-or-later
// How the speech of -w sounds: espeak-ng's speed and pitch, in the units and
// ranges its own command line takes (-s, -p).
#pragma once

namespace nlpda_tool {

inline constexpr int kDefaultWordsPerMinute = 175;
inline constexpr int kMinWordsPerMinute = 80;
inline constexpr int kMaxWordsPerMinute = 450;
inline constexpr int kDefaultPitch = 50;
inline constexpr int kMinPitch = 0;
inline constexpr int kMaxPitch = 99;

struct VoiceSettings {
    int words_per_minute = kDefaultWordsPerMinute;
    int pitch = kDefaultPitch;
};

}  // namespace nlpda_tool
