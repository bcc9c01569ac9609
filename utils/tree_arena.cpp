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
constexpr size_t kChunkCapBytes = size_t{1} << 20;
// Requests larger than this share of an ordinary chunk get a chunk of their
// own, so that the space left in the current chunk is not abandoned.
constexpr size_t kDedicatedShare = 4;
// How far ahead of the cursor new space is prefetched (about a dozen items).
constexpr size_t kFillPrefetchBytes = 1024;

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

size_t PaddingFor(const unsigned char *cursor, size_t align) {
    auto address = reinterpret_cast<uintptr_t>(cursor);
    return static_cast<size_t>((align - (address & (align - 1))) & (align - 1));
}

void *TakeFromCurrent(Arena *arena, size_t bytes, size_t align) {
    size_t pad = PaddingFor(arena->cursor, align);
    if (pad > arena->remaining || bytes > arena->remaining - pad) return nullptr;
    unsigned char *place = arena->cursor + pad;
    // The space is written right away and the next pieces follow it: ask for
    // the memory a little ahead, for writing, so that a large tree does not
    // wait on every line it fills (a prefetch never faults, even past the
    // chunk's end).
    __builtin_prefetch(place + kFillPrefetchBytes, 1);
    arena->cursor = place + bytes;
    arena->remaining -= pad + bytes;
    return place;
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
    arena->remaining = usable;
    if (arena->next_chunk_bytes < kChunkCapBytes) arena->next_chunk_bytes *= 2;
    return TakeFromCurrent(arena, bytes, align);
}

}  // namespace

Arena *ArenaCreate() {
    ArenaChunk *chunk = NewChunk(kFirstChunkBytes);
    if (chunk == nullptr) return nullptr;
    Arena *arena = new (ChunkSpace(chunk)) Arena{chunk, nullptr, 0, kFirstChunkBytes * 2};
    arena->cursor = ChunkSpace(chunk) + sizeof(Arena);
    arena->remaining = kFirstChunkBytes - sizeof(Arena);
    return arena;
}

void ArenaDestroy(Arena *arena) {
    if (arena == nullptr) return;
    // The arena sits in the oldest chunk, the last one freed: nothing of it
    // is read once that chunk is gone.
    ArenaChunk *chunk = arena->newest;
    while (chunk != nullptr) {
        ArenaChunk *older = chunk->older;
        nuv_free(chunk);
        chunk = older;
    }
}

void *ArenaAllocate(Arena *arena, size_t bytes, size_t align) {
    if (void *place = TakeFromCurrent(arena, bytes, align)) return place;
    if (bytes > arena->next_chunk_bytes / kDedicatedShare) return AllocateDedicated(arena, bytes);
    return AllocateInNewChunk(arena, bytes, align);
}

}  // namespace nuv
