// SPDX-License-Identifier: GPL-3.0-or-later
// `nlpda [options] [TEXT...]`: the whole front end for people. Reads text or
// SSML one utterance at a time, runs Token2Word, Word2Phrase and Word2Phone
// through the module's interface, and prints each utterance before the next
// is read.
#pragma once

#include <memory>
#include <ostream>

#include "input/byte_source.h"
#include "run/options.h"
#include "run/utterance_worker.h"

namespace nlpda_tool {

class FrontEnd;

// The front end made once from its options (lexicons and rules read, the
// fallback started) and run over any number of inputs, one after another.
// Warnings and --verbose reports go to err, the utterances to out; options,
// out and err are borrowed and must outlive it. Not for two threads at once;
// its own threads (options.jobs) start and end within each Run.
class PreparedFrontEnd {
  public:
    // A lexicon, rules or option the front end cannot take throws InputError.
    PreparedFrontEnd(const Options &options, std::ostream &out, std::ostream &err);
    ~PreparedFrontEnd();
    PreparedFrontEnd(const PreparedFrontEnd &) = delete;
    PreparedFrontEnd &operator=(const PreparedFrontEnd &) = delete;

    // Reads input through (plain text or SSML, as the options and its first
    // bytes say) and writes each utterance to out, flushing out after whole
    // utterances only. An error in the input throws InputError once the
    // utterances before it are written.
    void Run(ByteSource &input);

    // What a worker thread of this front end is made from.
    const WorkerSettings &settings() const;

  private:
    std::unique_ptr<FrontEnd> front_end_;
};

// Runs the command line and returns the exit code: 0 done, 2 a usage or
// input error, 1 an internal failure; messages go to err.
int RunFrontEnd(int argc, const char *const *argv, std::ostream &out, std::ostream &err);

}  // namespace nlpda_tool
