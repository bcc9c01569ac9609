// SPDX-License-Identifier: GPL-3.0-or-later
// `nlpda jsonl`: a machine interface to every entry point of the module, one
// JSON request per input line and one JSON answer per output line.
#pragma once

#include <iosfwd>

#include "input/byte_source.h"

namespace nlpda_tool {

// Answers every line of in on out, in order, flushing after each answer.
// Returns the exit status (run/exit_status.h): 0, or the status of what
// ended the run (input that cannot be read, output that cannot be written,
// an interrupt; 1 when the module cannot be made), whose message goes to err.
int RunJsonl(ByteSource &in, std::ostream &out, std::ostream &err);

// The same over an istream named "<stdin>", with messages to std::cerr.
int RunJsonl(std::istream &in, std::ostream &out);

}  // namespace nlpda_tool
