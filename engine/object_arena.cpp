#include "engine/object_arena.h"

#include <algorithm>

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

#include "engine/sanitizer.h"

namespace engine {
namespace {

constexpr size_t kBlock = 64;                     // class step and alignment
constexpr size_t kClasses = 32;                   // classes up to 2 KB
constexpr size_t kChunk = ObjectArena::kChunkBytes;
constexpr size_t kLargest = kBlock * kClasses;
constexpr size_t kBatchBytes = size_t{1} << 20;  // the most one run-dry size is given ahead

struct FreeBlock {
  FreeBlock* next;
};

// The head of each chunk: how many of its blocks are in use, and the chain of chunks held. Blocks
// follow it; a chunk is aligned to its size, so a block finds its head by masking its address.
struct alignas(kBlock) ChunkHead {
  uint64_t live = 0;
  ChunkHead* prev = nullptr;
  ChunkHead* next = nullptr;
  bool releasing = false;
};
static_assert(sizeof(ChunkHead) == kBlock);

ChunkHead* HeadOf(const void* block) {
  return reinterpret_cast<ChunkHead*>(reinterpret_cast<uintptr_t>(block) & ~(uintptr_t{kChunk} - 1));
}

struct Arena {
  std::mutex mutex;
  FreeBlock* free[kClasses + 1] = {};
  uint64_t held[kClasses + 1] = {};  // blocks of each size cut and not given back with their chunk
  char* cursor = nullptr;  // the rest of the current chunk
  char* end = nullptr;
  ChunkHead* chunks = nullptr;
  size_t chunkCount = 0;
  std::atomic<uint64_t> fresh{0};
  std::atomic<void (*)()> freshHook{nullptr};
};

Arena& TheArena() {
  static Arena* arena = new Arena;  // never destroyed: objects may be freed during exit
  return *arena;
}

bool UsesArena(size_t size, size_t align) { return !kAddressSanitizer && size <= kLargest && align <= kBlock; }
// The class of a size (an empty block takes the smallest, so that each allocation is a block apart).
size_t ClassOf(size_t size) { return size == 0 ? 1 : (size + kBlock - 1) / kBlock; }
// The alignment a block from the global heap is asked for: at least the arena's own.
std::align_val_t GlobalAlign(size_t align) { return std::align_val_t(align < kBlock ? kBlock : align); }

// A new chunk, aligned to its size so that the system can back it with one huge page, chained to
// the arena's (called under its lock).
char* NewChunk(Arena& a) {
  void* p = std::aligned_alloc(kChunk, kChunk);
  if (!p) return nullptr;
#if defined(__linux__) && defined(MADV_HUGEPAGE)
  madvise(p, kChunk, MADV_HUGEPAGE);  // a hint: refused or unsupported, small pages serve
#endif
  auto* head = new (p) ChunkHead;
  head->next = a.chunks;
  if (a.chunks) a.chunks->prev = head;
  a.chunks = head;
  ++a.chunkCount;
  return static_cast<char*>(p) + sizeof(ChunkHead);
}

}  // namespace

void* ObjectArena::Allocate(size_t size, size_t align) {
  if (!UsesArena(size, align)) return ::operator new(size, GlobalAlign(align));
  const size_t k = ClassOf(size);
  Arena& a = TheArena();
  void* p = nullptr;
  {
    std::lock_guard lock(a.mutex);
    if (FreeBlock* b = a.free[k]) {
      a.free[k] = b->next;
      ++HeadOf(b)->live;
      return b;
    }
    // A size whose blocks are all in use gets half as many again at once (at most a megabyte's
    // worth, or 256 blocks where those are more): the peaks of routines and objects
    // of that size that still creep up once a battle runs (a crowd's volleys coming into step, the
    // timed returns of its hit effects) find them on the free list instead of cutting more.
    const size_t bytes = k * kBlock;
    const uint64_t most = std::max<uint64_t>(256, kBatchBytes / bytes);
    const uint64_t n = std::clamp<uint64_t>(a.held[k] / 2, 1, most);
    for (uint64_t i = 0; i < n; ++i) {
      if (static_cast<size_t>(a.end - a.cursor) < bytes) {
        char* blocks = NewChunk(a);
        if (!blocks) {
          if (p) break;
          throw std::bad_alloc();
        }
        a.cursor = blocks;
        a.end = blocks + (kChunk - sizeof(ChunkHead));
      }
      void* block = a.cursor;
      a.cursor += bytes;
      ++a.held[k];
      a.fresh.fetch_add(1, std::memory_order_relaxed);
      if (!p) {
        p = block;
        ++HeadOf(block)->live;
      } else {
        auto* b = static_cast<FreeBlock*>(block);
        b->next = a.free[k];
        a.free[k] = b;
      }
    }
  }
  if (void (*hook)() = a.freshHook.load(std::memory_order_relaxed)) hook();
  return p;
}

void ObjectArena::Free(void* p, size_t size, size_t align) {
  if (!p) return;
  if (!UsesArena(size, align)) {
    ::operator delete(p, GlobalAlign(align));
    return;
  }
  const size_t k = ClassOf(size);
  Arena& a = TheArena();
  std::lock_guard lock(a.mutex);
  auto* b = static_cast<FreeBlock*>(p);
  b->next = a.free[k];
  a.free[k] = b;
  --HeadOf(b)->live;
}

size_t ObjectArena::ReleaseFreeChunks() {
  Arena& a = TheArena();
  std::lock_guard lock(a.mutex);
  size_t released = 0;
  for (ChunkHead* c = a.chunks; c; c = c->next) {
    c->releasing = c->live == 0;
    released += c->releasing;
  }
  if (released == 0) return 0;
  // Every block of a chunk with none in use is on a free list: those lists lose them.
  for (size_t k = 1; k <= kClasses; ++k) {
    FreeBlock** link = &a.free[k];
    while (FreeBlock* b = *link) {
      if (HeadOf(b)->releasing) {
        *link = b->next;
        --a.held[k];
      } else {
        link = &b->next;
      }
    }
  }
  for (ChunkHead* c = a.chunks; c;) {
    ChunkHead* next = c->next;
    if (c->releasing) {
      if (a.end && HeadOf(a.end - 1) == c) a.cursor = a.end = nullptr;  // the chunk being cut
      if (c->prev) c->prev->next = c->next;
      else a.chunks = c->next;
      if (c->next) c->next->prev = c->prev;
      --a.chunkCount;
      c->~ChunkHead();
      std::free(c);
    }
    c = next;
  }
  return released;
}

size_t ObjectArena::chunkCount() {
  Arena& a = TheArena();
  std::lock_guard lock(a.mutex);
  return a.chunkCount;
}

uint64_t ObjectArena::blocksInUse() {
  Arena& a = TheArena();
  std::lock_guard lock(a.mutex);
  uint64_t live = 0;
  for (const ChunkHead* c = a.chunks; c; c = c->next) live += c->live;
  return live;
}

uint64_t ObjectArena::freshBlocks() { return TheArena().fresh.load(std::memory_order_relaxed); }

void ObjectArena::SetFreshBlockHook(void (*hook)()) { TheArena().freshHook.store(hook, std::memory_order_relaxed); }

}  // namespace engine
