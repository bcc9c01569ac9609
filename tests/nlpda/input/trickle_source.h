// SPDX-License-Identifier: GPL-3.0-or-later
// A byte source for tests of the input readers: its text a few bytes per
// read, as a pipe may hand it out.
#pragma once

#include <algorithm>
#include <string>

#include "input/byte_source.h"

namespace nlpda_tool {

// Hands out its text a few bytes per read, as a pipe may.
class TrickleSource : public ByteSource {
  public:
    TrickleSource(std::string text, std::size_t step) : text_(std::move(text)), step_(step) {}
    std::size_t Read(char *buffer, std::size_t capacity) override {
        const std::size_t count = std::min({capacity, step_, text_.size() - at_});
        text_.copy(buffer, count, at_);
        at_ += count;
        return count;
    }
    const std::string &name() const override { return name_; }

  private:
    std::string text_;
    std::size_t step_;
    std::size_t at_ = 0;
    std::string name_ = "trickle";
};

}  // namespace nlpda_tool
