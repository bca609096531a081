#pragma once
// What the platform tells about the machine and the process, for the developer tools: memory
// figures and the system clipboard.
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
  // Puts the text on the system clipboard (kept in the process when there is no display).
  static void SetClipboard(std::string_view text);
  static std::string Clipboard();
};

}  // namespace engine
