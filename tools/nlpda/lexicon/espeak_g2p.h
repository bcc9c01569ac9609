// SPDX-License-Identifier: GPL-3.0-or-later
// The fallback pronunciation from espeak-ng's Danish voice: its phoneme
// mnemonics for the word, mapped to the module's alphabet. Every call into
// espeak-ng holds its process-wide lock (lexicon/espeak_engine.h); the first
// Create starts it.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "lexicon/g2p.h"

namespace nlpda_tool {

// The longest word espeak-ng is asked about: libespeak-ng 1.51 overruns a
// buffer of its own (and glibc ends the process) on words of some 140 letters
// and more; a longer word gets no fallback pronunciation.
inline constexpr std::size_t kMaxG2pWordUnits = 64;

class EspeakG2p : public G2p {
  public:
    // Starts espeak-ng and selects the Danish voice; null with *error set
    // when espeak-ng or its data cannot be found.
    static std::unique_ptr<EspeakG2p> Create(std::string *error);
    EspeakG2p(const EspeakG2p &) = delete;
    EspeakG2p &operator=(const EspeakG2p &) = delete;

    G2pAnswer Pronounce(std::u16string_view word) override;

    // espeak-ng's own mnemonics for the text, phonemes separated by
    // kEspeakPhonemeSeparator and words by blanks.
    std::string Mnemonics(const std::string &utf8_text);

  private:
    EspeakG2p() = default;
};

}  // namespace nlpda_tool
