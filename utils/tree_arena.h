// SPDX-License-Identifier: Apache-2.0
// The arena of one utterance: every item, key copy, value copy and feature
// block of a tree is carved from large chunks, and the chunks are released
// together when the tree is freed.
#pragma once

#include <cstddef>
#include <cstdint>

namespace nuv {

struct ArenaChunk;

// Every piece taken from a chunk is rounded up to a whole number of grains,
// so the cursor always stays grain-aligned and a request aligned no wider
// (every item, block and copy of a tree) needs no padding worked out.
inline constexpr size_t kArenaGrain = 8;

struct Arena {
    ArenaChunk *newest;       // chunk list, newest first
    unsigned char *cursor;    // free space of the newest ordinary chunk; grain-aligned
    unsigned char *end;       // the end of that chunk's space
    size_t next_chunk_bytes;  // usable size of the next ordinary chunk
};

// The first chunk of a new arena, with room at its start for the record that
// will keep the arena's state (the state is handed back for the caller to
// place there, so that the record's users reach the cursor with no pointer
// between). record is null when out of memory.
struct ArenaStart {
    void *record;
    Arena state;
};

// record_bytes: the size of that record (aligned no wider than
// std::max_align_t, and small beside the first chunk).
ArenaStart ArenaCreate(size_t record_bytes);

// Releases every chunk, the record holding the arena included; null is
// accepted.
void ArenaDestroy(Arena *arena);

// How far ahead of the cursor new space is prefetched (about a dozen items).
inline constexpr size_t kFillPrefetchBytes = 1024;

inline size_t PaddingFor(const unsigned char *cursor, size_t align) {
    auto address = reinterpret_cast<uintptr_t>(cursor);
    return static_cast<size_t>((align - (address & (align - 1))) & (align - 1));
}

// bytes rounded up to whole grains (bytes no more than a chunk holds).
constexpr size_t InGrains(size_t bytes) { return (bytes + kArenaGrain - 1) & ~(kArenaGrain - 1); }

// Whether a request of bytes aligned no wider than a grain fits in the
// current chunk. The room left is whole grains, so a request that fits
// still fits once rounded up.
inline bool FitsInCurrent(const Arena *arena, size_t bytes) {
    return bytes <= static_cast<size_t>(arena->end - arena->cursor);
}

// Takes a request that FitsInCurrent (or, with its padding, fits) from the
// current chunk.
inline void *TakeFitting(Arena *arena, size_t bytes, size_t pad) {
    unsigned char *place = arena->cursor + pad;
    // The space is written right away and the next pieces follow it: ask for
    // the memory a little ahead, for writing, so that a large tree does not
    // wait on every line it fills (a prefetch never faults, even past the
    // chunk's end).
    __builtin_prefetch(reinterpret_cast<const void *>(reinterpret_cast<uintptr_t>(place) + kFillPrefetchBytes), 1);
    arena->cursor = place + InGrains(bytes);
    return place;
}

// Takes a request aligned no wider than a grain from the current chunk into
// space, or tells that it does not fit there (the arena unchanged). The
// cursor the request would leave is worked out first and compared with the
// chunk's end: it is then the new cursor, so the test costs one add and one
// compare. The room left is whole grains, so this fits exactly what
// FitsInCurrent does. The answer is the bool, not a null space, so that
// the caller makes no second test of the space it got.
inline bool TakeIfFits(Arena *arena, size_t bytes, void **space) {
    unsigned char *place = arena->cursor;
    const size_t taken = InGrains(bytes);
    if (reinterpret_cast<uintptr_t>(place) + taken > reinterpret_cast<uintptr_t>(arena->end)) return false;
    __builtin_prefetch(reinterpret_cast<const void *>(reinterpret_cast<uintptr_t>(place) + kFillPrefetchBytes), 1);
    arena->cursor = place + taken;
    *space = place;
    return true;
}

// The request from the current chunk, or null when it does not fit there.
inline void *TakeFromCurrent(Arena *arena, size_t bytes, size_t align) {
    if (align <= kArenaGrain) return FitsInCurrent(arena, bytes) ? TakeFitting(arena, bytes, 0) : nullptr;
    const size_t pad = PaddingFor(arena->cursor, align);  // whole grains too
    const auto room = static_cast<size_t>(arena->end - arena->cursor);
    if (pad > room || bytes > room - pad) return nullptr;
    return TakeFitting(arena, bytes, pad);
}

// The request from a new chunk (ArenaAllocate's rare path).
void *ArenaAllocateInNewChunk(Arena *arena, size_t bytes, size_t align);

// bytes of uninitialised space aligned to align (a power of two no larger than
// alignof(std::max_align_t)), valid until ArenaDestroy. Null when out of memory,
// and the arena is then unchanged. The common case, room in the current
// chunk, is inline: every item and value of a tree is made through it.
inline void *ArenaAllocate(Arena *arena, size_t bytes, size_t align) {
    if (void *place = TakeFromCurrent(arena, bytes, align)) return place;
    return ArenaAllocateInNewChunk(arena, bytes, align);
}

}  // namespace nuv
