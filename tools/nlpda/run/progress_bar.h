// A progress bar on stderr for a long file, redrawn only when the shown
// percentage changes.
#pragma once

#include <cstdint>
#include <ostream>

namespace nlpda_tool {

class ProgressBar {
  public:
    // total: the input's size in bytes. The bar shows only when enabled.
    ProgressBar(std::ostream &err, std::uint64_t total, bool enabled) : err_(err), total_(total), enabled_(enabled) {}
    ~ProgressBar() { Clear(); }
    ProgressBar(const ProgressBar &) = delete;
    ProgressBar &operator=(const ProgressBar &) = delete;

    void Update(std::uint64_t done);
    // Takes the bar off the line, so that a message can be written there.
    void Clear();

  private:
    std::ostream &err_;
    std::uint64_t total_;
    bool enabled_;
    int shown_ = -1;  // the percentage on screen, -1 for none
};

// True when stderr is a terminal.
bool StderrIsTerminal();

}  // namespace nlpda_tool
