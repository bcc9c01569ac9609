// SPDX-License-Identifier: GPL-3.0-or-later
#include "espeak_baseline.h"

#include <espeak-ng/speak_lib.h>

#include <cstring>
#include <stdexcept>

#include "malloc_count.h"
#include "stopwatch.h"

namespace nlpda_bench {
namespace {

// Times espeak-ng over a text several times and keeps the shortest pass. A session object starts
// the library and selects the voice before the first pass and stops it after the last, so neither
// is part of the time measured.
constexpr char kDanishVoice[] = "da";

// espeak-ng for the lifetime of the object.
class EspeakSession {
  public:
    EspeakSession() {
        if (espeak_Initialize(AUDIO_OUTPUT_RETRIEVAL, 0, nullptr, 0) < 0)
            throw std::runtime_error("espeak-ng could not be started (is espeak-ng-data installed?)");
        if (espeak_SetVoiceByName(kDanishVoice) != EE_OK) {
            // The destructor does not run when the constructor throws, so the library has to be
            // stopped by hand here.
            espeak_Terminate();
            throw std::runtime_error("espeak-ng has no Danish voice");
        }
    }
    ~EspeakSession() { espeak_Terminate(); }
    EspeakSession(const EspeakSession &) = delete;
    EspeakSession &operator=(const EspeakSession &) = delete;
};

// One pass over the text; espeak-ng answers a clause a call and sets the
// cursor to null after the last.
void PhonemiseOnce(const std::string &utf8_text, EspeakRun *run) {
    // Reset on every pass, so that the counts describe one pass and not the sum of the repeats.
    run->clauses = 0;
    run->ipa_bytes = 0;
    const void *cursor = utf8_text.c_str();
    while (cursor != nullptr) {
        // Moves cursor past the clause it has read, which is what brings the loop to its end.
        const char *ipa = espeak_TextToPhonemes(&cursor, espeakCHARS_UTF8, espeakPHONEMES_IPA);
        if (ipa == nullptr) break;
        ++run->clauses;
        run->ipa_bytes += std::strlen(ipa);
    }
}

}  // namespace

EspeakRun RunEspeakBaseline(const std::string &utf8_text, int repeats) {
    EspeakSession session;
    EspeakRun run;
    BestTime best;
    for (int i = 0; i < repeats; ++i) {
        const std::uint64_t calls_before = MallocCalls();
        const std::int64_t start = NowNs();
        PhonemiseOnce(utf8_text, &run);
        best.Add(NowNs() - start);
        // Read after the clock, so that counting stays outside the timed stretch. Unlike the time,
        // this is the last pass's figure and not the smallest.
        run.malloc_calls = MallocCalls() - calls_before;
    }
    run.ns = best.ns();
    return run;
}

}  // namespace nlpda_bench
