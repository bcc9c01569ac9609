// SPDX-License-Identifier: GPL-3.0-or-later
// Progress on stderr: lines and words a second, a bar only when the size of
// the input is known, redrawn no more often than it changes.
#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>

#include "run/progress_bar.h"

namespace nlpda_tool {
namespace {

using std::chrono::milliseconds;
using TimePoint = std::chrono::steady_clock::time_point;

// The time the progress bar reads, moved on by the test.
TimePoint fake_now{};
TimePoint FakeNow() { return fake_now; }

constexpr char kClear[] = "\r\033[K";

TEST(ProgressBar, ShowsRatesWithoutATotal) {
    fake_now = TimePoint{};
    std::ostringstream err;
    {
        ProgressBar bar(err, 0, true, FakeNow);
        fake_now += milliseconds(2000);
        bar.Update({100, 10, 60});
        EXPECT_EQ(err.str(), std::string(kClear) + "nlpda 10 lines, 60 words (5 lines/s, 30 words/s)");
        err.str("");
        fake_now += milliseconds(100);  // too soon to draw again
        bar.Update({200, 20, 120});
        EXPECT_EQ(err.str(), "");
        fake_now += kProgressRedraw;
        bar.Update({300, 30, 180});
        EXPECT_NE(err.str().find("30 lines, 180 words"), std::string::npos) << err.str();
        err.str("");
        bar.Clear();
        EXPECT_EQ(err.str(), kClear);
        err.str("");
        bar.Clear();  // nothing on the line any more
        EXPECT_EQ(err.str(), "");
    }
    EXPECT_EQ(err.str(), "");
}

TEST(ProgressBar, DrawsABarWhenTheTotalIsKnown) {
    fake_now = TimePoint{};
    std::ostringstream err;
    ProgressBar bar(err, 1000, true, FakeNow);
    fake_now += milliseconds(1000);
    bar.Update({500, 4, 8});
    EXPECT_EQ(err.str(), std::string(kClear) + "nlpda [" + std::string(20, '#') + std::string(20, '.') +
                             "] 50% 4 lines, 8 words (4 lines/s, 8 words/s)");
    err.str("");
    fake_now += milliseconds(1);
    bar.Update({510, 5, 9});  // a new share is drawn at once
    EXPECT_NE(err.str().find("] 51% 5 lines"), std::string::npos) << err.str();
    err.str("");
    bar.Update({2000, 5, 9});  // never past the whole
    EXPECT_NE(err.str().find("] 100%"), std::string::npos) << err.str();
}

TEST(ProgressBar, ShowsNothingUnlessEnabled) {
    std::ostringstream err;
    {
        ProgressBar bar(err, 1000, false, FakeNow);
        bar.Update({500, 4, 8});
        bar.Clear();
    }
    EXPECT_EQ(err.str(), "");
}

TEST(ProgressBar, CountsWordsBetweenWhiteSpace) {
    const struct {
        const char *text;
        std::uint64_t words;
    } cases[] = {{"", 0}, {"  \t\n", 0}, {"hej", 1}, {" Kom du 3. maj? ", 4}, {"æble\nøl\r\nå", 3}, {"a\vb\fc", 3}};
    for (const auto &c : cases) EXPECT_EQ(CountWords(c.text), c.words) << c.text;
}

}  // namespace
}  // namespace nlpda_tool
