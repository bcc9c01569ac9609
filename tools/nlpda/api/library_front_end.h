// SPDX-License-Identifier: GPL-3.0-or-later
// The object behind nlpda_front_end: the host's front end prepared once
// from the options, and its output and message streams. For one thread at a
// time.
#pragma once

#include <memory>
#include <ostream>
#include <string>

#include "api/library_options.h"
#include "api/output_sink.h"
#include "input/byte_source.h"
#include "nlpda.h"
#include "run/front_end.h"

namespace nlpda_api {

class LibraryFrontEnd {
  public:
    // Reads the lexicons and rules and starts the fallback; what the options
    // hold is copied. Throws InputError for a lexicon or rules file that is
    // wrong, InternalError when the module cannot be made.
    explicit LibraryFrontEnd(const LibraryOptions &options);
    LibraryFrontEnd(const LibraryFrontEnd &) = delete;
    LibraryFrontEnd &operator=(const LibraryFrontEnd &) = delete;

    // Runs over input, cut as `cut` says; the output to out (null: kept).
    // Throws what the run throws, and OutputStoppedError when out asked to stop.
    void Run(nlpda_tool::ByteSource &input, nlpda_input cut, nlpda_output_fn out, void *user, bool is_file);

    // What the last run with a null out kept.
    const std::string &kept() const { return out_.kept(); }

  private:
    static nlpda_tool::Options HostOptions(const LibraryOptions &options);
    // Where the messages go: to the options' callback, or nowhere.
    std::streambuf *MessageBuffer(const LibraryOptions &options);

    LibraryOptions options_;
    nlpda_tool::Options host_;  // read by front_end_ on every run
    OutputSink out_{OutputSink::Delivery::kOnFlush};
    std::ostream out_stream_{&out_};
    OutputSink messages_{OutputSink::Delivery::kAtOnce};
    std::ostream message_stream_;
    nlpda_tool::PreparedFrontEnd front_end_;
};

}  // namespace nlpda_api
