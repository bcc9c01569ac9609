// `nlpda [options] [TEXT...]`: the whole front end for people. Reads text or
// SSML one utterance at a time, runs Token2Word, Word2Phrase and Word2Phone
// through the module's interface, and prints each utterance before the next
// is read.
#pragma once

#include <ostream>

namespace nlpda_tool {

// Runs the command line and returns the exit code: 0 done, 2 a usage or
// input error, 1 an internal failure; messages go to err.
int RunFrontEnd(int argc, const char *const *argv, std::ostream &out, std::ostream &err);

}  // namespace nlpda_tool
