// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/replacement_log.h"

namespace nlpda_tool {

void ReplacementLog::Add(std::uint64_t character, std::string message) {
    const std::lock_guard<std::mutex> lock(mutex_);
    // The limit is on count_, not on listed_.size(), so taking messages makes no room for more:
    // old counts 0 to 19 are listed, the 21st is only counted.
    if (count_++ < kMaxListedReplacements) listed_.push_back({character, std::move(message)});
}

std::vector<std::string> ReplacementLog::TakeListed(std::uint64_t before) {
    const std::lock_guard<std::mutex> lock(mutex_);
    std::vector<std::string> taken;
    // Add's input order lets the loop stop at the first entry at or past before, which stays for a
    // later call.
    while (!listed_.empty() && listed_.front().character < before) {
        taken.push_back(std::move(listed_.front().message));
        listed_.pop_front();
    }
    return taken;
}

std::uint64_t ReplacementLog::count() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return count_;
}

std::string ReplacementSummary(const std::string &name, std::uint64_t count) {
    std::string summary = name + ": " + std::to_string(count) + " invalid " +
                          (count == 1 ? "byte sequence" : "byte sequences") + " replaced by U+FFFD";
    // Exactly 20 were all listed, so the note starts at 21.
    if (count > kMaxListedReplacements) summary += " (the first " + std::to_string(kMaxListedReplacements) + " listed)";
    return summary;
}

}  // namespace nlpda_tool
