// SPDX-License-Identifier: Apache-2.0
// A host lexicon that answers LookupPron from a script read off the fuzzer's
// bytes: each first call (null buffer) takes the next answer in turn and
// announces its length, which may be true, too short, too long, negative or
// huge; the second call writes the answer's text cut to at most the
// announced length plus one byte, with or without a terminator. It never
// writes more than it announced plus one, since a host that does is broken
// whatever the module does. It also holds the module to the call protocol.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_input.h"

namespace nlpda_fuzz {

struct PronAnswer {
    int32_t announced = 0;   // what the first call returns
    std::string text;        // what the second call writes, cut to announced + 1
    bool terminated = true;  // a zero byte after the text, if it still fits
};

// A pronunciation text: raw bytes, fields of the phone alphabet (tone
// digits, stød marks, misspelt and over-long symbols, runs of separators),
// or a short run of fields repeated hundreds of times.
std::string PronText(FuzzInput &input);

// A length to announce for text: its own, shorter, longer, or one of the
// values at the edges of the buffer protocol.
int32_t AnnouncedLength(FuzzInput &input, const std::string &text);

// Up to max answers.
std::vector<PronAnswer> PronAnswers(FuzzInput &input, size_t max);

class ScriptedLexicon {
  public:
    ScriptedLexicon(std::vector<PronAnswer> answers, uint16_t lexicon_id)
        : answers_(std::move(answers)), lexicon_id_(lexicon_id) {}

    // The LookupPron callback; user_data is the ScriptedLexicon.
    static int32_t LookupPron(void *user_data, uint16_t lexicon_id, const char16_t *word, char *buffer, int32_t arg5,
                              int32_t arg6, int32_t arg7);

    size_t first_calls() const { return first_calls_; }

  private:
    int32_t Announce(const char16_t *word);
    void Write(const char16_t *word, char *buffer);

    std::vector<PronAnswer> answers_;
    uint16_t lexicon_id_;
    size_t next_ = 0;
    size_t first_calls_ = 0;
    // The answer whose length the last first call announced, until its
    // second call; null when no second call is due.
    const PronAnswer *pending_ = nullptr;
    std::u16string pending_word_;
};

}  // namespace nlpda_fuzz
