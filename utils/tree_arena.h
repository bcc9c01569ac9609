// The arena of one utterance: every item, key copy, value copy and feature
// block of a tree is carved from large chunks, and the chunks are released
// together when the tree is freed.
#pragma once

#include <cstddef>

namespace nuv {

struct ArenaChunk;

struct Arena {
    ArenaChunk *newest;       // chunk list, newest first
    unsigned char *cursor;    // free space of the newest ordinary chunk
    size_t remaining;         // bytes free at cursor
    size_t next_chunk_bytes;  // usable size of the next ordinary chunk
};

// A new arena; it lives inside its own first chunk. Null when out of memory.
Arena *ArenaCreate();

// Releases every chunk, the arena itself included; null is accepted.
void ArenaDestroy(Arena *arena);

// bytes of uninitialised space aligned to align (a power of two no larger than
// alignof(std::max_align_t)), valid until ArenaDestroy. Null when out of memory,
// and the arena is then unchanged.
void *ArenaAllocate(Arena *arena, size_t bytes, size_t align);

}  // namespace nuv
