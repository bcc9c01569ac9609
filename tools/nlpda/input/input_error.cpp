// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/input_error.h"

namespace nlpda_tool {

// Builds errors that carry their place both within the message and as separate values. An error
// made from a message alone has no file pointer, and file() then returns a static empty string,
// which outlives the call.
InputError::InputError(const std::string &file, std::uint64_t line, std::uint64_t column, const std::string &message)
    : std::runtime_error(LocatedMessage(file, line, column, message)),
      file_(std::make_shared<const std::string>(file)),
      line_(line),
      column_(column) {}

const std::string &InputError::file() const {
    static const std::string kNone;
    return file_ ? *file_ : kNone;
}

std::string LocatedMessage(const std::string &file, std::uint64_t line, std::uint64_t column,
                           const std::string &message) {
    std::string where = file;
    if (line > 0) {
        where += ":" + std::to_string(line);
        if (column > 0) where += ":" + std::to_string(column);
    }
    return where + ": " + message;
}

}  // namespace nlpda_tool
