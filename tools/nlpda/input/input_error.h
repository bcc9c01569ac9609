// SPDX-License-Identifier: GPL-3.0-or-later
// An error in what the user handed the front end (options, text, markup,
// lexicon or rules): reported on stderr and ends the run with exit code 2.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

namespace nlpda_tool {

class InputError : public std::runtime_error {
  public:
    explicit InputError(const std::string &message) : std::runtime_error(message) {}
    // The message as LocatedMessage writes it, with its place kept apart too
    // for callers that show it otherwise.
    InputError(const std::string &file, std::uint64_t line, std::uint64_t column, const std::string &message);

    // Where the error is: empty, and 0 for a line or column, when not told.
    const std::string &file() const;
    std::uint64_t line() const { return line_; }
    std::uint64_t column() const { return column_; }

  private:
    std::shared_ptr<const std::string> file_;  // shared, so that a copy of the error cannot throw
    std::uint64_t line_ = 0;
    std::uint64_t column_ = 0;
};

// "where: message" with where = "file", "file:line" or "file:line:column";
// a line or column of 0 is left out.
std::string LocatedMessage(const std::string &file, std::uint64_t line, std::uint64_t column,
                           const std::string &message);

}  // namespace nlpda_tool
