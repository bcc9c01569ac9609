// SPDX-License-Identifier: GPL-3.0-or-later
// Progress on stderr while the input is read: the lines and words read so
// far and how many a second, and, when the input's size is known (a file),
// a bar and the share read. Redrawn when the share changes, and otherwise at
// most every kProgressRedraw. Only the thread that writes the output updates
// it; enabled() may be asked on any thread.
#pragma once

#include <chrono>
#include <cstdint>
#include <ostream>
#include <string_view>

namespace nlpda_tool {

inline constexpr std::chrono::milliseconds kProgressRedraw{250};

// What has been read, for the progress line.
struct ReadCount {
    std::uint64_t bytes = 0;  // of the input, taken from the source
    std::uint64_t lines = 0;  // ended by a line feed (or, with --lines, read whole)
    std::uint64_t words = 0;  // runs of bytes between ASCII white space
};

// The words of text: runs of bytes between ASCII white space. A word cut
// between two texts counts in both.
std::uint64_t CountWords(std::string_view text);

class ProgressBar {
  public:
    using Clock = std::chrono::steady_clock::time_point (*)();

    // total: the input's size in bytes, 0 when it is not known. Nothing is
    // shown unless enabled. now: the time, for the rates.
    ProgressBar(std::ostream &err, std::uint64_t total, bool enabled, Clock now = std::chrono::steady_clock::now)
        : err_(err), total_(total), enabled_(enabled), now_(now), start_(now()) {}
    ~ProgressBar() { Clear(); }
    ProgressBar(const ProgressBar &) = delete;
    ProgressBar &operator=(const ProgressBar &) = delete;

    bool enabled() const { return enabled_; }

    // The counts so far (not added up: the caller keeps them).
    void Update(const ReadCount &done);
    // Takes the progress off the line, so that a message can be written there.
    void Clear();

  private:
    void Draw(const ReadCount &done, int percent, std::chrono::steady_clock::time_point at);

    std::ostream &err_;
    std::uint64_t total_;
    bool enabled_;
    Clock now_;
    std::chrono::steady_clock::time_point start_;
    std::chrono::steady_clock::time_point drawn_at_{};
    bool shown_ = false;
    int shown_percent_ = -1;
};

// Whether progress is shown: stderr is a terminal that the output does not
// go to (the progress line would stand among the output's lines), and the
// input is a file or a stdin that is no terminal (one types into that).
bool ProgressWanted(bool input_is_stdin);

}  // namespace nlpda_tool
