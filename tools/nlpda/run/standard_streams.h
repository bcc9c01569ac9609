// SPDX-License-Identifier: GPL-3.0-or-later
// The standard descriptors as the host finds them at its start.
#pragma once

namespace nlpda_tool {

// A standard descriptor (0, 1 or 2) that the caller left closed is taken by
// /dev/null opened the other way round (write-only for stdin, read-only for
// stdout), so that no file the run opens lands on it, and reading stdin or
// writing stdout fails as it would on the closed descriptor (EBADF). A
// closed stderr takes /dev/null for writing: messages are then dropped.
// Call once, first thing in main().
void GuardClosedStandardDescriptors();

// Writes to a reader that has gone fail with EPIPE, reported as such,
// rather than ending the process by SIGPIPE wherever it happens to be.
void ReportBrokenPipesAsErrors();

}  // namespace nlpda_tool
