#include "engine/console.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {
std::mutex g_mutex;
Console::Sink g_sink;
bool g_quiet = false;
}  // namespace

void Console::Write(LogLevel level, std::string_view text) {
  Sink sink;
  {
    std::lock_guard lock(g_mutex);
    sink = g_sink;
  }
  if (sink) {
    sink(level, text);
    return;
  }
  if (g_quiet && level == LogLevel::Info) return;
  const char* prefix = level == LogLevel::Error ? "[error] " : level == LogLevel::Warning ? "[warn] " : "";
  std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
}

Console::Sink Console::SetSink(Sink sink) {
  std::lock_guard lock(g_mutex);
  Sink old = std::move(g_sink);
  g_sink = std::move(sink);
  return old;
}

void Console::SetQuiet(bool quiet) { g_quiet = quiet; }

}  // namespace engine
