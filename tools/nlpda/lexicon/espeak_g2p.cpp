// SPDX-License-Identifier: GPL-3.0-or-later
#include "lexicon/espeak_g2p.h"

#include <espeak-ng/speak_lib.h>

#include <mutex>
#include <utility>

#include "lexicon/espeak_engine.h"
#include "lexicon/espeak_phoneme_map.h"
#include "text/utf.h"

namespace nlpda_tool {
namespace {

// espeak_TextToPhonemes: bits 8-23 hold the character written between phonemes.
constexpr int kSeparatorShift = 8;
// The tab is 9, so the mode is 9 << 8 = 0x900.
constexpr int kMnemonicMode = static_cast<int>(kEspeakPhonemeSeparator) << kSeparatorShift;

}  // namespace

std::unique_ptr<EspeakG2p> EspeakG2p::Create(std::string *error) {
    std::lock_guard<std::mutex> hold(EspeakLock());
    // Refers into a static result, so a failed start gives every later Create the same message.
    const std::string &failure = StartEspeakOnce().failure;
    if (!failure.empty()) {
        *error = failure;
        return nullptr;
    }
    // The constructor is private, which rules out std::make_unique.
    return std::unique_ptr<EspeakG2p>(new EspeakG2p());
}

std::string EspeakG2p::Mnemonics(const std::string &utf8_text) {
    // Held over the whole loop, so no other thread's call comes between two clauses.
    std::lock_guard<std::mutex> hold(EspeakLock());
    std::string mnemonics;
    // Points into utf8_text, which must stay unchanged until the loop ends.
    const void *cursor = utf8_text.c_str();
    // espeak-ng answers a clause at a time and sets the cursor to null at the end.
    while (cursor != nullptr) {
        const char *clause = espeak_TextToPhonemes(&cursor, espeakCHARS_UTF8, kMnemonicMode);
        if (clause == nullptr) break;
        // Keeps the last phoneme of one clause apart from the first of the next.
        if (!mnemonics.empty()) mnemonics += ' ';
        mnemonics += clause;
    }
    return mnemonics;
}

G2pAnswer EspeakG2p::Pronounce(std::u16string_view word) {
    if (word.empty() || word.size() > kMaxG2pWordUnits) return {};
    // Mnemonics takes the lock itself; holding it here as well would deadlock, as std::mutex is
    // not recursive.
    EspeakConversion conversion = ConvertEspeakMnemonics(Mnemonics(EncodeUtf8(word)));
    return {std::move(conversion.pronunciation), std::move(conversion.losses)};
}

}  // namespace nlpda_tool
