// SPDX-License-Identifier: GPL-3.0-or-later
// A failure of the front end itself rather than of its input: reported as an
// internal error and ends the run with exit code 1.
#pragma once

#include <stdexcept>

namespace nlpda_tool {

class InternalError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace nlpda_tool
