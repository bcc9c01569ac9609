// Helpers for the number reader tests: an output string that lives for one
// reading, and a reading's result together with what it wrote.
#pragma once

#include <cstddef>
#include <string>

#include <nuv_utils.h>

namespace nlpda_test {

// The capacity the readers' own work strings start with.
inline constexpr std::size_t kOutputCapacity = 256;

// An output string for one reading, holding prior to begin with and released
// with the holder.
class Output {
  public:
    explicit Output(const char *prior = "", std::size_t capacity = kOutputCapacity)
        : out_(CStrCreate(capacity)) {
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

}  // namespace nlpda_test
