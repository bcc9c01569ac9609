// SPDX-License-Identifier: GPL-3.0-or-later
// What an utterance says, as espeak-ng is to speak it: the module's phones,
// tones and stød as espeak-ng phoneme mnemonics, a clause for each phrase,
// and the pause after each phrase from the phrase breaks. Made from the
// processed tree alone, never from the text; pure data, on any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "module/utterance.h"

namespace nlpda_tool {

// The pauses of the phrase breaks: "short", and "long" (which the module
// puts after commas and full stops and at the end of every utterance); a
// break item without a time of its own takes the long one.
inline constexpr std::uint64_t kShortBreakMilliseconds = 200;
inline constexpr std::uint64_t kLongBreakMilliseconds = 400;

struct SpeechPart {
    // espeak-ng text in phoneme mode: "[[k'?Vm d'u t'r?E]]." The
    // punctuation after "]]" gives the phrase espeak-ng's intonation of a
    // question ("?"), a short break (",") or a statement ("."). Empty when
    // the phrase has nothing to say.
    std::string clause;
    std::uint64_t pause_milliseconds = 0;  // the silence after the phrase
};

struct SpeechPlan {
    std::size_t utterance_number = 0;
    std::vector<SpeechPart> parts;
};

// The plan of a processed utterance; module_language is the interface's
// lang_tag. What cannot be spoken, and why, is added to *notes: a phone no
// mnemonic speaks, stød without a vowel, a word without phones, text of
// another language, a break time that is no time.
SpeechPlan PlanSpeech(const Utterance &utterance, const char16_t *module_language, std::vector<std::string> *notes);

}  // namespace nlpda_tool
