// `nlpda jsonl`: a machine interface to every entry point of the module, one
// JSON request per input line and one JSON answer per output line.
#pragma once

#include <iosfwd>

namespace nlpda_tool {

// Answers every line of in on out, in order, flushing after each answer.
// Returns the process exit code (0; 1 when the module cannot be made).
int RunJsonl(std::istream &in, std::ostream &out);

}  // namespace nlpda_tool
