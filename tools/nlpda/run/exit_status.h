// SPDX-License-Identifier: GPL-3.0-or-later
// How a run ends: the exit status for each way it can fail, and the message
// on stderr that goes with it. Both commands (the front end and jsonl) end
// through here, so that the same failure gives the same status and words.
#pragma once

#include <exception>
#include <ostream>

namespace nlpda_tool {

inline constexpr int kExitDone = 0;
// The front end itself failed: out of memory, or a fault of its own.
inline constexpr int kExitInternal = 1;
// A usage error, or input (text, markup, lexicon, rules) that cannot be read
// or is malformed: the message names the file, line and column where there is one.
inline constexpr int kExitInput = 2;
// The output could not be written: the message names the reason.
inline constexpr int kExitOutput = 3;
// 128 plus the signal's number, as a shell shows a process a signal ended:
// 130 for SIGINT, 143 for SIGTERM, 141 for a reader that went away (SIGPIPE).
inline constexpr int kExitSignalBase = 128;

// Writes the failure's message to err (none for a reader that has gone or
// an interrupt) and gives the exit status for it.
int ReportFailure(const std::exception_ptr &failure, std::ostream &err);

// Flushes out at the end of a run that failed (after ReportFailure), so that
// what was written before the failure is not lost; out that has failed
// itself is left alone. A failure to flush is reported to err too.
void FlushAfterFailure(std::ostream &out, std::ostream &err);

}  // namespace nlpda_tool
