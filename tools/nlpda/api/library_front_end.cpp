// SPDX-License-Identifier: GPL-3.0-or-later
#include "api/library_front_end.h"

#include "api/last_error.h"
#include "input/input_error.h"

namespace nlpda_api {

nlpda_tool::Options LibraryFrontEnd::HostOptions(const LibraryOptions &options) {
    nlpda_tool::Options host = options.host;
    if (host.jobs == 0) host.jobs = nlpda_tool::CoreCount();
    host.source = nlpda_tool::InputSource::kArguments;
    return host;
}

std::streambuf *LibraryFrontEnd::MessageBuffer(const LibraryOptions &options) {
    if (options.messages == nullptr) return nullptr;  // a stream without a buffer drops what is written
    messages_.Target(options.messages, options.messages_user);
    return &messages_;
}

LibraryFrontEnd::LibraryFrontEnd(const LibraryOptions &options)
    : options_(options),
      host_(HostOptions(options)),
      message_stream_(MessageBuffer(options)),
      front_end_(host_, out_stream_, message_stream_) {}

void LibraryFrontEnd::Run(nlpda_tool::ByteSource &input, nlpda_input cut, nlpda_output_fn out, void *user,
                          bool is_file) {
    out_stream_.clear();
    message_stream_.clear();
    out_.Target(out, user);
    // The front end reads how to cut the input, and whether to draw its
    // progress bar (for a file run alone), off the options at each run.
    host_.source = is_file && options_.progress ? nlpda_tool::InputSource::kFile : nlpda_tool::InputSource::kArguments;
    host_.lines = cut == NLPDA_INPUT_LINES;
    try {
        front_end_.Run(input);
    } catch (...) {
        if (out_.stopped()) throw OutputStoppedError();
        out_.pubsync();  // the utterances written before the failure
        throw;
    }
    if (out_.stopped()) throw OutputStoppedError();
}

}  // namespace nlpda_api
