#pragma once
// What the platform tells about the machine and the process, for the developer tools: memory
// figures and the system clipboard; and the heap's free memory given back.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

struct MemoryStats {
  int64_t SystemMemoryMB = 0;   // the device's memory
  int64_t PeakReserved = 0;     // bytes: the most address space the process has held
  int64_t Reserved = 0;         // bytes: address space the process holds now
  int64_t Resident = 0;         // bytes: memory in use by the process now
  int64_t HeapUsed = 0;         // bytes: the allocator's blocks in use
  int64_t HeapSize = 0;         // bytes: the allocator's heap, used and free
};

class SystemInfo {
 public:
  static MemoryStats Memory();
  // Gives the allocator's free memory back to the system where it keeps it (glibc holds freed
  // pages, so the process's resident memory stays at its highest mark after a busy scene); returns
  // whether any was given back. Costs a walk of the heap: for scene changes, never a frame.
  static bool ReleaseFreeHeap();
  // Blocks of kLargeBlockBytes and more are mapped apart from the heap and given back when freed.
  // glibc otherwise raises that bound to each large block freed (a picture, a driver's texture), so
  // the next large blocks land inside the heap, between small ones, and hold its pages long after.
  static constexpr size_t kLargeBlockBytes = 256 * 1024;
  static void MapLargeBlocksApart();
  // Puts the text on the system clipboard (kept in the process when there is no display).
  static void SetClipboard(std::string_view text);
  static std::string Clipboard();
};

}  // namespace engine
