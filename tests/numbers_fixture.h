// SPDX-License-Identifier: Apache-2.0
// Helpers for the number reader tests: an output string that lives for one
// reading, a reading's result together with what it wrote, case tables of
// readings, and random numbers for the property tests.
#pragma once

#include <gtest/gtest.h>
#include <nuv_utils.h>

#include <cstddef>
#include <initializer_list>
#include <random>
#include <string>

namespace nlpda_test {

// The capacity the readers' own work strings start with.
inline constexpr std::size_t kOutputCapacity = 256;

// An output string for one reading, holding prior to begin with and released
// with the holder.
class Output {
  public:
    explicit Output(const char *prior = "", std::size_t capacity = kOutputCapacity) : out_(CStrCreate(capacity)) {
        CStrAppend(out_, prior);
    }
    ~Output() { CStrDestroy(out_); }
    Output(const Output &) = delete;
    Output &operator=(const Output &) = delete;
    CStr get() const { return out_; }
    std::string str() const { return CStrStr(out_); }

  private:
    CStr out_;
};

struct Reading {
    int result;
    std::string text;
};

// A reader of the converter's named-reader form.
using Reader = int (*)(const char *, CStr);

// What reader gives for text in an output that already holds prior.
inline Reading Read(Reader reader, const char *text, const char *prior = "") {
    Output out(prior);
    const int result = reader(text, out.get());
    return {result, out.str()};
}

// One reading of a case table: the text read into an output that holds prior,
// and the result and output expected.
struct ReadingCase {
    const char *text;
    const char *prior;
    int result;
    const char *output;
};

// Reads every case with reader and checks its result and what the output holds.
inline void ExpectReadings(Reader reader, std::initializer_list<ReadingCase> cases) {
    for (const ReadingCase &c : cases) {
        SCOPED_TRACE(std::string(c.prior) + "|" + c.text);
        const Reading reading = Read(reader, c.text, c.prior);
        EXPECT_EQ(reading.result, c.result);
        EXPECT_EQ(reading.text, c.output);
    }
}

// The longest number the readers read as groups rather than digit by digit.
inline constexpr int kMaxRandomDigits = 15;

// A random number of 1 to 15 digits whose first digit is not 0. sparse() is
// asked once the length is drawn; a sparse number is mostly zeros after its
// first digit, so that whole groups are 0.
template <typename Sparse>
std::string RandomNumber(std::mt19937 &random, Sparse sparse) {
    std::uniform_int_distribution<int> length_of(1, kMaxRandomDigits);
    std::uniform_int_distribution<int> lead(1, 9);
    std::uniform_int_distribution<int> digit(0, 9);
    std::string digits(1, static_cast<char>('0' + lead(random)));
    const int length = length_of(random);
    const bool is_sparse = sparse();
    while (static_cast<int>(digits.size()) < length)
        digits += is_sparse && digit(random) < 7 ? '0' : static_cast<char>('0' + digit(random));
    return digits;
}

}  // namespace nlpda_test
