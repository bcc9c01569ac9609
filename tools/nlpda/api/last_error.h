// SPDX-License-Identifier: GPL-3.0-or-later
// The C boundary: every entry point runs its body through Guard, which
// turns whatever the body throws into a status and the calling thread's
// last error, so that no exception leaves the library.
#pragma once

#include <exception>
#include <string>

#include "nlpda.h"

namespace nlpda_api {

// A call made wrongly (null pointer, value out of range).
class ArgumentError : public std::exception {
  public:
    explicit ArgumentError(std::string message) : message_(std::move(message)) {}
    const char *what() const noexcept override { return message_.c_str(); }

  private:
    std::string message_;
};

// The callback asked the run to end.
struct OutputStoppedError {};

// Sets the calling thread's last error to OK.
void ClearLastError();
// Sets the calling thread's last error from the exception in flight and
// returns its status. Never throws.
nlpda_status StatusOfCurrentException() noexcept;
// The calling thread's last error.
const nlpda_error *LastError() noexcept;

// Runs body, which returns nothing or throws: NLPDA_OK, or the status of
// what it threw, with the last error set either way.
template <typename Body>
nlpda_status Guard(Body &&body) noexcept {
    try {
        ClearLastError();
        body();
        return NLPDA_OK;
    } catch (...) {
        return StatusOfCurrentException();
    }
}

}  // namespace nlpda_api
