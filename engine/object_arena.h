#pragma once
// The memory of the engine's objects (game objects and components).
//
// A frame visits thousands of them (a crowd's monsters, their bodies, animators and effects), each
// a few cache lines somewhere on the heap. With the system's small pages most visits cost a page
// walk besides the miss; here objects are cut in creation order from 2 MB chunks that the system
// is asked to back with huge pages, so an object and the parts made with it lie side by side and a
// chunk takes one page-table entry. A freed block goes to a free list of its size (in 64-byte
// steps) for the next object of that size. A chunk whose blocks are all free again is given back to
// the heap when a scene is unloaded (`ReleaseFreeChunks`), so that a battle's high mark of objects
// does not stay with the process, nor one size's peak keep room that another size could use.
//
// Blocks are 64-byte aligned. Sizes past the largest class, alignments past 64 bytes and builds
// under the address sanitizer (which must see every object's own allocation) use the global heap.
#include <cstddef>
#include <cstdint>

namespace engine {

class ObjectArena {
 public:
  static constexpr size_t kChunkBytes = size_t{2} << 20;  // a huge page

  static void* Allocate(size_t size, size_t align);
  static void Free(void* p, size_t size, size_t align);

  // Gives back to the heap every chunk none of whose blocks is in use (their blocks leave the free
  // lists), and returns how many. A pass over the free blocks: called between scenes, never in a
  // frame.
  static size_t ReleaseFreeChunks();
  // The chunks held now, and the blocks of them in use.
  static size_t chunkCount();
  static uint64_t blocksInUse();

  // The blocks cut from the chunks since the start (a block taken from a free list is not counted):
  // the arena's growth, which a count of the heap's allocations adds, as its blocks do not pass
  // through the global `new`.
  static uint64_t freshBlocks();
  // Called (outside the arena's lock) after each block cut anew: a bench's or a test's look at who
  // makes the arena grow. Null: nothing is called.
  static void SetFreshBlockHook(void (*hook)());
};

}  // namespace engine
