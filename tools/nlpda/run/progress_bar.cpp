// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/progress_bar.h"

#include <unistd.h>

#include <algorithm>
#include <string>

namespace nlpda_tool {
namespace {

// The bar is this many characters between its brackets, filled and unfilled together.
constexpr int kBarWidth = 40;
constexpr int kFull = 100;
// The carriage return goes back to the start of the line and the escape erases to its end, so a
// shorter line leaves no remains of a longer one.
constexpr char kClearLine[] = "\r\033[K";
constexpr double kSecondsForRates = 0.001;  // no rate before this much time has gone

bool IsTerminal(int fd) { return isatty(fd) == 1; }

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Also keeps a zero elapsed time out of the division.
std::uint64_t PerSecond(std::uint64_t count, double seconds) {
    return seconds < kSecondsForRates ? 0 : static_cast<std::uint64_t>(static_cast<double>(count) / seconds);
}

}  // namespace

std::uint64_t CountWords(std::string_view text) {
    std::uint64_t words = 0;
    bool in_word = false;
    for (const char c : text) {
        const bool blank = IsBlank(c);
        // A word counts at its first byte, where a non-blank follows a blank or the start: " ab
        // c" gives 2, and text of blanks alone gives 0.
        words += !blank && !in_word ? 1 : 0;
        in_word = !blank;
    }
    return words;
}

bool ProgressWanted(bool input_is_stdin) {
    if (!IsTerminal(STDERR_FILENO) || IsTerminal(STDOUT_FILENO)) return false;
    return !input_is_stdin || !IsTerminal(STDIN_FILENO);
}

void ProgressBar::Update(const ReadCount &done) {
    if (!enabled_) return;
    // -1 stands for an unknown size and draws no bar. Bytes are capped at the total, so the share
    // stays within 100; division rounds down, so 199 of 200 bytes is 99.
    const int percent =
        total_ == 0 ? -1 : static_cast<int>(std::min<std::uint64_t>(done.bytes, total_) * kFull / total_);
    const auto at = now_();
    // After Clear() shown_ is false, so the next update draws at once. With an unknown size
    // percent stays -1, and only the time decides.
    if (percent == shown_percent_ && shown_ && at - drawn_at_ < kProgressRedraw) return;
    Draw(done, percent, at);
}

void ProgressBar::Draw(const ReadCount &done, int percent, std::chrono::steady_clock::time_point at) {
    shown_ = true;
    shown_percent_ = percent;
    drawn_at_ = at;
    const double seconds = std::chrono::duration<double>(at - start_).count();
    err_ << kClearLine << "nlpda ";
    if (percent >= 0) {
        // 33 percent gives 33 * 40 / 100 = 13 marks and 27 dots.
        const int filled = percent * kBarWidth / kFull;
        err_ << '[' << std::string(static_cast<std::size_t>(filled), '#')
             << std::string(static_cast<std::size_t>(kBarWidth - filled), '.') << "] " << percent << "% ";
    }
    err_ << done.lines << " lines, " << done.words << " words (" << PerSecond(done.lines, seconds) << " lines/s, "
         << PerSecond(done.words, seconds) << " words/s)" << std::flush;
}

void ProgressBar::Clear() {
    // Without this check the destructor would write the erase sequence even where no progress
    // stands on the line.
    if (!enabled_ || !shown_) return;
    err_ << kClearLine << std::flush;
    shown_ = false;
    shown_percent_ = -1;
}

}  // namespace nlpda_tool
