// An error in what the user handed the front end (options, text, markup,
// lexicon or rules): reported on stderr and ends the run with exit code 2.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace nlpda_tool {

class InputError : public std::runtime_error {
  public:
    explicit InputError(const std::string &message) : std::runtime_error(message) {}
};

// "where: message" with where = "file", "file:line" or "file:line:column";
// a line or column of 0 is left out.
std::string LocatedMessage(const std::string &file, std::uint64_t line, std::uint64_t column,
                           const std::string &message);

}  // namespace nlpda_tool
