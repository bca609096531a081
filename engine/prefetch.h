#pragma once
// A hint for loops over objects scattered on the heap.

namespace engine {

// Asks the processor to start loading the memory at p; it changes no result. A loop that walks
// pointers calls it a few items ahead, so the loads of those items overlap instead of each waiting
// for the one before.
inline void Prefetch(const void* p) { __builtin_prefetch(p); }

}  // namespace engine
