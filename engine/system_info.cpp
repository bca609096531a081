/*
 * Collects memory figures from SDL, the Linux process status and the allocator, adjusts that
 * allocator, and offers a clipboard with an in-process fallback. Both clipboard methods share the
 * fallback string under one mutex.
 */
#include "engine/system_info.h"

#include <SDL.h>
#include <malloc.h>

#include <fstream>
#include <mutex>
#include <sstream>

namespace engine {
namespace {

// "VmPeak:   1234 kB" -> bytes.
int64_t StatusField(const std::string& text, const std::string& key) {
  const size_t at = text.find(key + ":");
  if (at == std::string::npos) return 0;
  // For "VmRSS:   2048 kB" the stream skips the blanks, reads 2048 and the result is 2097152
  // bytes. A missing field gives 0, as does an unreadable status file.
  std::istringstream in(text.substr(at + key.size() + 1));
  int64_t kb = 0;
  in >> kb;
  return kb * 1024;
}

std::mutex g_clipboardMutex;
std::string g_clipboard;  // the clipboard without a display

}  // namespace

MemoryStats SystemInfo::Memory() {
  MemoryStats stats;
  stats.SystemMemoryMB = SDL_GetSystemRAM();
  std::ifstream file("/proc/self/status");
  std::stringstream text;
  text << file.rdbuf();
  stats.PeakReserved = StatusField(text.str(), "VmPeak");
  stats.Reserved = StatusField(text.str(), "VmSize");
  stats.Resident = StatusField(text.str(), "VmRSS");
  const struct mallinfo2 heap = mallinfo2();
  // Blocks mapped apart from the heap are counted in hblkhd, not in arena, so both totals add it.
  stats.HeapUsed = static_cast<int64_t>(heap.uordblks + heap.hblkhd);
  stats.HeapSize = static_cast<int64_t>(heap.arena + heap.hblkhd);
  return stats;
}

void SystemInfo::MapLargeBlocksApart() {
#if defined(__GLIBC__)
  mallopt(M_MMAP_THRESHOLD, static_cast<int>(kLargeBlockBytes));
#endif
}

bool SystemInfo::ReleaseFreeHeap() {
#if defined(__GLIBC__)
  return malloc_trim(0) != 0;
#else
  return false;
#endif
}

void SystemInfo::SetClipboard(std::string_view text) {
  const std::string copy(text);
  // A failed SDL call falls through to the in-process copy.
  if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_SetClipboardText(copy.c_str()) == 0) return;
  std::lock_guard lock(g_clipboardMutex);
  g_clipboard = copy;
}

std::string SystemInfo::Clipboard() {
  if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_HasClipboardText()) {
    char* text = SDL_GetClipboardText();
    std::string out = text ? text : "";
    // SDL allocated this text, so SDL must free it, once it has been copied.
    SDL_free(text);
    return out;
  }
  std::lock_guard lock(g_clipboardMutex);
  return g_clipboard;
}

}  // namespace engine
