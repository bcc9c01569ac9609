// SPDX-License-Identifier: GPL-3.0-or-later
// How the host's allocator treats the memory of trees that are gone.
#pragma once

namespace nlpda_tool {

// Trees come and go one per utterance, thousands a second, and each takes its
// memory in chunks of up to a mebibyte. By default glibc serves large chunks
// by mmap and hands freed memory at the top of the heap back to the
// kernel, so the next tree faults every page in again (page faults cost
// microseconds each in a virtual machine, more than building the items on
// them). This keeps freed memory in the heap for the next tree instead; peak
// memory is unchanged, it is only not given back before the process ends.
// Elsewhere than glibc it does nothing. Call it once, before any thread starts.
void KeepFreedTreeMemory();

}  // namespace nlpda_tool
