// SPDX-License-Identifier: Apache-2.0
// The utterance arena: bump allocation from chunks that double in size up to
// a cap, so a tree of n items costs O(log n) + n/cap allocations.
#include "tree_arena.h"

#include <cstdint>
#include <new>

#include "memory_internal.h"
#include "nuv_utils.h"

namespace nuv {

struct alignas(std::max_align_t) ArenaChunk {
    ArenaChunk *older;
};

namespace {

constexpr size_t kFirstChunkBytes = 4096;
static_assert(alignof(ArenaChunk) % kArenaGrain == 0, "chunk space starts grain-aligned");
constexpr size_t kChunkCapBytes = size_t{1} << 20;
// Chunk space starts and ends on a grain, so the cursor stays on one.
static_assert(sizeof(ArenaChunk) % kArenaGrain == 0 && alignof(ArenaChunk) % kArenaGrain == 0);
static_assert(kFirstChunkBytes % kArenaGrain == 0 && kChunkCapBytes % kArenaGrain == 0);
// Requests larger than this share of an ordinary chunk get a chunk of their
// own, so that the space left in the current chunk is not abandoned.
constexpr size_t kDedicatedShare = 4;

unsigned char *ChunkSpace(ArenaChunk *chunk) { return reinterpret_cast<unsigned char *>(chunk + 1); }

// A chunk with `usable` bytes after its header, or null. The space is left
// as it comes: whoever takes a piece fills it, so no byte is written twice
// (zeroing a mebibyte ahead of use also pushed it out of the caches before
// the items were written there).
ArenaChunk *NewChunk(size_t usable) {
    if (usable > SIZE_MAX - sizeof(ArenaChunk)) return nullptr;
    void *block = AllocateUninitialized(sizeof(ArenaChunk) + usable);
    if (block == nullptr) return nullptr;
    return new (block) ArenaChunk{nullptr};
}

// A chunk that holds this one request only; the current chunk stays current.
void *AllocateDedicated(Arena *arena, size_t bytes) {
    ArenaChunk *chunk = NewChunk(bytes);
    if (chunk == nullptr) return nullptr;
    chunk->older = arena->newest;
    arena->newest = chunk;
    return ChunkSpace(chunk);
}

// Starts a new ordinary chunk and takes the request (small beside the chunk)
// from it.
void *AllocateInNewChunk(Arena *arena, size_t bytes, size_t align) {
    size_t usable = arena->next_chunk_bytes;
    ArenaChunk *chunk = NewChunk(usable);
    if (chunk == nullptr) return nullptr;
    chunk->older = arena->newest;
    arena->newest = chunk;
    arena->cursor = ChunkSpace(chunk);
    arena->end = ChunkSpace(chunk) + usable;
    if (arena->next_chunk_bytes < kChunkCapBytes) arena->next_chunk_bytes *= 2;
    return TakeFromCurrent(arena, bytes, align);
}

}  // namespace

ArenaStart ArenaCreate(size_t record_bytes) {
    ArenaChunk *chunk = NewChunk(kFirstChunkBytes);
    if (chunk == nullptr) return ArenaStart{nullptr, Arena{}};
    unsigned char *space = ChunkSpace(chunk);
    return ArenaStart{space,
                      Arena{chunk, space + InGrains(record_bytes), space + kFirstChunkBytes, kFirstChunkBytes * 2}};
}

void ArenaDestroy(Arena *arena) {
    if (arena == nullptr) return;
    // The arena's record sits in the oldest chunk, the last one freed:
    // nothing of it is read once that chunk is gone.
    ArenaChunk *chunk = arena->newest;
    while (chunk != nullptr) {
        ArenaChunk *older = chunk->older;
        nuv_free(chunk);
        chunk = older;
    }
}

void *ArenaAllocateInNewChunk(Arena *arena, size_t bytes, size_t align) {
    if (bytes > arena->next_chunk_bytes / kDedicatedShare) return AllocateDedicated(arena, bytes);
    return AllocateInNewChunk(arena, bytes, align);
}

}  // namespace nuv
