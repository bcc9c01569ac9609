#include "run/progress_bar.h"

#include <unistd.h>

#include <algorithm>
#include <string>

namespace nlpda_tool {
namespace {

constexpr int kBarWidth = 40;
constexpr int kFull = 100;
constexpr char kClearLine[] = "\r\033[K";

}  // namespace

bool StderrIsTerminal() { return isatty(STDERR_FILENO) == 1; }

void ProgressBar::Update(std::uint64_t done) {
    if (!enabled_ || total_ == 0) return;
    const int percent = static_cast<int>(std::min<std::uint64_t>(done, total_) * kFull / total_);
    if (percent == shown_) return;
    shown_ = percent;
    const int filled = percent * kBarWidth / kFull;
    err_ << kClearLine << "nlpda [" << std::string(static_cast<std::size_t>(filled), '#')
         << std::string(static_cast<std::size_t>(kBarWidth - filled), '.') << "] " << percent << '%' << std::flush;
}

void ProgressBar::Clear() {
    if (!enabled_ || shown_ < 0) return;
    err_ << kClearLine << std::flush;
    shown_ = -1;
}

}  // namespace nlpda_tool
