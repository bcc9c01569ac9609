#include "lexicon/espeak_g2p.h"

#include <espeak-ng/speak_lib.h>

#include <cstdlib>
#include <mutex>
#include <utility>

#include "lexicon/espeak_phoneme_map.h"
#include "text/utf.h"

namespace nlpda_tool {
namespace {

constexpr char kDanishVoice[] = "da";
// espeak_TextToPhonemes: bits 8-23 hold the character written between phonemes.
constexpr int kSeparatorShift = 8;
constexpr int kMnemonicMode = static_cast<int>(kEspeakPhonemeSeparator) << kSeparatorShift;

// espeak-ng is one per process; so is the lock that guards it.
std::mutex &EspeakLock() {
    static std::mutex lock;
    return lock;
}

void EndEspeak() { espeak_Terminate(); }

// espeak-ng starts once per process and ends when the process does: started
// again after espeak_Terminate, it hangs in its next espeak_Terminate. Empty
// when it is running with the Danish voice, else why not.
const std::string &StartEspeakOnce() {
    static const std::string failure = [] {
        if (espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, 0) < 0)
            return std::string("espeak-ng could not be started (is espeak-ng-data installed?)");
        std::atexit(EndEspeak);
        if (espeak_SetVoiceByName(kDanishVoice) != EE_OK) return std::string("espeak-ng has no Danish voice");
        return std::string();
    }();
    return failure;
}

}  // namespace

std::unique_ptr<EspeakG2p> EspeakG2p::Create(std::string *error) {
    std::lock_guard<std::mutex> hold(EspeakLock());
    const std::string &failure = StartEspeakOnce();
    if (!failure.empty()) {
        *error = failure;
        return nullptr;
    }
    return std::unique_ptr<EspeakG2p>(new EspeakG2p());
}

std::string EspeakG2p::Mnemonics(const std::string &utf8_text) {
    std::lock_guard<std::mutex> hold(EspeakLock());
    std::string mnemonics;
    const void *cursor = utf8_text.c_str();
    // espeak-ng answers a clause at a time and sets the cursor to null at the end.
    while (cursor != nullptr) {
        const char *clause = espeak_TextToPhonemes(&cursor, espeakCHARS_UTF8, kMnemonicMode);
        if (clause == nullptr) break;
        if (!mnemonics.empty()) mnemonics += ' ';
        mnemonics += clause;
    }
    return mnemonics;
}

G2pAnswer EspeakG2p::Pronounce(std::u16string_view word) {
    if (word.empty()) return {};
    EspeakConversion conversion = ConvertEspeakMnemonics(Mnemonics(EncodeUtf8(word)));
    return {std::move(conversion.pronunciation), std::move(conversion.losses)};
}

}  // namespace nlpda_tool
