// SPDX-License-Identifier: GPL-3.0-or-later
// Where the library's front end writes: a stream buffer that hands what is
// written either to the caller's callback or to a string the library keeps.
// The front end flushes its output stream after whole utterances only, so a
// callback sees whole utterances; messages go out as they are written.
#pragma once

#include <cstddef>
#include <streambuf>
#include <string>
#include <string_view>

#include "nlpda.h"

namespace nlpda_api {

class OutputSink : public std::streambuf {
  public:
    enum class Delivery {
        kOnFlush,  // to the callback when the stream is flushed
        kAtOnce,   // to the callback with every write
    };

    explicit OutputSink(Delivery delivery) : delivery_(delivery) {}

    // From now on, to fn (null: kept, see kept()); what was kept is dropped.
    void Target(nlpda_output_fn fn, void *user);
    // Hands bytes to the target at once; false when the callback asked to stop.
    bool Deliver(std::string_view bytes);
    // What was written since Target with a null fn.
    const std::string &kept() const { return kept_; }
    // Whether the callback has asked to stop since Target.
    bool stopped() const { return stopped_; }

  protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char *bytes, std::streamsize count) override;
    int sync() override;

  private:
    bool SendPending();

    Delivery delivery_;
    nlpda_output_fn fn_ = nullptr;
    void *user_ = nullptr;
    std::string pending_;  // written, not yet handed to fn_
    std::string kept_;
    bool stopped_ = false;
};

}  // namespace nlpda_api
